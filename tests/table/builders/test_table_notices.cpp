// What the table says of the last moves: the latest discard, the notice of
// a claim, the win displays.
#include "TileFixtures.h"
#include "TileTable.h"
#include "table/builders/ActionInfoBuilder.h"
#include "table/builders/HuIndicatorBuilder.h"
#include "table/builders/LastDiscardBuilder.h"
#include "table/tiles/tblDiscardTile.h"
#include "table/widgets/SeatWidgets.h"
#include "table/widgets/tblHu.h"

namespace {

using tabletest::makeHand;

constexpr uint16_t kHidden = testing_round::kHiddenWire;
constexpr uint16_t k7W = 96;  // no seat shows it

// The helpers build up a hand and have an order: untilSeatTwoDiscards(), then win(), then
// settled(). Tests that need another course deliver the single moves themselves.
class NoticesTest : public TileTable {
protected:
    // The user discards 1B, seat 1 draws and discards, seat 2 draws and
    // discards 7W; each step drawn.
    void untilSeatTwoDiscards() {
        play(roundDeal());
        table();
        // Seats 1 and 2 each draw before they discard, as the turn requires. The draws are hidden,
        // so their tiles become known with the discards 9 and 7W.
        for (const vtl::MessagePtr& m : {action(0, PAT_DISCARD_TILE, k1B), draw(1, kHidden), action(1, PAT_DISCARD_TILE, 9),
                                         draw(2, kHidden), action(2, PAT_DISCARD_TILE, k7W)}) {
            // The log goes into the failure text to help explain a refused message. A failure
            // leaves only this helper, not the test that called it.
            ASSERT_EQ(deliver(m), 1) << log.text();
            frame();
        }
    }
    // Seat 3 wins on seat 2's 7W; the round model takes the win after the
    // state's short delay.
    void seatThreeWins() {
        untilSeatTwoDiscards();
        win(3, k7W);
    }
    void win(uint8_t winner, uint16_t tile) {
        ASSERT_EQ(deliver(action(winner, PAT_HU, tile)), 1) << log.text();
        // Without this step the model would not yet be won, and the displays would have no win to
        // show.
        clock.advance(GS_Gaming::kDelayHuMs);
        ASSERT_TRUE(model().isWon());
    }
    // The hand over (the game end notice), then its settlement as given.
    void settled(const SafePtr<GameOverRecord>& record) {
        // The notice brings the client to STATE_GAME_OVER before the record is set. The two are
        // separate steps, so a test can also set a record without leaving play.
        ASSERT_EQ(deliver("0x001E 0:u8=2"), 1);
        ASSERT_EQ(client->getStateId(), STATE_GAME_OVER);
        client->setGameOverRecord(record);
    }
    // A settlement: winner, feeder and the tile, the feeder's discards.
    static SafePtr<GameOverRecord> settlement(uint8_t winner, uint8_t feeder, int16_t fireTile,
                                              const vtl::Bytes& feederDiscards) {
        SafePtr<GameOverRecord> record(new GameOverRecord);
        record->HUPosition = winner;
        record->FirePosition = feeder;
        record->FireTile = fireTile;
        // Only the feeder's hand is filled in, since the winning tile is looked for among that
        // seat's discards; the other hands keep their defaults.
        record->hands[feeder] = makeHand(feeder, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 57, 61, 65},
                                         {}, feederDiscards);
        return record;
    }

    LastDiscardBuilder& lastDiscard() { return builder<LastDiscardBuilder>(BuilderSlot::LastDiscard); }
    ActionInfoBuilder& notices() { return builder<ActionInfoBuilder>(BuilderSlot::ActionInfo); }
    HuIndicatorBuilder& wins() { return builder<HuIndicatorBuilder>(BuilderSlot::HuIndicator); }
    // The widget is made on first need, so null counts as not shown. The rel argument is counted
    // from the seat the table is drawn from and is not the table seat.
    bool shownDiscard(int16_t value, int32_t rel) {
        tblDiscardTile* d = lastDiscard().getDiscard();
        return d && d->isVisible() && d->getValue() == value && d->getSeat() == rel;
    }
    bool discardShown() { return lastDiscard().getDiscard() && lastDiscard().getDiscard()->isVisible(); }
};

// ---- the latest discard ----

TEST_F(NoticesTest, InPlayTheLatestDiscardStandsByTheSeatThatMadeIt) {
    // The relative seat is (discarder - 1 + 4) % 4, so the discard of seat 0 is expected at 3 and
    // that of seat 1 at 0.
    seat = 1;  // the table is drawn from seat 1: the user sits on the left
    play(roundDeal());
    frame();
    EXPECT_EQ(lastDiscard().getDiscard(), nullptr) << "made on first need";
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    frame();
    EXPECT_TRUE(shownDiscard(k1B, 3));
    ASSERT_EQ(deliver(draw(1, kHidden)), 1);
    ASSERT_EQ(deliver(action(1, PAT_DISCARD_TILE, 9)), 1);
    frame();
    EXPECT_TRUE(shownDiscard(9, 0));
}

