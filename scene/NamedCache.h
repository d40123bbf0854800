#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Entries by name. Filled by the art loader thread, read by the GUI thread;
// the lock keeps a reader safe should it come before the loader is done, and
// a found entry stays alive while held even if its name is loaded again.
template <class Entry>
class NamedCache {
public:
    void store(const std::string& name, std::shared_ptr<Entry> entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_[name] = std::move(entry);
    }
    std::shared_ptr<const Entry> find(const std::string& name) const {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : it->second;
    }
    std::vector<std::string> names() const {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> result;
        for (const auto& entry : entries_) result.push_back(entry.first);
        return result;
    }
    size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }
    void clear() {
        std::map<std::string, std::shared_ptr<Entry>> gone;
        std::lock_guard<std::mutex> lock(mutex_);
        gone.swap(entries_);
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
};
