#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// Pointers in the order they were added, each once, so that what goes
// through them in turn (drawing, hits, animations) never follows where
// memory happened to put them. Holder is T* (not owned) or
// std::unique_ptr<T> (owned).
template <class T, class Holder = T*>
class InsertionList {
public:
    // Goes through the items as plain pointers, whichever the holder.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        explicit const_iterator(typename std::vector<Holder>::const_iterator at) : at_(at) {}
        T* operator*() const { return &**at_; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        typename std::vector<Holder>::const_iterator at_;
    };

    // False, and nothing kept, for null or one already held (an owning list
    // is never handed one it holds: that would be a second owner).
    bool add(Holder item) {
        if (!item || count(&*item) != 0) return false;
        items_.push_back(std::move(item));
        return true;
    }
    size_t count(const T* item) const {
        return std::any_of(items_.begin(), items_.end(),
                           [item](const Holder& held) { return &*held == item; })
                   ? 1
                   : 0;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }
    void clear() { items_.clear(); }
    // Every item, in order, leaving the list empty.
    std::vector<Holder> takeAll() {
        std::vector<Holder> items;
        items.swap(items_);
        return items;
    }

private:
    std::vector<Holder> items_;
};
