/*
 * Builds hands for tests by dealing tiles one at a time, and makes the discards, flag bytes and
 * name lists that go with them.
 */
#pragma once
#include <initializer_list>
#include <vector>

#include "model/Hand.h"

// Hands built tile by tile, as the deal files them.
inline HandPtr visibleHand(int seat, std::initializer_list<int16_t> codes) {
    HandPtr hand(new Hand(seat, false));
    for (int16_t code : codes) hand->dealTile(Tile::create(code));
    return hand;
}

// Every tile is made from kTileHidden, so the hand differs only by seat and count; zero or less
// deals none.
inline HandPtr hiddenHand(int seat, int freeTiles) {
    HandPtr hand(new Hand(seat, true));
    for (int i = 0; i < freeTiles; ++i) hand->dealTile(Tile::create(kTileHidden));
    return hand;
}

// A discard of `from` that `code` stands for.
inline TilePtr discardOf(int16_t code, uint8_t from) {
    // A null from create is passed on to the caller, with no origin set.
    TilePtr tile = Tile::create(code);
    if (tile) tile->setOrigin(from);
    return tile;
}

// The seat is narrowed to a byte, so 256 would turn into 0.
inline uint8_t freeFlag(int seat) { return makeTileFlag(static_cast<uint8_t>(seat), 0, 7); }

inline vtl::Bytes freeFlags(int seat, size_t n) { return vtl::Bytes(n, freeFlag(seat)); }

// Names keep the list's order, and no entry may be null, as each is dereferenced.
inline std::vector<std::string> tileNames(const TileList& tiles) {
    std::vector<std::string> out;
    for (const TilePtr& t : tiles) out.push_back(t->getName());
    return out;
}
