#pragma once
// The host's configuration values: a file of KEY=VALUE lines, then the
// command line's --set values over it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devhost {

class Config {
public:
    // Reads "KEY=VALUE" lines ('#' starts a comment line, blanks around key and
    // value are dropped; a UTF-8 byte order mark that begins the file is
    // skipped, and a key holding one is malformed). False with
    // "file:line: reason" errors, and nothing taken, when a line is malformed
    // or the file cannot be read.
    bool loadFile(const std::string& path, std::vector<std::string>& errors);
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    std::string getString(const std::string& key, const std::string& def = "") const;
    // A decimal number; `def` when missing, not a number or out of range.
    int getInt(const std::string& key, int def = 0) const;
    int64_t getInt64(const std::string& key, int64_t def = 0) const;
    // true/yes/on/1 and false/no/off/0 in any case; `def` otherwise.
    bool getBool(const std::string& key, bool def = false) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace devhost
