/*
 * Checks a finished round's record: who won and who fed the winning tile, who went broke, and how
 * the record, its scoring pattern and the players are written as text. Records are built directly
 * in the tests, mostly from defaults, and are then asked their predicates or compared with exact
 * strings. Hands come in through Hand::fromMessage, from a seat description. Two pieces of
 * process-wide state matter: the fan name lookup, which one fixture clears after its tests, and
 * the time zone, which another sets before a record is printed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "model/FanNames.h"
#include "model/GameOverRecord.h"
#include "model/TileNames.h"
#include "round_messages.h"

using namespace testing_round;

namespace {

// Sets just the two seats; chips, hands and the winning tile keep the defaults of a new record.
GameOverRecordPtr recordWith(uint8_t hu, uint8_t fire) {
    GameOverRecordPtr record(new GameOverRecord());
    record->HUPosition = hu;
    record->FirePosition = fire;
    return record;
}

TEST(GameOverRecord, EmptyRecordHasNoWinner) {
    GameOverRecord record;
    EXPECT_EQ(255, record.HUPosition);
    EXPECT_EQ(255, record.FirePosition);
    EXPECT_EQ(-1, record.FireTile);
    EXPECT_EQ(GameOverRecord::Settled, record.endKind);
    EXPECT_FALSE(record.pattern);
    EXPECT_FALSE(record.deck);
    EXPECT_TRUE(record.isNoWinner());
    EXPECT_TRUE(record.isValid());
}

TEST(GameOverRecord, KeepsItsOwnCopyOfTheSessionInfo) {
    GameOverRecord record;
    SessionInfoPtr info(new SessionInfo());
    info->GameID = 5;
    record.setSessionInfo(info);
    info->GameID = 6;  // the client's info goes on changing
    ASSERT_TRUE(record.sessionInfo);
    // The address and the id are checked together, since a record that had kept the caller's
    // pointer would now read 6.
    EXPECT_NE(record.sessionInfo.get(), info.get());
    EXPECT_EQ(record.sessionInfo->GameID, 5);
    record.setSessionInfo(SessionInfoPtr());
    EXPECT_FALSE(record.sessionInfo);
}

TEST(GameOverRecord, PositionPredicates) {
    struct Case {
        uint8_t hu, fire;
        bool noWinner, valid, winnerAndFirer, selfDrawn, onDiscard;
    };
    // Seat 4 as the winner means no winner, just as 255 does. In the second row seat 2 is a real
    // winner but 9 is no seat, so the record is neither a draw nor valid. Equal seats mean a
    // self-drawn win, different ones a win on a discard.
    const Case cases[] = {
        {4, 255, true, true, false, false, false},
        {2, 9, false, false, false, false, false},
        {2, 2, false, true, true, true, false},
        {0, 1, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        GameOverRecordPtr r = recordWith(c.hu, c.fire);
        SCOPED_TRACE(std::to_string(c.hu) + "/" + std::to_string(c.fire));
        EXPECT_EQ(c.noWinner, r->isNoWinner());
        EXPECT_EQ(c.valid, r->isValid());
        EXPECT_EQ(c.winnerAndFirer, r->hasWinnerAndFirer());
        EXPECT_EQ(c.selfDrawn, r->isSelfDrawn());
        EXPECT_EQ(c.onDiscard, r->isWonOnDiscard());
        // A self-drawn win has no feeder whose discards could have lost the tile.
        if (c.selfDrawn) {
            EXPECT_FALSE(r->isFireTileTaken());
        }
    }
}

TEST(GameOverRecord, FireTileTakenWhenItLeftTheFeedersDiscards) {
    GameOverRecordPtr r = recordWith(0, 1);
    r->FireTile = 54;
    SeatSpec feeder = hiddenSeat(1, 16);
    feeder.discards = {8, 54};
    // The hand is built again from the message after each change to the discards. Tile 54 still
    // lying there means not taken; an empty discard list counts as taken.
    r->hands[1] = Hand::fromMessage(feeder.record(), 1);
    EXPECT_FALSE(r->isFireTileTaken());
    feeder.discards = {8};
    r->hands[1] = Hand::fromMessage(feeder.record(), 1);
    EXPECT_TRUE(r->isFireTileTaken());
    feeder.discards = {};
    r->hands[1] = Hand::fromMessage(feeder.record(), 1);
    EXPECT_TRUE(r->isFireTileTaken());
}

TEST(GameOverRecord, BrokePlayersAndWinChips) {
    GameOverRecordPtr r = recordWith(4, 255);
    // Seat 3 is broke because 100 - 100 leaves 0, while seat 2 keeps 300 - 30 = 270. Seat 0 loses
    // 20 but had nothing to begin with, so it is not listed.
    r->chips = {0, 200, 300, 100};
    r->winChips = {-20, 150, -30, -100};
    EXPECT_EQ((std::vector<uint8_t>{3}), r->getBrokePlayers());
    EXPECT_TRUE(r->hasBrokePlayer());
    // The losses add up to 20 + 30 + 100 = 150.
    EXPECT_EQ(150, r->getWinChips());  // no winner: the total lost
    r->winChips[0] = -500;              // no chips before: never broke
    EXPECT_EQ((std::vector<uint8_t>{3}), r->getBrokePlayers());
    GameOverRecordPtr won = recordWith(1, 2);
    won->winChips = {0, 90, -90, 0};
    // With a winner the result is that seat's own entry, winChips[1].
    EXPECT_EQ(90, won->getWinChips());
    EXPECT_FALSE(won->hasBrokePlayer());
}

std::wstring testFanName(uint16_t id) { return id == 19 ? L"Seven Pairs" : L""; }

class FanRecordTest : public ::testing::Test {
protected:
    // The lookup is global, so one left in place would put names into the text of a later test
    // that expects none.
    void TearDown() override { setFanNameLookup(nullptr); }
};

TEST_F(FanRecordTest, OrderIsValueThenIdThenFirstTile) {
    HUPattern pattern(0);
    // Records go in unsorted. Value 8 comes out ahead of the 2s, then id 1 ahead of id 3, and
    // among the id 3 records the one without tiles precedes 3B1 (code 8) and 2T1 (code 40).
    EXPECT_TRUE(pattern.addRecord(new FANRecord(3, 2, {})));
    EXPECT_TRUE(pattern.addRecord(new FANRecord(9, 8, {})));
    EXPECT_TRUE(pattern.addRecord(new FANRecord(1, 2, {})));
    EXPECT_TRUE(pattern.addRecord(new FANRecord(3, 2, {40})));
    EXPECT_TRUE(pattern.addRecord(new FANRecord(3, 2, {8})));
    // Only the first tile is compared: value 2, id 3 and tile 8 match a record already held, and
    // the extra 9 makes no difference.
    EXPECT_FALSE(pattern.addRecord(new FANRecord(3, 2, {8, 9})));  // equal: dropped
    EXPECT_EQ(
        "HUPatten = 0 --- FAN = 9-(8) ---  FAN = 1-(2) ---  FAN = 3-(2) --- 3B1 "
        "FAN = 3-(2) --- 2T1 FAN = 3-(2) ---  ",
        pattern.toString());
}

TEST_F(FanRecordTest, LongTextNamesTheFanWhenALookupIsThere) {
    FANRecord record(19, 24, {0, 4});
    // No lookup is set yet, so nothing stands before the slash.
    EXPECT_EQ("{name=/19,fan=24,tiles=[1B1,2B1]}", record.toLongString());
    setFanNameLookup(&testFanName);
    EXPECT_EQ("{name=Seven Pairs/19,fan=24,tiles=[1B1,2B1]}", record.toLongString());
    // The short text leaves the name out even while a lookup is set.
    EXPECT_EQ("FAN = 19-(24) --- 1B1,2B1", record.toString());
}

TEST_F(FanRecordTest, PatternLongTextAndTypeNames) {
    setFanNameLookup(&testFanName);
    HUPattern pattern(1);
    pattern.addRecord(new FANRecord(19, 24, {}));
    EXPECT_EQ("HUType=QiDui\nFANRecords={\n\t{name=Seven Pairs/19,fan=24,tiles=[]}\n}\n",
              pattern.toLongString());
    const char* names[] = {"Normal", "QiDui", "ShiSanYao", "QuanBuKao", "ZuHeLong", "ZuHeLong"};
    // Types 5 and -1 share the name of type 4, so a new pattern, whose type is 5, also has a
    // printable name.
    for (int type = 0; type < 6; ++type) EXPECT_STREQ(names[type], HUPattern::typeName(type));
    EXPECT_STREQ("ZuHeLong", HUPattern::typeName(-1));
    EXPECT_EQ(5, HUPattern().HUType);
    EXPECT_EQ(255, FANRecord().getId());
}

class PrintRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected end time is spelled in UTC. TZ has to be set before tzset, which makes the
        // C library read it.
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST_F(PrintRecordTest, RecordWithoutSettlementIsWrittenWithoutTheMissingParts) {
    GameOverRecord record;
    record.endKind = GameOverRecord::NoSettlement;
    // Without session info, Base and Ante are N/A and the list of players is left out. The missing
    // tile, -1, prints as N/A here but as a bogus tile in toString.
    EXPECT_EQ(
        "Game Over Record:\n\n"
        "EndTime=19700101-00:00:00 +0000 UTC\n"
        "GameDuration=0 sec\n"
        "WinPlayer=255\n"
        "FirePlayer=255\n"
        "WinChips=0\n"
        "Rake=0\n"
        "Base=N/A\n"
        "Ante=N/A\n"
        "RoundOff=0\n"
        "WinFAN=0\n"
        "WinTile=N/A\n"
        "\n",
        record.printRecord());
    EXPECT_EQ(
        "HUPosition = 255, FirePosition = 255, FireTile = !BOGUS !, ActualFAN = 0, "
        "ActualAnte = 0, POCoef = (), PODetail = ()\n",
        record.toString());
}

TEST_F(PrintRecordTest, RecordWithoutSettlementButWithSessionListsThePlayers) {
    GameOverRecord record;
    record.endKind = GameOverRecord::NoSettlement;
    SessionInfoPtr session(new SessionInfo());
    PlayerInfoPtr ann(new PlayerInfo());
    ann->Name = L"ann";
    ann->InitChips = 500;
    session->setPlayer(1, ann);
    record.setSessionInfo(session);
    const std::string text = record.printRecord();
    const std::string tail =
        "Final Player Hands:\n"
        "Player[0]=NULL\n"
        "Player[1]={\n\tName='ann'\n\tChip=500Hand=N/A\n}\n"
        "Player[2]=NULL\n"
        "Player[3]=NULL\n";
    // Sizes are unsigned, so with a shorter text the subtraction below would wrap and substr would
    // throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(tail, text.substr(text.size() - tail.size()));
    EXPECT_NE(std::string::npos, text.find("Base=0\nAnte=0\n"));
}

TEST_F(PrintRecordTest, ANameEndsWhereItsQuoteDoes) {
    // Escaping keeps a name from closing its quote or starting a new line. In the third case a,
    // backslash, quote becomes a, two backslashes, then backslash and quote.
    const struct {
        std::wstring name;
        std::string written;
    } cases[] = {
        {L"O'Brien", "Name='O\\'Brien'"},
        {L"x'\n\tChip=9", "Name='x\\'\\n\\tChip=9'"},
        {L"a\\'", "Name='a\\\\\\''"},
        {L"\u202Eevil", "Name='\\u202Eevil'"},
    };
    for (const auto& c : cases) {
        GameOverRecord record;
        SessionInfoPtr session(new SessionInfo());
        PlayerInfoPtr player(new PlayerInfo());
        player->Name = c.name;
        session->setPlayer(0, player);
        record.setSessionInfo(session);
        const std::string text = record.printRecord();
        // The search takes in the tab before the field and the Chip line after it, so a partly
        // escaped name does not match.
        EXPECT_NE(std::string::npos, text.find("\t" + c.written + "\n\tChip=")) << text;
    }
}

TEST_F(PrintRecordTest, StatusesAndHandsInTheDump) {
    GameOverRecord record;
    record.statuses[2] = new PlayerStatus(2);
    record.hands[2] = Hand::fromMessage(hiddenSeat(2, 16).record(), 2);
    record.pattern = new HUPattern(0);
    record.POCoef = {1, 2};
    const std::string text = record.toString();
    EXPECT_EQ(0u, text.find("HUPatten = 0 --- \nHUPosition = 255"));
    // Seats 0 and 1 have no status and add no line, so P2 follows the PODetail line directly.
    EXPECT_NE(std::string::npos, text.find("POCoef = (1,2), PODetail = ()\nP2 ---> Timer = -1"));
    EXPECT_NE(std::string::npos, text.find(record.hands[2]->dump() + "\n"));
}

}  // namespace
