/*
 * Converts between bytes and wide text, and splits, replaces, joins and escapes strings. toUnicode
 * and toAnsi are for text, where what cannot be converted becomes U+FFFD. widePath and bytePath
 * are for file names, where a byte that is not UTF-8 is held in a code point of its own so that
 * the name comes back byte for byte. A wchar_t is taken as one whole code point, without surrogate
 * pairs. The narrow and wide overloads share the same templates.
 */
#include "vtl/Text.h"

#include <algorithm>

#include <sys/stat.h>

namespace vtl {

std::wstring toUnicode(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow: 0xC3 gives 1, while 0xA9, a
        // byte that can only continue a character, gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t value = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d >> 6) != 2) valid = false;
            // Six bits are added per byte: C3 A9 starts as 3 and becomes 0xC0 | 0x29 = 0xE9.
            value = (value << 6) | (d & 0x3f);
        }
        if (!valid || value > 0x10FFFF) {
            out += L'\uFFFD';  // not UTF-8: keep going, one byte at a time
            // Stepping by one byte means that a cut-off E2 82 gives two U+FFFD, and that a good
            // character right after a bad byte is still found.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(value);
        i += extra + 1;
    }
    return out;
}

namespace {

void appendUtf8(std::string& out, char32_t c) {
    // Also catches a negative wchar_t, which is a very large number once it is a char32_t.
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        // U+20AC is written as E2 82 AC: the top 4 bits give 2, the next 6 give 2 and the last 6
        // give 0x2C.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// Where a file name's byte that is no UTF-8 is held (widePath).
constexpr char32_t kHeldBytes = 0x100000;

// One code point stands for one byte value, from 0x100000 to 0x1000FF, so the byte 0xE9 is held as
// 0x1000E9. The range lies in a private use area, where Unicode assigns no characters.
bool isHeldByte(char32_t c) { return c >= kHeldBytes && c < kHeldBytes + 0x100; }

// The length of the valid UTF-8 sequence at `at`, its value in `value`: the
// shortest form of a character (no surrogate, none past U+10FFFF, none of
// the held bytes); 0 when the byte there begins none.
size_t utf8SequenceAt(const std::string& text, size_t at, char32_t& value) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    value = lead;
    if (lead < 0x80) return 1;
    size_t length = 0;
    char32_t least = 0;
    // The leads 0xC0 and 0xC1 could only begin overlong forms of ASCII and fall through to 0, as
    // do continuation bytes and leads above 0xF4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, value = lead & 0x1f;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, value = lead & 0x0f;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    // The caller must pass an `at` inside the text; the subtraction would wrap around otherwise.
    if (text.size() - at < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return 0;
        value = (value << 6) | (c & 0x3f);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // E0 80 AF works out to 0x2F, which is below 0x800, so this longer spelling of '/' is refused.
    // A real character in the held range is refused too: widePath then holds its four bytes one by
    // one, and bytePath cannot mistake it for a single byte.
    if (value < least || value > 0x10FFFF || surrogate || isHeldByte(value)) return 0;
    return length;
}

}  // namespace

std::string toAnsi(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) appendUtf8(out, static_cast<char32_t>(wc));
    return out;
}

std::wstring widePath(const std::string& bytes) {
    std::wstring path;
    path.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        char32_t value = 0;
        const size_t length = utf8SequenceAt(bytes, i, value);
        // The bytes 61 FF become 'a' and 0x1000FF; after a byte that begins no character the walk
        // goes on at the next one.
        path += static_cast<wchar_t>(length ? value : kHeldBytes + static_cast<unsigned char>(bytes[i]));
        i += length ? length : 1;
    }
    return path;
}

std::string bytePath(const std::wstring& path) {
    std::string bytes;
    bytes.reserve(path.size());
    for (wchar_t wc : path) {
        const char32_t c = static_cast<char32_t>(wc);
        // Undoes widePath: a held code point gives back its single byte, and other characters are
        // encoded as UTF-8.
        if (isHeldByte(c))
            bytes += static_cast<char>(c - kHeldBytes);
        else
            appendUtf8(bytes, c);
    }
    return bytes;
}

