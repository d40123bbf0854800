#pragma once
#include <cstddef>
#include <map>

#include "table/tiles/TileDesc.h"

// The tiles of the whole table for one frame: one descriptor a key. A
// descriptor whose key is already there is not taken; the first one stays.
class TileDescSet {
public:
    using Map = std::map<TileKey, TileDesc>;

    // False (and the set unchanged) when the key is there already.
    bool insert(const TileDesc& desc) { return descs_.emplace(desc.key(), desc).second; }
    // Takes every descriptor of other whose key is not here yet.
    void merge(const TileDescSet& other) {
        for (const auto& entry : other.descs_) descs_.emplace(entry);
    }
    bool erase(const TileKey& key) { return descs_.erase(key) > 0; }
    const TileDesc* find(const TileKey& key) const {
        auto it = descs_.find(key);
        return it == descs_.end() ? nullptr : &it->second;
    }

    size_t size() const { return descs_.size(); }
    bool empty() const { return descs_.empty(); }
    Map::const_iterator begin() const { return descs_.begin(); }
    Map::const_iterator end() const { return descs_.end(); }

private:
    Map descs_;
};
