#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "model/Hand.h"
#include "vtl/Record.h"
#include "vtl/SafeReferenced.h"

// One scoring item of a win: the FAN id, the FAN it scores and its tiles.
class FANRecord : public vtl::SafeReferenced {
public:
    static constexpr uint16_t kNoId = 255;

    FANRecord() = default;
    FANRecord(uint16_t id, int16_t value, std::vector<uint16_t> tiles)
        : id_(id), value_(value), tiles_(std::move(tiles)) {}

    // From a FAN record of the game-over message.
    static SafePtr<FANRecord> fromMessage(const vtl::Record& record);

    uint16_t getId() const { return id_; }
    int16_t getValue() const { return value_; }
    const std::vector<uint16_t>& getTiles() const { return tiles_; }

    // "FAN = 12-(8) --- 1B1,2B1"
    std::string toString() const;
    // "{name=<name>/12,fan=8,tiles=[1B1,2B1]}"
    std::string toLongString() const;

private:
    uint16_t id_ = kNoId;
    int16_t value_ = 0;
    std::vector<uint16_t> tiles_;
};

using FANRecordPtr = SafePtr<FANRecord>;

// What a settlement can list: each of the 81 FAN once; a FAN's tiles are at
// most a whole hand's.
constexpr size_t kMaxFanRecords = 81;
constexpr size_t kMaxFanTiles = Hand::kMaxListedTiles;

// Order of the records of a pattern: higher value first, then ascending id,
// then ascending code of the first tile, a record with tiles before one
// without. Records that compare equal are kept once.
struct FANRecordOrder {
    bool operator()(const FANRecordPtr& a, const FANRecordPtr& b) const;
};

using FANRecordSet = std::set<FANRecordPtr, FANRecordOrder>;

// The winning pattern: its type and its scoring items.
class HUPattern : public vtl::SafeReferenced {
public:
    static constexpr int32_t kNoType = 5;

    HUPattern() = default;
    explicit HUPattern(int32_t type) : HUType(type) {}

    // Inserts in order; false when an equal record is there already (the
    // newer one is dropped).
    bool addRecord(const FANRecordPtr& record);
    const FANRecordSet& getRecords() const { return FANRecords; }

    // "Normal", "QiDui", "ShiSanYao", "QuanBuKao", any other "ZuHeLong".
    static const char* typeName(int32_t type);

    // "HUPatten = 0 --- FAN = ... " (each record's short text and a blank)
    std::string toString() const;
    std::string toLongString() const;

    int32_t HUType = kNoType;
    FANRecordSet FANRecords;
};

using HUPatternPtr = SafePtr<HUPattern>;

// Full names of tile codes joined with ",".
std::string tileCodeNames(const std::vector<uint16_t>& codes);
