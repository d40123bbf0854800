/*
 * Plays steps of a round on a freshly dealt model and checks its state, history, clocks and the
 * updates it sends. A test brings the round to a position with act() and draw(), beginning with
 * seat 0's opening discard, calls view.take() to drop the updates so far, and then makes the step
 * it is about. The update flags add up: 0x800 comes with the clocks, 0x400 with options, 0x200
 * with the turn and 0x100 with a step or an auto-play change, so a normal step sends 0xB00. A
 * refused step returns false, logs a warning and leaves the round as it was.
 */
#include <gtest/gtest.h>

#include "hand_log.h"
#include "model/GameModel.h"
#include "round_fixture.h"

using namespace testing_round;

namespace {

using Flags = std::vector<uint32_t>;

// The standard round is dealt anew for each test, so no steps carry over from one to the next.
// timerOf() reads what is left on a seat's clock, where -1 means that the clock is not running.
class GameModelTest : public RoundFixture {
protected:
    void SetUp() override { deal(); }
    int timerOf(int seat) const { return model->getPlayerStatus(seat)->Timer; }
};

TEST_F(GameModelTest, DealtModelIsInItsOpening) {
    EXPECT_EQ(4, model->countHands());
    EXPECT_FALSE(model->isPastOpening());
    EXPECT_FALSE(model->getAT());
    EXPECT_TRUE(model->isTurnOf(0));
    EXPECT_EQ(SafePtr<SessionInfo>(), model->getSessionInfo());
    EXPECT_TRUE(view.take().empty());  // decoding sends nothing
}

TEST_F(GameModelTest, ResetTimersGivesTheDealerAMarginBeforeTheOpeningDiscard) {
    model->resetTimers();
    // The deal's turn time of 15 plus a margin of 10. After the opening discard the margin is
    // gone, and the next test expects plain 15.
    EXPECT_EQ(15 + 10, timerOf(0));
    EXPECT_EQ(25, model->getPlayerStatus(0)->timerStart);
    EXPECT_EQ(-1, timerOf(1));
    EXPECT_EQ(Flags{0xA00}, view.take());
}

TEST_F(GameModelTest, ResetTimersAfterTheOpeningDiscardGivesTurnTime) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    // The two steps above sent updates of their own. Taking them here leaves just those of
    // resetTimers() for the last check.
    view.take();
    model->resetTimers();
    EXPECT_EQ(15, timerOf(1));
    EXPECT_EQ(-1, timerOf(0));
    EXPECT_EQ(Flags{0xA00}, view.take());
}

TEST_F(GameModelTest, ResetTimersAnnouncesPendingOptions) {
    DealSpec fields = standardDeal();
    // An option waiting in seat 2 adds 0x400 to the usual 0xA00, which makes 0xE00. It arrives
    // with the deal, so no setPlayerOptions() call has announced it yet.
    fields.seats[2].options = {{PAT_PENG, 4}};
    deal(fields);
    model->resetTimers();
    EXPECT_EQ(Flags{0xE00}, view.take());
}

TEST_F(GameModelTest, DiscardOfASeatNotActiveIsRefused) {
    HandLog log;
    EXPECT_FALSE(act(1, PAT_DISCARD_TILE, 124));
    EXPECT_TRUE(model->getHistory().empty());
    EXPECT_FALSE(model->getLastAction());
    ASSERT_EQ(1u, log.texts().size());
    // The warning writes the seat numbers as raw bytes, so seats 0 and 1 appear as '\0' and '\1'.
    // They are appended as characters because a '\0' inside the literal would end the text there.
    EXPECT_EQ(std::string("Warning!!!It's not your turn, ap = ") + '\0' + ", you are " + '\1',
              log.texts()[0]);
    EXPECT_TRUE(view.take().empty());
}

TEST_F(GameModelTest, DiscardLeavesTheTileForTheOthers) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    EXPECT_EQ(1u, model->getVisibleCount(10));
    EXPECT_EQ(ATS_DISCARDED, model->getATS());
    EXPECT_EQ(255, model->getAP());
    ASSERT_TRUE(model->getAT());
    EXPECT_EQ(40, model->getAT()->getCode());
    // AT, the round's last discard and the hand's last discard are one tile object reached in
    // three ways, not equal copies.
    EXPECT_EQ(model->getAT(), model->getLastDiscard());
    EXPECT_EQ(model->getAT(), model->getHand(0)->getLastDiscard());
    EXPECT_TRUE(model->isPastOpening());
    EXPECT_EQ(Flags{0xB00}, view.take());
    EXPECT_EQ(1u, model->getHistory().size());
    EXPECT_EQ(model->getLastAction(), model->getPlayerStatus(0)->getLastAction());
    // No clock runs after a discard until a seat gets options or draws.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(-1, timerOf(seat));
}

