/*
 * Cuts a scenario line into words and turns single words into numbers or wide text, or tests them
 * as picture names. splitWords() leaves quotes and escapes in the word as written and parseText()
 * takes them off later, so both must treat a backslash inside quotes alike. The parse functions
 * leave their output untouched when they return false.
 */
#include "ScenarioWords.h"

#include <cctype>
#include <limits>

#include "vtl/Text.h"

namespace devhost {

std::string trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Words separated by blanks; a quoted text (with \" and \\ escapes) stays
// inside its word.
bool splitWords(const std::string& text, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        std::string word;
        bool quoted = false;
        while (i < text.size() && (quoted || !std::isspace(static_cast<unsigned char>(text[i])))) {
            char c = text[i++];
            word += c;
            // The character after a backslash is taken along unseen, so \" does not end the text.
            // Outside quotes a backslash is an ordinary character.
            if (quoted && c == '\\' && i < text.size()) {
                word += text[i++];
            } else if (c == '"') {
                quoted = !quoted;
            }
        }
        if (quoted) {
            error = "unterminated text in '" + word + "'";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

// Decimal or 0x-hexadecimal, with an optional sign; the whole word.
bool parseNumber(const std::string& word, int64_t& out) {
    if (word.empty()) return false;
    size_t pos = 0;
    bool negative = false;
    if (word[0] == '-' || word[0] == '+') {
        negative = word[0] == '-';
        pos = 1;
    }
    int base = 10;
    if (word.compare(pos, 2, "0x") == 0 || word.compare(pos, 2, "0X") == 0) {
        base = 16;
        pos += 2;
    }
    // Turns away a lone sign and a bare "0x".
    if (pos >= word.size()) return false;
    uint64_t value = 0;
    // The negative side reaches one further, to 9223372036854775808.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; pos < word.size(); ++pos) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[pos])));
        int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                                                               : 99;
        if (digit >= base) return false;
        // Tested before multiplying, so value cannot overflow. At 922337203685477580 a positive
        // decimal number may still take the digit 7, but 8 lowers the quotient to
        // 922337203685477579 and is refused.
        if (value > (limit - digit) / base) return false;
        value = value * base + digit;
    }
    // Negated while unsigned, since the lowest 64-bit number has no positive counterpart.
    out = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

bool parseInt32(const std::string& word, int32_t& out) {
    int64_t v = 0;
    if (!parseNumber(word, v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

// A bare word or a quoted text, as wide text.
bool parseText(const std::string& value, std::wstring& out) {
    if (value.empty() || value[0] != '"') {
        out = vtl::toUnicode(value);
        return true;
    }
    if (value.size() < 2 || value.back() != '"') return false;
    std::string inner;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        if (c == '\\') {
            // A backslash right before the last quote would escape it and leave the text open, as
            // in "a\" with nothing behind.
            if (i + 2 >= value.size()) return false;
            c = value[++i];
            if (c == 'n') c = '\n';
            else if (c != '"' && c != '\\') return false;
        }
        inner += c;
    }
    out = vtl::toUnicode(inner);
    return true;
}

bool isPngFileName(const std::string& path) {
    // Without a slash the search gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() <= 4) return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png";
}

}  // namespace devhost
