// The buttons and claims of the playing seat, built from the real in-game
// states for each state of the seat.
#include <functional>
#include <memory>

#include "ObserverFixture.h"
#include "SeatButtons.h"
#include "table/widgets/tblOption.h"
#include "table/widgets/tblTingOption.h"

namespace {

constexpr uint16_t k8B = SeatButtons::k8B;
constexpr uint16_t kWest = 116;

// The first flag is set while the button has something to offer, the second while it blinks. The
// last two numbers are the place. Lists run by kind, not from left to right: kind 2 stands
// leftmost at 567, kind 0 at 653 and kind 1 at 739.
const ShownButton kHuOff{0, false, false, 653, 560};
const ShownButton kTingOff{1, false, false, 739, 560};
const ShownButton kGiveUpOff{2, false, false, 567, 560};

// One state of the seat with all it should show. Both lists are compared whole and in order, so a
// button or claim too many fails as well as a missing one.
struct SeatCase {
    const char* name;
    std::function<void(SeatButtons&)> setup;
    std::vector<ShownButton> buttons;
    std::vector<ShownOption> options;
};

// Found by GoogleTest through the argument's namespace; a failure then names the case instead of
// dumping the bytes of the struct.
void PrintTo(const SeatCase& c, std::ostream* out) { *out << c.name; }

class SeatButtonCases : public SeatButtons, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(SeatButtonCases, ShowTheButtonsAndClaimsOfTheState) {
    const SeatCase& c = GetParam();
    // The setup gets the fixture itself and only brings about the state; the rebuild after it
    // turns that state into widgets. An ASSERT failing inside a setup ends the setup, and the
    // comparisons below still run.
    c.setup(*this);
    rebuild();
    EXPECT_EQ(table().handButtons(), c.buttons);
    EXPECT_EQ(table().options(), c.options);
    EXPECT_FALSE(table().cancelShown());
}

// In an option the third and fourth fields are its index and the number of claims shown. A win is
// a button and not a claim, so it is left out of both: with win, chow and pung offered, the chow
// is 0 of 2 at x 173 and the pung 1 of 2 at x 366. A single claim stands at x 326.
INSTANTIATE_TEST_SUITE_P(
    States, SeatButtonCases,
    ::testing::Values(
        SeatCase{"MyTurnWithNothingOffered", [](SeatButtons& t) { t.play(); },
                 {kHuOff, kTingOff, kGiveUpOff}, {}},
        SeatCase{"PungOffered", [](SeatButtons& t) { t.offered({{PAT_PENG, k8B}}); },
                 {kHuOff, kTingOff, {2, true, false, 567, 560}},
                 {{k8B, PAT_PENG, 0, 1, 326, 508}}},
        SeatCase{"WinAndClaimsOffered",
                 [](SeatButtons& t) { t.offered({{PAT_HU, k8B}, {PAT_DICHI, k8B}, {PAT_PENG, k8B}}); },
                 {{0, true, true, 653, 560}, kTingOff, {2, true, false, 567, 560}},
                 {{k8B, PAT_DICHI, 0, 2, 173, 508}, {k8B, PAT_PENG, 1, 2, 366, 508}}},
        SeatCase{"TingOffered", [](SeatButtons& t) { t.tingOffered(); },
                 {kHuOff, {1, true, true, 739, 560}, kGiveUpOff}, {}},
        SeatCase{"WinAndTingOfferedOnlyTingBlinks",
                 [](SeatButtons& t) { t.tingOffered({{PAT_HU, 12}}); },
                 {{0, true, false, 653, 560}, {1, true, true, 739, 560}, {2, true, false, 567, 560}},
                 {}},
        SeatCase{"TingOptionsShown",
                 [](SeatButtons& t) {
                     // A PAT_ANGANG offered beside the ting makes no claim and leaves the give-up
                     // button off, whereas a win offered beside it turns give-up on.
                     t.tingOffered({{PAT_ANGANG, kWest}});
                     // With the choices open, kind 3 takes the place of kind 1 at x 739 and blinks
                     // there. It comes last in the list because of its kind.
                     t.table().clientView.tingOptionsShown = true;
                 },
                 {kHuOff, kGiveUpOff, {3, true, true, 739, 560}}, {}},
        SeatCase{"ReplyAwaited",
                 [](SeatButtons& t) {
                     t.offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
                     // Once a claim is chosen the reply is awaited, and the buttons go off and the
                     // claims vanish although the server has not answered yet.
                     ASSERT_TRUE(t.gaming().chooseNonHuOption(0));
                 },
                 {kHuOff, kTingOff, kGiveUpOff}, {}},
        SeatCase{"AfterMyTing",
                 [](SeatButtons& t) {
                     testing_round::DealSpec deal = testing_round::standardDeal();
                     // Seat 0 is dealt as already ting, so the win and the pung offered later must
                     // not light a button or show a claim.
                     deal.seats[0].tingIdx = 0;
                     t.play(deal);
                     ASSERT_EQ(t.deliver(t.offering(t.action(0, PAT_DISCARD_TILE, InPlayFixture::k1B),
                                                    {{PAT_HU, k8B}, {PAT_PENG, k8B}})),
                               1);
                     // Makes sure the hand really counts as ting; otherwise the case could pass
                     // for another reason.
                     ASSERT_TRUE(t.gaming().getMyHand()->getTingIdx() != Hand::kNotTing);
                 },
                 {kHuOff, kTingOff, kGiveUpOff}, {}},
        SeatCase{"OpeningScriptRuns",
                 [](SeatButtons& t) {
                     t.offered({{PAT_PENG, k8B}});
                     // While the script runs, the buttons are absent and not merely off, hence two
                     // empty lists.
                     t.table().clientView.runScript(true);
                 },
                 {}, {}},
        SeatCase{"GamingException",
                 [](SeatButtons& t) {
                     t.tingOffered({{PAT_HU, 12}});
                     // The offer is made first and the state changed afterwards, so the case shows
                     // that the exception overrides an offer still in the model: the buttons
                     // remain, but off.
                     t.client->setSessionState(STATE_GAMING_EXCEPTION);
                 },
                 {kHuOff, kTingOff, kGiveUpOff}, {}},
        SeatCase{"GamingExceptionWithTingOptionsShown",
                 [](SeatButtons& t) {
                     t.tingOffered();
                     // The open choices keep kind 3 in the place of kind 1 even in the exception,
                     // now off and without its blink.
                     t.table().clientView.tingOptionsShown = true;
                     t.client->setSessionState(STATE_GAMING_EXCEPTION);
                 },
                 {kHuOff, kGiveUpOff, {3, false, false, 739, 560}}, {}},
        SeatCase{"GamingExceptionBeforeAnyPlay",
                 [](SeatButtons& t) { t.start(STATE_GAMING_EXCEPTION); },
                 {kHuOff, kTingOff, kGiveUpOff}, {}},
        SeatCase{"BetweenHands", [](SeatButtons& t) { t.start(STATE_REST); }, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With more claims than the five places, none is shown at all, not the first five.
TEST_F(SeatButtons, SixClaimsShowNoneAndWarnEachRebuild) {
    offered({{PAT_DICHI, k8B}, {PAT_ZHONGCHI, k8B}, {PAT_GAOCHI, k8B}, {PAT_PENG, k8B},
             {PAT_OTHER_MINGGANG, k8B}, {PAT_SELF_MINGGANG, k8B}});
    // Cleared after the offer, so that only lines logged by the two rebuilds are counted.
    log.clear();
    rebuild();
    EXPECT_TRUE(table().options().empty());
    rebuild();
    size_t warnings = 0;
    // One warning for each rebuild makes two. The text speaks of 5+, yet five claims are still
    // shown; it takes the sixth to raise it.
    for (const std::string& line : log.records())
        if (line.find("Warning!!!How can you have 5+ options !") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2u);
}

// Six options are offered, but the win takes no place among the claims. It comes fifth in the
// offer, and the PAT_OTHER_MINGGANG behind it still gets index 4 of 5. The columns are 193 apart,
// at 173, 366 and 559; two claims stand at y 419, one at 464 and two at 508.
TEST_F(SeatButtons, FiveClaimsStandInTheirRows) {
    offered({{PAT_DICHI, k8B}, {PAT_ZHONGCHI, k8B}, {PAT_GAOCHI, k8B}, {PAT_PENG, k8B},
             {PAT_HU, k8B}, {PAT_OTHER_MINGGANG, k8B}});
    rebuild();
    EXPECT_EQ(table().options(), (std::vector<ShownOption>{{k8B, PAT_DICHI, 0, 5, 173, 419},
                                                           {k8B, PAT_ZHONGCHI, 1, 5, 366, 419},
                                                           {k8B, PAT_GAOCHI, 2, 5, 559, 464},
                                                           {k8B, PAT_PENG, 3, 5, 173, 508},
                                                           {k8B, PAT_OTHER_MINGGANG, 4, 5, 366, 508}}));
    EXPECT_EQ(table().table->getHitObjects().size(), 3u + 5u) << "hand buttons and options take clicks";
}

TEST_F(SeatButtons, ClaimsKeepTheirObjectsAndHideWhenGone) {
    offered({{PAT_PENG, k8B}});
    rebuild();
    // The pointer is used again after the claim is gone, which holds only as long as the builder
    // hides its options and does not destroy them.
    tblOption* pung = table().claims->option(k8B, PAT_PENG);
    ASSERT_NE(pung, nullptr);
    // The seat's own give-up is followed by the server's message of it; after both, the claim must
    // be gone.
    ASSERT_TRUE(gaming().giveUp());
    ASSERT_EQ(deliver(action(0, PAT_GIVEUP_OPTION)), 1);
    rebuild();
    EXPECT_TRUE(table().options().empty());
    EXPECT_FALSE(pung->isVisible());
    ASSERT_EQ(deliver(draw(2, testing_round::kHiddenWire)), 1);
    // The next claim is on another tile value, yet it is again number 0 of 1 and stands where the
    // first stood.
    ASSERT_EQ(deliver(offering(action(2, PAT_DISCARD_TILE, k8B + 1), {{PAT_PENG, k8B + 1}})), 1);
    rebuild();
    EXPECT_EQ(table().options(), (std::vector<ShownOption>{{k8B + 1, PAT_PENG, 0, 1, 326, 508}}));
}

TEST_F(SeatButtons, BlinkStopsWhenTheButtonNoLongerLeads) {
    // Win and ting are both on offer, and of the two the ting button leads and blinks.
    tingOffered({{PAT_HU, 12}});
    rebuild();
    tblButton1* ting = table().hand->handButton(tblButton1::TING);
    // The null check is part of the assertion, so the lines below may use the pointer freely.
    ASSERT_TRUE(ting && ting->getBlinkAnimation()->isRunning());
    // The table advances the animations it holds, so the blink must be registered there for
    // animate to reach it.
    EXPECT_TRUE(table().table->getAnimations().count(ting->getBlinkAnimation()));
    table().table->animate(100);
    EXPECT_EQ(ting->getHighlight(), 1);
    // Opening the choices puts the no-ting button in the lead. The ting button's blink must end
    // and leave no highlight behind.
    table().clientView.tingOptionsShown = true;
    rebuild();
    EXPECT_FALSE(ting->getBlinkAnimation()->isRunning());
    EXPECT_EQ(ting->getHighlight(), 0) << "a finished blink ends dark";
    EXPECT_TRUE(table().hand->handButton(tblButton1::NO_TING)->getBlinkAnimation()->isRunning());
}

TEST_F(SeatButtons, CancelAutoPlayShowsAndBlinksWhileTheServerPlays) {
    play();
    rebuild();
    EXPECT_FALSE(table().cancelShown());
    EXPECT_EQ(table().hand->cancelButton(), nullptr) << "made on first need";
    // The flag is written straight into the model; the builder takes it up at the next rebuild.
    model().getPlayerStatus(0)->AP = 1;
    rebuild();
    ASSERT_TRUE(table().cancelShown());
    EXPECT_TRUE(table().cancelBlinking());
    EXPECT_TRUE(table().hand->cancelButton()->isEnabled());
    // The table window and the builder must name the same object, not two buttons.
    EXPECT_EQ(table().table->getCancelAutoPlayButton(), table().hand->cancelButton());
    int x = 0, y = 0;
    float depth = 0.0f;
    table().hand->cancelButton()->getPosition(x, y, depth);
    EXPECT_EQ(std::make_tuple(x, y, depth), std::make_tuple(292, 602, -113.0f));
    model().getPlayerStatus(0)->AP = 0;
    rebuild();
    EXPECT_FALSE(table().cancelShown());
    EXPECT_FALSE(table().cancelBlinking());
}

TEST_F(SeatButtons, TingStripShowsTheWaitsOfTheHoveredDiscard) {
    tingOffered();
    table().clientView.tingOptionsShown = true;
    table().clientView.hovered = k2B + 1;  // another copy of the ting discard's kind
    rebuild();
    ASSERT_TRUE(table().tingOptionShown());
    // Bound only after the strip is known to be shown. The waits below are those of the ting
    // option for k2B, in their order.
    tblTingOption& strip = *table().claims->tingOption();
    EXPECT_EQ(strip.shownCount(), 2u);
    EXPECT_EQ(strip.tile(0).getDesc().value, 16);
    EXPECT_EQ(strip.tile(1).getDesc().value, 28);
    EXPECT_FALSE(table().table->getHitObjects().count(&strip)) << "the strip takes no clicks";

    table().clientView.hovered = k3B;
    rebuild();
    EXPECT_FALSE(table().tingOptionShown()) << "no ting on that tile";
    table().clientView.hovered = 0xFFFF;
    rebuild();
    EXPECT_FALSE(table().tingOptionShown());
    // Back on the ting discard, so that the closed choices are the one thing left that can hide
    // the strip.
    table().clientView.hovered = k2B;
    table().clientView.tingOptionsShown = false;
    rebuild();
    EXPECT_FALSE(table().tingOptionShown()) << "only while the ting options are shown";
}

}  // namespace

// An observer sees the round but has no buttons or claims of it.
class ObserverButtons : public WithButtonTable<ObserverFixture> {
protected:
    GameModel& model() { return *client->getGameModel(); }
};

// The flag that brings up the cancel button for a playing seat is set here too, and still has no
// effect. The object list is checked as well as the shown widgets, since hidden ones would pass
// the other checks.
TEST_F(ObserverButtons, ObserverInPlayHasNoButtons) {
    start(STATE_GAME_INIT);
    ASSERT_EQ(deliver("deal"), 1);
    ASSERT_EQ(client->getStateId(), STATE_GAMING);
    model().getPlayerStatus(0)->AP = 1;
    rebuild();
    EXPECT_TRUE(table().handButtons().empty());
    EXPECT_TRUE(table().options().empty());
    EXPECT_FALSE(table().cancelShown());
    EXPECT_TRUE(table().actionButtons().empty());
    EXPECT_TRUE(table().table->getObjects().empty()) << "nothing was even made";
}
