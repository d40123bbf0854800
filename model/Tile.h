#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "vtl/SafeReferenced.h"

// Tile codes: 0..107 suited (four copies of 27 kinds), 108..135 honours (four
// copies of 7 kinds), 136..143 the eight flowers. kind = code / 4.
constexpr int16_t kTileInvalid = -1;
constexpr int16_t kTileHidden = -2;  // another seat's concealed tile
constexpr int16_t kTileError = -3;
constexpr int16_t kFirstHonourCode = 108;
constexpr int16_t kFirstFlowerCode = 136;
constexpr int16_t kTileCodeCount = 144;
constexpr int16_t kFlowerCount = kTileCodeCount - kFirstFlowerCode;
constexpr int kSuitedKinds = 27;
constexpr int kKindCount = 36;         // flowers included: kinds 34 and 35
constexpr int kVisibleKindCount = 34;  // no flowers

// Wire values: a tile list byte 254 and a 16-bit field 0xFFFE are the hidden tile.
constexpr uint8_t kHiddenTileByte = 254;
constexpr uint8_t kOriginNone = 4;
constexpr uint8_t kGroupIndexFree = 7;

inline bool isValidTileCode(int code) { return code >= 0 && code < kTileCodeCount; }
inline bool isFlowerCode(int code) { return code >= kFirstFlowerCode && code < kTileCodeCount; }

// Kind of a code 0..143; -1 for every other value (a negative code has none).
inline int tileKind(int code) { return isValidTileCode(code) ? code / 4 : -1; }

// A 16-bit wire field read as the signed tile code it carries (0xFFFE -> -2).
inline int16_t tileCodeFromWire(uint16_t value) { return static_cast<int16_t>(value); }

// A tile list byte as a code: 0..143 as is, 254 hidden, anything else invalid.
inline int16_t tileCodeFromByte(uint8_t value) {
    if (value == kHiddenTileByte) return kTileHidden;
    return isValidTileCode(value) ? static_cast<int16_t>(value) : kTileInvalid;
}

// Flag byte of a hand tile: origin seat in bits 7-6, group type in bits 5-3,
// group index in bits 2-0 (7 = free tile).
inline uint8_t makeTileFlag(uint8_t origin, uint8_t groupType, uint8_t groupIndex) {
    return static_cast<uint8_t>(((origin & 3) << 6) | ((groupType & 7) << 3) | (groupIndex & 7));
}

class Tile : public vtl::SafeReferenced {
public:
    // None unless the code is 0..143 or the hidden tile.
    static SafePtr<Tile> create(int16_t code);
    static SafePtr<Tile> create(int16_t code, uint8_t flag);

    int16_t getCode() const { return code_; }
    int getKind() const { return tileKind(code_); }
    bool isHidden() const { return code_ == kTileHidden; }
    bool isFlower() const { return isFlowerCode(code_); }

    uint8_t getOrigin() const { return origin_; }
    void setOrigin(uint8_t origin) { origin_ = origin; }
    uint8_t getGroupType() const { return groupType_; }
    void setGroupType(uint8_t type) { groupType_ = type; }
    uint8_t getGroupIndex() const { return groupIndex_; }
    void setGroupIndex(uint8_t index) { groupIndex_ = index; }

    std::string getName() const;       // full name, "1B1"
    std::string getShortName() const;  // "1B"
    std::string toText() const;        // the name of the module's name style

private:
    explicit Tile(int16_t code) : code_(code) {}

    const int16_t code_;
    uint8_t origin_ = kOriginNone;
    uint8_t groupType_ = 0;
    uint8_t groupIndex_ = kGroupIndexFree;
};

using TilePtr = SafePtr<Tile>;
using TileList = std::vector<TilePtr>;

// Order of tiles in melds: -1, 0 or 1; hidden tiles first.
int compareTiles(const Tile& a, const Tile& b);

// A tile in a log record or stream: its full name.
std::ostream& operator<<(std::ostream& out, const Tile& tile);
