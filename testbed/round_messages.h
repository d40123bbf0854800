/*
 * Turns plain specs into wire messages and supplies a minimal host for the code that reads them. A
 * test fills SeatSpec entries, often through visibleSeat() or hiddenSeat(), puts them in a
 * DealSpec and calls message(), which nests one record per seat. The numbers passed to the setters
 * are field positions, so they have to match what the reader expects. TestHost must be alive while
 * the code under test uses the message service or the nickname.
 */
#pragma once
// Game messages built field by field as the server lays them out, and the
// small host a test or a benchmark needs: a message service and the user's nickname.
#include <cstdint>
#include <string>
#include <vector>

#include "model/MessageLists.h"
#include "model/Tile.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"
#include "vtl/Message.h"
#include "vtl/MessageService.h"
#include "vtl/ServiceManager.h"
#include "vtl/UserInfo.h"

namespace testing_round {

// One action offered to a seat: its code and the tile it applies to, written as fields 0 and 1 of
// a nested record.
struct OptionSpec {
    int16_t code;
    uint16_t tile;
};

// One entry of a seat's ting list: a tile with the waits, flags and fan that go with it. The three
// lists are written as given, with no check that their lengths agree.
struct TingSpec {
    uint16_t tile;
    std::vector<uint16_t> waits;
    vtl::Bytes flags;
    std::vector<int16_t> fan;
};

// One seat record of a deal, game sync or game over.
struct SeatSpec {
    uint8_t status = 0;
    uint8_t timesOfAutoPlay = 0;
    uint16_t secondCounter = 0;
    uint16_t timeBudget = 60;
    uint16_t timeBudgetUsed = 0;
    vtl::Bytes tiles;
    vtl::Bytes flags;
    vtl::Bytes flowers;
    vtl::Bytes discards;
    uint8_t tingIdx = 255;
    std::vector<OptionSpec> options;
    std::vector<TingSpec> tingOptions;

    // Builds a new record on each call, so a spec can be changed and reused. Field 10 is left
    // unset; the options go in 11 and the ting entries in 12.
    vtl::Record record() const {
        vtl::Record r;
        r.setUInt8(0, status);
        r.setUInt8(1, timesOfAutoPlay);
        r.setUInt16(2, secondCounter);
        r.setUInt16(3, timeBudget);
        r.setUInt16(4, timeBudgetUsed);
        r.setBytes(5, tiles);
        r.setBytes(6, flags);
        r.setBytes(7, flowers);
        r.setBytes(8, discards);
        r.setUInt8(9, tingIdx);
        vtl::RecordList optionRecords;
        for (const OptionSpec& o : options) {
            vtl::Record opt;
            opt.setInt16(0, o.code);
            opt.setUInt16(1, o.tile);
            optionRecords.push_back(opt);
        }
        // Set even when there are no options, so the field is present as an empty list.
        r.setRecords(11, optionRecords);
        vtl::RecordList tingRecords;
        for (const TingSpec& t : tingOptions) tingRecords.push_back(tingRecord(t));
        r.setRecords(12, tingRecords);
        return r;
    }

