#pragma once
#include <utility>

// Puts the value under the key (an empty value removes the entry) and gives
// the value it replaced, empty when there was none.
template <class Map, class Key, class Value>
Value replaceMapEntry(Map& map, const Key& key, Value value) {
    Value previous;
    auto it = map.find(key);
    if (it != map.end()) {
        previous = std::move(it->second);
        map.erase(it);
    }
    if (value) map.emplace(key, std::move(value));
    return previous;
}
