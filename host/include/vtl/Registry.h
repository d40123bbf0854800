#pragma once
#include <map>
#include <mutex>
#include <string>

namespace vtl {

// The host's small key/value store (the user's name among others).
class Registry {
public:
    static Registry& instance();
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setString(const std::string& key, const std::string& value);
    int getInt(const std::string& key, int def = 0) const;
    void setInt(const std::string& key, int value);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
};

}  // namespace vtl
