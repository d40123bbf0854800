/*
 * Writes a record's numbered, typed fields as text, reads a single field back from text, and
 * compares records. A field's kind is the position of its type in the value's variant, which is
 * how kind and fieldsToString both obtain it. A list of records makes ValueText call
 * fieldsToString again, so nested records are written by recursion.
 */
#include "vtl/Record.h"

#include "FieldText.h"

namespace vtl {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::None: return "none";
        case FieldKind::I8: return "i8";
        case FieldKind::U8: return "u8";
        case FieldKind::I16: return "i16";
        case FieldKind::U16: return "u16";
        case FieldKind::I32: return "i32";
        case FieldKind::U32: return "u32";
        case FieldKind::I64: return "i64";
        case FieldKind::U64: return "u64";
        case FieldKind::Str: return "str";
        case FieldKind::WStr: return "wstr";
        case FieldKind::Bytes: return "bytes";
        case FieldKind::U16List: return "u16s";
        case FieldKind::Records: return "recs";
    }
    return "none";
}

FieldKind Record::kind(int index) const {
    auto it = fields_.find(index);
    if (it == fields_.end()) return FieldKind::None;
    // Holds as long as the enumerators of FieldKind stand in the same order as the variant's
    // types; moving one on either side would give fields the wrong kind and the wrong name in the
    // text.
    return static_cast<FieldKind>(it->second.index());
}

namespace {
struct ValueText {
    std::string operator()(std::monostate) const { return ""; }
    // to_string takes the small integer as an int, so -5 is written as "-5" and not as a
    // character.
    std::string operator()(int8_t v) const { return std::to_string(v); }
    std::string operator()(uint8_t v) const { return std::to_string(v); }
    std::string operator()(int16_t v) const { return std::to_string(v); }
    std::string operator()(uint16_t v) const { return std::to_string(v); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(uint32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(uint64_t v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return fieldtext::quoteNarrow(v); }
    std::string operator()(const std::wstring& v) const { return fieldtext::quoteWide(v); }
    std::string operator()(const Bytes& v) const {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (uint8_t b : v) {
            // The high half of the byte goes first: 0x2f gives "2f". Two digits are written even
            // for small values, so 0x0a gives "0a".
            out += digits[b >> 4];
            out += digits[b & 15];
        }
        return out;
    }
    std::string operator()(const U16List& v) const {
        std::string out = "[";
        // The values 1, 2 and 3 give "[1,2,3]", and an empty list gives "[]".
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
        return out + "]";
    }
    std::string operator()(const RecordList& v) const {
        std::string out = "[";
        // Fields inside a nested record are parted by a space, whatever separator the outer call
        // was given, as in "[{1:i8=5 2:u8=7},{1:i8=6}]".
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + ("{" + v[i].fieldsToString(" ") + "}");
        return out + "]";
    }
};
}  // namespace

std::string Record::fieldsToString(const std::string& separator) const {
    std::string out;
    for (const auto& [index, value] : fields_) {
        // The text of a field is never empty, so an empty out marks the first field. An I32 of 5
        // at index 1 and the bytes 0a ff at index 2 give "1:i32=5 2:bytes=0aff" with a space as
        // separator.
        if (!out.empty()) out += separator;
        out += std::to_string(index) + ":" + fieldKindName(static_cast<FieldKind>(value.index())) + "=" +
               std::visit(ValueText{}, value);
    }
    return out;
}

bool Record::parseField(const std::string& item, std::string& error) {
    fieldtext::Cursor cursor(item);
    // The item is read into a record of its own, so an item that fails leaves the fields held here
    // as they were.
    Record parsed;
    if (!cursor.readField(parsed) || !cursor.atEnd()) {
        // The cursor has no error of its own when the field was read well but more text follows,
        // hence the fixed words for that case.
        error = cursor.error().empty() ? "text after the field" : cursor.error();
        return false;
    }
    // A field already held at the same index is replaced, even one of another kind.
    for (const auto& [index, value] : parsed.fields_) fields_[index] = value;
    return true;
}

bool Record::matches(const Record& pattern) const {
    // The pattern's fields must be present and equal here, while further fields of this record are
    // ignored. An empty pattern matches any record.
    for (const auto& [index, value] : pattern.fields_) {
        auto it = fields_.find(index);
        // Comparing variants compares the type as well, so an I32 of 5 does not match a U32 of 5.
        if (it == fields_.end() || it->second != value) return false;
    }
    return true;
}

}  // namespace vtl
