#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/Record.h"

// Reads the numbered fields of a server message or of one of its sub-records.
// The server is outside input: a field that is missing or of another width
// gives the default and one warning that names the record and the field. The
// width is what counts; the other signedness of the right width is read as it
// is (a 16-bit field may come signed or unsigned).
class FieldReader {
public:
    // what: the record's name in warnings ("deal", "deal seat record" ...).
    FieldReader(const vtl::Record& record, std::string what);

    bool has(int index) const { return record_.has(index); }

    uint8_t byte(int index, uint8_t def = 0) const;
    int16_t int16(int index, int16_t def = 0) const;
    uint16_t uint16(int index, uint16_t def = 0) const;
    int32_t int32(int index, int32_t def = 0) const;
    int64_t int64(int index, int64_t def = 0) const;
    std::wstring wideText(int index) const;
    vtl::Bytes bytes(int index) const;
    std::vector<uint16_t> uint16List(int index) const;
    std::vector<int16_t> int16List(int index) const;
    vtl::RecordList records(int index) const;
    std::vector<std::wstring> wideTextList(int index) const;
    std::vector<int64_t> int64List(int index) const;

    // A wide text that may be absent: no warning then.
    std::wstring optionalWideText(int index) const;

    const std::string& what() const { return what_; }

private:
    void warnMissing(int index, const char* width) const;

    const vtl::Record& record_;
    std::string what_;
};

// Logs "Warning!!!" and the text of `what` when a list read from a message is
// shorter than the entries it must give.
bool checkListLength(const std::string& what, size_t have, size_t need);

// The server is outside input: a list longer than its format can hold is
// refused by the caller, after this one warning (false) that names it.
bool checkListFits(const char* what, size_t have, size_t most);