// A claimed tile lies in its claimer's meld: it stands no longer by the
// seat that discarded it; the claimer's own discard is the latest then.
struct ClaimCase {
    const char* name;
    uint8_t claimer;
    int32_t action;
};

class ClaimedDiscard : public NoticesTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimedDiscard, StandsNoLongerByItsDiscarder) {
    const ClaimCase& c = GetParam();
    play(roundDeal());
    table();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    frame();
    // The discard must be on show first, or its absence after the claim would prove nothing.
    ASSERT_TRUE(shownDiscard(k1B, 0));
    ASSERT_EQ(deliver(action(c.claimer, c.action, k1B)), 1) << log.text();
    frame();
    EXPECT_FALSE(discardShown()) << "the claimed tile is in the meld of seat " << int(c.claimer);
}

// The chow comes from seat 1, next after the discarder, where the rules of the game allow it; a
// pung or kong may come from further round the table.
INSTANTIATE_TEST_SUITE_P(Claims, ClaimedDiscard,
                         ::testing::Values(ClaimCase{"Chow", 1, PAT_GAOCHI}, ClaimCase{"Pung", 2, PAT_PENG},
                                           ClaimCase{"Kong", 3, PAT_OTHER_MINGGANG}),
                         tabletest::ByName());

TEST_F(NoticesTest, AfterAClaimTheClaimersDiscardIsTheLatest) {
    play(roundDeal());
    table();
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    ASSERT_EQ(deliver(action(2, PAT_PENG, k1B)), 1) << log.text();
    frame();
    ASSERT_FALSE(discardShown());
    // No draw is delivered before this discard: the claimed tile takes the place of a draw.
    ASSERT_EQ(deliver(action(2, PAT_DISCARD_TILE, 17)), 1) << log.text();
    frame();
    EXPECT_TRUE(shownDiscard(17, 2));
}

TEST_F(NoticesTest, AfterAWinOnADiscardTheWinningTileStaysByItsDiscarderWhileItLiesThere) {
    seatThreeWins();
    // Once the hand is over the record decides: the tile stays because 7W is among the feeder's
    // discards, {9, 7W}. With {9} alone it would go, as the settled cases show.
    settled(settlement(3, 2, k7W, {9, k7W}));
    frame();
    EXPECT_TRUE(shownDiscard(k7W, 2));
}

// The logged field tells whether hiding the discard must leave a line in the log: a tile taken or
// self-drawn leaves none, a winning tile that cannot be a discard does.
struct SettledCase {
    const char* name;
    uint8_t winner, feeder;
    int16_t fireTile;
    vtl::Bytes feederDiscards;
    bool logged;
};

class SettledWithoutDiscard : public NoticesTest, public ::testing::WithParamInterface<SettledCase> {};

TEST_P(SettledWithoutDiscard, ShowsNoLatestDiscard) {
    const SettledCase& c = GetParam();
    seatThreeWins();
    frame();
    // The 7W is visible up to here, so the settlement has to take a shown tile away, not merely
    // refrain from making one.
    ASSERT_TRUE(discardShown()) << "the 7W of play";
    // Drops the lines of play, so the search below finds only what the settlement caused.
    log.clear();
    settled(settlement(c.winner, c.feeder, c.fireTile, c.feederDiscards));
    frame();
    EXPECT_FALSE(discardShown());
    EXPECT_EQ(log.contains("No latest discard shown for tile"), c.logged) << log.text();
}

// In SelfDrawn the 7W does lie among the seat's discards, so the tile alone would match; winner
// and feeder both being 3 rules it out. In the flower case 140 lies there too and is refused for
// its kind.
INSTANTIATE_TEST_SUITE_P(
    Settlements, SettledWithoutDiscard,
    ::testing::Values(SettledCase{"TheWinningTileWasTaken", 3, 2, k7W, {9}, false},
                      SettledCase{"SelfDrawn", 3, 3, k7W, {9, k7W}, false},
                      SettledCase{"AFlowerIsNoDiscard", 3, 2, 140, {9, 140}, true}),
    tabletest::ByName());

// ---- the notice of a claim ----

class ClaimNotices : public NoticesTest {
protected:
    // Seat 2 pungs the user's 1B.
    void seatTwoPungs() {
        play(roundDeal());
        table();
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        frame();
        ASSERT_EQ(deliver(action(2, PAT_PENG, k1B)), 1) << log.text();
        frame();
    }
};

