// The widgets that the table's movies draw: the clock, the advert of the
// tournament panel and the players' profiles.
#include <memory>
#include <string>
#include <vector>

#include "TableFakes.h"
#include "WidgetTestSupport.h"
#include "table/view/tlbView.h"
#include "table/widgets/InfoPanels.h"
#include "table/widgets/WidgetContext.h"
#include "table/widgets/tblPlayerInfo2.h"
#include "table/widgets/tblClock.h"
#include "vtl/GlobalUI.h"

namespace {

using Calls = std::vector<std::wstring>;

// The host's web addresses: one for the tournament's waiting advert.
class AdvertUI : public vtl::GlobalUI {
public:
    void showMessageBox(wxWindow*, const std::wstring&, const std::wstring&, int, int, bool,
                        vtl::MessageBoxCallback*) override {}
    void openPage(const std::wstring&) override {}
    // The result tells whether the key has an address; for other keys the string is emptied and
    // the answer is false.
    bool getUrl(std::wstring& url, const std::wstring& key) override {
        url = key == L"TourWaitAd" ? L"http://ads/wait" : L"";
        return !url.empty();
    }
    wxBitmap* loadBitmap(const std::string&, const std::string&, int) override { return nullptr; }
};

class MovieWidgets : public ::testing::Test {
protected:
    // The body runs once the members exist, so the view gets its window after the table has been
    // built. Tests may later swap the pointer or set it to null.
    MovieWidgets() { view.tableWindow = &window; }

    template <class Widget>
    Widget* make() {
        // The table takes ownership, so the pointer returned is only borrowed and lasts no longer
        // than the table keeps the widget.
        return table.adopt(std::make_unique<Widget>());
    }
    // Every call into a movie since the last look, as "name(a,b)".
    static Calls take(vtl::FlashStandIn& movie) {
        Calls calls;
        for (const vtl::FlashCall& call : movie.getCalls()) {
            std::wstring text = call.name + L"(";
            for (size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? L"," : L"") + call.arguments[i];
            calls.push_back(text + L")");
        }
        // Without clearing, a check for "once per change" would find the earlier call again.
        movie.clearCalls();
        return calls;
    }

