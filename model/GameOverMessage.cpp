// The settlement decoded from the game-over message (0x37).
#include "model/FieldReader.h"
#include "model/GameOverRecord.h"

namespace {

// More than the pay-outs of four seats to one another can need.
constexpr size_t kMaxPayOutEntries = 64;

// A list longer than the limit is dropped whole, not cut: 64 bytes are kept, 65 give an empty
// list. The record therefore holds either the full list or none of it.
vtl::Bytes payOutList(const FieldReader& in, int field, const char* what) {
    vtl::Bytes list = in.bytes(field);
    if (!checkListFits(what, list.size(), kMaxPayOutEntries)) list.clear();
    return list;
}

void readSeat(GameOverRecord& record, const vtl::Record& seatRecord, int seat) {
    record.statuses[seat] = PlayerStatus::fromGameOver(seatRecord, seat);
    record.hands[seat] = Hand::fromMessage(seatRecord, seat);
    // Needs HUPosition, FireTile and FirePosition already in the record, so fromMessage reads the
    // seats last. If FirePosition is this same seat, hu treats the win as self-drawn and takes the
    // tile out of the free tiles.
    if (seat == record.HUPosition && record.hands[seat])
        record.hands[seat]->hu(record.FireTile, record.FirePosition);
    FieldReader in(seatRecord, "game-over seat record");
    record.chips[seat] = in.int64(10);
    record.winChips[seat] = in.int64(11);
    // The field comes first in the index, then the seat: field 13 of seat 2 lands in
    // seatValues[1][2].
    for (int i = 0; i < 4; ++i) record.seatValues[i][seat] = in.int64(12 + i);
}

}  // namespace

SafePtr<GameOverRecord> GameOverRecord::fromMessage(const vtl::Message& message, bool announced) {
    FieldReader in(message, "game over");
    SafePtr<GameOverRecord> record(new GameOverRecord());
    record->endKind = announced ? Announced : Settled;
    record->confirmed = 0;
    record->furtherValue64 = in.int64(33);

    record->pattern = new HUPattern(in.int32(28));
    const vtl::RecordList fans = in.records(29);
    // A list over the limit adds no FAN at all, but the record still has its pattern object.
    if (checkListFits("FAN list", fans.size(), kMaxFanRecords))
        for (const vtl::Record& fan : fans) record->pattern->addRecord(FANRecord::fromMessage(fan));

    for (int i = 0; i < 4; ++i) record->dice[i] = in.byte(1 + i);
    record->deck = Deck::fromGameOver(message);
    record->HUPosition = in.byte(22, kNoPosition);
    record->FirePosition = in.byte(23, kNoPosition);
    record->furtherValue = in.uint16(10);
    record->ActualFAN = in.int16(11);
    record->secondFAN = in.int16(12);
    record->ActualAnte = in.int64(14);
    record->Rake = in.int64(15);
    record->RoundOff = in.int64(16);
    record->beginTime = in.int32(5);
    record->EndTime = in.int32(6);
    record->FireTile = in.int16(24, -1);
    record->roundAmount = in.int64(18);
    record->POCoef = payOutList(in, 26, "pay-out coefficient list");
    record->PODetail = payOutList(in, 27, "pay-out detail list");

    const vtl::RecordList seats = in.records(30);
    checkListLength("game over field 30", seats.size(), kSeats);
    // Bounded by both the seat count and the list, since the length check above does not stop the
    // decoding. With three seat records, seat 3 keeps null status and hand and zero chips; an
    // empty seat record leaves the same.
    for (int seat = 0; seat < kSeats && seat < static_cast<int>(seats.size()); ++seat)
        if (!seats[seat].empty()) readSeat(*record, seats[seat], seat);
    return record;
}
