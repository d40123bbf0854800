/*
 * Turns fuzzer input into messages that mostly look like the game's own, with a small share of
 * missing, mistyped, stray or out-of-range fields. next() picks a type, make() looks up its
 * layout, and fill() draws each field through setField(), which hands over to number(), text(),
 * bytes(), u16List() or records(); records() calls fill() again for its elements. All draws come
 * from in_ in a fixed order, so reordering them or the layout rows changes what a saved input
 * stands for. knownTiles_ and lastTileListSize_ carry over from one draw to the next.
 */
#include "MessageGenerator.h"

#include <map>

#include "model/MessageTypes.h"
#include "model/Tile.h"

namespace fuzz {

namespace {

using K = vtl::FieldKind;
using M = Meaning;
using Layout = std::vector<FieldSpec>;

// Bounds the nesting of record lists: a message's own list fills its elements at depth 1, lists
// inside those at depth 2 and 3, and records() returns an empty list at depth 3.
constexpr int kMaxDepth = 3;
constexpr int kStrayFieldLimit = 40;
constexpr int kRandomFieldCount = 10;
constexpr int kRandomFieldLimit = 15;

Layout joined(Layout first, const Layout& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What the seat records of a deal, a game sync and a game over share: status,
// clocks, the tile lists and the ting index.
const Layout kSeatHand = {
    {0, K::U8, M::Number},     {1, K::U8, M::Count},       {2, K::U16, M::Number},
    {3, K::U16, M::Count},     {4, K::U16, M::Count},      {5, K::Bytes, M::TileBytes},
    {6, K::Bytes, M::FlagBytes}, {7, K::Bytes, M::TileBytes}, {8, K::Bytes, M::TileBytes},
    {9, K::U8, M::Count},
};

// Must stay below kSeatHand, which it copies while it is constructed.
const Layout kSeatRecord =
    joined(kSeatHand, {{11, K::Records, M::Options}, {12, K::Records, M::Tings}});

// The game over's seat record adds the chips and the seat's values.
const Layout kOverSeatRecord = joined(kSeatHand, {
    {10, K::I64, M::Number}, {11, K::I64, M::Number}, {12, K::I64, M::Number},
    {13, K::I64, M::Number}, {14, K::I64, M::Number}, {15, K::I64, M::Number},
});

const Layout kOptionRecord = {{0, K::I16, M::ActionCode}, {1, K::U16, M::Tile}};

const Layout kTingRecord = {
    {0, K::U16, M::Tile}, {1, K::U16List, M::TileCodes}, {2, K::Bytes, M::Numbers},
    {3, K::U16List, M::Numbers},
};

const Layout kFanRecord = {{0, K::U16, M::Count}, {1, K::I16, M::Count}, {2, K::U16List, M::TileCodes}};

// Serves both MSG_DEAL and MSG_GAME_SYNC, so a change here alters both.
const Layout kGameState = {
    {10, K::I32, M::Number}, {20, K::U8, M::Seat},    {23, K::I32, M::Number},
    {24, K::U16, M::Count},  {25, K::U16, M::Count},  {26, K::U16, M::Count},
    {27, K::U8, M::Count},   {28, K::U8, M::Count},   {29, K::U8, M::Count},
    {30, K::U8, M::Count},   {31, K::U16, M::Count},  {32, K::U16, M::Count},
    {33, K::U16, M::Tile},   {34, K::U8, M::Seat},    {35, K::U8, M::Count},
    {36, K::I32, M::Number}, {37, K::U8, M::Seat},    {38, K::Records, M::SeatRecords},
    {41, K::I64, M::Id},
};

const Layout kDraw = {
    {0, K::U8, M::Seat}, {2, K::U16, M::Tile}, {3, K::U8, M::Count}, {9, K::I32, M::Number},
};

const Layout kAction = {
    {0, K::U8, M::Seat}, {1, K::I16, M::ActionCode}, {2, K::U16, M::Tile}, {9, K::I32, M::Number},
};

const Layout kGameOver = {
    {1, K::U8, M::Count},     {2, K::U8, M::Count},     {3, K::U8, M::Count},
    {4, K::U8, M::Count},     {5, K::I32, M::Number},   {6, K::I32, M::Number},
    {7, K::I16, M::Count},    {8, K::I16, M::Count},    {9, K::I16, M::Count},
    {10, K::U16, M::Number},  {11, K::I16, M::Count},   {12, K::I16, M::Count},
    {14, K::I64, M::Number},  {15, K::I64, M::Number},  {16, K::I64, M::Number},
    {18, K::I64, M::Number},  {22, K::U8, M::Seat},     {23, K::U8, M::Seat},
    {24, K::I16, M::Tile},    {26, K::Bytes, M::Numbers}, {27, K::Bytes, M::Numbers},
    {28, K::I32, M::Count},   {29, K::Records, M::Fans}, {30, K::Records, M::OverSeats},
    {33, K::I64, M::Number},
};

const Layout kRejection = {{0, K::I32, M::Number}, {1, K::I16, M::ActionCode}};

// TextList and Int64List have no layout of their own: records() writes one value into field 0 of
// each element.
const Layout kReadyQuestion = {
    {0, K::I32, M::Number},       {2, K::Records, M::TextList}, {3, K::Records, M::Int64List},
    {4, K::Bytes, M::Numbers},    {5, K::U16List, M::Numbers},  {6, K::U16List, M::Numbers},
};

const Layout kSessionSync = {
    {1, K::I32, M::Number},        {2, K::I64, M::Id},           {3, K::I64, M::Id},
    {4, K::I32, M::Number},        {5, K::WStr, M::Text},        {6, K::Records, M::TextList},
    {7, K::Records, M::Int64List}, {8, K::Bytes, M::Numbers},    {9, K::U16List, M::Numbers},
    {10, K::U16List, M::Numbers},  {11, K::U16List, M::Numbers}, {12, K::Bytes, M::Numbers},
    {14, K::U8, M::Count},         {15, K::U8, M::Count},        {16, K::U8, M::Count},
    {17, K::I64, M::Number},       {18, K::I64, M::Number},      {19, K::WStr, M::Text},
};

const Layout kChat = {{2, K::U8, M::Seat}, {3, K::U8, M::Seat}, {4, K::WStr, M::Text}};

// The map is ordered by type number, and gameTypes() inherits that order; a new type can shift the
// positions next() draws from.
const std::map<int16_t, const Layout*>& layouts() {
    static const std::map<int16_t, const Layout*> byType = {
        {MSG_DEAL, &kGameState},           {MSG_DRAW, &kDraw},
        {MSG_ACTION, &kAction},            {MSG_GAME_OVER, &kGameOver},
        {MSG_GAME_SYNC, &kGameState},      {MSG_REJECTION, &kRejection},
        {MSG_READY_QUESTION, &kReadyQuestion}, {MSG_SESSION_SYNC, &kSessionSync},
        {MSG_CHAT, &kChat},
    };
    return byType;
}

const Layout& recordLayout(Meaning meaning) {
    static const Layout none;
    switch (meaning) {
        case M::SeatRecords: return kSeatRecord;
        case M::OverSeats: return kOverSeatRecord;
        case M::Options: return kOptionRecord;
        case M::Tings: return kTingRecord;
        case M::Fans: return kFanRecord;
        default: return none;
    }
}

}  // namespace

// The provider is used by reference and has to outlive the generator.
MessageGenerator::MessageGenerator(FuzzedDataProvider& in, std::wstring nickname)
    : in_(in), nickname_(std::move(nickname)) {}

const std::vector<int16_t>& MessageGenerator::gameTypes() {
    static const std::vector<int16_t> types = [] {
        std::vector<int16_t> all;
        for (const auto& entry : layouts()) all.push_back(entry.first);
        return all;
    }();
    return types;
}

// Spent input says no: a provider without bytes answers 0 to everything.
bool MessageGenerator::oneIn(int n) {
    // oneIn(8) draws 0 to 7 and is true for 0. Without the test for remaining bytes each call
    // would be true on spent input, and the loop in addStrayFields() would never end.
    return in_.remaining_bytes() > 0 && in_.ConsumeIntegralInRange<int>(0, n - 1) == 0;
}

vtl::MessagePtr MessageGenerator::next() {
    const std::vector<int16_t>& types = gameTypes();
    return make(types[in_.ConsumeIntegralInRange<size_t>(0, types.size() - 1)]);
}

vtl::MessagePtr MessageGenerator::make(int16_t type) {
    vtl::MessagePtr message(new vtl::Message(type));
    if (oneIn(8)) message->setSessionID(in_.ConsumeIntegral<int64_t>());
    if (oneIn(8)) message->setGameID(in_.ConsumeIntegral<int64_t>());
    auto it = layouts().find(type);
    if (it != layouts().end())
        fill(*message, *it->second, 0);
    else
        addRandomFields(*message, 0);
    addStrayFields(*message, 0);
    return message;
}

void MessageGenerator::fill(vtl::Record& record, const std::vector<FieldSpec>& layout, int depth) {
    for (const FieldSpec& field : layout) {
        // Of the 32 choices, 0 leaves the field out, 1 gives it a kind drawn at random (which may
        // be the right one by chance), and the other 30 follow the layout. Spent input draws 0, so
        // the remaining fields are simply missing and the message still ends.
        const int choice = in_.ConsumeIntegralInRange<int>(0, 31);
        if (choice == 0) continue;  // missing
        if (choice == 1)
            setField(record, field.index, anyKind(), M::Number, depth);  // of another kind
        else
            setField(record, field.index, field.kind, field.meaning, depth);
    }
}

void MessageGenerator::addRandomFields(vtl::Record& record, int depth) {
    for (int n = in_.ConsumeIntegralInRange<int>(0, kRandomFieldCount); n > 0; --n) {
        const K kind = anyKind();
        const int index = in_.ConsumeIntegralInRange<int>(0, kRandomFieldLimit);
        // Small values are the flags and result codes these messages carry.
        const Meaning meaning = in_.ConsumeBool() ? M::Count : M::Number;
        setField(record, index, kind, meaning, depth);
    }
}

void MessageGenerator::addStrayFields(vtl::Record& record, int depth) {
    while (oneIn(16)) {
        const K kind = anyKind();
        const int index = in_.ConsumeIntegralInRange<int>(0, kStrayFieldLimit);
        setField(record, index, kind, M::Number, depth);
    }
}

void MessageGenerator::setField(vtl::Record& record, int index, vtl::FieldKind kind,
                                Meaning meaning, int depth) {
    switch (kind) {
        case K::Str: record.setString(index, in_.ConsumeRandomLengthString(16)); return;
        case K::WStr: record.setWString(index, text()); return;
        case K::Bytes: record.setBytes(index, bytes(meaning)); return;
        case K::U16List: record.setUInt16List(index, u16List(meaning)); return;
        case K::Records: record.setRecords(index, records(meaning, depth)); return;
        case K::None: return;
        default: setNumber(record, index, kind, number(meaning)); return;
    }
}

vtl::FieldKind MessageGenerator::anyKind() {
    // Relies on the kinds from I8 to Records having consecutive values.
    return static_cast<K>(
        in_.ConsumeIntegralInRange<int>(static_cast<int>(K::I8), static_cast<int>(K::Records)));
}

vtl::Bytes MessageGenerator::bytes(Meaning meaning) {
    switch (meaning) {
        case M::TileBytes: return tileBytes();
        case M::FlagBytes: return flagBytes();
        default: return in_.ConsumeBytes<uint8_t>(in_.ConsumeIntegralInRange<size_t>(0, 20));
    }
}

void MessageGenerator::setNumber(vtl::Record& record, int index, vtl::FieldKind kind, uint64_t v) {
    // The casts keep the low bits, so one drawn value reads differently by kind: a tile value of
    // 0xFFFE is -2 as I16 and 254 as U8, and a count of 160 is -96 as I8.
    switch (kind) {
        case K::I8: record.setInt8(index, static_cast<int8_t>(v)); break;
        case K::U8: record.setUInt8(index, static_cast<uint8_t>(v)); break;
        case K::I16: record.setInt16(index, static_cast<int16_t>(v)); break;
        case K::U16: record.setUInt16(index, static_cast<uint16_t>(v)); break;
        case K::I32: record.setInt32(index, static_cast<int32_t>(v)); break;
        case K::U32: record.setUInt32(index, static_cast<uint32_t>(v)); break;
        case K::I64: record.setInt64(index, static_cast<int64_t>(v)); break;
        case K::U64: record.setUInt64(index, v); break;
        default: break;
    }
}

uint64_t MessageGenerator::number(Meaning meaning) {
    // Comes before the switch, so one number in 16 ignores its meaning and can lie outside the
    // ranges below.
    if (oneIn(16)) return in_.ConsumeIntegral<uint64_t>();
    switch (meaning) {
        case M::Tile: return tileValue();
        case M::Seat: {
            static const uint64_t odd[] = {4, 255, 7};
            return oneIn(8) ? odd[in_.ConsumeIntegralInRange<int>(0, 2)]
                            : in_.ConsumeIntegralInRange<uint64_t>(0, 3);
        }
        case M::ActionCode: return in_.ConsumeIntegralInRange<uint64_t>(35, 52);
        case M::Count: return in_.ConsumeIntegralInRange<uint64_t>(0, 160);
        case M::Id: return in_.ConsumeIntegralInRange<uint64_t>(1, kIdCount);
        default: return in_.ConsumeIntegral<uint64_t>();
    }
}

uint16_t MessageGenerator::tileValue() {
    // With known tiles, choices 0 to 3 repeat one of them; without, they fall through to the draw
    // from 0 to 143, which then takes six choices of eight.
    const int choice = in_.ConsumeIntegralInRange<int>(0, 7);
    if (choice < 4 && !knownTiles_.empty())
        return static_cast<uint16_t>(knownTiles_[in_.ConsumeIntegralInRange<size_t>(0, knownTiles_.size() - 1)]);
    if (choice < 6) return in_.ConsumeIntegralInRange<uint16_t>(0, 143);
    if (choice == 6) return 0xFFFE;
    return in_.ConsumeIntegral<uint16_t>();
}

uint8_t MessageGenerator::tileByte() {
    const int choice = in_.ConsumeIntegralInRange<int>(0, 15);
    if (choice < 12) return in_.ConsumeIntegralInRange<uint8_t>(0, 143);
    if (choice < 15) return kHiddenTileByte;
    return in_.ConsumeIntegral<uint8_t>();
}

std::wstring MessageGenerator::text() {
    switch (in_.ConsumeIntegralInRange<int>(0, 8)) {
        case 0: return nickname_;
        case 1: return L"";
        case 2: return L"ann";
        // Markup, quotes and an entity, then a line break that lets the rest start a line of its
        // own.
        case 3: return L"<b a=\"1\">&amp;</b>\n2 1-00:00:00- forged";
        // Line breaks, a tab, a comma, a semicolon and % placeholders, then U+202E, which reverses
        // the text direction, and the control U+0085.
        case 4: return L"Cid\nLine2\r\tx, y;%1%2\u202E\x85";
        case 5: return std::wstring(300, L'n');
        default: {
            // Code points up to 0x10FFFF include surrogates; where wchar_t has 16 bits the cast
            // keeps only the low half.
            std::wstring out;
            for (size_t n = in_.ConsumeIntegralInRange<size_t>(0, 8); n > 0; --n)
                out += static_cast<wchar_t>(in_.ConsumeIntegralInRange<uint32_t>(0, 0x10FFFF));
            return out;
        }
    }
}

vtl::Bytes MessageGenerator::tileBytes() {
    // Three lists in four have 13 to 17 tiles; the fourth may be empty or as long as 24.
    const size_t n = oneIn(4) ? in_.ConsumeIntegralInRange<size_t>(0, 24)
                              : in_.ConsumeIntegralInRange<size_t>(13, 17);
    // Another seat's hand is all hidden, the user's all known; a mix is the odd case.
    const int mode = in_.ConsumeIntegralInRange<int>(0, 5);
    vtl::Bytes bytes(n);
    for (uint8_t& b : bytes)
        b = mode < 2 ? kHiddenTileByte : mode < 5 ? in_.ConsumeIntegralInRange<uint8_t>(0, 143) : tileByte();
    // flagBytes() reads this, so a layout has to list the tile bytes before the flags that belong
    // to them, as kSeatHand does with fields 5 and 6.
    lastTileListSize_ = n;
    return bytes;
}

vtl::Bytes MessageGenerator::flagBytes() {
    // Usually one flag per tile: after a list of 14 tiles, 14 flags, in seven cases of eight. If
    // the tile field was left out, the size is that of an earlier list.
    const size_t n = oneIn(8) ? in_.ConsumeIntegralInRange<size_t>(0, 24) : lastTileListSize_;
    vtl::Bytes bytes(n);
    // Two in three have 7 in the low six bits under a top pair of 0 to 3, which gives 7, 71, 135
    // or 199; the rest are raw.
    for (uint8_t& b : bytes) {
        // Mostly free tiles, else a meld slot with a meld type.
        b = oneIn(3) ? in_.ConsumeIntegral<uint8_t>()
                     : static_cast<uint8_t>((in_.ConsumeIntegralInRange<int>(0, 3) << 6) | 7);
    }
    return bytes;
}

vtl::U16List MessageGenerator::u16List(Meaning meaning) {
    vtl::U16List list(in_.ConsumeIntegralInRange<size_t>(0, 8));
    // Lists without tile codes use the count range whatever their meaning; the cast cuts the
    // occasional raw 64-bit number to 16 bits.
    for (uint16_t& v : list)
        v = meaning == M::TileCodes ? tileValue() : static_cast<uint16_t>(number(M::Count));
    return list;
}

size_t MessageGenerator::seatCount() {
    return oneIn(4) ? in_.ConsumeIntegralInRange<size_t>(0, 6) : 4;
}

vtl::RecordList MessageGenerator::records(Meaning meaning, int depth) {
    // Stray and random fields can be record lists themselves, so without this limit the recursion
    // would be bounded only by the input.
    if (depth >= kMaxDepth) return {};
    // These lists hold one record per seat, so their length comes from seatCount(); others have 0
    // to 4 elements.
    const bool perSeat = meaning == M::SeatRecords || meaning == M::OverSeats ||
                         meaning == M::TextList || meaning == M::Int64List;
    vtl::RecordList list(perSeat ? seatCount() : in_.ConsumeIntegralInRange<size_t>(0, 4));
    for (vtl::Record& record : list) {
        // The continue also skips the stray fields, so such an element has no field at all.
        if (oneIn(8)) continue;  // an empty seat or element
        switch (meaning) {
            case M::TextList: record.setWString(0, text()); break;
            case M::Int64List: record.setInt64(0, in_.ConsumeIntegral<int64_t>()); break;
            case M::Number:
            case M::Count: addRandomFields(record, depth + 1); break;
            default: fill(record, recordLayout(meaning), depth + 1); break;
        }
        addStrayFields(record, depth + 1);
    }
    return list;
}

}  // namespace fuzz
