/*
 * Writes texts in quoted, escaped form and reads record fields back from text. A Cursor moves
 * through a string it only refers to, so that string must outlive it. readField takes the number,
 * kind and value of one field and stores it in a Record; for a list of records it calls
 * readRecord, which calls readField again, down to a fixed depth. Each read returns false on
 * failure and the first reason is kept, so callers simply pass the false upwards. A record may
 * hold some fields already when a later one fails.
 */
#include "FieldText.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace vtl {
namespace fieldtext {

namespace {
// Output is pure ASCII. Escapes have a fixed number of digits, so a digit that follows in the text
// is not taken as part of one: byte 0x80 before "1" gives \x801, read back as \x80 and 1.
void appendEscaped(std::string& out, char32_t c, bool wide) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    // The longest form, \U with eight digits and the closing null, needs 11 characters.
    char buf[16];
    if (c >= 0x20 && c < 0x7f) {
        out += static_cast<char>(c);
    } else if (!wide) {
        std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c & 0xff));
        out += buf;
    } else if (c <= 0xffff) {
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
        out += buf;
    } else {
        std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
        out += buf;
    }
}

// Gives -1 for a character that is no hexadecimal digit; callers use this to find the end of a
// number.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tries each kind from I8 to Records, so the enumerators must stay consecutive, with those two at
// the ends. None means the name is unknown.
FieldKind kindFromName(const std::string& name) {
    for (int k = static_cast<int>(FieldKind::I8); k <= static_cast<int>(FieldKind::Records); ++k)
        if (name == fieldKindName(static_cast<FieldKind>(k))) return static_cast<FieldKind>(k);
    return FieldKind::None;
}

// Reads at full width first and then checks the range, so a value is refused rather than cut: 200
// for int8_t exceeds 127 and fails, while -128 passes.
template <class T>
bool setSigned(Cursor& c, Record& r, int index, void (Record::*setter)(int, const T&)) {
    long long v = 0;
    if (!c.readInteger(v, true)) return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        return c.fail("value out of range for its width");
    (r.*setter)(index, static_cast<T>(v));
    return true;
}

// No sign is accepted: "-1" fails as a missing number instead of wrapping round to a large value.
template <class T>
bool setUnsigned(Cursor& c, Record& r, int index, void (Record::*setter)(int, const T&)) {
    unsigned long long v = 0;
    if (!c.readUnsigned(v)) return false;
    if (v > std::numeric_limits<T>::max()) return c.fail("value out of range for its width");
    (r.*setter)(index, static_cast<T>(v));
    return true;
}
}  // namespace

std::string quoteNarrow(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) appendEscaped(out, c, false);
    return out + "\"";
}

std::string quoteWide(const std::wstring& text) {
    std::string out = "\"";
    for (wchar_t c : text) appendEscaped(out, static_cast<char32_t>(c), true);
    return out + "\"";
}

void Cursor::skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
}

// Skips blanks before the character, through peek(), but none after it. Quoted text and bytes rely
// on this, as what follows directly belongs to the value.
bool Cursor::take(char c) {
    if (!peek(c)) return false;
    ++pos_;
    return true;
}

// Keeps the first reason, which comes from the innermost read; later calls on the way out do not
// replace it. Columns count from 1, and the constant false lets callers return the call directly.
bool Cursor::fail(const std::string& why) {
    if (error_.empty()) error_ = why + " at column " + std::to_string(pos_ + 1);
    return false;
}

// The stopping character is left unread. The result is empty when the cursor already stands at a
// stop or at the end.
std::string Cursor::word(const char* stops) {
    skipBlanks();
    size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) &&
           std::string(stops).find(text_[pos_]) == std::string::npos)
        ++pos_;
    return text_.substr(start, pos_ - start);
}

