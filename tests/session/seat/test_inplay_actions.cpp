// The playing seat's tests and acts: the plausibility checks in their order,
// the requests, the reply waits with their retries, echo matching and the
// server's rejection.
#include <functional>

#include "InPlayFixture.h"
#include "session/core/OpeningScript.h"
#include "session/core/PlayMessages.h"
#include "session/seat/SeatPlay.h"
#include "session/seat/SeatPlayCheck.h"

using Strings = std::vector<std::string>;

namespace {

// Wire numbers count four copies per rank from 1B1 at 0, so 8B1 is (8 - 1) * 4 = 28, 2B1 is 4 and
// 5 is 2B2. The refusal table below spells 28 as 8B1.
constexpr uint16_t k8B = 28;  // not in the user's hand; 6B and 7B are
constexpr uint16_t kHidden = testing_round::kHiddenWire;
const char* const kDiscard1B = "0x0024 0:u16=0 2:i32=0 3:i64=9001 4:i32=0";

// Copies the standard deal and lets the caller change just the fields a case is about, so a table
// row shows only what makes it differ.
DealSpec dealWith(const std::function<void(DealSpec&)>& change) {
    DealSpec spec = testing_round::standardDeal();
    change(spec);
    return spec;
}

// A graphical view that may be playing the opening.
class ScriptView : public vtl::View, public OpeningScriptView {
public:
    // The flag is plain test data: a row sets it before adding the view to the client, and the
    // seat check asks for it through this interface.
    bool isOpeningScriptRunning() const override { return running; }
    bool running = false;
};

}  // namespace

// Adds two ways of getting into a round to the shared fixture. They are public because the setup
// functions in the tables below are not members and call them through a reference to this class.
class InPlaySeatActionTest : public InPlayFixture {
public:
    // In play with a round model the test made, entered from Rest.
    void enterWith(const DealSpec& spec) {
        start(STATE_REST);
        // The model goes in before the state changes, so the in-game state is entered with a round
        // already there. No deal message is handled and no opening delay runs, unlike play().
        client->setGameModel(kGameID, GameModel::fromMessage(*dealMessage(spec), client.get()));
        client->setSessionState(STATE_GAMING);
        // Drops whatever entering the state sent or logged, so that a test sees only the results
        // of its own calls.
        takeRequests();
        log.clear();
    }
    // In play, the user's discard echoed; seat 1 discards 8B offering these.
    void offered(const std::vector<OptionSpec>& options, const std::vector<TingSpec>& tings = {}) {
        // Starts a fresh round, then brings it to seat 1's discard: the user's 1B goes out, seat 1
        // draws a hidden tile and discards 8B. The options belong to that last message, so the
        // user has something to answer while it is not the user's turn.
        play();
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        ASSERT_EQ(deliver(draw(1, kHidden)), 1);
        ASSERT_EQ(deliver(offering(action(1, PAT_DISCARD_TILE, k8B), options, tings)), 1);
        takeRequests();
        takeFlags();
        log.clear();
    }
};

// ---- the discard checks, in their order ----

namespace {
// One row per reason to refuse. The setup brings the seat to the point where that reason applies,
// and the line is matched as a fragment of the log, so it may stop before a changing tail such as
// the list of tiles in hand.
struct DiscardRefusal {
    const char* name;
    std::function<void(InPlaySeatActionTest&)> setup;
    uint16_t tile;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const DiscardRefusal& c, std::ostream* out) { *out << c.name; }
}  // namespace

// The parameter interface is mixed in beside the fixture, so that a row's setup can be handed the
// running test itself.
class InPlayDiscardCheckTest : public InPlaySeatActionTest,
                               public ::testing::WithParamInterface<DiscardRefusal> {};

TEST_P(InPlayDiscardCheckTest, RefusesWithOneLineAndSendsNothing) {
    const DiscardRefusal& c = GetParam();
    c.setup(*this);
    // Clears after the setup, since a setup may act too: the Waiting row has already sent a
    // discard, which would otherwise break the check that nothing is sent.
    log.clear();
    takeRequests();
    EXPECT_FALSE(gaming().canDiscardTile(c.tile));
    EXPECT_FALSE(gaming().discard(c.tile));
    EXPECT_TRUE(log.contains(c.line)) << log.text();
    EXPECT_TRUE(takeRequests().empty());
}