TEST_F(GameModelTest, StepWithoutTurnChangeOmitsTheTurnFlag) {
    // The deal has seat 0 active. The first call moves the turn to 255 and sends 0xB00; the second
    // finds 255 already set and leaves out 0x200, which gives 0x900.
    model->setActive(255, ATS_DISCARDED, TilePtr());
    model->setActive(255, ATS_DISCARDED, TilePtr());
    EXPECT_EQ((Flags{0xB00, 0x900}), view.take());
}

TEST_F(GameModelTest, EveryUpdateReachesTheOwnerAfterTheViews) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    ASSERT_EQ(1u, owner.updates.size());
    // The owner gets the same 0xB00 as a view, together with a pointer to the model it came from.
    EXPECT_EQ(0xB00u, owner.updates[0].flags);
    EXPECT_EQ(model.get(), owner.updates[0].model);
}

TEST_F(GameModelTest, DrawSetsTheDrawerActiveWithItsClock) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    view.take();
    ASSERT_TRUE(draw(1, kHiddenWire));
    // A normal draw takes the tile at the front, so Front goes from 64 to 65.
    EXPECT_EQ(65, model->getDeck()->Front);
    EXPECT_EQ(1, model->getAP());
    EXPECT_EQ(ATS_DRAWN, model->getATS());
    EXPECT_EQ(15, timerOf(1));
    EXPECT_EQ(Flags{0xB00}, view.take());
    EXPECT_EQ(model->getAT(), model->getDrawnTile(1));
    EXPECT_FALSE(model->getDrawnTile(0));
}

TEST_F(GameModelTest, ReplacementDrawComesFromTheTail) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    // The last argument asks for a draw from the tail: Rear goes from 143 to 142 and Front stays
    // at 64.
    ASSERT_TRUE(draw(1, kHiddenWire, 1));
    EXPECT_EQ(64, model->getDeck()->Front);
    EXPECT_EQ(142, model->getDeck()->Rear);
}

TEST_F(GameModelTest, DrawOfAFlowerAsksForAReplacement) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    // A flower does not complete the draw. ATS_REPLACEMENT marks that seat 1 still has a tile to
    // come, and the flower is the active tile until then.
    ASSERT_TRUE(draw(1, 137));
    EXPECT_EQ(ATS_REPLACEMENT, model->getATS());
    ASSERT_TRUE(model->getAT());
    EXPECT_EQ(137, model->getAT()->getCode());
    EXPECT_TRUE(model->isFlowerReplacementDue(1));
    EXPECT_FALSE(model->isFlowerReplacementDue(0));
    EXPECT_EQ(model->getAT(), model->getDrawnTile(1));
    EXPECT_EQ(-1, timerOf(1));  // no clock for a replacement
}

TEST_F(GameModelTest, DrawFromAnEmptyWallIsRefused) {
    DealSpec fields = standardDeal();
    // With Front one past Rear the wall is empty: 79 - 80 + 1 = 0 tiles.
    fields.front = 80;
    fields.rear = 79;
    deal(fields);
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    HandLog log;
    EXPECT_FALSE(draw(1, kHiddenWire));
    EXPECT_EQ(std::vector<std::string>{"Warning!!!Error deck size "}, log.texts());
    // The history still holds just the opening discard, as a refused step is not recorded.
    EXPECT_EQ(1u, model->getHistory().size());
}

TEST_F(GameModelTest, PungTakesTheDiscardFromTheDiscarder) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    // Seat 1 was dealt with 124 among its discards, so 54 makes two. The pung has to take back
    // this last one and leave 124.
    EXPECT_EQ(2u, model->getHand(1)->getDiscards().size());
    view.take();
    ASSERT_TRUE(act(0, PAT_PENG, 54));
    EXPECT_EQ(1u, model->getHand(1)->getDiscards().size());
    EXPECT_EQ(124, model->getHand(1)->getLastDiscard()->getCode());
    // 17 - 1 for its own discard + 1 for the claimed tile gives 17, so the claimer now owes a
    // discard, as after a draw.
    EXPECT_EQ(17, model->getHand(0)->getMeasure());
    EXPECT_EQ(ATS_CLAIMED, model->getATS());
    EXPECT_EQ(0, model->getAP());
    EXPECT_EQ(116, model->getAT()->getCode());  // the claimer's highest free tile
    EXPECT_EQ(3u, model->getVisibleCount(13));  // the discard and the two from the hand
    EXPECT_EQ(15, timerOf(0));
    EXPECT_EQ(Flags{0xB00}, view.take());
}

