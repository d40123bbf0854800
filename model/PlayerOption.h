#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Hand.h"
#include "vtl/Record.h"
#include "vtl/SafeReferenced.h"

// An option the server offers a seat: claim the tile by chow, pung, kong or
// win, kong from the hand, win on the drawn tile.
class PlayerOption : public vtl::SafeReferenced {
public:
    PlayerOption(uint16_t tile, int32_t type) : tile(tile), type(type) {}

    // From an option record: field 0 the action code, field 1 the tile.
    static SafePtr<PlayerOption> fromMessage(const vtl::Record& record);

    // "PAT_PENG, tile = 5T1(0x...)" and a line end.
    std::string toString() const;

    uint16_t tile;
    int32_t type;  // action code 36..43 or 45
};

// A ting choice: discard a tile of this kind and wait for these tiles, each
// wait with its flag and the FAN a win on it would score.
class TingOption : public vtl::SafeReferenced {
public:
    TingOption(uint16_t tile, std::vector<uint16_t> waits, std::vector<uint8_t> flags,
               std::vector<int16_t> fan);

    // From a ting option record. The three lists run in step; when the flags
    // or the FAN are shorter than the waits, the waits without them are
    // dropped with a warning.
    static SafePtr<TingOption> fromMessage(const vtl::Record& record);

    // "1B : [2B(Y) FAN = 3,5B(N) FAN = 2]"
    std::string toString() const;

    uint16_t tile;
    std::vector<uint16_t> waits;
    std::vector<uint8_t> flags;
    std::vector<int16_t> FAN;
};

using PlayerOptionPtr = SafePtr<PlayerOption>;
using TingOptionPtr = SafePtr<TingOption>;
using PlayerOptionList = std::vector<PlayerOptionPtr>;
using TingOptionList = std::vector<TingOptionPtr>;

// What an offer can hold: every claim and kong a seat could make at once
// (each action code with each tile it may name) is far fewer options; one
// ting choice per tile a hand lists; one wait per tile kind. A longer list is
// refused whole (no options) with one warning.
constexpr size_t kMaxOptions = 32;
constexpr size_t kMaxTingOptions = Hand::kMaxListedTiles;
constexpr size_t kMaxWaits = kVisibleKindCount;

PlayerOptionList playerOptionsFromMessage(const vtl::RecordList& records);
TingOptionList tingOptionsFromMessage(const vtl::RecordList& records);