TEST_F(ClaimNotices, APungShowsItsNoticeByTheClaimerForTwoSeconds) {
    seat = 1;
    seatTwoPungs();
    // A notice is fetched by relative seat: seat 2 seen from seat 1 is 1.
    tblActionInfo* notice = notices().notice(1);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->getKind(), 1) << "the pung's icon";
    EXPECT_EQ(notice->getRelativeSeat(), 1);
    EXPECT_TRUE(table().getAnimations().count(notice->getShowAnimation()));

    // 1500 and 500 more make up the two seconds. The frame between them, for a mere hover, must
    // neither hide the notice nor restart it; restarted, it would still be visible at the end.
    animate(1500);
    view.dirtyFlags = UPDATE_HOVER_TILE;
    frame();
    EXPECT_TRUE(notice->isVisible()) << "still within its two seconds";
    animate(500);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(notice->getShowAnimation()->isRunning());
}

TEST_F(ClaimNotices, ASecondClaimBySameSeatStartsTheNoticeAgain) {
    seatTwoPungs();
    tblActionInfo* notice = notices().notice(2);
    ASSERT_NE(notice, nullptr);
    // Leaves the first notice 500 short of its end, so a claim that failed to restart it would not
    // find it at frame 0.
    animate(1500);
    ASSERT_EQ(deliver(action(2, PAT_DISCARD_TILE, 17)), 1);
    frame();
    // Seat 3's draw and discard give seat 2 another tile to pung.
    ASSERT_EQ(deliver(draw(3, kHidden)), 1);
    ASSERT_EQ(deliver(action(3, PAT_DISCARD_TILE, 21)), 1);
    ASSERT_EQ(deliver(action(2, PAT_PENG, 21)), 1) << log.text();
    frame();
    // The seat's notice is used again rather than replaced, so the pointer taken before the second
    // claim still holds.
    EXPECT_EQ(notices().notice(2), notice);
    EXPECT_EQ(notice->getShowAnimation()->getCurrentFrame(), 0);
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(ClaimNotices, AMoveThatIsNoClaimKeepsTheRunningNoticeAndAWinHidesIt) {
    seatTwoPungs();
    tblActionInfo* notice = notices().notice(2);
    ASSERT_EQ(deliver(action(2, PAT_DISCARD_TILE, 17)), 1);
    frame();
    EXPECT_TRUE(notice->isVisible()) << "a discard makes no notice; the pung's still shows";
    // Counts the objects too, as a second notice made for the discard could not be seen through
    // the old pointer.
    EXPECT_EQ(objectsOf<tblActionInfo>(table()).size(), 1u);

    // Seat 3 wins on the 17 just discarded, while the pung's notice still has time left.
    win(3, 17);
    frame();
    EXPECT_FALSE(notice->isVisible()) << "the win shows instead";
}

TEST_F(ClaimNotices, AwayFromTheTableNoNoticeShows) {
    seatTwoPungs();
    tblActionInfo* notice = notices().notice(2);
    // The state code is changed in the session and reaches the client through syncState(); the
    // notice is expected to follow the client's state.
    session->setStateCode(STATE_IN_WAITING_LIST);
    client->syncState();
    view.dirtyFlags = UPDATE_STATE;
    frame();
    // Running but hidden: it is the state that takes the notice off the screen, not the end of its
    // two seconds.
    EXPECT_TRUE(notice->getShowAnimation()->isRunning());
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(ClaimNotices, TheSettlementHidesEveryNotice) {
    seatTwoPungs();
    tblActionInfo* notice = notices().notice(2);
    // The record is set without a game end notice, so the record itself, and not a change of
    // state, must hide the notice. Its animation runs on unseen.
    client->setGameOverRecord(settlement(3, 2, k7W, {}));
    frame();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(notice->getShowAnimation()->isRunning());
}

// ---- the win displays ----

class WinDisplays : public NoticesTest {
protected:
    // The first of the display's pictures of its kind is on show.
    static bool playing(tblHu& hu) {
        // A visible display is not enough: its animation must run, and the first picture of the
        // group for its present kind must be attached to it and visible. A display whose kind was
        // set without its pictures would fail here.
        tblRectObj& first = hu.group(hu.getKind())[0];
        return hu.isVisible() && hu.getAnimation()->isRunning() && first.getParentObject() == &hu &&
               first.isVisible();
    }
};

TEST_F(WinDisplays, AWinOnADiscardShowsTheWinnerAndTheDiscarder) {
    seatThreeWins();
    frame();
    // The table is drawn from seat 0, so relative and table seats agree: 3 won and 2 discarded.
    tblHu* winner = wins().display(3);
    tblHu* discarder = wins().display(2);
    ASSERT_NE(winner, nullptr);
    ASSERT_NE(discarder, nullptr);
    EXPECT_EQ(winner->getKind(), tblHu::WON_ON_DISCARD);
    EXPECT_EQ(discarder->getKind(), tblHu::DISCARDER);
    EXPECT_EQ(discarder->getRelativeSeat(), 2);
    EXPECT_TRUE(playing(*winner));
    EXPECT_TRUE(playing(*discarder));
    // Exactly two: the seats that neither won nor discarded get no display.
    EXPECT_EQ(objectsOf<tblHu>(table()).size(), 2u);
    EXPECT_TRUE(table().getAnimations().count(winner->getAnimation()));
}

// A display made for the bottom seat with the first kind has its defaults'
// kind and seat: it is played all the same.
TEST_F(WinDisplays, TheUsersOwnWinOnADiscardIsPlayedToo) {
    // Seat 3 seen from itself is relative seat 0. If a display were started only on a change of
    // seat or kind, this one would stay still.
    seat = 3;
    seatThreeWins();
    frame();
    ASSERT_NE(wins().display(0), nullptr);
    EXPECT_EQ(wins().display(0)->getKind(), tblHu::WON_ON_DISCARD);
    EXPECT_TRUE(playing(*wins().display(0)));
}

TEST_F(WinDisplays, TheSettlementDoesNotRestartAWinOnShow) {
    seatThreeWins();
    frame();
    // Moves the win on to frame 1000, so a restart caused by the record would show as 0.
    animate(1000);
    settled(settlement(3, 2, k7W, {9, k7W}));
    frame();
    tblHu* winner = wins().display(3);
    EXPECT_EQ(winner->getAnimation()->getCurrentFrame(), 1000);
    EXPECT_TRUE(winner->isVisible());

    // The rest of kFrames brings the animation to its end, where the group's picture 4 is gone.
    // The display is then checked after one more frame, a hover redraw, which must not start the
    // win again.
    animate(tblHu::kFrames - 1000);
    EXPECT_FALSE(winner->group(winner->getKind())[4].isVisible()) << "over after ten seconds";
    view.dirtyFlags = UPDATE_HOVER_TILE;
    frame();
    EXPECT_FALSE(winner->isVisible());
}

TEST_F(WinDisplays, TheRecordNamesTheWinner) {
    untilSeatTwoDiscards();
    win(3, k7W);
    // No frame is drawn between the win and this settlement, so no display for seat 3 has been
    // made from the round model. Where the two disagree, seat 3 on a discard against seat 1
    // self-drawn, the record is followed.
    settled(settlement(1, 1, k7W, {}));  // in the same frame: seat 1 drew its own win
    frame();
    ASSERT_NE(wins().display(1), nullptr);
    EXPECT_EQ(wins().display(1)->getKind(), tblHu::SELF_DRAWN);
    EXPECT_TRUE(playing(*wins().display(1)));
    EXPECT_EQ(objectsOf<tblHu>(table()).size(), 1u) << "a self-drawn win has no discarder";
}

TEST_F(WinDisplays, TheRingGamesRestEndsEveryDisplay) {
    session->getRingGameRecord()->setRestFlag(1);
    seatThreeWins();
    frame();
    tblHu* winner = wins().display(3);
    ASSERT_TRUE(playing(*winner));
    session->setStateCode(STATE_RING_GAME_REST);
    client->syncState();
    ASSERT_EQ(client->getStateId(), STATE_RING_GAME_REST);
    frame();
    // Unlike a claim's notice away from the table, which runs on unseen, the win's animation is
    // stopped here and not just hidden.
    EXPECT_FALSE(winner->getAnimation()->isRunning());
    EXPECT_FALSE(winner->isVisible());
}

// A round marked won in which no hand holds a winning tile names no winner:
// nothing is shown, rather than a display by a seat worked out from none.
TEST_F(WinDisplays, AWinWithoutAWinnerShowsNothing) {
    play(roundDeal());
    table();
    // No active seat and a null tile leave nothing to find a winner by. Put through the relative
    // seat arithmetic, kNoSeat could come out as a seat that looks real.
    model().setActive(GameModel::kNoSeat, ATS_WON, TilePtr());
    ASSERT_TRUE(model().isWon());
    // A record left at its defaults must not supply a winner either.
    client->setGameOverRecord(SafePtr<GameOverRecord>(new GameOverRecord));
    frame();
    EXPECT_TRUE(objectsOf<tblHu>(table()).empty());
}

}  // namespace
