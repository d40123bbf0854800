/*
 * Holds settings as text by key in one process-wide object. Integers are kept as decimal text and
 * go through getString and setString, which take the mutex, so getInt and setInt must not lock it
 * themselves.
 */
#include "vtl/Registry.h"

#include <cstdlib>

namespace vtl {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

std::string Registry::getString(const std::string& key, const std::string& def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? def : it->second;
}

void Registry::setString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = value;
}

int Registry::getInt(const std::string& key, int def) const {
    std::string text = getString(key);
    // A missing key and a stored empty text both give the default.
    if (text.empty()) return def;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be a number: "12" gives 12, while "12x" stops at the x and gives the
    // default.
    return end && *end == '\0' ? static_cast<int>(v) : def;
}

void Registry::setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }

}  // namespace vtl
