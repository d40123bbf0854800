/*
 * Reads KEY=VALUE lines into a map of strings and converts a value only when a getter asks for it.
 * A file is taken whole or not at all: loadFile collects pairs and problems separately and touches
 * values_ only when there were no problems. The number and truth getters answer an unusable value
 * with the caller's default and report nothing.
 */
#include "Config.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "ByteOrderMark.h"

namespace devhost {

namespace {
// Dropping the carriage return lets files with CRLF line ends read like the others. Blank text
// gives an empty string.
std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

bool Config::loadFile(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot read the configuration file");
        return false;
    }
    std::map<std::string, std::string> read;
    std::vector<std::string> problems;
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        std::string_view content = raw;
        if (line == 1) content = withoutByteOrderMark(content);
        std::string text = trim(std::string(content));
        if (text.empty() || text[0] == '#') continue;
        size_t eq = text.find('=');
        // Only the first equals sign splits, so "A=b=c" gives the value "b=c". A line without one
        // gets an empty key and is refused like "=x".
        std::string key = eq == std::string::npos ? "" : trim(text.substr(0, eq));
        const std::string where = path + ":" + std::to_string(line) + ": ";
        if (key.empty()) {
            problems.push_back(where + "KEY=VALUE expected");
            continue;
        }
        if (holdsByteOrderMark(key)) {
            problems.push_back(where + misplacedByteOrderMark("the key"));
            continue;
        }
        // A key repeated in the file keeps its last value; "KEY=" stores an empty one.
        read[key] = trim(text.substr(eq + 1));
    }
    if (!problems.empty()) {
        errors.insert(errors.end(), problems.begin(), problems.end());
        return false;
    }
    // Merges over what earlier files set: the same key is replaced, other keys stay.
    for (auto& [key, value] : read) values_[key] = value;
    return true;
}

std::string Config::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

int64_t Config::getInt64(const std::string& key, int64_t def) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) return def;
    // strtoll reports overflow through errno but never resets it, so an old error would spoil a
    // good value.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(it->second.c_str(), &end, 10);
    // The whole value must be a number: "12ms" stops at the m and gives the default.
    return *end == '\0' && errno == 0 ? v : def;
}

int Config::getInt(const std::string& key, int def) const {
    int64_t v = getInt64(key, def);
    // 3000000000 fits 64 bits but not a 32-bit int; it gives the default instead of a cut-off
    // number.
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
               ? static_cast<int>(v)
               : def;
}

bool Config::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Case does not matter, so "TRUE" and "Yes" count; an empty or unknown word falls through to
    // the default.
    std::string v = lower(it->second);
    if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
    if (v == "false" || v == "no" || v == "off" || v == "0") return false;
    return def;
}

}  // namespace devhost
