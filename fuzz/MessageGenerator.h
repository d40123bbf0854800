#pragma once
// Server messages of the game protocol built from fuzz bytes. Each message
// type has its field layout; every field is usually there with its own kind
// and a value near what the decoders expect (tile codes, seats, action
// codes, lists of the right length), and sometimes missing, of another kind,
// or far off. The bytes decide each of these choices.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vtl/Message.h"

namespace fuzz {

// What a field's value stands for.
enum class Meaning : uint8_t {
    Number,       // any value of the width
    Tile,         // a 16-bit tile: a code, the hidden 0xFFFE or anything
    Seat,         // 0..3 mostly, else 4, 255 or anything
    ActionCode,   // 35..52 mostly
    Count,        // 0..160: wall counters, tile counts
    Id,           // a session or game id 1..3 (ids a message may be routed by)
    Text,         // a wide text: the user's nickname, a name, markup, control characters
    TileBytes,    // a hand's or a discard list's tile bytes
    FlagBytes,    // the flag bytes of the tile list before them
    TileCodes,    // a 16-bit list of tiles
    Numbers,      // a 16-bit list of anything
    TextList,     // records {0:wstr}, one a seat
    Int64List,    // records {0:i64}, one a seat
    SeatRecords,  // deal and game sync seat records
    OverSeats,    // game-over seat records
    Options,      // option records
    Tings,        // ting option records
    Fans,         // FAN records
};

struct FieldSpec {
    int index;
    vtl::FieldKind kind;
    Meaning meaning;
};

class MessageGenerator {
public:
    // Ids are drawn from 1..kIdCount, so that messages often name each other's.
    static constexpr uint64_t kIdCount = 3;

    MessageGenerator(FuzzedDataProvider& in, std::wstring nickname);

    // The game messages: deal 0x33, draw 0x34, action 0x36, game over 0x37,
    // game sync 0x38, rejection 0x3B, ready question 0x6B, session sync
    // 0x8B, chat 0x9B.
    static const std::vector<int16_t>& gameTypes();

    // A message of one of the game types, chosen from the bytes.
    vtl::MessagePtr next();
    // A message of that type; a type without a layout gets random fields,
    // mostly small numbers at the low field numbers.
    vtl::MessagePtr make(int16_t type);

    // Tile values lean to these codes (the tiles a round holds now).
    void setKnownTiles(std::vector<int16_t> codes) { knownTiles_ = std::move(codes); }

    // A wide text as the server may send one: the user's nickname, a name,
    // markup, line breaks and other control characters, a long name.
    std::wstring text();

private:
    void fill(vtl::Record& record, const std::vector<FieldSpec>& layout, int depth);
    void addRandomFields(vtl::Record& record, int depth);
    void addStrayFields(vtl::Record& record, int depth);
    void setField(vtl::Record& record, int index, vtl::FieldKind kind, Meaning meaning, int depth);
    void setNumber(vtl::Record& record, int index, vtl::FieldKind kind, uint64_t value);
    vtl::FieldKind anyKind();
    vtl::Bytes bytes(Meaning meaning);
    uint64_t number(Meaning meaning);
    uint16_t tileValue();
    uint8_t tileByte();
    vtl::Bytes tileBytes();
    vtl::Bytes flagBytes();
    vtl::U16List u16List(Meaning meaning);
    vtl::RecordList records(Meaning meaning, int depth);
    size_t seatCount();
    bool oneIn(int n);

    FuzzedDataProvider& in_;
    std::wstring nickname_;
    std::vector<int16_t> knownTiles_;
    size_t lastTileListSize_ = 0;
};

}  // namespace fuzz
