#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vtl {

class Record;
using Bytes = std::vector<uint8_t>;
using U16List = std::vector<uint16_t>;
using RecordList = std::vector<Record>;

enum class FieldKind {
    None, I8, U8, I16, U16, I32, U32, I64, U64, Str, WStr, Bytes, U16List, Records
};

// Name of a field kind in the text form ("u8", "wstr", "recs" ...).
const char* fieldKindName(FieldKind kind);

// Numbered fields of one record. Each getter reads only a field of its own
// width: a missing field or one of another kind gives false (or the default).
class Record {
public:
    using Value = std::variant<std::monostate, int8_t, uint8_t, int16_t, uint16_t, int32_t,
                               uint32_t, int64_t, uint64_t, std::string, std::wstring, Bytes,
                               U16List, RecordList>;

    bool has(int index) const { return fields_.count(index) != 0; }
    FieldKind kind(int index) const;
    void erase(int index) { fields_.erase(index); }
    const std::map<int, Value>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

#define VTL_RECORD_FIELD(Name, Type)                                            \
    void set##Name(int index, const Type& v) { fields_[index] = v; }            \
    bool get##Name(int index, Type& out) const { return read(index, out); }     \
    Type get##Name(int index, const Type& def = Type()) const {                 \
        Type out = def;                                                         \
        read(index, out);                                                       \
        return out;                                                             \
    }
    VTL_RECORD_FIELD(Int8, int8_t)
    VTL_RECORD_FIELD(UInt8, uint8_t)
    VTL_RECORD_FIELD(Int16, int16_t)
    VTL_RECORD_FIELD(UInt16, uint16_t)
    VTL_RECORD_FIELD(Int32, int32_t)
    VTL_RECORD_FIELD(UInt32, uint32_t)
    VTL_RECORD_FIELD(Int64, int64_t)
    VTL_RECORD_FIELD(UInt64, uint64_t)
    VTL_RECORD_FIELD(String, std::string)
    VTL_RECORD_FIELD(WString, std::wstring)
    VTL_RECORD_FIELD(Bytes, Bytes)
    VTL_RECORD_FIELD(UInt16List, U16List)
    VTL_RECORD_FIELD(Records, RecordList)
#undef VTL_RECORD_FIELD

    // Text of the fields: "0:u8=3 1:str=\"ab\" 2:recs=[{0:i16=-2}]", fields
    // joined with separator.
    std::string fieldsToString(const std::string& separator = " ") const;

    // Sets the one field that `item` ("3:u16=7") describes. False and a reason
    // when the text is not a field.
    bool parseField(const std::string& item, std::string& error);

    // True when every field of `pattern` is here with the same kind and value.
    bool matches(const Record& pattern) const;

    bool operator==(const Record& o) const { return fields_ == o.fields_; }
    bool operator!=(const Record& o) const { return !(*this == o); }

private:
    template <class T>
    bool read(int index, T& out) const {
        auto it = fields_.find(index);
        if (it == fields_.end()) return false;
        if (const T* p = std::get_if<T>(&it->second)) {
            out = *p;
            return true;
        }
        return false;
    }
    std::map<int, Value> fields_;
};

}  // namespace vtl