TEST_F(GameModelTest, ChowCountsTheTwoTilesFromTheHand) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 84));  // 4W1: seat 0 holds 2W and 3W
    ASSERT_TRUE(act(0, PAT_DICHI, 84));
    // Kinds 19, 20 and 21 are codes 76, 80 and 84 divided by 4. The first two come into view with
    // the chow; 84 was counted when it was discarded and must not be counted again.
    EXPECT_EQ(1u, model->getVisibleCount(19));
    EXPECT_EQ(1u, model->getVisibleCount(20));
    EXPECT_EQ(1u, model->getVisibleCount(21));
    EXPECT_EQ(1u, model->getHand(1)->getDiscards().size());
}

TEST_F(GameModelTest, ClaimOfAnotherTileThanTheActiveOneIsRefused) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    HandLog log;
    // 55 is the same kind as the active 54 but another copy, and a claim has to name the very
    // tile. The warning shows the claimed tile as a bare code and the active one as text.
    EXPECT_FALSE(act(0, PAT_PENG, 55));
    EXPECT_EQ(std::vector<std::string>{"Warning!!!Error active tile while chipenggang 55, my "
                                       "active tile is 5T3"},
              log.texts());
    EXPECT_EQ(2u, model->getHand(1)->getDiscards().size());
}

TEST_F(GameModelTest, ExposedKongOnADiscardAsksForAReplacement) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    ASSERT_TRUE(act(2, PAT_OTHER_MINGGANG, 54));
    EXPECT_EQ(ATS_REPLACEMENT, model->getATS());
    EXPECT_EQ(2, model->getAP());
    // One for the discard, which was already in view, and three for the tiles that the claimer
    // lays down with it.
    EXPECT_EQ(4u, model->getVisibleCount(13));
    EXPECT_EQ(1u, model->getHand(1)->getDiscards().size());
}

TEST_F(GameModelTest, TingDiscardWhileTingKeepsTheFirstIndex) {
    // Tile 40 is seat 0's first discard, so the ting index is 0.
    ASSERT_TRUE(act(PlayerActionPtr(new TingAction(0, 40, 0, 0))));
    EXPECT_EQ(0, model->getHand(0)->getTingIdx());
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    // The pung brings the turn back to seat 0, so that it can discard a second time.
    ASSERT_TRUE(act(0, PAT_PENG, 54));
    HandLog log;
    // The second ting draws a warning but is still carried out as a discard: act() returns true,
    // the discards grow to 2 and the index stays at the first one.
    EXPECT_TRUE(act(PlayerActionPtr(new TingAction(0, 44, 0, 0))));
    EXPECT_EQ(std::vector<std::string>{std::string("Warning!!!He's ting already ") + '\0'},
              log.texts());
    EXPECT_EQ(0, model->getHand(0)->getTingIdx());
    EXPECT_EQ(2u, model->getHand(0)->getDiscards().size());
}

TEST_F(GameModelTest, WinOnADiscardTakesItFromTheDiscarder) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    // Kept from before the win, to check by pointer that the winner receives the discarded tile
    // object itself.
    const TilePtr winning = model->getAT();
    view.take();
    ASSERT_TRUE(act(0, PAT_HU, 54));
    EXPECT_EQ(ATS_WON, model->getATS());
    EXPECT_EQ(255, model->getAP());
    EXPECT_EQ(winning, model->getAT());
    EXPECT_EQ(winning, model->getHand(0)->getWinningTile());
    // 54 has left seat 1's discards, so the dealt 124 is the last one again.
    EXPECT_EQ(124, model->getHand(1)->getLastDiscard()->getCode());
    EXPECT_TRUE(model->isWon());
    EXPECT_EQ(0, model->getWinner());
    EXPECT_EQ(1, model->getWinningTileOrigin());
    EXPECT_FALSE(model->isSelfDrawnWin());
    EXPECT_EQ(Flags{0xB00}, view.take());
}