// The closing function turns each row's name into the test's name, so names must be unique within
// a table and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayDiscardCheckTest,
    ::testing::Values(
        DiscardRefusal{"Waiting",
                       [](InPlaySeatActionTest& t) {
                           // The first discard leaves its wait open, and the row then tries 2B,
                           // which is in the hand, so the wait is the reason left to refuse it.
                           t.play();
                           ASSERT_TRUE(t.gaming().discard(InPlayFixture::k1B));
                       },
                       InPlayFixture::k2B, "You cannot discard 2B1 because of waiting !"},
        DiscardRefusal{
            "NotMyTurn",
            [](InPlaySeatActionTest& t) { t.play(dealWith([](DealSpec& d) { d.ap = 1; })); },
            InPlayFixture::k1B, "You cannot discard 1B1 because not your turn !"},
        DiscardRefusal{"NoHand",
                       [](InPlaySeatActionTest& t) {
                           // Only seat 0, the user's, is left without a hand; the other three keep
                           // theirs. The round is entered through a model made by the test instead
                           // of a delivered deal.
                           t.enterWith(dealWith([](DealSpec& d) {
                               d.present = {false, true, true, true};
                           }));
                       },
                       InPlayFixture::k1B, "You cannot discard 1B1 because of no hand !"},
        DiscardRefusal{"Ting",
                       [](InPlaySeatActionTest& t) {
                           t.play(dealWith([](DealSpec& d) { d.seats[0].tingIdx = 0; }));
                       },
                       InPlayFixture::k1B, "You cannot discard 1B1 because of ting !"},
        DiscardRefusal{"TileNotHeld", [](InPlaySeatActionTest& t) { t.play(); }, k8B,
                       "You cannot discard 8B1 because of you did not have the tile, hand = "}),
    [](const ::testing::TestParamInfo<DiscardRefusal>& info) { return info.param.name; });

// Follows one discard through its whole life: the request goes out, the wait opens and blocks
// further acts, and the server's echo closes the wait and leaves 16 free tiles in the hand.
TEST_F(InPlaySeatActionTest, ADiscardSendsItsRequestAndWaitsForTheEcho) {
    play();
    EXPECT_TRUE(gaming().canDiscard());
    ASSERT_TRUE(gaming().discard(k1B));
    // Addresses are read before the requests, because takeRequests() empties the list both are
    // read from.
    EXPECT_EQ(addresses(), Strings{"game-server"});
    EXPECT_EQ(takeRequests(), Strings{kDiscard1B});
    EXPECT_TRUE(log.contains("Send Action, begin wait, P0 discards 1B1."));
    EXPECT_TRUE(gaming().isWaiting());
    // The first sending already counts as a try, so the count starts at 1; the reply wait table
    // below sees it reach 2 after the first expiry.
    EXPECT_EQ(gaming().getActionWait().getTries(), 1);
    EXPECT_EQ(takeFlags(), std::vector<uint32_t>{UPDATE_REFRESH});
    EXPECT_FALSE(gaming().canDiscard());
    EXPECT_FALSE(gaming().canAct());

    EXPECT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    EXPECT_FALSE(gaming().isWaiting());
    EXPECT_TRUE(log.contains("Receive action reply, end wait, P0 discards 1B1."));
    EXPECT_EQ(model().getHand(0)->getFree(), 16);
}

// A name stands for one physical tile, not its kind: with 1B1 in the hand, 1B2 is refused. Letter
// case does not matter, as 1b1 is accepted and sends the same request as 1B1.
TEST_F(InPlaySeatActionTest, ADiscardByNameNeedsThatVeryTileInTheHand) {
    play();
    EXPECT_FALSE(gaming().discardByName("HIDDEN"));
    EXPECT_TRUE(log.contains("You cannot discard !HIDDEN! because of you did not have the tile"));
    EXPECT_FALSE(gaming().canDiscardByName("1B2"));  // a copy of a held kind
    EXPECT_FALSE(gaming().discardByName("1B2"));
    EXPECT_TRUE(log.contains("You cannot discard 1B2 because of you did not have the tile"));
    EXPECT_FALSE(gaming().discardByName("nonsense"));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(gaming().isWaiting());

    EXPECT_TRUE(gaming().canDiscardByName("1b1"));
    EXPECT_TRUE(gaming().discardByName("1b1"));
    EXPECT_EQ(takeRequests(), Strings{kDiscard1B});
}

// The discard passes its checks and fails only when its message is made. A wait begun at that
// point would have no reply coming to end it, so none may be open afterwards.
TEST_F(InPlaySeatActionTest, ARequestThatCannotBeMadeIsNotSentAndStartsNoWait) {
    play();
    host.services.messages.fail = true;
    EXPECT_FALSE(gaming().discard(k1B));
    EXPECT_TRUE(log.contains("Warning!!!Cannot create message for action P0 discards 1B1."));
    EXPECT_FALSE(gaming().isWaiting());
    EXPECT_TRUE(takeRequests().empty());
}