    // Static, so a test can also build a ting record without a seat.
    static vtl::Record tingRecord(const TingSpec& t) {
        vtl::Record ting;
        ting.setUInt16(0, t.tile);
        ting.setUInt16List(1, t.waits);
        ting.setBytes(2, t.flags);
        setInt16List(ting, 3, t.fan);
        return ting;
    }
};

// A visible hand: every code a free tile of the seat.
inline SeatSpec visibleSeat(uint8_t seat, const std::vector<uint8_t>& codes) {
    SeatSpec s;
    s.tiles = codes;
    // One flag per tile, since the two lists are matched by index: three codes give three equal
    // flags for this seat.
    s.flags.assign(codes.size(), makeTileFlag(seat, 0, kGroupIndexFree));
    return s;
}

// Another seat's hand: n hidden tiles.
inline SeatSpec hiddenSeat(uint8_t seat, size_t n) {
    SeatSpec s;
    // The reader learns how many tiles there are but not which: n = 16 gives sixteen copies of the
    // hidden byte and sixteen flags.
    s.tiles.assign(n, kHiddenTileByte);
    s.flags.assign(n, makeTileFlag(seat, 0, kGroupIndexFree));
    return s;
}

// The fields of a deal (0x33) or game sync (0x38); seats absent are empty.
struct DealSpec {
    int16_t type = 0x33;
    int32_t roundAmount = 400;
    uint8_t seatRotation = 1;
    int32_t roundValue = 9;
    uint16_t tileCount = 16;
    uint16_t front = 64;
    uint16_t rear = 143;
    uint8_t dice[4] = {3, 5, 2, 6};
    uint16_t turnTime = 15;
    uint16_t responseTime = 8;
    uint16_t activeTile = 0;
    uint8_t ap = 0;
    uint8_t ats = 0;
    int32_t beginTime = 1767225600;  // 2026-01-01 00:00:00 UTC
    std::vector<SeatSpec> seats;
    std::vector<bool> present;  // per seat; empty means all present

    // Writes the same fields for either message type, so only type decides whether the result is a
    // deal or a sync.
    vtl::MessagePtr message() const {
        vtl::MessagePtr m(new vtl::Message(type));
        m->setInt32(10, roundAmount);
        m->setUInt8(20, seatRotation);
        m->setInt32(23, roundValue);
        m->setUInt16(24, tileCount);
        m->setUInt16(25, front);
        m->setUInt16(26, rear);
        // The four dice take fields 27 to 30, just before turnTime at 31.
        for (int i = 0; i < 4; ++i) m->setUInt8(27 + i, dice[i]);
        m->setUInt16(31, turnTime);
        m->setUInt16(32, responseTime);
        m->setUInt16(33, activeTile);
        m->setUInt8(34, ap);
        m->setUInt8(35, ats);
        m->setInt32(36, beginTime);
        vtl::RecordList records;
        // An absent seat still gets an empty record, so later seats keep their index: with present
        // {true, false, true}, seat 2 stays at position 2. A present list that is not empty needs
        // an entry for each seat, as it is indexed without a check.
        for (size_t i = 0; i < seats.size(); ++i)
            records.push_back(present.empty() || present[i] ? seats[i].record() : vtl::Record());
        m->setRecords(38, records);
        return m;
    }
};

// An action by a seat as message 0x36. The serial goes in field 9, as it does in drawMessage(),
// and the fields between are left unset.
inline vtl::MessagePtr actionMessage(uint8_t seat, int16_t code, uint16_t tile, int32_t serial) {
    vtl::MessagePtr m(new vtl::Message(0x36));
    m->setUInt8(0, seat);
    m->setInt16(1, code);
    m->setUInt16(2, tile);
    m->setInt32(9, serial);
    return m;
}

// A drawn tile as message 0x34. Field 1, which holds the code in an action, is left unset here,
// and field 3 tells whether the tile came from the tail.
inline vtl::MessagePtr drawMessage(uint8_t seat, uint16_t tile, uint8_t fromTail, int32_t serial) {
    vtl::MessagePtr m(new vtl::Message(0x34));
    m->setUInt8(0, seat);
    m->setUInt16(2, tile);
    m->setUInt8(3, fromTail);
    m->setInt32(9, serial);
    return m;
}

constexpr uint16_t kHiddenWire = 0xFFFE;

// ---- the host ----

class TestMessageService : public vtl::MessageService {
public:
    vtl::MessagePtr createMessage(int16_t type) override {
        // Counted before the failing check, so created is the number of requests, not of messages
        // handed out.
        ++created;
        return failing ? vtl::MessagePtr() : vtl::MessagePtr(new vtl::Message(type));
    }
    bool failing = false;
    int created = 0;
};

class TestServiceManager : public vtl::ServiceManager {
public:
    vtl::Service* getService(const std::string& name, int) override {
        // With noService set even the right name gives null, which differs from failing: there the
        // service is found but creates no message.
        return name == "MessageService" && !noService ? &messages : nullptr;
    }
    TestMessageService messages;
    bool noService = false;
};

// A logged-in user with only a nickname to offer. Requests to join, observe or register are
// refused, and getSessions() leaves the caller's list untouched.
class TestUserInfo : public vtl::UserInfo {
public:
    void getSessions(std::vector<SafePtr<vtl::ActiveSession>>&) override {}
    void syncSessions() override {}
    void releaseSession(vtl::ActiveSession*) override {}
    std::wstring getNickname() override { return nickname; }
    int64_t getUserId() override { return 0; }
    int64_t getToken() override { return 0; }
    int32_t getLevel() override { return 0; }
    std::wstring getLoginName() override { return nickname; }
    int32_t getLoginState() override { return 3; }
    bool isLoggedIn() override { return true; }
    bool login(const std::wstring&, const std::wstring&, int) override { return false; }
    bool logout() override { return false; }
    bool joinGame(int32_t) override { return false; }
    bool observeGame(int32_t, int64_t, int32_t) override { return false; }
    bool registerTournament(int32_t) override { return false; }
    bool unregisterTournament(int32_t) override { return false; }
    bool observeTournament(int32_t, int64_t, int32_t) override { return false; }
    int32_t requestAccount(int32_t) override { return -1; }
    int32_t getAccountSerial(int32_t) override { return 0; }
    int32_t getAccountState(int32_t) override { return 0; }
    int64_t getBalance(int32_t) override { return 0; }
    SafePtr<vtl::MyRankEntry> getMyRankEntry(int32_t, int32_t) override { return {}; }