TEST_F(GameModelTest, WinOnARobbedKongLeavesTheKongersTiles) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    // 123 is the fourth copy of seat 1's exposed pung, 120 to 122. The added tile becomes the
    // active tile while the replacement is due, which lets seat 0 win on it.
    ASSERT_TRUE(act(1, PAT_SELF_MINGGANG, 123));
    EXPECT_EQ(ATS_REPLACEMENT, model->getATS());
    ASSERT_TRUE(model->getAT());
    EXPECT_EQ(123, model->getAT()->getCode());
    ASSERT_TRUE(act(0, PAT_HU, 123));
    EXPECT_EQ(ATS_WON, model->getATS());
    EXPECT_EQ(255, model->getAP());
    EXPECT_EQ(123, model->getAT()->getCode());
    const Hand& konger = *model->getHand(1);
    // Unlike a win on a discard, this one takes nothing back from seat 1: its dealt discard stays
    // and the meld keeps four tiles.
    EXPECT_EQ(1u, konger.getDiscards().size());
    EXPECT_EQ(4u, konger.getGroups()[0]->size());
}

TEST_F(GameModelTest, SelfDrawnWin) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    // The other seats draw and discard 89, 90 and 91 in turn, so that the next draw falls to seat
    // 0.
    for (uint8_t seat : {1, 2, 3}) {
        ASSERT_TRUE(draw(seat, kHiddenWire));
        ASSERT_TRUE(act(seat, PAT_DISCARD_TILE, static_cast<uint16_t>(88 + seat)));
    }
    ASSERT_TRUE(draw(0, 100));
    ASSERT_TRUE(act(0, PAT_HU, 100));
    EXPECT_EQ(0, model->getWinner());
    EXPECT_TRUE(model->isSelfDrawnWin());
    // 17 - 1 + 1 makes 17 free tiles after the draw, and the winning tile is taken out of them.
    EXPECT_EQ(16, model->getHand(0)->getFree());
}

TEST_F(GameModelTest, WinRefusedByTheHandLeavesTheRoundInPlay) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, 137));  // a flower: the active tile until it is replaced
    view.take();
    HandLog log;
    EXPECT_FALSE(act(0, PAT_HU, 137));
    EXPECT_EQ(1u, log.texts().size());
    EXPECT_EQ(0u, log.texts()[0].find("Warning!!!Try to hu a flower tile for "));
    // The hand refuses the tile before the round changes, so the step and the active seat stay as
    // they were and no update goes out. A winner of 255 means that there is none.
    EXPECT_EQ(ATS_REPLACEMENT, model->getATS());
    EXPECT_EQ(1, model->getAP());
    EXPECT_FALSE(model->getHand(0)->getWinningTile());
    EXPECT_EQ(255, model->getWinner());
    EXPECT_TRUE(view.take().empty());
}

TEST_F(GameModelTest, WinChecksTheTurnAndTheActiveTile) {
    struct Case {
        uint8_t seat;
        uint16_t tile;
        const char* warning;
    };
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 0));
    ASSERT_TRUE(draw(1, kHiddenWire));
    const Case afterDraw[] = {
        {2, 60, "Warning!!!How can you hu, you are not ap and ap did not discard a tile"},
    };
    for (const Case& c : afterDraw) {
        // Each case needs a log of its own because the whole log is compared.
        HandLog log;
        EXPECT_FALSE(act(c.seat, PAT_HU, c.tile));
        EXPECT_EQ(std::vector<std::string>{c.warning}, log.texts());
    }
    ASSERT_TRUE(act(1, PAT_DISCARD_TILE, 54));
    const Case afterDiscard[] = {
        {0, 55, "Warning!!!How can you hu, the active tile 5T3, is not 5T4"},
    };
    for (const Case& c : afterDiscard) {
        HandLog log;
        EXPECT_FALSE(act(c.seat, PAT_HU, c.tile));
        EXPECT_EQ(std::vector<std::string>{c.warning}, log.texts());
    }
    EXPECT_EQ(ATS_DISCARDED, model->getATS());
}

TEST_F(GameModelTest, OptionsForTheActiveSeatLeaveTheClocks) {
    model->resetTimers();
    view.take();
    // PlayerOption takes the tile first and the type second, the other way round from the options
    // of a DealSpec. Seat 0 is active and its turn clock already runs, so it stays at 25 and 0x800
    // is not sent.
    ASSERT_TRUE(model->setPlayerOptions(0, {new PlayerOption(108, PAT_ANGANG)}, {}));
    EXPECT_EQ(Flags{0x400}, view.take());
    EXPECT_EQ(25, timerOf(0));
    EXPECT_EQ(1u, model->getPlayerStatus(0)->options.size());
}