// ---- the reply waits ----

namespace {
// Named functions let a table row say which of the two waits it watches. They return references,
// so the test reads the wait as it stands at each step and not as it was when the row was built.
const ActionWait& gameWait(AGS_Gaming& g) { return g.getActionWait(); }
const ActionWait& nonGameWait(AGS_Gaming& g) { return g.getNonGameWait(); }
}  // namespace

namespace {
// The expiry is the time from the act to its first timeout. With warnsFirst set, a second period
// of the same length follows before the seat gives up; otherwise the first expiry ends the wait.
struct ReplyWaitCase {
    const char* name;
    std::function<void(InPlaySeatActionTest&)> setup;
    std::function<bool(AGS_Gaming&)> act;
    std::function<const ActionWait&(AGS_Gaming&)> wait;
    int firstExpiryMs;
    bool warnsFirst;
};

void PrintTo(const ReplyWaitCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayReplyWaitTest : public InPlaySeatActionTest,
                            public ::testing::WithParamInterface<ReplyWaitCase> {};

// For a row of 5000 ms that warns first, the wait is open at 4999, warns and counts a second try
// at 5000, gives up and drops its pending action at 10000, and stays silent at 15000. The row of
// 11000 ms has no warning: it gives up at 11000 and is silent at 22000.
TEST_P(InPlayReplyWaitTest, WarnsOnceOrGivesUp) {
    const ReplyWaitCase& c = GetParam();
    c.setup(*this);
    ASSERT_TRUE(c.act(gaming()));
    // Discards what the act itself showed to the views, so that the next take holds only the text
    // of the timeout.
    actions.take();
    clock.advance(c.firstExpiryMs - 1);
    EXPECT_TRUE(c.wait(gaming()).isWaiting());
    clock.advance(1);
    if (c.warnsFirst) {
        EXPECT_EQ(actions.take(), Strings{"Timeout , autoretry =3"});
        EXPECT_TRUE(log.contains(" and warn, pending"));
        EXPECT_TRUE(c.wait(gaming()).isWaiting());
        EXPECT_EQ(c.wait(gaming()).getTries(), 2);
        clock.advance(c.firstExpiryMs);
    }
    // Reached by both kinds of row: after the second period for those that warn, after the first
    // for the others. The number in the text is then 2, where the warning had 3.
    EXPECT_EQ(actions.take(), Strings{"Timeout , autoretry =2"});
    EXPECT_TRUE(log.contains(" and giveup, pending"));
    EXPECT_FALSE(c.wait(gaming()).isWaiting());
    EXPECT_FALSE(c.wait(gaming()).getPending());
    clock.advance(c.firstExpiryMs);  // nothing more
    EXPECT_TRUE(actions.take().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlayReplyWaitTest,
    ::testing::Values(
        ReplyWaitCase{"Discard", [](InPlaySeatActionTest& t) { t.play(); },
                      [](AGS_Gaming& g) { return g.discard(InPlayFixture::k1B); }, gameWait, 5000,
                      true},
        ReplyWaitCase{"PengWithResponseTime8",
                      [](InPlaySeatActionTest& t) {
                          // Answering another seat's discard gives up at the first expiry, while
                          // the user's own discard in the row above is warned about once before
                          // that.
                          t.offered({{PAT_PENG, k8B}});
                      },
                      [](AGS_Gaming& g) { return g.chooseOptionAt(0); }, gameWait, 11000, false},
        ReplyWaitCase{"ConcealedKong",
                      [](InPlaySeatActionTest& t) {
                          t.play();
                          // This option arrives with a draw and not with a discard, and its wait
                          // has the same length and the same single warning as the discard row.
                          t.deliver(InPlayFixture::offering(InPlayFixture::draw(3, kHidden),
                                                            {{PAT_ANGANG, 52}}));
                      },
                      [](AGS_Gaming& g) { return g.chooseOptionAt(0); }, gameWait, 5000, true},
        ReplyWaitCase{"AutoPlay", [](InPlaySeatActionTest& t) { t.play(); },
                      [](AGS_Gaming& g) { return g.startAutoPlay(); }, nonGameWait, 5000, true}),
    [](const ::testing::TestParamInfo<ReplyWaitCase>& info) { return info.param.name; });

// Calls both timeout handlers with no wait open, as a timer would that fires after its wait has
// ended. Each must log its own warning and show the views nothing.
TEST_F(InPlaySeatActionTest, AWaitGoneMeanwhileOnlyWarns) {
    play();
    gaming().OnTimeoutOfAction();
    gaming().OnTimeoutOfNonGameAction();
    EXPECT_TRUE(log.contains("Warning!!! TimeoutOfAction, but no pendingAction!"));
    EXPECT_TRUE(log.contains("Warning!!! TimeoutOfNonGameAction, but no pendingNonGameAction!"));
    EXPECT_TRUE(actions.take().empty());
}

// ---- echoes ----

namespace {
// The reply is a function and not a finished message, so each run builds its own after the offer
// is in place. An empty line means that the row expects no particular log text.
struct EchoCase {
    const char* name;
    std::function<bool(AGS_Gaming&)> act;
    vtl::MessagePtr (*reply)();
    const ActionWait& (*wait)(AGS_Gaming&);
    bool waitEnds;
    const char* line;
};

void PrintTo(const EchoCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayEchoTest : public InPlaySeatActionTest,
                       public ::testing::WithParamInterface<EchoCase> {};

TEST_P(InPlayEchoTest, EndsTheWaitOrNot) {
    const EchoCase& c = GetParam();
    // The order matters to the rows: index 0 is the chow and index 1 the pung, and they choose by
    // index.
    offered({{PAT_DICHI, k8B}, {PAT_PENG, k8B}});
    ASSERT_TRUE(c.act(gaming()));
    log.clear();
    EXPECT_EQ(deliver(c.reply()), 1) << log.text();
    // The clock moves in every row, though only the win needs it. The step has to stay shorter
    // than the reply timeout, or a wait could end by expiry and prove nothing about the echo.
    clock.advance(GS_Gaming::kDelayHuMs);  // a win is shown after its delay
    EXPECT_EQ(!c.wait(gaming()).isWaiting(), c.waitEnds);
    if (*c.line) {
        EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
}

// A pending chow ends normally on its own echo, and also when another seat's win or pung takes the
// same tile. A draw after a pung ends the wait too, but is logged as an invalid reply. The auto
// play wait stays open, since a draw is a game action and does not answer it.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayEchoTest,
    ::testing::Values(
        EchoCase{"SameChow", [](AGS_Gaming& g) { return g.chooseOptionAt(0); },
                 [] { return InPlayFixture::action(0, PAT_DICHI, k8B); }, gameWait, true,
                 "Receive action reply, end wait, "},
        EchoCase{"ChowOvertakenByAWin", [](AGS_Gaming& g) { return g.chooseOptionAt(0); },
                 [] { return InPlayFixture::action(2, PAT_HU, k8B); }, gameWait, true,
                 "Receive action reply, end wait, "},
        EchoCase{"ChowOvertakenByAPung", [](AGS_Gaming& g) { return g.chooseOptionAt(0); },
                 [] { return InPlayFixture::action(3, PAT_PENG, k8B); }, gameWait, true,
                 "Receive action reply, end wait, "},
        EchoCase{"PungAnsweredByADraw", [](AGS_Gaming& g) { return g.chooseOptionAt(1); },
                 [] { return InPlayFixture::draw(2, kHidden); }, gameWait, true,
                 "Warning!!!Invalid reply of P0"},
        EchoCase{"AutoPlayKeepsWaitingAtAGameAction",
                 [](AGS_Gaming& g) { return g.startAutoPlay(); },
                 [] { return InPlayFixture::draw(2, kHidden); }, nonGameWait, false, ""}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

// The win is accepted on delivery, yet the chow's wait is still open until the delay has passed.
// Code that reads the wait straight after delivering a win must allow for this.
TEST_F(InPlaySeatActionTest, AWinHeldForItsDelayEndsTheWaitOnlyWhenShown) {
    offered({{PAT_DICHI, k8B}});
    ASSERT_TRUE(gaming().chooseOptionAt(0));
    ASSERT_EQ(deliver(action(2, PAT_HU, k8B)), 1);
    EXPECT_TRUE(gaming().isWaiting());
    clock.advance(GS_Gaming::kDelayHuMs);
    EXPECT_FALSE(gaming().isWaiting());
}

// The two waits are independent: with both open, the echo of the auto play request closes one and
// leaves the discard pending. The seat's AP becomes 1 with that echo, and from then on stopping is
// allowed.
TEST_F(InPlaySeatActionTest, AnAutoPlayEchoEndsOnlyTheAutoPlayWait) {
    play();
    ASSERT_TRUE(gaming().startAutoPlay());
    ASSERT_TRUE(gaming().discard(k1B));
    EXPECT_EQ(deliver(action(0, PAT_START_AUTOPLAY)), 1);
    EXPECT_FALSE(gaming().isWaitingNonGame());
    EXPECT_TRUE(gaming().isWaiting());
    EXPECT_EQ(model().getPlayerStatus(0)->AP, 1);
    EXPECT_TRUE(gaming().canStopAutoPlay());
}

// ---- rejection ----

namespace {
// Field 0 of the rejection carries the error code and field 1 the code of the refused action. The
// two flags say which waits must still be open afterwards.
struct RejectionCase {
    const char* name;
    const char* rejection;
    bool gameWaits;
    bool nonGameWaits;
};

void PrintTo(const RejectionCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlayRejectionTest : public InPlaySeatActionTest,
                            public ::testing::WithParamInterface<RejectionCase> {};

TEST_P(InPlayRejectionTest, EndsTheWaitOfTheSameCode) {
    const RejectionCase& c = GetParam();
    play();
    // Both waits are opened first, so each row shows which one the rejection closes and also that
    // the other is left alone.
    ASSERT_TRUE(gaming().discard(k1B));
    ASSERT_TRUE(gaming().startAutoPlay());
    actions.take();
    log.clear();
    EXPECT_EQ(deliver(c.rejection), 1);
    EXPECT_TRUE(log.contains("Warning!!!Rejected, errcode = 7"));
    EXPECT_EQ(gaming().isWaiting(), c.gameWaits);
    EXPECT_EQ(gaming().isWaitingNonGame(), c.nonGameWaits);
    EXPECT_TRUE(actions.take().empty());  // silent towards the views
    EXPECT_EQ(client->getStateId(), STATE_GAMING);
}

// The codes are the request numbers in decimal: 36 is 0x0024, the discard, and 47 is 0x002F, auto
// play. Code 40 is 0x0028, a pung that nobody here is waiting for, so both waits stay open, as
// they do when the code is absent.
INSTANTIATE_TEST_SUITE_P(
    Table, InPlayRejectionTest,
    ::testing::Values(RejectionCase{"Discard", "0x003B 0:u16=7 1:i16=36", false, true},
                      RejectionCase{"AutoPlay", "0x003B 0:u16=7 1:i16=47", true, false},
                      RejectionCase{"Neither", "0x003B 0:u16=7 1:i16=40", true, true},
                      RejectionCase{"WithoutCode", "0x003B 0:u16=7", true, true}),
    [](const ::testing::TestParamInfo<RejectionCase>& info) { return info.param.name; });

// A rejection leaves the turn with the user, so the second discard may even be a different tile
// from the refused one.
TEST_F(InPlaySeatActionTest, ARejectedDiscardMayBeMadeAgain) {
    play();
    ASSERT_TRUE(gaming().discard(k1B));
    ASSERT_EQ(deliver("0x003B 0:u16=7 1:i16=36"), 1);
    EXPECT_TRUE(gaming().canDiscard());
    EXPECT_TRUE(gaming().discard(k2B));
}

// ---- options, ting and auto play ----

TEST_F(InPlaySeatActionTest, TheOptionsAfterAWinOptionSkipIt) {
    // Two numberings are in play: among all options the pung is number 1, among those that are not
    // wins it is number 0. Choosing non-win 0 must therefore send the pung, 0x0028, and not the
    // win, which goes out as 0x002D.
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    EXPECT_TRUE(gaming().hasNonHuOption(0));
    EXPECT_FALSE(gaming().hasNonHuOption(1));
    EXPECT_FALSE(gaming().hasOption(2));
    EXPECT_TRUE(gaming().canHu());
    EXPECT_TRUE(gaming().canAct());
    ASSERT_TRUE(gaming().chooseNonHuOption(0));
    EXPECT_EQ(takeRequests(), Strings{"0x0028 0:u16=28 2:i32=0 3:i64=9001 4:i32=0"});
}

// The win is placed second on purpose: hu() has to find it by its kind and not take the first
// option.
TEST_F(InPlaySeatActionTest, HuChoosesTheOfferedWin) {
    offered({{PAT_PENG, k8B}, {PAT_HU, k8B}});
    ASSERT_TRUE(gaming().hu());
    EXPECT_EQ(takeRequests(), Strings{"0x002D 0:u16=28 2:i32=0 3:i64=9001 4:i32=0"});
    EXPECT_FALSE(gaming().hu());  // waiting now
}

// Options are compared by identity. The lookalike has the same tile and code as the offered pung
// and is still refused, so callers must pass the object held in the seat's own status.
TEST_F(InPlaySeatActionTest, OnlyTheOfferedOptionObjectsMayBeChosen) {
    offered({{PAT_PENG, k8B}});
    PlayerOption lookalike(k8B, PAT_PENG);
    EXPECT_FALSE(gaming().isMyOption(&lookalike));
    EXPECT_FALSE(gaming().chooseOption(&lookalike));
    EXPECT_TRUE(gaming().isMyOption(gaming().getMyStatus()->options[0].get()));
    EXPECT_TRUE(takeRequests().empty());
}

// Giving up does not wait for the server: the options are gone as soon as the request is sent, and
// no reply wait opens.
TEST_F(InPlaySeatActionTest, GivingUpClearsTheOptionsAtOnceAndWaitsForNothing) {
    offered({{PAT_PENG, k8B}});
    ASSERT_TRUE(gaming().giveUp());
    EXPECT_TRUE(gaming().getMyStatus()->options.empty());
    EXPECT_EQ(takeRequests(), Strings{"0x002E 2:i32=0 3:i64=9001 4:i32=0"});
    EXPECT_FALSE(gaming().isWaiting());
    const std::vector<uint32_t> flags = takeFlags();
    // Looks for one update with flags 0 among those sent; other updates may come with it.
    EXPECT_NE(std::find(flags.begin(), flags.end(), 0u), flags.end());
    EXPECT_FALSE(gaming().giveUp());  // nothing left to give up

    // Opens an auto play wait so that the late echo has something it could wrongly end. The wait
    // must survive it.
    ASSERT_TRUE(gaming().startAutoPlay());
    EXPECT_EQ(deliver(action(0, PAT_GIVEUP_OPTION)), 1);
    EXPECT_TRUE(gaming().isWaitingNonGame());  // a later echo touches no wait
}

// The seat may declare only with a kind that was offered. The offer names 2B1, so 5, which is 2B2,
// also counts, while 3B is refused even though the other arguments are in range.
TEST_F(InPlaySeatActionTest, TingWithATileSendsTheDiscardWithTheChoices) {
    play();
    ASSERT_EQ(deliver(offering(action(0, PAT_DISCARD_TILE, k1B), {},
                               {{InPlayFixture::k2B, {16, 28}, {1, 0}, {3, 2}}})),
              1);
    EXPECT_TRUE(gaming().hasTingOption(0));
    EXPECT_TRUE(gaming().canTingWith(5));  // another copy of the kind
    EXPECT_FALSE(gaming().canTingWith(k3B));
    EXPECT_FALSE(gaming().tingWithTile(k3B, 1, 0));
    ASSERT_TRUE(gaming().tingWithTile(InPlayFixture::k2B, 1, 1));
    // Tile 4 is the discarded 2B1, and field 1 carries the choices: 3 for the arguments 1 and 1
    // here, 2 for 0 and 1 in the next test.
    EXPECT_EQ(takeRequests(), Strings{"0x002C 0:u16=4 1:i32=3 2:i32=0 3:i64=9001 4:i32=0"});
    EXPECT_EQ(gaming().getActionWait().getInterval(), AGS_Gaming::kShortReplyMs);
}

// The offer names tile 5, but the request carries 4, the copy of 2B that the hand really holds.
// Sending the offered number as it stands would discard a tile the user does not have.
TEST_F(InPlaySeatActionTest, TingAtAnOptionDiscardsAHeldTileOfItsKind) {
    play();
    ASSERT_EQ(deliver(offering(action(0, PAT_DISCARD_TILE, k1B), {}, {{5, {16}, {1}, {3}}})), 1);
    ASSERT_TRUE(gaming().tingAt(0, 0, 1));
    EXPECT_EQ(takeRequests(), Strings{"0x002C 0:u16=4 1:i32=2 2:i32=0 3:i64=9001 4:i32=0"});
    // With the first request still unanswered, the same call is refused.
    EXPECT_FALSE(gaming().tingAt(0, 0, 1));
}

// Uses deal() and not play(), because play() would already have let the opening delay pass and the
// early refusal could not be seen.
TEST_F(InPlaySeatActionTest, AutoPlayWaitsForTheOpeningAndIsRefusedAfterTing) {
    deal();
    EXPECT_FALSE(gaming().canStartAutoPlay());
    EXPECT_FALSE(gaming().startAutoPlay());
    clock.advance(GS_Gaming::kGameInitMs);
    EXPECT_TRUE(gaming().canStartAutoPlay());
    EXPECT_FALSE(gaming().canStopAutoPlay());
    ASSERT_TRUE(gaming().startAutoPlay());
    EXPECT_EQ(takeRequests(), Strings{"0x002F 2:i32=0 3:i64=9001 4:i32=0"});
    EXPECT_TRUE(log.contains("Send NonGameAction, begin wait, P0"));
    EXPECT_FALSE(gaming().canStartAutoPlay());  // one wait at a time

    // play() builds a new client, so the wait opened above is gone and ting is what refuses here.
    play(dealWith([](DealSpec& d) { d.seats[0].tingIdx = 0; }));
    EXPECT_FALSE(gaming().canStartAutoPlay());
}

// ---- the prompt ----

TEST_F(InPlaySeatActionTest, ThePromptSaysWhatTheUserMayDo) {
    // The prompt has three forms: the tiles to discard on the user's turn, the awaited action once
    // a request is out, and the offered options when another seat's discard can be answered. The
    // last one must not mention the turn.
    play();
    const std::string turn = gaming().toString();
    EXPECT_NE(turn.find("\nIs your turn ! 15 seconds left to decide ...\n"
                        "You can discard these tiles (D 1W(discard 1wan)) ...\n1B1 2B1 3B1 "),
              std::string::npos)
        << turn;
    ASSERT_TRUE(gaming().discard(k1B));
    EXPECT_NE(gaming().toString().find("\nWait for confirm of action ---> P0 discards 1B1."),
              std::string::npos);

    offered({{PAT_PENG, k8B}});
    const std::string options = gaming().toString();
    EXPECT_NE(options.find("You can choose these options (O 1(choose option 1) , G(giveup) ) ...\n"
                           "Option 0 -> PAT_PENG"),
              std::string::npos)
        << options;
    EXPECT_EQ(options.find("Is your turn"), std::string::npos);
}

// ---- the checks before a click on a tile becomes an act ----

namespace {
// The setup also receives the script view, so a row decides whether it is added to the client and
// whether it is running.
struct SeatPlayCase {
    const char* name;
    std::function<void(InPlaySeatActionTest&, ScriptView&)> setup;
    SeatPlayRefusal refusal;
};

void PrintTo(const SeatPlayCase& c, std::ostream* out) { *out << c.name; }
}  // namespace

class InPlaySeatPlayTest : public InPlaySeatActionTest,
                           public ::testing::WithParamInterface<SeatPlayCase> {
protected:
    ScriptView script;
};

// The check gives one reason only, so each row breaks a single condition and leaves the others as
// they are in normal play, where that is possible.
TEST_P(InPlaySeatPlayTest, TheFirstFailingCheckIsGiven) {
    const SeatPlayCase& c = GetParam();
    c.setup(*this, script);
    EXPECT_EQ(checkSeatPlay(client.get()), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlaySeatPlayTest,
    ::testing::Values(
        SeatPlayCase{"Allowed", [](InPlaySeatActionTest& t, ScriptView&) { t.play(); },
                     PLAY_ALLOWED},
        SeatPlayCase{"ScriptRunsEvenOnMyTurn",
                     [](InPlaySeatActionTest& t, ScriptView& s) {
                         // The round is one in which the user could otherwise play, so the running
                         // script alone causes the refusal.
                         t.play();
                         s.running = true;
                         t.client->addView(&s);
                     },
                     PLAY_IN_SCRIPT},
        SeatPlayCase{"ScriptViewIdle",
                     [](InPlaySeatActionTest& t, ScriptView& s) {
                         // The same view without a running script must not block play: what counts
                         // is its answer, not its presence.
                         t.play();
                         t.client->addView(&s);
                     },
                     PLAY_ALLOWED},
        SeatPlayCase{"NotInPlay",
                     [](InPlaySeatActionTest& t, ScriptView&) { t.start(STATE_GAME_OVER); },
                     PLAY_NOT_GAMING},
        SeatPlayCase{"Waiting",
                     [](InPlaySeatActionTest& t, ScriptView&) {
                         // It is still the user's turn until the echo comes, so this row tells the
                         // open wait apart from the turn check.
                         t.play();
                         t.gaming().discard(InPlayFixture::k1B);
                     },
                     PLAY_WAITING},
        SeatPlayCase{"NotMyTurn",
                     [](InPlaySeatActionTest& t, ScriptView&) {
                         t.play(dealWith([](DealSpec& d) { d.ap = 2; }));
                     },
                     PLAY_NOT_MY_TURN},
        SeatPlayCase{"NoHand",
                     [](InPlaySeatActionTest& t, ScriptView&) {
                         t.enterWith(dealWith([](DealSpec& d) {
                             d.present = {false, true, true, true};
                         }));
                     },
                     PLAY_NO_HAND},
        SeatPlayCase{"Ting",
                     [](InPlaySeatActionTest& t, ScriptView&) {
                         t.play(dealWith([](DealSpec& d) { d.seats[0].tingIdx = 0; }));
                     },
                     PLAY_TING}),
    [](const ::testing::TestParamInfo<SeatPlayCase>& info) { return info.param.name; });

// Needs no fixture, since the check has to return before touching any client.
TEST(SeatPlayCheck, NoClientIsRefusedFirst) { EXPECT_EQ(checkSeatPlay(nullptr), PLAY_NO_CLIENT); }

// ---- the seat's play, as the table, the windows and the console reach it ----

TEST_F(InPlaySeatActionTest, TheSeatsPlayIsReachedOnlyInPlay) {
    EXPECT_EQ(seatPlayOf(nullptr), nullptr);
    start(STATE_REST);
    // One lookup gives the seat's play only while the in-game state is current; the other gives
    // the state the client holds, whatever is current. The casts make both sides the same pointer
    // type, as the SeatPlay part may lie at another address than the whole state.
    EXPECT_EQ(seatPlayOf(client.get()), nullptr);
    EXPECT_EQ(seatPlayHeldBy(*client), static_cast<const SeatPlay*>(&gaming()))
        << "the in-game state is held while another state is current";
    play();
    EXPECT_EQ(seatPlayOf(client.get()), static_cast<SeatPlay*>(&gaming()));
}

// Every press passes its checks and fails while its message is made. None leaves a wait behind, so
// the next press gets as far as its own warning.
TEST_F(InPlaySeatActionTest, PressesRefusedOnTheWayOutSayWhich) {
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    host.services.messages.fail = true;
    SeatPlay& play = gaming();
    play.pressHu();
    EXPECT_TRUE(log.contains("Warning!!!You cannot hu !")) << log.text();
    play.pressOption(0);
    EXPECT_TRUE(log.contains("Warning!!!You cannot accept option 0")) << log.text();
    play.pressGiveUp();
    EXPECT_TRUE(log.contains("Warning!!!You cannot giveup !")) << log.text();
    EXPECT_TRUE(takeRequests().empty());
}

// The counterpart to the test above: with a reply pending the presses neither send nor warn, so a
// second click stays silent.
TEST_F(InPlaySeatActionTest, PressesWhileAReplyIsAwaitedDoNothing) {
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    SeatPlay& play = gaming();
    ASSERT_TRUE(play.chooseNonHuOption(0));
    takeRequests();
    log.clear();
    play.pressHu();
    play.pressOption(0);
    play.pressGiveUp();
    EXPECT_FALSE(play.pressTing(true));
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(log.contains("Warning!!!")) << log.text();
}

// Without ting options both presses warn and return false. With them both return true and send
// nothing, since the choices are only shown; the request comes later from a ting call.
TEST_F(InPlaySeatActionTest, TheTingPressesNeedTingOptions) {
    offered({{PAT_PENG, k8B}});
    EXPECT_FALSE(gaming().pressTing(true));
    EXPECT_TRUE(log.contains("Warning!!!You cannot ting !")) << log.text();
    EXPECT_FALSE(gaming().pressTing(false));
    EXPECT_TRUE(log.contains("Warning!!!You cannot no-ting !")) << log.text();

    play();
    ASSERT_EQ(deliver(offering(action(0, PAT_DISCARD_TILE, k1B), {}, {{5, {16}, {1}, {3}}})), 1);
    log.clear();
    EXPECT_TRUE(gaming().pressTing(true));
    EXPECT_TRUE(gaming().pressTing(false));
    EXPECT_FALSE(log.contains("Warning!!!")) << log.text();
    EXPECT_TRUE(takeRequests().empty()) << "showing the choices sends nothing";
}

// The switch picks its direction from the echoed status and not from the last press. The second
// press falls within the open wait and is dropped; after the echo the third sends 0x0030, the stop
// request.
TEST_F(InPlaySeatActionTest, TheAutoPlaySwitchStartsThenStops) {
    play();
    gaming().switchAutoPlay();
    EXPECT_EQ(takeRequests(), Strings{"0x002F 2:i32=0 3:i64=9001 4:i32=0"});
    gaming().switchAutoPlay();
    EXPECT_TRUE(takeRequests().empty()) << "one switch at a time";
    ASSERT_EQ(deliver(action(0, PAT_START_AUTOPLAY)), 1);
    gaming().switchAutoPlay();
    EXPECT_EQ(takeRequests(), Strings{"0x0030 2:i32=0 3:i64=9001 4:i32=0"});
}