    // The order of the members matters, since they are destroyed from last to first. The table
    // goes before the view and the window, so a widget that calls its movie while it is destroyed
    // still finds one, and ui outlives the override that points to it.
    CurrentRenderer renderer;
    tabletest::TableResources resources;
    AdvertUI ui;
    tabletest::InfoOverride urls{"GlobalUI", &ui};
    tabletest::FakeTableWindow window;
    tabletest::FakeGameView view;
    tlbView table{&view};
};

TEST_F(MovieWidgets, ClockTellsTheForegroundMovieItsArrowAndSeconds) {
    tblClock* clock = make<tblClock>();
    // Seats 5 and -1 lie outside 0 to 3. They still make a call, but with an empty argument.
    for (int seat : {0, 1, 2, 3, 5, -1}) clock->setArrow(seat);
    clock->setTimer(12);
    EXPECT_EQ(take(*window.foreground),
              (Calls{L"setArrow(Bottom)", L"setArrow(Right)", L"setArrow(Top)", L"setArrow(Left)",
                     L"setArrow()", L"setArrow()", L"setTimer(12)"}));
    EXPECT_TRUE(window.background->getCalls().empty());
}

TEST_F(MovieWidgets, ClockWithoutAMovieCallsNothing) {
    tblClock* clock = make<tblClock>();
    // Three ways of having no movie follow: no window, a window built without movies, and a clock
    // that belongs to no view.
    view.tableWindow = nullptr;
    clock->setArrow(1);
    tabletest::FakeTableWindow noMovies(false);
    view.tableWindow = &noMovies;
    clock->setTimer(3);
    // The fixture's window is detached by now, so silence here shows that the clock did not hold
    // on to the movie it could reach when it was made.
    EXPECT_TRUE(window.foreground->getCalls().empty());
    tblClock loose;  // made by no table view
    loose.setArrow(0);
    EXPECT_TRUE(window.foreground->getCalls().empty());
}

TEST_F(MovieWidgets, TournamentPanelLoadsTheAdvertWhileItShows) {
    tblTourInfo* panel = make<tblTourInfo>();
    const std::wstring handle = objectHandle(panel);
    const std::wstring load = L"loadAD(" + handle + L",/res/loading.swf,http://ads/wait,261,318,290,90)";
    const std::wstring unload = L"unloadAD(" + handle + L")";
    panel->renderPass();
    EXPECT_EQ(take(*window.foreground), Calls{load});
    panel->renderPass();
    EXPECT_TRUE(take(*window.foreground).empty()) << "once per change";
    panel->setVisible(false);
    // Two passes after hiding must still give a single unload.
    panel->renderPass();
    panel->renderPass();
    EXPECT_EQ(take(*window.foreground), Calls{unload});
    panel->setVisible(true);
    panel->renderPass();
    EXPECT_EQ(take(*window.foreground), Calls{load});
    // New figures bring a second load with no unload before it, although the panel stayed visible
    // throughout.
    panel->setInfo(L"Cup", L"", 1, 2);
    panel->renderPass();
    EXPECT_EQ(take(*window.foreground), Calls{load}) << "new figures show the advert again";
    EXPECT_TRUE(window.background->getCalls().empty());
}

TEST_F(MovieWidgets, ProfileIsTheBackgroundMoviesToShowAndHide) {
    tblPlayerInfo2* profile = make<tblPlayerInfo2>();
    const std::wstring handle = objectHandle(profile);
    profile->setName(L"ann");
    profile->setFirstNumber(2);
    profile->setLevelText(L"Master");
    profile->setAmount(2500);
    profile->setMoney(true);
    // Given in hundredths: 15 is sent as 0.150000.
    profile->setRatio(15);
    // Takes effect because the fixture has a table window; without one the mode would stay 1.
    profile->setMode(3);
    profile->setSecondNumber(-1);
    profile->renderPass();
    // The setters are called in another order than the arguments are sent: after the handle come
    // first number, name, level, amount, ratio, mode and second number. A second number of -1 is
    // passed on as it is.
    EXPECT_EQ(take(*window.background),
              Calls{L"showProfile(" + handle + L",2,ann,Master,$0.25,0.150000,3,-1)"});
    EXPECT_TRUE(profile->isShown());
    EXPECT_TRUE(profile->node()->isVisible());
    profile->renderPass();
    EXPECT_TRUE(take(*window.background).empty()) << "redrawn only when it changed";
    profile->setVisible(false);
    profile->renderPass();
    profile->renderPass();
    EXPECT_EQ(take(*window.background), Calls{L"hideProfile(" + handle + L")"});
    EXPECT_FALSE(profile->isShown());
}

TEST_F(MovieWidgets, ProfileHidesItselfWhenItGoes) {
    // Owned by the test rather than the table, so that its end can be timed; setOwnerView() still
    // gives it the way to the movie.
    auto profile = std::make_unique<tblPlayerInfo2>();
    profile->setOwnerView(&table);
    // Read before reset(), because the handle is made from the object. The profile was never
    // drawn, yet it still sends the hide call when it is destroyed.
    const std::wstring handle = objectHandle(profile.get());
    profile.reset();
    EXPECT_EQ(take(*window.background), Calls{L"hideProfile(" + handle + L")"});
}

TEST_F(MovieWidgets, ProfileSendsTheDefaultRatioWithSixDecimals) {
    tblPlayerInfo2* profile = make<tblPlayerInfo2>();
    // A negative amount empties its argument but does not drop it, so the call still has eight
    // arguments and those after it keep their positions.
    profile->setAmount(-5);
    profile->renderPass();
    const std::vector<vtl::FlashCall> calls = window.background->getCalls(L"showProfile");
    // Both ASSERTs guard the indexing that follows.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 8u);
    EXPECT_EQ(calls[0].arguments[4], L"") << "a negative amount is not shown";
    // No ratio and no mode were set, so this and the next line show the defaults, 1 for each.
    EXPECT_EQ(calls[0].arguments[5], L"1.000000");
    EXPECT_EQ(calls[0].arguments[6], L"1");
}

}  // namespace
