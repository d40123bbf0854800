#pragma once
// Hands built by the model's own factory from wire lists, and small lookups
// into descriptor sets.
#include <algorithm>
#include <functional>
#include <vector>

#include "model/Hand.h"
#include "model/Tile.h"
#include "table/descs/TileDescSet.h"

namespace tabletest {

// A meld on the wire: its tiles with their origins.
struct WireMeld {
    int type;
    std::vector<uint8_t> codes;
    std::vector<uint8_t> origins;
};

// A hand of `seat` with free tiles (254 for hidden ones) and melds in order.
inline HandPtr makeHand(int seat, const std::vector<uint8_t>& free,
                        const std::vector<WireMeld>& melds = {}, const vtl::Bytes& discards = {},
                        const vtl::Bytes& flowers = {}, uint8_t tingIdx = Hand::kNotTing) {
    vtl::Bytes tiles, flags;
    for (uint8_t code : free) {
        tiles.push_back(code);
        flags.push_back(makeTileFlag(static_cast<uint8_t>(seat), 0, kGroupIndexFree));
    }
    for (size_t m = 0; m < melds.size(); ++m) {
        for (size_t j = 0; j < melds[m].codes.size(); ++j) {
            tiles.push_back(melds[m].codes[j]);
            flags.push_back(makeTileFlag(melds[m].origins[j], static_cast<uint8_t>(melds[m].type),
                                         static_cast<uint8_t>(m)));
        }
    }
    return Hand::create(seat, tiles, flags, flowers, discards, tingIdx);
}

inline HandPtr hiddenHand(int seat, size_t count, const std::vector<WireMeld>& melds = {},
                          uint8_t tingIdx = Hand::kNotTing) {
    return makeHand(seat, std::vector<uint8_t>(count, kHiddenTileByte), melds, {}, {}, tingIdx);
}

// The user's hand of the standard deal: 17 known tiles.
inline std::vector<uint8_t> dealerCodes() {
    return {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72, 76, 80, 108, 112, 116};
}

inline std::vector<TileDesc> pick(const TileDescSet& set, const std::function<bool(const TileDesc&)>& keep) {
    std::vector<TileDesc> out;
    for (const auto& entry : set)
        if (keep(entry.second)) out.push_back(entry.second);
    return out;
}

inline std::vector<TileDesc> ofStyle(const TileDescSet& set, int32_t seat, int32_t style) {
    return pick(set, [=](const TileDesc& d) { return d.seat == seat && d.style == style; });
}

// The descriptor of a tile value among those of a seat; the default one
// (value -1) when there is none.
inline TileDesc withValue(const TileDescSet& set, int32_t seat, int16_t value) {
    for (const auto& entry : set)
        if (entry.second.seat == seat && entry.second.value == value) return entry.second;
    return TileDesc();
}

}  // namespace tabletest
