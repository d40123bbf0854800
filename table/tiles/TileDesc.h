#pragma once
#include <cstdint>
#include <ostream>
#include <tuple>

// How a tile is shown.
enum TileStyle : int32_t {
    STYLE_STANDING = 0,       // a concealed tile standing in its hand
    STYLE_FACE_UP = 1,        // lying face up: melds, hands shown
    STYLE_FACE_DOWN = 2,      // lying face down
    STYLE_DISCARD = 3,
    STYLE_WALL = 4,
    STYLE_WALL_RESERVED = 5,  // the reserved end of the wall
    STYLE_FLOWER = 6,
};

// The from seat of a tile that was claimed from nobody.
constexpr int32_t kFromNoSeat = 4;

// What tells two tiles on the table apart: the descriptor sets hold one
// descriptor a key, and order them by value, wall index, seat, style.
struct TileKey {
    int16_t value;
    int16_t wallIndex;
    int32_t seat;
    int32_t style;

    bool operator<(const TileKey& o) const {
        return std::tie(value, wallIndex, seat, style) < std::tie(o.value, o.wallIndex, o.seat, o.style);
    }
    bool operator==(const TileKey& o) const {
        return value == o.value && wallIndex == o.wallIndex && seat == o.seat && style == o.style;
    }
};

// One tile on the table: which tile, whose, in which style and where.
struct TileDesc {
    int16_t value = -1;     // a tile code, -2 a tile whose face is not shown, -1 none
    int16_t wallIndex = 0;  // a wall tile's index; a slot number for equal hidden tiles
    int32_t seat = 0;       // the relative seat of the tile's owner
    int32_t style = STYLE_WALL;
    int32_t x = 0;
    int32_t y = 0;
    int32_t order = 0;  // larger is nearer
    int32_t fromSeat = kFromNoSeat;  // relative seat the tile was claimed from
    int32_t flag = 0;   // 1: the body's overlay is drawn over the tile

    TileKey key() const { return {value, wallIndex, seat, style}; }
    bool operator==(const TileDesc& o) const {
        return key() == o.key() && x == o.x && y == o.y && order == o.order &&
               fromSeat == o.fromSeat && flag == o.flag;
    }
    bool operator!=(const TileDesc& o) const { return !(*this == o); }
};

// "{v=5 w=0 s=1 st=1 (716,521) o=20 f=4 fl=0}"
std::ostream& operator<<(std::ostream& out, const TileDesc& desc);
