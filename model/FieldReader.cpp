/*
 * Gives message decoders plain C++ values from the numbered fields of one record. The scalar
 * readers choose a getter by the field's stored kind and fall back to the caller's default; the
 * text and list readers pass an empty result to a getter that reports success. A mismatch in
 * either goes through one shared warning, and decoding carries on with the value returned. The two
 * free functions at the end compare list sizes and leave the reaction to their caller.
 */
#include "model/FieldReader.h"

#include <utility>

#include "model/MessageLists.h"
#include "vtl/Log.h"

// The record is held by reference, so it must outlive the reader; only the name is stored here.
FieldReader::FieldReader(const vtl::Record& record, std::string what)
    : record_(record), what_(std::move(what)) {}

// Tells two cases apart: a present field of another kind gives "Field 3 of deal is not a byte", an
// absent one "Field 3 of deal is missing, expected a byte".
void FieldReader::warnMissing(int index, const char* width) const {
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Field " << index << " of " << what_
                           << (record_.has(index) ? " is not " : " is missing, expected ") << width;
}

uint8_t FieldReader::byte(int index, uint8_t def) const {
    switch (record_.kind(index)) {
        case vtl::FieldKind::U8: return record_.getUInt8(index);
        // The bits are kept, so a signed -1 is returned as 255.
        case vtl::FieldKind::I8: return static_cast<uint8_t>(record_.getInt8(index));
        default: warnMissing(index, "a byte"); return def;
    }
}

int16_t FieldReader::int16(int index, int16_t def) const {
    switch (record_.kind(index)) {
        case vtl::FieldKind::I16: return record_.getInt16(index);
        case vtl::FieldKind::U16: return static_cast<int16_t>(record_.getUInt16(index));
        default: warnMissing(index, "16-bit"); return def;
    }
}

// Goes through int16 to accept both signednesses. The casts undo each other: 65535 passes through
// as -1 and comes back as 65535, and so does a default.
uint16_t FieldReader::uint16(int index, uint16_t def) const {
    return static_cast<uint16_t>(int16(index, static_cast<int16_t>(def)));
}

int32_t FieldReader::int32(int index, int32_t def) const {
    switch (record_.kind(index)) {
        case vtl::FieldKind::I32: return record_.getInt32(index);
        case vtl::FieldKind::U32: return static_cast<int32_t>(record_.getUInt32(index));
        default: warnMissing(index, "32-bit"); return def;
    }
}

int64_t FieldReader::int64(int index, int64_t def) const {
    switch (record_.kind(index)) {
        case vtl::FieldKind::I64: return record_.getInt64(index);
        case vtl::FieldKind::U64: return static_cast<int64_t>(record_.getUInt64(index));
        default: warnMissing(index, "64-bit"); return def;
    }
}

std::wstring FieldReader::wideText(int index) const {
    std::wstring out;
    if (!record_.getWString(index, out)) warnMissing(index, "a wide text");
    return out;
}

// Only absence is silent; a present field that is not a wide text still warns through wideText.
std::wstring FieldReader::optionalWideText(int index) const {
    return record_.has(index) ? wideText(index) : std::wstring();
}

vtl::Bytes FieldReader::bytes(int index) const {
    vtl::Bytes out;
    if (!record_.getBytes(index, out)) warnMissing(index, "a byte list");
    return out;
}

std::vector<uint16_t> FieldReader::uint16List(int index) const {
    vtl::U16List out;
    if (!record_.getUInt16List(index, out)) warnMissing(index, "a 16-bit list");
    return out;
}

std::vector<int16_t> FieldReader::int16List(int index) const {
    std::vector<int16_t> out;
    if (!getInt16List(record_, index, out)) warnMissing(index, "a 16-bit list");
    return out;
}

vtl::RecordList FieldReader::records(int index) const {
    vtl::RecordList out;
    if (!record_.getRecords(index, out)) warnMissing(index, "a record list");
    return out;
}

std::vector<std::wstring> FieldReader::wideTextList(int index) const {
    std::vector<std::wstring> out;
    if (!getWideTextList(record_, index, out)) warnMissing(index, "a wide text list");
    return out;
}

std::vector<int64_t> FieldReader::int64List(int index) const {
    std::vector<int64_t> out;
    if (!getInt64List(record_, index, out)) warnMissing(index, "a 64-bit list");
    return out;
}

// A list of exactly `most` entries passes.
bool checkListFits(const char* what, size_t have, size_t most) {
    if (have <= most) return true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << what << " holds " << have << " entries, at most " << most
                           << " can be; refused";
    return false;
}

// Extra entries pass. GameModel::fromMessage ignores the result, so its loop is bounded by the
// list's own size as well.
bool checkListLength(const std::string& what, size_t have, size_t need) {
    if (have >= need) return true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << what << " holds " << have << " entries, " << need
                           << " expected";
    return false;
}