namespace {
template <class S, class C>
std::vector<S> split(const S& text, C separator) {
    std::vector<S> pieces;
    S piece;
    for (C c : text) {
        if (c == separator) {
            // Empty pieces are dropped, so "a,,b," gives "a" and "b", and an empty text gives no
            // pieces.
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

template <class S>
S replaceAll(const S& text, const S& from, const S& to) {
    // An empty `from` is found at any position without moving start on, and the loop below would
    // not end.
    if (from.empty()) return text;
    S out;
    size_t start = 0;
    // The search goes on behind the match in the original text, so the replacement is not searched
    // again: replacing "a" with "aa" comes to an end.
    for (size_t at; (at = text.find(from, start)) != S::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out += to;
    }
    out.append(text, start, S::npos);
    return out;
}

template <class S>
S compose(const S& dir, const S& name) {
    if (dir.empty()) return name;
    // No slash is added when either side brings one, and none is taken away: "/a/" and "/b" give
    // "/a//b".
    if (dir.back() == '/' || (!name.empty() && name.front() == '/')) return dir + name;
    return dir + S(1, '/') + name;
}
}  // namespace

std::vector<std::string> parseString(const std::string& text, char separator) {
    return split(text, separator);
}
std::vector<std::wstring> parseString(const std::wstring& text, wchar_t separator) {
    return split(text, separator);
}

std::wstring replaceSubString(const std::wstring& text, const std::wstring& from, const std::wstring& to) {
    return replaceAll(text, from, to);
}
std::string replaceSubString(const std::string& text, const std::string& from, const std::string& to) {
    return replaceAll(text, from, to);
}

std::string composeFullFileName(const std::string& dir, const std::string& name) { return compose(dir, name); }
std::wstring composeFullFileName(const std::wstring& dir, const std::wstring& name) {
    return compose(dir, name);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file counts as one, while a folder does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
// Goes through bytePath and not toAnsi, so that a name from widePath holding bytes that are not
// UTF-8 is still found.
bool fileExists(const std::wstring& path) { return fileExists(bytePath(path)); }

std::wstring xmlEscape(const std::wstring& text) {
    std::wstring out;
    // Each input character is looked at once, so the '&' of an entity just written is not escaped
    // again.
    for (wchar_t c : text) {
        switch (c) {
            case L'&': out += L"&amp;"; break;
            case L'<': out += L"&lt;"; break;
            case L'>': out += L"&gt;"; break;
            case L'"': out += L"&quot;"; break;
            case L'\'': out += L"&apos;"; break;
            default:
                // Control characters other than tab and line breaks are not XML.
                if (c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r') continue;
                out += c;
        }
    }
    return out;
}

bool isControlCharacter(wchar_t c) {
    // Covers the ASCII controls, DEL with the controls up to 0x9f, and the Unicode line and
    // paragraph separators. The test for c >= 0 matters where wchar_t is signed.
    return (c >= 0 && c < 0x20) || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

std::wstring oneEntry(const std::wstring& text) {
    std::wstring entry = text;
    // Characters are replaced one for one, so a carriage return and line feed become two spaces.
    for (wchar_t& c : entry)
        if (isControlCharacter(c)) c = L' ';
    return entry;
}

std::wstring joinEntries(const std::vector<std::wstring>& entries, const std::wstring& separator) {
    // A separator of control characters cannot stay in an entry anyway.
    const bool plainSeparator =
        !separator.empty() && std::none_of(separator.begin(), separator.end(), isControlCharacter);
    std::wstring joined;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) joined += separator;
        const std::wstring entry = oneEntry(entries[i]);
        // A separator found inside an entry becomes a space, so it does not look like a border:
        // the entries "a,b" and "c" joined with "," give "a b,c".
        joined += plainSeparator ? replaceAll(entry, separator, std::wstring(L" ")) : entry;
    }
    return joined;
}

}  // namespace vtl
