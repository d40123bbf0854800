/*
 * Converts whole vectors to and from single record fields. Wide texts and 64-bit numbers share two
 * templates that take the record's setter or getter as a member pointer, while 16-bit numbers use
 * the record's own list kind.
 */
#include "model/MessageLists.h"

namespace {

// Element i lands in sub-record i, so the order is kept: {5, 7} becomes two sub-records with 5 and
// 7 in field 0.
template <class T, class Set>
void setValueList(vtl::Record& record, int index, const std::vector<T>& values, Set set) {
    vtl::RecordList list(values.size());
    for (size_t i = 0; i < values.size(); ++i) (list[i].*set)(0, values[i]);
    record.setRecords(index, list);
}

template <class T, class Get>
bool getValueList(const vtl::Record& record, int index, std::vector<T>& out, Get get) {
    out.clear();
    vtl::RecordList list;
    if (!record.getRecords(index, list)) return false;
    out.reserve(list.size());
    for (const vtl::Record& element : list) {
        // The getter's result is ignored, so a fresh value per element keeps an earlier one from
        // being repeated.
        T value{};
        (element.*get)(0, value);
        out.push_back(value);
    }
    return true;
}

}  // namespace

void setWideTextList(vtl::Record& record, int index, const std::vector<std::wstring>& values) {
    setValueList(record, index, values, &vtl::Record::setWString);
}

void setInt64List(vtl::Record& record, int index, const std::vector<int64_t>& values) {
    setValueList(record, index, values, &vtl::Record::setInt64);
}

void setInt16List(vtl::Record& record, int index, const std::vector<int16_t>& values) {
    // The conversion wraps modulo 65536: -1 travels as 65535, and getInt16List turns it back.
    record.setUInt16List(index, vtl::U16List(values.begin(), values.end()));
}

bool getWideTextList(const vtl::Record& record, int index, std::vector<std::wstring>& out) {
    return getValueList<std::wstring>(
        record, index, out,
        static_cast<bool (vtl::Record::*)(int, std::wstring&) const>(&vtl::Record::getWString));
}

bool getInt64List(const vtl::Record& record, int index, std::vector<int64_t>& out) {
    return getValueList<int64_t>(
        record, index, out,
        static_cast<bool (vtl::Record::*)(int, int64_t&) const>(&vtl::Record::getInt64));
}

bool getInt16List(const vtl::Record& record, int index, std::vector<int16_t>& out) {
    out.clear();
    vtl::U16List list;
    if (!record.getUInt16List(index, list)) return false;
    out.assign(list.begin(), list.end());
    return true;
}
