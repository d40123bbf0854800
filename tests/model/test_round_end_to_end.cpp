// A short round played in memory from the server's messages: deal, draws,
// discards, a claim, a win, and the settlement with its game-log text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "hand_log.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/MessageLists.h"
#include "round_fixture.h"

using namespace testing_round;

namespace {

// The table between rounds: nobody dealt in yet, no dealer chosen.
vtl::MessagePtr sessionSyncBetweenRounds() {
    vtl::MessagePtr m = sessionSyncMessage({L"ann", L"bo", L"cy", L"dee"});
    setInt16List(*m, 10, {0, 0, 0, 0});
    setInt16List(*m, 11, {0, 0, 0, 0});
    m->setBytes(12, {0, 0, 0, 0});
    m->setUInt8(14, 0);
    m->setUInt8(15, 255);
    return m;
}

vtl::Record optionRecord(int16_t code, uint16_t tile) {
    vtl::Record r;
    r.setInt16(0, code);
    r.setUInt16(1, tile);
    return r;
}

vtl::Record fanRecord(uint16_t id, int16_t value, vtl::U16List tiles) {
    vtl::Record r;
    r.setUInt16(0, id);
    r.setInt16(1, value);
    r.setUInt16List(2, tiles);
    return r;
}

// Adds settlement fields to a plain seat record: 10 holds the chips before the result and 11 the
// amount won or lost. The printed Chip is their sum, 500 + 60 = 560 for seat 0 and 300 - 60 = 240
// for seat 2.
vtl::Record withChips(vtl::Record seat, int64_t chips, int64_t won) {
    seat.setInt64(10, chips);
    seat.setInt64(11, won);
    for (int i = 12; i <= 15; ++i) seat.setInt64(i, 0);
    return seat;
}

// The settlement of the round: seat 0 won on seat 2's SS2.
vtl::MessagePtr gameOverMessage() {
    vtl::MessagePtr m(new vtl::Message(0x37));
    for (int i = 0; i < 4; ++i) m->setUInt8(1 + i, static_cast<uint8_t>(3 + i));
    // Start and end in Unix seconds; their difference is the 300 sec printed as GameDuration.
    m->setInt32(5, 1767225600);
    m->setInt32(6, 1767225900);
    m->setUInt16(7, 16);
    m->setUInt16(8, 67);
    m->setUInt16(9, 143);
    m->setUInt16(10, 0);
    m->setInt16(11, 8);
    m->setInt16(12, 0);
    m->setInt64(14, 2);
    m->setInt64(15, 3);
    m->setInt64(16, 0);
    m->setInt64(18, 400);
    m->setUInt8(22, 0);
    m->setUInt8(23, 2);
    m->setUInt16(24, 113);
    m->setBytes(26, {1});
    m->setBytes(27, {0});
    m->setInt32(28, 0);
    // The fans are given as 59, 49, 80 but expected in print as 49, 59, 80, so their order must
    // not be taken from the message.
    m->setRecords(29, {fanRecord(59, 2, {52, 53, 54}), fanRecord(49, 6, {}),
                       fanRecord(80, 1, {})});
    // Thirteen free tiles and a pung make 16, without the winning SS2 (113); the record has to add
    // that tile to the hand, as the last check of the test confirms.
    SeatSpec winner = visibleSeat(0, {4, 8, 12, 16, 20, 24, 44, 72, 76, 80, 108, 112, 116});
    for (uint8_t code : {52, 53, 54}) {
        winner.tiles.push_back(code);
        winner.flags.push_back(makeTileFlag(code == 54 ? 1 : 0, TileGroup::Peng, 0));
    }
    winner.discards = {0, 40};
    SeatSpec first = hiddenSeat(1, 16);
    // Claimed tiles leave the discards: the 54 taken by the pung is absent here, and seat 2 is
    // given no discards because its 113 was won on.
    first.discards = {124, 60};
    SeatSpec feeder = hiddenSeat(2, 16);
    SeatSpec last = hiddenSeat(3, 16);
    m->setRecords(30, {withChips(winner.record(), 500, 60), withChips(first.record(), 400, 0),
                       withChips(feeder.record(), 300, -60), withChips(last.record(), 200, 0)});
    m->setInt64(33, 0);
    return m;
}

class EndToEndRound : public RoundFixture {
protected:
    void SetUp() override {
        // EndTime is expected in UTC, so the zone is fixed before any text is made, and tzset
        // makes the C library take it up. The setting stays in force for the rest of the process.
        setenv("TZ", "UTC", 1);
        tzset();
        // Members are built before SetUp, so the host already exists and the session can find ann
        // at seat 0.
        owner.session = SessionInfo::fromSessionSync(*sessionSyncBetweenRounds());
        ASSERT_EQ(0, owner.session->getMyIndex());
    }
    TestHost host{L"ann"};
};

TEST_F(EndToEndRound, DealToSettlement) {
    HandLog log;
    // The deal; the client takes the model with a copy of its session record.
    deal();
    model->setSessionInfo(owner.session);
    model->resetTimers();
    // take returns the notifications gathered since the last take, so the list must be drained
    // between steps for a check to see its own events alone.
    EXPECT_EQ(std::vector<uint32_t>{0xA00}, view.take());
    EXPECT_EQ(25, model->getPlayerStatus(0)->Timer);

    // The dealer's clock runs while the user thinks.
    for (int i = 0; i < 5; ++i) model->tickTimers();
    EXPECT_EQ(20, model->getPlayerStatus(0)->Timer);
    // Drops what the ticks reported; the next check expects exactly three entries, one per action.
    view.take();

    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    EXPECT_EQ((std::vector<uint32_t>{0xB00, 0xB00, 0xB00}), view.take());

    // The server offers the user the pung; the user's clock starts.
    ASSERT_TRUE(model->setPlayerOptions(0, playerOptionsFromMessage({optionRecord(PAT_PENG, 54)}),
                                        {}));
    EXPECT_EQ(std::vector<uint32_t>{0xC00}, view.take());
    EXPECT_EQ(8, model->getPlayerStatus(0)->Timer);
    // The option supplies type and tile, but the claim itself arrives as a message and is decoded
    // by fromMessage, the way a server action would be.
    PlayerActionPtr pung = PlayerAction::createFromOption(*model->getPlayerStatus(0)->options[0], 0);
    ASSERT_TRUE(pung);
    ASSERT_TRUE(act(PlayerAction::fromMessage(*actionMessage(0, pung->getType(), pung->getTile(), 4))));
    EXPECT_EQ(ATS_CLAIMED, model->getATS());
    // The claimed 54 has left seat 1's discards; the one that remains was there before it.
    EXPECT_EQ(1u, model->getHand(1)->getDiscards().size());
    EXPECT_TRUE(model->getPlayerStatus(0)->options.empty());

    // After the pung seat 0 discards without drawing first.
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 60));
    ASSERT_TRUE(draw(2, kHiddenWire));
    ASSERT_TRUE(act(2, PAT_DISCARD_TILE, 113));
    // The settlement message carries the same front position, 67, in field 8.
    EXPECT_EQ(67, model->getDeck()->Front);

    ASSERT_TRUE(model->setPlayerOptions(0, {new PlayerOption(113, PAT_HU)}, {}));
    EXPECT_TRUE(model->getPlayerStatus(0)->hasHuOption());
    // Clears the events of the offer so that the single 0xB00 of the win stands alone.
    view.take();
    ASSERT_TRUE(act(0, PAT_HU, 113));
    EXPECT_EQ(std::vector<uint32_t>{0xB00}, view.take());
    EXPECT_TRUE(model->isWon());
    EXPECT_EQ(0, model->getWinner());
    EXPECT_EQ(2, model->getWinningTileOrigin());
    EXPECT_TRUE(model->getHand(2)->getDiscards().empty());
    // Five discards, three draws, the pung and the win.
    EXPECT_EQ(10u, model->getHistory().size());
    // The arguments are kinds, code / 4: kind 0 is 1B, seen once as a discard, and kind 13 is 5T,
    // seen as the three tiles of the pung.
    EXPECT_EQ(1u, model->getVisibleCount(0));
    EXPECT_EQ(3u, model->getVisibleCount(13));
    EXPECT_EQ(1u, model->getVisibleCount(28));  // the winning SS2 was discarded
    // texts()[0] is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(log.texts().empty()) << log.texts()[0];

    // The settlement.
    GameOverRecordPtr record = GameOverRecord::fromMessage(*gameOverMessage(), false);
    // The session supplies Base=10, which is not among the values of the message. Passing a copy
    // keeps the record apart from later changes to the owner's session.
    record->setSessionInfo(SessionInfoPtr(new SessionInfo(*owner.session)));
    record->setSeatRotation(model->getSeatRotation());
    model->setGameOverRecord(record);
    EXPECT_TRUE(record->isWonOnDiscard());
    EXPECT_TRUE(record->isFireTileTaken());
    EXPECT_EQ(60, record->getWinChips());
    EXPECT_EQ(1, record->getSeatRotation());
    EXPECT_EQ(record, model->getGameOverRecord());

    // The text of the hands is taken from the record itself, so this comparison fixes everything
    // around them but not how a hand is printed.
    const std::string expected =
        "Game Over Record:\n\n"
        "EndTime=20260101-00:05:00 +0000 UTC\n"
        "GameDuration=300 sec\n"
        "WinPlayer=0\n"
        "FirePlayer=2\n"
        "WinChips=60\n"
        "Rake=3\n"
        "Base=10\n"
        "Ante=2\n"
        "RoundOff=0\n"
        "Deck-Front=67\n"
        "Deck-Rear=143\n"
        "WinFAN=8\n"
        "WinTile=SS2\n"
        "HUType=Normal\n"
        "FANRecords={\n"
        "\t{name=/49,fan=6,tiles=[]}\n"
        "\t{name=/59,fan=2,tiles=[5T1,5T2,5T3]}\n"
        "\t{name=/80,fan=1,tiles=[]}\n"
        "}\n"
        "Final Player Hands:\n"
        "Player[0]={\n\tName='ann'\n\tChip=560" +
        record->hands[0]->toString() +
        "}\n"
        "Player[1]={\n\tName='bo'\n\tChip=400" +
        record->hands[1]->toString() +
        "}\n"
        "Player[2]={\n\tName='cy'\n\tChip=240" +
        record->hands[2]->toString() +
        "}\n"
        "Player[3]={\n\tName='dee'\n\tChip=200" +
        record->hands[3]->toString() + "}\n";
    EXPECT_EQ(expected, record->printRecord());
    EXPECT_NE(std::string::npos, record->hands[0]->toString().find("SS2"));
}

}  // namespace
