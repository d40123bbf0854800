/*
 * Creates tiles, names them and orders them. Both create calls refuse bad codes with an empty
 * pointer, so the flag form tests the result before unpacking into it.
 */
#include "model/Tile.h"

#include "model/TileNames.h"

TilePtr Tile::create(int16_t code) {
    if (!isValidTileCode(code) && code != kTileHidden) return TilePtr();
    return TilePtr(new Tile(code));
}

TilePtr Tile::create(int16_t code, uint8_t flag) {
    TilePtr tile = create(code);
    // Flag 0xA1 is binary 10 100 001: origin 2, group type 4, group index 1.
    if (tile) {
        tile->origin_ = flag >> 6;
        tile->groupType_ = (flag >> 3) & 7;
        tile->groupIndex_ = flag & 7;
    }
    return tile;
}

std::string Tile::getName() const { return tileName(code_); }

std::string Tile::getShortName() const { return tileShortName(code_); }

std::string Tile::toText() const {
    return kTileNameStyle == 1 ? getName() : getShortName();
}

int compareTiles(const Tile& a, const Tile& b) {
    if (&a == &b) return 0;
    bool aValid = isValidTileCode(a.getCode());
    bool bValid = isValidTileCode(b.getCode());
    if (aValid && bValid) {
        if (a.getCode() == b.getCode()) return 0;
        return a.getCode() > b.getCode() ? 1 : -1;
    }
    // Reached when at least one tile is hidden; the valid one, if any, is the greater.
    if (aValid) return 1;
    if (bValid) return -1;
    return 0;  // hidden tiles cannot be told apart
}

std::ostream& operator<<(std::ostream& out, const Tile& tile) { return out << tile.getName(); }
