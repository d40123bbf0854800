// What the playing seat's buttons and claims send when clicked.
#include "SeatButtons.h"
#include "table/widgets/tblOption.h"

namespace {

constexpr uint16_t k8B = SeatButtons::k8B;

// The type of the first request sent since the last look, or "none".
std::string firstRequestType(SeatButtons& t) {
    // Taking the requests empties the list, so a later call sees newer ones only. Requests after
    // the first are not looked at.
    const std::vector<std::string> requests = t.takeRequests();
    return requests.empty() ? "none" : requests.front().substr(0, 6);
}

// The release alone counts as a click on these widgets; no press has to come before it. The
// assertion on a null window ends only this helper, not the calling test.
void release(tblWindow* window) {
    ASSERT_NE(window, nullptr);
    window->setMouseState(tblWindow::kLeftUp);
}

TEST_F(SeatButtons, HuButtonSendsTheWin) {
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    rebuild();
    release(table().hand->handButton(tblButton1::HU));
    EXPECT_EQ(firstRequestType(*this), "0x002D");
    // The reply is now awaited, which is the state that blocks further clicks.
    EXPECT_TRUE(gaming().isWaiting());
}

TEST_F(SeatButtons, GiveUpButtonSendsTheGiveUp) {
    offered({{PAT_PENG, k8B}});
    rebuild();
    release(table().hand->handButton(tblButton1::GIVE_UP));
    EXPECT_EQ(firstRequestType(*this), "0x002E");
}

TEST_F(SeatButtons, ClaimOptionSendsItsClaim) {
    offered({{PAT_DICHI, k8B}, {PAT_PENG, k8B}});
    rebuild();
    // Both claims are shown and the second is clicked. The type tells which one went out, as a
    // PAT_DICHI claim goes as 0x0025.
    release(table().claims->option(k8B, PAT_PENG));
    EXPECT_EQ(firstRequestType(*this), "0x0028");
}

TEST_F(SeatButtons, TingButtonShowsTheTingOptionsAndNoTingHidesThem) {
    tingOffered();
    rebuild();
    release(table().hand->handButton(tblButton1::TING));
    EXPECT_TRUE(table().clientView.tingOptionsShown);
    // The click only sets the flag in the client view; the buttons change places at this rebuild.
    rebuild();
    ASSERT_TRUE(table().hand->handButton(tblButton1::NO_TING)->isVisible());
    EXPECT_FALSE(table().hand->handButton(tblButton1::TING)->isVisible());
    release(table().hand->handButton(tblButton1::NO_TING));
    EXPECT_FALSE(table().clientView.tingOptionsShown);
    EXPECT_EQ(firstRequestType(*this), "none") << "showing the choices sends nothing";
}

TEST_F(SeatButtons, TingButtonWithoutTingOptionsSaysSo) {
    offered({{PAT_PENG, k8B}});
    for (const auto& [kind, warning] : {std::pair{tblButton1::TING, "Warning!!!You cannot ting !"},
                                        std::pair{tblButton1::NO_TING, "Warning!!!You cannot no-ting !"}}) {
        // The button is made by hand because the offer holds no ting. The table takes ownership,
        // and the plain pointer stays good while the table keeps it.
        tblButton1* button = table().table->adopt(std::make_unique<tblButton1>(makeButton1(kind)));
        log.clear();
        button->setMouseState(tblWindow::kEnter);
        // The mouse takes the button through its states: 2 when it enters, 1 when pressed and 0
        // after the release, even though the click was refused.
        EXPECT_EQ(button->getState(), 2);
        button->setMouseState(tblWindow::kLeftDown);
        EXPECT_EQ(button->getState(), 1);
        button->setMouseState(tblWindow::kLeftUp);
        EXPECT_EQ(button->getState(), 0);
        EXPECT_TRUE(log.contains(warning)) << log.text();
        EXPECT_FALSE(table().clientView.tingOptionsShown);
    }
}

TEST_F(SeatButtons, ClicksWhileAReplyIsAwaitedDoNothing) {
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    rebuild();
    tblButton1* hu = table().hand->handButton(tblButton1::HU);
    tblButton1* giveUp = table().hand->handButton(tblButton1::GIVE_UP);
    tblOption* pung = table().claims->option(k8B, PAT_PENG);
    // The widgets were fetched while on offer and no rebuild follows, so they still look usable
    // and the clicks do reach their handlers.
    ASSERT_TRUE(gaming().chooseNonHuOption(0));
    // Drops the claim just sent, which would otherwise be taken for a request of the clicks.
    takeRequests();
    log.clear();
    // The list names the base class because the pointers have different types, from which none
    // could be deduced.
    for (tblButton* button : std::initializer_list<tblButton*>{hu, giveUp, pung}) button->onClick();
    EXPECT_EQ(firstRequestType(*this), "none");
    // The clicks are ignored silently, unlike a refused claim, which logs a warning.
    EXPECT_FALSE(log.contains("Warning!!!You cannot")) << log.text();
}

TEST_F(SeatButtons, RefusedClaimSaysWhichOption) {
    offered({{PAT_PENG, k8B}});
    rebuild();
    tblOption* pung = table().claims->option(k8B, PAT_PENG);
    // Only one claim is on offer, so index 3 matches none. The refusal names the index and sends
    // nothing.
    pung->setIndex(3);
    log.clear();
    pung->onClick();
    EXPECT_TRUE(log.contains("Warning!!!You cannot accept option 3")) << log.text();
    EXPECT_EQ(firstRequestType(*this), "none");
}

TEST_F(SeatButtons, CancelAutoPlayButtonStopsTheServersPlay) {
    play();
    model().getPlayerStatus(0)->AP = 1;
    rebuild();
    release(table().hand->cancelButton());
    EXPECT_EQ(firstRequestType(*this), "0x0030");
    // This reply is awaited apart from those to the game's own moves, which isWaiting reports.
    EXPECT_TRUE(gaming().isWaitingNonGame());
}

}  // namespace