TEST_F(GameModelTest, OptionsForAnotherSeatStartItsResponseClock) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 52));
    view.take();
    // Seat 2 is not the active seat, so the offer starts a clock of 8, the deal's response time,
    // and 0x800 joins 0x400 to make 0xC00.
    ASSERT_TRUE(model->setPlayerOptions(2, {new PlayerOption(52, PAT_PENG)}, {}));
    EXPECT_EQ(Flags{0xC00}, view.take());
    EXPECT_EQ(8, timerOf(2));
    EXPECT_EQ(8, model->getPlayerStatus(2)->timerStart);
}

TEST_F(GameModelTest, NoOptionsChangeNothing) {
    EXPECT_TRUE(model->setPlayerOptions(2, {}, {}));
    EXPECT_TRUE(view.take().empty());
    HandLog log;
    // An empty offer to a real seat is accepted and does nothing, while seat 4 is out of range and
    // refused. The warning holds the seat as a raw byte, hence '\4'.
    EXPECT_FALSE(model->setPlayerOptions(4, {new PlayerOption(52, PAT_PENG)}, {}));
    EXPECT_EQ(std::vector<std::string>{std::string("Warning!!!Error origin ") + '\4'},
              log.texts());
}

TEST_F(GameModelTest, EveryStepClearsTheOfferedOptions) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 52));
    ASSERT_TRUE(model->setPlayerOptions(2, {new PlayerOption(52, PAT_PENG)}, {}));
    // A step by seat 1 removes the offer to seat 2 and stops its clock, so options have to be set
    // after the step that they answer.
    ASSERT_TRUE(draw(1, kHiddenWire));
    EXPECT_TRUE(model->getPlayerStatus(2)->options.empty());
    EXPECT_EQ(-1, timerOf(2));
}

TEST_F(GameModelTest, ClocksTickDownToStopped) {
    model->resetTimers();
    ASSERT_TRUE(model->setPlayerOptions(2, {new PlayerOption(4, PAT_PENG)}, {}));
    view.take();
    model->tickTimers();
    // The turn clock and the response clock run side by side, 25 to 24 and 8 to 7, while a stopped
    // clock stays at -1.
    EXPECT_EQ(24, timerOf(0));
    EXPECT_EQ(7, timerOf(2));
    EXPECT_EQ(-1, timerOf(1));
    EXPECT_EQ(Flags{0x800}, view.take());
    model->stopTimers();
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(-1, timerOf(seat));
    EXPECT_EQ(Flags{0x800}, view.take());
    model->tickTimers();  // nothing runs: no update
    EXPECT_TRUE(view.take().empty());
}

TEST_F(GameModelTest, ClockAtZeroStopsOnTheNextTick) {
    model->resetTimers();
    // A clock at 0 still counts as running and the next tick takes it to -1, so a clock started at
    // 15 lasts 16 ticks.
    model->getPlayerStatus(0)->Timer = 0;
    model->tickTimers();
    EXPECT_EQ(-1, timerOf(0));
}

TEST_F(GameModelTest, AutoPlayIsAnnouncedOnlyWhenItChanges) {
    ASSERT_TRUE(act(PlayerActionPtr(new StartAutoPlayAction(2))));
    // The second start is accepted but changes nothing, so the views get one 0x100 for the two
    // calls.
    ASSERT_TRUE(act(PlayerActionPtr(new StartAutoPlayAction(2))));
    EXPECT_EQ(Flags{0x100}, view.take());
    // AP in a seat's status is its auto-play flag, unlike the model's AP, which is the number of
    // the active seat.
    EXPECT_EQ(1, model->getPlayerStatus(2)->AP);
    // Auto-play is a setting and not a step of the round, so it leaves no entry in the history.
    EXPECT_TRUE(model->getHistory().empty());
    ASSERT_TRUE(act(PlayerActionPtr(new StopAutoPlayAction(2))));
    EXPECT_EQ(0, model->getPlayerStatus(2)->AP);
    EXPECT_EQ(Flags{0x100}, view.take());
}

TEST(GameModelSeats, EmptySeatIsRefusedByName) {
    DealSpec fields = standardDeal();
    fields.present = {true, true, true, false};
    // Declared before the model, which is given its address, so that the owner is destroyed after
    // it.
    RecordingOwner owner;
    GameModelPtr model = GameModel::fromMessage(*fields.message(), &owner);
    EXPECT_EQ(3, model->countHands());
    HandLog log;
    EXPECT_FALSE(model->startAutoPlay(3));
    EXPECT_EQ(std::vector<std::string>{std::string("Warning!!!No player at origin ") + '\3'},
              log.texts());
}