    std::wstring nickname;
};

class TestInfoManager : public vtl::InfoManager {
public:
    vtl::Info* getInfo(const std::string& name, int) override {
        return name == "UserInfo" ? &user : nullptr;
    }
    // A direct member handed out by address, which is why TestHost takes a reference on it.
    TestUserInfo user;
};

// Installs the test host objects for its lifetime.
class TestHost {
public:
    explicit TestHost(const std::wstring& nickname = L"") {
        // Set before the info manager is installed, so code that finds the user also finds the
        // name.
        infos.user.nickname = nickname;
        // The user info is counted: keep one reference so nothing deletes it.
        infos.user.ref();
        vtl::installHostObject(vtl::kServiceManager, &services);
        vtl::installHostObject(vtl::kInfoManager, &infos);
    }
    // Empties both slots before the members are destroyed. Since it does not restore earlier
    // objects, two hosts must not overlap: the first to go would remove the other's.
    ~TestHost() {
        vtl::installHostObject(vtl::kServiceManager, nullptr);
        vtl::installHostObject(vtl::kInfoManager, nullptr);
    }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    TestServiceManager services;
    TestInfoManager infos;
};

// A session sync (0x8B) of table 5 with the seats' names; tests change the
// fields they are about.
inline vtl::MessagePtr sessionSyncMessage(const std::vector<std::wstring>& names) {
    vtl::MessagePtr m(new vtl::Message(0x8B));
    m->setUInt32(1, 21);
    m->setInt64(2, 77);
    m->setInt64(3, 55);
    m->setUInt32(4, 12);
    m->setWString(5, L"Table 5");
    // Takes as many names as the caller passes, while the seat lists below have four entries each;
    // pass four names for a consistent table.
    setWideTextList(*m, 6, names);
    setInt64List(*m, 7, {500, 400, 300, 200});
    m->setBytes(8, {1, 0, 1, 0});
    // The values run on from 3 to 14 across fields 9 to 11, so a reader that mixes up two fields
    // or two seats gets a visibly different number.
    setInt16List(*m, 9, {3, 4, 5, 6});
    setInt16List(*m, 10, {7, 8, 9, 10});
    setInt16List(*m, 11, {11, 12, 13, 14});
    m->setBytes(12, {0, 1, 0, 1});
    m->setUInt8(14, 6);
    m->setUInt8(15, 2);
    m->setUInt8(16, 255);
    m->setInt64(17, 10);
    m->setInt64(18, 2);
    m->setWString(19, L"game.example:4000");
    return m;
}

}  // namespace testing_round