// Reads decimal, or hexadecimal after 0x. If no digit follows or the number is too large, the
// cursor goes back to where the number began and out stays unchanged.
bool Cursor::readUnsigned(unsigned long long& out) {
    skipBlanks();
    size_t start = pos_;
    int base = 10;
    if (text_.compare(pos_, 2, "0x") == 0 || text_.compare(pos_, 2, "0X") == 0) {
        base = 16;
        pos_ += 2;
    }
    unsigned long long value = 0;
    size_t digits = 0;
    while (pos_ < text_.size()) {
        int d = hexValue(text_[pos_]);
        // In base 10 the letters a to f end the number, so "12ab" yields 12 and leaves the cursor
        // on the a.
        if (d < 0 || d >= base) break;
        // Tested before multiplying, as the product could wrap. With value 1844674407370955161,
        // the digit 5 gives exactly the 64-bit maximum and passes, while 6 fails.
        if (value > (std::numeric_limits<unsigned long long>::max() - d) / base) {
            pos_ = start;
            return fail("number too large");
        }
        value = value * base + d;
        ++pos_;
        ++digits;
    }
    if (digits == 0) {
        pos_ = start;
        return fail("number expected");
    }
    out = value;
    return true;
}

bool Cursor::readInteger(long long& out, bool allowSign) {
    skipBlanks();
    bool negative = false;
    if (allowSign && pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
        negative = text_[pos_] == '-';
        ++pos_;
    }
    unsigned long long magnitude = 0;
    if (!readUnsigned(magnitude)) return false;
    // The negative side reaches one further: 9223372036854775808 is allowed only after a minus
    // sign.
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1
                 : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (magnitude > limit) return fail("number too large");
    // Negated while still unsigned, because the lowest long long has no positive counterpart to
    // negate.
    out = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
    return true;
}

// Appends to out without clearing it, so callers pass an empty string. An unescaped byte becomes
// one character of value 0 to 255; UTF-8 is not decoded, so a two-byte letter arrives as two
// characters.
bool Cursor::readQuoted(std::u32string& out) {
    skipBlanks();
    if (!take('"')) return fail("'\"' expected");
    while (pos_ < text_.size() && text_[pos_] != '"') {
        char c = text_[pos_++];
        if (c != '\\') {
            out += static_cast<unsigned char>(c);
            continue;
        }
        // A backslash at the very end leaves the loop and is reported below as unterminated text.
        if (pos_ >= text_.size()) break;
        char e = text_[pos_++];
        int width = 0;
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'x': width = 2; break;
            case 'u': width = 4; break;
            case 'U': width = 8; break;
            default: return fail(std::string("unknown escape \\") + e);
        }
        if (width) {
            char32_t v = 0;
            // Exactly width digits are required: \x4 followed by the closing quote fails.
            for (int i = 0; i < width; ++i) {
                int d = pos_ < text_.size() ? hexValue(text_[pos_]) : -1;
                if (d < 0) return fail("bad hexadecimal escape");
                v = v * 16 + d;
                ++pos_;
            }
            out += v;
        }
    }
    if (pos_ >= text_.size()) return fail("unterminated text");
    ++pos_;
    return true;
}

bool Cursor::readNarrow(std::string& out) {
    std::u32string raw;
    if (!readQuoted(raw)) return false;
    out.clear();
    for (char32_t c : raw) {
        if (c > 0xff) return fail("narrow text holds only bytes");
        out += static_cast<char>(c);
    }
    return true;
}

bool Cursor::readWide(std::wstring& out) {
    std::u32string raw;
    if (!readQuoted(raw)) return false;
    out.assign(raw.begin(), raw.end());
    return true;
}

bool Cursor::readRecord(Record& into) {
    if (!take('{')) return fail("'{' expected");
    // A text is outside input: nesting without end must not exhaust the stack.
    if (depth_ >= kMaxDepth) return fail("records nested too deep");
    // Counted down again below even when a field fails, since the loop ends through ok and not by
    // returning. At most 32 records can be open at once; the next one inside is refused before it
    // is counted.
    ++depth_;
    bool ok = true;
    while (ok && !peek('}')) {
        if (atEnd()) ok = fail("'}' expected");
        else ok = readField(into);
    }
    --depth_;
    return ok && take('}');
}