TEST_F(GameModelTest, TextShowsTheStepAndEverySeat) {
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    // Code 40 is kind 10, first copy. The B kinds take 0 to 8, so 9 is 1T and 10 is 2T.
    std::string expected = "ATS = 2, AP = 255, AT = 2T1\n";
    for (int seat = 0; seat < 4; ++seat)
        expected += "P" + std::to_string(seat) + " ---> " +
                    model->getPlayerStatus(seat)->toString() + "\n" +
                    model->getHand(seat)->dump() + "\n";
    EXPECT_EQ(expected, model->toString());
}

class RecoveryTextTest : public GameModelTest {
protected:
    // Deals by itself instead of calling the base SetUp(), because the owner is to have the
    // session before the model is made. The zone is fixed to UTC since the recovery text prints
    // the begin time with its zone.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // setenv() changes just the environment; tzset() makes the C library take up the new zone.
        tzset();
        session = new SessionInfo();
        session->SessionID = 77;
        session->GameID = 55;
        session->RoundNo = 3;
        PlayerInfoPtr ann(new PlayerInfo());
        ann->Name = L"ann";
        ann->InitChips = 500;
        session->setPlayer(0, ann);
        owner.session = session;
        deal();
    }
    SessionInfoPtr session;
};

TEST_F(RecoveryTextTest, ModelRefersToTheOwnersRecordUntilItTakesACopy) {
    EXPECT_EQ(session, model->getSessionInfo());
    // The copy is deep: the player is copied as well, so the 1 written to the owner's record below
    // does not reach the model's 500.
    model->setSessionInfo(session);
    EXPECT_NE(session, model->getSessionInfo());
    session->getPlayer(0)->InitChips = 1;
    EXPECT_EQ(500, model->getSessionInfo()->getPlayer(0)->InitChips);
    model->setSessionInfo(SessionInfoPtr());
    // Without a session there is no recovery text, not even the deck and the hands.
    EXPECT_EQ("", model->dumpForRecovery(12, 7));
}

TEST_F(RecoveryTextTest, RecoveryTextOfTheDeal) {
    // The session has a player in seat 0 alone. The other seats show N/A for name and chips but
    // still print their hands.
    const std::string expected =
        "GameTypeID=12,TournamentID=7,SessionID=77,GameID=55,RoundNo=3\n"
        "BeginTime=20260101-00:00:00 +0000 UTC\n"
        "Dices=[3,5,2,6]\n"
        "Deck=Front:64,Rear:143,Reserved:128,List:N/A\n"
        "Initial Hands:\n"
        "Player[0]={\n\tName='ann'\n\tChip=500" +
        model->getHand(0)->toString() +
        "}\n"
        "Player[1]={\n\tName='N/A'\n\tChip=N/A" +
        model->getHand(1)->toString() +
        "}\n"
        "Player[2]={\n\tName='N/A'\n\tChip=N/A" +
        model->getHand(2)->toString() +
        "}\n"
        "Player[3]={\n\tName='N/A'\n\tChip=N/A" +
        model->getHand(3)->toString() + "}\n";
    EXPECT_EQ(expected, model->dumpForRecovery(12, 7));
}

TEST_F(RecoveryTextTest, RecoveryTextWithoutGameTypeOrTournament) {
    // One discard takes the round past its opening, which changes the heading from Initial Hands
    // to Recovered Hands.
    ASSERT_TRUE(act(0, PAT_DISCARD_TILE, 40));
    const std::string text = model->dumpForRecovery(0, 0);
    // The two zeros are treated differently: a game type of 0 prints NULL, while a tournament of 0
    // drops its entry altogether.
    EXPECT_EQ(0u, text.find("GameTypeID=NULL,SessionID=77,GameID=55,RoundNo=3\n"));
    EXPECT_NE(std::string::npos, text.find("\nRecovered Hands:\n"));
}

TEST_F(RecoveryTextTest, SeatWithNeitherPlayerNorHandIsNull) {
    DealSpec fields = standardDeal();
    fields.present = {true, true, true, false};
    deal(fields);
    const std::string text = model->dumpForRecovery(1, 0);
    // Player[3]=NULL and its newline are 15 characters, so the line has to stand at the very end
    // of the text.
    EXPECT_EQ("Player[3]=NULL\n", text.substr(text.size() - 15));
}

}  // namespace
