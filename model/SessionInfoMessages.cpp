// The session records decoded from the session sync (0x8B) and the ready
// question (0x6B).
#include <vector>

#include "model/FieldReader.h"
#include "model/SessionInfo.h"
#include "vtl/Log.h"

namespace {

// Below zero because 0 is a real field number.
constexpr int kNoField = -1;

// Where a message keeps its per-seat lists.
struct SeatListLayout {
    const char* what;
    int names, chips, genders, avatars, thirds, fourths;
};

constexpr SeatListLayout kSessionSyncLayout{"session sync", 6, 7, 8, 9, 10, 11};
constexpr SeatListLayout kReadyQuestionLayout{"ready question", 2, 3, 4, 5, 6, kNoField};

// The lists run in step: entry n of each belongs to seat n. Their lengths may differ, so each
// needs its own check before it is indexed.
struct SeatLists {
    std::vector<std::wstring> names;
    std::vector<int64_t> chips;
    vtl::Bytes genders;
    std::vector<int16_t> avatars;
    std::vector<int16_t> thirds;
    std::vector<int16_t> fourths;
};

// A list with fewer entries than seats is warned about once a message.
template <class List>
void checkSeats(const SeatListLayout& layout, int field, const List& list) {
    checkListLength(std::string(layout.what) + " field " + std::to_string(field), list.size(),
                    SessionInfo::kSeats);
}

// A short list is kept as received; the callers decide what it means.
SeatLists readSeatLists(const vtl::Message& message, const SeatListLayout& layout) {
    FieldReader in(message, layout.what);
    SeatLists lists;
    lists.names = in.wideTextList(layout.names);
    lists.chips = in.int64List(layout.chips);
    lists.genders = in.bytes(layout.genders);
    lists.avatars = in.int16List(layout.avatars);
    lists.thirds = in.int16List(layout.thirds);
    if (layout.fourths != kNoField) lists.fourths = in.int16List(layout.fourths);
    checkSeats(layout, layout.names, lists.names);
    checkSeats(layout, layout.chips, lists.chips);
    checkSeats(layout, layout.genders, lists.genders);
    checkSeats(layout, layout.avatars, lists.avatars);
    checkSeats(layout, layout.thirds, lists.thirds);
    if (layout.fourths != kNoField) checkSeats(layout, layout.fourths, lists.fourths);
    return lists;
}

// Leaves the member at its default when the list ends before the seat. A ready question has no
// fourths, so that list is empty and its players keep fourthValue at -1.
template <class List, class Value>
void takeEntry(const List& list, int seat, Value& out) {
    if (static_cast<size_t>(seat) < list.size()) out = static_cast<Value>(list[seat]);
}

PlayerInfoPtr playerFromLists(const SeatLists& lists, int seat) {
    // The seat is checked before the name is read, since indexing past the end of a vector is
    // undefined. An empty name marks an empty seat.
    if (seat < 0 || static_cast<size_t>(seat) >= lists.names.size() || lists.names[seat].empty())
        return PlayerInfoPtr();
    PlayerInfoPtr player(new PlayerInfo());
    player->Name = lists.names[seat];
    takeEntry(lists.chips, seat, player->InitChips);
    takeEntry(lists.genders, seat, player->Gender);
    takeEntry(lists.avatars, seat, player->Avatar);
    takeEntry(lists.thirds, seat, player->thirdValue);
    takeEntry(lists.fourths, seat, player->fourthValue);
    return player;
}

// Session sync: the players only when the lists of names, chips, genders and
// avatars each have an entry for every seat.
bool sessionSyncHasAllSeats(const SeatLists& lists) {
    // Thirds and fourths do not count here: a short one only leaves those values at -1.
    const size_t seats = SessionInfo::kSeats;
    return lists.names.size() >= seats && lists.chips.size() >= seats &&
           lists.genders.size() >= seats && lists.avatars.size() >= seats;
}

}  // namespace

// Each call decodes every list again, so reading all four seats this way would repeat the work and
// any warnings; the session factories read the lists once.
PlayerInfoPtr PlayerInfo::fromSessionSync(const vtl::Message& message, int seat) {
    return playerFromLists(readSeatLists(message, kSessionSyncLayout), seat);
}

PlayerInfoPtr PlayerInfo::fromReadyQuestion(const vtl::Message& message, int seat) {
    return playerFromLists(readSeatLists(message, kReadyQuestionLayout), seat);
}

SessionInfoPtr SessionInfo::fromSessionSync(const vtl::Message& message) {
    FieldReader in(message, kSessionSyncLayout.what);
    SessionInfoPtr info(new SessionInfo());
    info->firstId = static_cast<uint32_t>(in.int32(4));
    info->secondId = static_cast<uint32_t>(in.int32(1));
    info->SessionID = in.int64(2);
    info->GameID = in.int64(3);
    info->sessionText = in.wideText(5);
    info->RoundNo = in.byte(14);
    info->furtherByte1 = in.byte(15, kNoRoundValue);
    info->furtherByte2 = in.byte(16, kNoRoundValue);
    info->Base = in.int64(17);
    info->Ante = in.int64(18);
    info->serverAddress = in.wideText(19);

    const SeatLists lists = readSeatLists(message, kSessionSyncLayout);
    // With three chips entries, for example, no seat is filled, even if four names came.
    // initMyIndex then yields -1 and the quit flag stays 0.
    if (sessionSyncHasAllSeats(lists)) {
        for (int seat = 0; seat < kSeats; ++seat) info->setPlayer(seat, playerFromLists(lists, seat));
    }
    // Must follow the seating, as it searches the players by name, and come before the quit flags,
    // which are indexed by its result.
    info->initMyIndex();

    const vtl::Bytes quitFlags = in.bytes(12);
    const int me = info->getMyIndex();
    // Seat 2 needs at least three flags, hence the index plus one. A user who is not seated skips
    // the check.
    if (me >= 0 && me < kSeats &&
        checkListLength("session sync field 12", quitFlags.size(), static_cast<size_t>(me) + 1))
        info->myQuitFlag = quitFlags[me];
    return info;
}

// Unlike the session sync, this fills the seats one by one: three names give up to three players
// and leave the fourth seat empty. Members not read here, such as SessionID and Base, keep their
// defaults.
SessionInfoPtr SessionInfo::fromReadyQuestion(const vtl::Message& message) {
    FieldReader in(message, kReadyQuestionLayout.what);
    SessionInfoPtr info(new SessionInfo());
    info->secondId = static_cast<uint32_t>(in.int32(0));
    const SeatLists lists = readSeatLists(message, kReadyQuestionLayout);
    for (int seat = 0; seat < kSeats; ++seat) info->setPlayer(seat, playerFromLists(lists, seat));
    info->initMyIndex();
    return info;
}