// Fields have no separator of their own. After a number or bytes a blank must come before the next
// field, as in "1:i32=5 2:i32=6", or its number would be read as more digits.
bool Cursor::readField(Record& r) {
    long long index = 0;
    if (!readInteger(index, false)) return fail("field number expected");
    if (index > 0xffff) return fail("field number too large");
    if (!take(':')) return fail("':' expected after the field number");
    std::string kindName = word("=");
    FieldKind kind = kindFromName(kindName);
    if (kind == FieldKind::None) return fail("unknown field kind '" + kindName + "'");
    if (!take('=')) return fail("'=' expected");
    int i = static_cast<int>(index);
    // Refused before the value is read, so the field given first keeps its value.
    if (r.has(i)) return fail("field " + std::to_string(i) + " given twice");
    switch (kind) {
        case FieldKind::I8: return setSigned<int8_t>(*this, r, i, &Record::setInt8);
        case FieldKind::U8: return setUnsigned<uint8_t>(*this, r, i, &Record::setUInt8);
        case FieldKind::I16: return setSigned<int16_t>(*this, r, i, &Record::setInt16);
        case FieldKind::U16: return setUnsigned<uint16_t>(*this, r, i, &Record::setUInt16);
        case FieldKind::I32: return setSigned<int32_t>(*this, r, i, &Record::setInt32);
        case FieldKind::U32: return setUnsigned<uint32_t>(*this, r, i, &Record::setUInt32);
        case FieldKind::I64: return setSigned<int64_t>(*this, r, i, &Record::setInt64);
        case FieldKind::U64: return setUnsigned<uint64_t>(*this, r, i, &Record::setUInt64);
        case FieldKind::Str: {
            std::string s;
            if (!readNarrow(s)) return false;
            r.setString(i, s);
            return true;
        }
        case FieldKind::WStr: {
            std::wstring s;
            if (!readWide(s)) return false;
            r.setWString(i, s);
            return true;
        }
        case FieldKind::Bytes: {
            // No blank skipped: "bytes=" followed by a blank is an empty list.
            size_t start = pos_;
            while (pos_ < text_.size() && hexValue(text_[pos_]) >= 0) ++pos_;
            std::string hex = text_.substr(start, pos_ - start);
            // Each pair of digits makes one byte, high half first: "0aFF" gives 10 and 255.
            if (hex.size() % 2) return fail("bytes need two hexadecimal digits each");
            Bytes bytes;
            for (size_t k = 0; k < hex.size(); k += 2) {
                int hi = hexValue(hex[k]), lo = hexValue(hex[k + 1]);
                if (hi < 0 || lo < 0) return fail("bad hexadecimal byte");
                bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
            }
            r.setBytes(i, bytes);
            return true;
        }
        case FieldKind::U16List: {
            if (!take('[')) return fail("'[' expected");
            U16List list;
            while (!peek(']')) {
                // A comma is needed before every element but the first. "[]" is an empty list,
                // while "[1,]" fails because a number must follow the comma.
                if (!list.empty() && !take(',')) return fail("',' or ']' expected");
                unsigned long long v = 0;
                if (!readUnsigned(v)) return false;
                if (v > 0xffff) return fail("value out of range for its width");
                list.push_back(static_cast<uint16_t>(v));
            }
            take(']');
            r.setUInt16List(i, list);
            return true;
        }
        case FieldKind::Records: {
            if (!take('[')) return fail("'[' expected");
            RecordList list;
            while (!peek(']')) {
                if (!list.empty() && !take(',')) return fail("',' or ']' expected");
                Record sub;
                // Goes through readRecord so that the depth limit holds for lists inside lists;
                // sub is new each time, so field numbers may repeat between elements.
                if (!readRecord(sub)) return false;
                list.push_back(std::move(sub));
            }
            take(']');
            r.setRecords(i, list);
            return true;
        }
        case FieldKind::None: break;
    }
    return fail("unknown field kind");
}

}  // namespace fieldtext
}  // namespace vtl
