// Clicks on the table's buttons and claims, as mouse events of the table
// window, reach the game client.
#include "InPlayFixture.h"
#include "RingFixture.h"
#include "TableWindowClicks.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "table/tiles/TileHost.h"
#include "table/tiles/tblTile.h"
#include "table/widgets/tblButton1.h"
#include "table/widgets/tblButton2.h"
#include "table/widgets/tblOption.h"

namespace {

constexpr uint16_t k8B = 28;

// Returns the first visible object that matches, or null when there is none. The class name is
// compared as well as the cast, because dynamic_cast also accepts derived classes. The kind counts
// for the two button classes only; for other types the argument is ignored.
template <class Object>
Object* shownOf(tlbView& table, const std::string& className, int kind = -1) {
    for (tblObject* object : table.getObjects()) {
        auto* typed = dynamic_cast<Object*>(object);
        if (!typed || object->className() != className || !object->isVisible()) continue;
        // The test is made at compile time, so getKind is not needed in the other widget classes.
        if constexpr (std::is_base_of_v<tblButton1, Object> || std::is_base_of_v<tblButton2, Object>)
            if (typed->getKind() != kind) continue;
        return typed;
    }
    return nullptr;
}

class SeatOnTable : public OnTableWindow<InPlayFixture> {
public:
    // Plays up to a claim: seat 0 discards, seat 1 draws a hidden tile and discards k8B, and that
    // discard carries the options. An ASSERT that fails in here ends this helper only, so the test
    // body still goes on.
    void offered(const std::vector<OptionSpec>& options, const std::vector<TingSpec>& tings = {}) {
        play();
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        ASSERT_EQ(deliver(draw(1, testing_round::kHiddenWire)), 1);
        ASSERT_EQ(deliver(offering(action(1, PAT_DISCARD_TILE, k8B), options, tings)), 1);
        // Drops what was sent during the play, so that sentType counts the click's requests alone.
        takeRequests();
        open();
        rebuild();
    }
    std::string sentType() {
        // Gives the six characters of the type, such as "0x002D", only when exactly one request
        // was sent. Otherwise it gives the count, so a click that sends twice fails as "2
        // requests".
        const std::vector<std::string> requests = takeRequests();
        return requests.size() == 1 ? requests.front().substr(0, 6) : std::to_string(requests.size()) + " requests";
    }
};

TEST_F(SeatOnTable, HuButtonSendsTheWin) {
    offered({{PAT_HU, k8B}, {PAT_PENG, k8B}});
    tblButton1* hu = shownOf<tblButton1>(tableView(), "tblButton1", tblButton1::HU);
    ASSERT_NE(hu, nullptr);
    clickOn(*hu);
    EXPECT_EQ(sentType(), "0x002D");
}

TEST_F(SeatOnTable, GiveUpButtonSendsTheGiveUp) {
    offered({{PAT_PENG, k8B}});
    tblButton1* giveUp = shownOf<tblButton1>(tableView(), "tblButton1", tblButton1::GIVE_UP);
    ASSERT_NE(giveUp, nullptr);
    clickOn(*giveUp);
    EXPECT_EQ(sentType(), "0x002E");
}

TEST_F(SeatOnTable, ClaimOptionSendsItsClaim) {
    offered({{PAT_DICHI, k8B}, {PAT_PENG, k8B}});
    tblOption* chow = nullptr;
    // Looks among the objects that take clicks, not among all objects, since a claim that is only
    // drawn could not be clicked.
    for (tblObject* object : tableView().getHitObjects())
        if (auto* option = dynamic_cast<tblOption*>(object))
            if (option->getActionCode() == PAT_DICHI) chow = option;
    ASSERT_NE(chow, nullptr);
    clickOn(*chow);
    EXPECT_EQ(sentType(), "0x0025");
}

// The table view stands for the tiles' host, as the tiles builder makes them.
class TableTileHost : public TileHost {
public:
    explicit TableTileHost(tlbView& view) : view_(view) {}
    TableClientView* getClientView() override { return view_.getClientView(); }
    tblTile* getHoveredTile() const override { return hovered_; }
    void setHoveredTile(tblTile* tile) override { hovered_ = tile; }

private:
    // A reference, so the view has to outlive the host.
    tlbView& view_;
    tblTile* hovered_ = nullptr;
};

TEST_F(SeatOnTable, TingButtonShowsTheChoicesAndTheNextTileDeclaresTing) {
    testing_round::DealSpec deal = testing_round::standardDeal();
    deal.seats[0].tingOptions = {{k2B, {16, 28}, {1, 3}, {3, 2}}};
    play(deal);  // the user's turn, with a ting choice
    open();
    rebuild();
    tblButton1* ting = shownOf<tblButton1>(tableView(), "tblButton1", tblButton1::TING);
    ASSERT_NE(ting, nullptr);
    clickOn(*ting);
    EXPECT_TRUE(view.tingOptionsShown);
    // Opening the choices sends nothing. The call also empties the list, so the check after the
    // tile's release sees the declaration alone.
    EXPECT_EQ(sentType(), "0 requests");

    TileDesc desc;
    // The value has to be the discard named in the ting options above, k2B.
    desc.value = static_cast<int16_t>(k2B);
    desc.style = STYLE_STANDING;
    // The tile keeps company with the host by address, so the host is declared first and destroyed
    // last.
    TableTileHost host(tableView());
    tblTile tile(desc, &host);
    // The event goes straight to the tile, which belongs to no table window here.
    tile.setMouseState(tblWindow::kLeftUp);
    EXPECT_EQ(sentType(), "0x002C");
    EXPECT_FALSE(view.tingOptionsShown) << "the choices close with the declaration";
}

class RingOnTable : public OnTableWindow<RingFixture> {
public:
    using RingFixture::current;
};

TEST_F(RingOnTable, ReadyButtonAnswersTheQuestion) {
    start(STATE_ARE_YOU_READY);
    seatPlayers();
    open();
    rebuild();
    tblButton2* ready = shownOf<tblButton2>(tableView(), "tblButton2", tblButton2::READY);
    ASSERT_NE(ready, nullptr);
    clickOn(*ready);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"0x006C 0:i32=7 1:i64=0 2:u8=1"});
}

TEST_F(RingOnTable, GoOnButtonAnswersTheQuestion) {
    start(STATE_WAITING_GOON_ACK);
    seatPlayers();
    open();
    rebuild();
    tblButton2* goOn = shownOf<tblButton2>(tableView(), "tblButton2", tblButton2::GO_ON);
    ASSERT_NE(goOn, nullptr);
    clickOn(*goOn);
    // The text equals the one the ready button sends, so the request cannot tell the two questions
    // apart. The state's pending answer is therefore checked too.
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"0x006C 0:i32=7 1:i64=0 2:u8=1"});
    EXPECT_TRUE(current<PGS_WaitingGoonAck>().isAnswerPending());
}

}  // namespace
