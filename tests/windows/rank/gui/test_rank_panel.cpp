// The tournament ranking panel and its ranking list in the real table
// window under Xvfb: the list following the lobby's ranking as it scrolls
// and grows, the user's row, the cells' texts, colours and images, the
// series list, the foot text, the final table button and window.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "ColumnWindow.h"
#include "dialogs/finaltable/QXFinalTableFrame.h"
#include "dialogs/finaltable/QXFinalTablePanel.h"
#include "session/seat/SeatClientActions.h"
#include "session/core/StateIds.h"
#include "vtl/FlashStandIn.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/controls/PlainControls.h"
#include "windows/rank/QXRankListCtrl.h"
#include "windows/rank/RankInfoMovie.h"
#include "windows/rank/QXZorvRankPanel.h"

namespace {

using ranktest::ColumnWindow;
using ranktest::KeptLobby;
using vtl::ActiveSession;

// Counts the toolkit's assertions while it lives (the default handler
// would open a box).
class AssertionCount {
public:
    // The counter is a function static shared by every instance, so it is set back to zero here; a
    // count left by an earlier instance would otherwise show up in the next test.
    AssertionCount() { previous_ = wxSetAssertHandler(&AssertionCount::onAssert); count() = 0; }
    // Puts back the handler that was there before, so assertions raised after this object's life
    // are no longer swallowed by the count.
    ~AssertionCount() { wxSetAssertHandler(previous_); }
    static int& count() {
        static int n = 0;
        return n;
    }

private:
    // Static, because the toolkit takes a plain function pointer. It only counts and returns, so
    // the code that raised the assertion runs on and one test can count several.
    static void onAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++count(); }
    wxAssertHandler_t previous_;
};

// GetPosition is relative to the parent, so the panel's rectangle is given within its parent and
// the list's and buttons' rectangles within the panel.
wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

class RankPanelTest : public ::testing::Test {
protected:
    // The cached heights belong to the class and outlive a panel. Without the reset, the first
    // height laid out in one test would fix the list's height in the next.
    void SetUp() override { QXZorvRankPanel::resetCachedHeights(); }
    // Builds a fresh table window and hands out its panel, which the window keeps: the pointer is
    // good only until TearDown or another open(). The arguments choose the mode: 12 shows a
    // tournament's ranking, -1 the series list, and 0 stands for no tournament.
    QXZorvRankPanel* open(int32_t tourId = 12, int32_t seriesId = 3) {
        table = std::make_unique<ColumnWindow>(ActiveSession::TournamentSeat, STATE_GAMING, nullptr, tourId, seriesId);
        table->show();
        return table->rank();
    }
    void TearDown() override { table.reset(); }
    // Dereferences the window and its panel without a check, so open() has to come first in the
    // test.
    QXRankListCtrl& list() { return *table->rank()->getRankList(); }
    // Asks the virtual list's own text callback for the three columns instead of reading the
    // screen, so rows that are scrolled out of sight can be read as well. The answer can still
    // depend on the scroll position, because the user's pinned row moves with it.
    std::vector<std::wstring> row(long item) {
        return {list().OnGetItemText(item, 0).ToStdWstring(), list().OnGetItemText(item, 1).ToStdWstring(),
                list().OnGetItemText(item, 2).ToStdWstring()};
    }
    // The list scrolled so that `top` is its first visible row.
    void scrollTo(long top) {
        // The row height is measured, not assumed, since ScrollList takes pixels in report view.
        // Going from top row 0 to 110 scrolls by 110 row heights; a target above the current top
        // gives a negative distance and scrolls up.
        wxRect first;
        ASSERT_TRUE(list().GetItemRect(list().GetTopItem(), first));
        list().ScrollList(0, int((top - list().GetTopItem()) * first.GetHeight()));
        ColumnWindow::settle();
        // Checks that the list could go that far: near its end it cannot bring a row up to the
        // top, and the pinning tests count from the exact top row.
        ASSERT_EQ(list().GetTopItem(), top);
    }
    std::unique_ptr<ColumnWindow> table;
};

TEST_F(RankPanelTest, StandsHiddenInTheColumnWithTheRankingShown) {
    QXZorvRankPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    // The height 341 is the base of the child rectangles below: the list is 341 - 67 = 274 high,
    // the search box starts at 324 and the find button at 323.
    EXPECT_EQ(rectOf(panel), wxRect(829, 137, 179, 341));
    // The view holds the panel through its RankPanelLink base. With several bases the addresses
    // can differ, so the panel is converted to that base before the pointers are compared.
    EXPECT_EQ(table->view->getRankPanel(), static_cast<RankPanelLink*>(panel));
    EXPECT_EQ(panel->getTournamentId(), 12);
    EXPECT_FALSE(panel->isSeriesMode());
    for (wxWindow* shown : std::vector<wxWindow*>{panel->getRankList(), panel->getSearchBox(), panel->getFindButton(),
                                                  panel->getOpenButton(), panel->getCloseButton(),
                                                  panel->getFinalButton()})
        EXPECT_TRUE(shown->IsShown()) << shown->GetName();
    EXPECT_FALSE(panel->getWaitListButton()->IsShown());
    EXPECT_FALSE(panel->getSeriesList()->IsShown());
    EXPECT_EQ(rectOf(panel->getRankList()), wxRect(2, 28, 175, 341 - 67));
    EXPECT_EQ(rectOf(panel->getSearchBox()), wxRect(16, 341 - 17, 114, 19));
    EXPECT_EQ(rectOf(panel->getFindButton()), wxRect(132, 341 - 18, 47, 21));
    // Made in code, they have names of their own.
    EXPECT_EQ(panel->getSearchBox()->GetName(), "ID_ZORVRANK_SEARCH");
    EXPECT_EQ(panel->getFindButton()->GetName(), "ID_ZORVRANK_FIND");
    EXPECT_EQ(panel->getRankList()->GetColumnCount(), 3);
    // Only the bits of kStyle are compared, so further style bits on the window do not matter.
    EXPECT_EQ(panel->getRankList()->GetWindowStyleFlag() & QXRankListCtrl::kStyle, QXRankListCtrl::kStyle);
    EXPECT_EQ(panel->getRankList()->GetBackgroundColour(), wxColour(54, 165, 192));
}

// The first height laid out is cached for the class. After opening at 341, a panel cut to 200
// still has a list 274 high and its search box at 324, not 133 and 183.
TEST_F(RankPanelTest, TheListAndSearchRowKeepTheFirstHeightAboveTheTitle) {
    QXZorvRankPanel* panel = open();
    panel->SetSize(179, 200);
    EXPECT_EQ(panel->getRankList()->GetSize().GetHeight(), 341 - 67);
    EXPECT_EQ(panel->getSearchBox()->GetPosition().y, 341 - 17);
    // A low panel hides them; the height it had does not count.
    panel->SetSize(179, 20);
    EXPECT_FALSE(panel->getRankList()->IsShown());
    EXPECT_FALSE(panel->getSearchBox()->IsShown());
    EXPECT_FALSE(panel->getFindButton()->IsShown());
    // The panel is 20 high when the cache is emptied, so the next layout, at 200, is the first
    // that counts: the list becomes 200 - 67 = 133 high and the search box moves to 183.
    QXZorvRankPanel::resetCachedHeights();
    panel->SetSize(179, 200);
    EXPECT_TRUE(panel->getRankList()->IsShown());
    EXPECT_EQ(panel->getRankList()->GetSize().GetHeight(), 200 - 67);
    EXPECT_EQ(panel->getSearchBox()->GetPosition().y, 200 - 17);
}

TEST_F(RankPanelTest, TheListFollowsTheLobbysRankingAsItGrows) {
    open();
    // Opening the window has already asked for the first forty rows, before any ranking arrived.
    // The range is a first index and an end that is not part of it.
    EXPECT_EQ(table->lobby.rowsRequests.front(), (KeptLobby::RowsRequest{12, 0, 40}));
    EXPECT_EQ(list().getCountView()->getModel(), table->lobby.rows[12].get());
    // The arguments are the tournament, the total count and the loaded range, here rows 0 to 39 of
    // 120. Row i is named p followed by i and has 1000 - i points, so row 39 reads 40, p39, 961.
    // The update call is what tells the list's views about the new contents.
    table->lobby.ranking(12, 120, 0, 40).update(0);
    EXPECT_EQ(list().GetItemCount(), 120);
    EXPECT_EQ(row(0), (std::vector<std::wstring>{L"1", L"p0", L"1000"}));
    EXPECT_EQ(row(39), (std::vector<std::wstring>{L"40", L"p39", L"961"}));
    EXPECT_EQ(row(40), (std::vector<std::wstring>{L"", L"", L""})) << "not loaded yet";
    // Column 3 is one past the last of the three columns and gives an empty text, even for a
    // loaded row.
    EXPECT_EQ(list().OnGetItemText(0, 3), wxString());
    table->lobby.ranking(12, 150, 0, 60).update(0);
    EXPECT_EQ(list().GetItemCount(), 150);
    EXPECT_EQ(row(40), (std::vector<std::wstring>{L"41", L"p40", L"960"}));
    // A count of zero must empty the list again, not leave the 150 items of the update before.
    table->lobby.ranking(12, 0, 0, 0).update(0);
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(RankPanelTest, CellsShowTheEntrysPositionNameAndPoints) {
    open();
    vtl::RankingRowsModel& rows = table->lobby.ranking(12, 10, 0, 10);
    // Zero points and negative points are told apart: zero shows a text from the resources, -1
    // leaves the cell empty.
    rows.getRow(3)->setPoints(0);
    rows.getRow(4)->setPoints(-1);
    rows.getRow(5)->setRank(99);  // the position shows, not the row's rank field
    rows.update(0);
    EXPECT_EQ(row(3)[2], loadString("mahjong", 620));
    EXPECT_EQ(row(4)[2], L"");
    EXPECT_EQ(row(5)[0], L"6");
    // A model of another tournament shows nothing.
    rows.setTournamentId(99);
    EXPECT_EQ(row(0), (std::vector<std::wstring>{L"", L"", L""}));
}

TEST_F(RankPanelTest, ScrollingAsksForTheRowsOnScreenOnceTheListHasScrolled) {
    open();
    table->lobby.ranking(12, 300, 0, 300).update(0);
    // Drops the requests made on opening and by the update, so that what is compared below comes
    // from the scroll alone.
    table->lobby.rowsRequests.clear();
    wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
    scroll.SetEventObject(&list());
    list().GetEventHandler()->ProcessEvent(scroll);
    EXPECT_TRUE(table->lobby.rowsRequests.empty()) << "asked for after the scroll, not during it";
    ColumnWindow::settle();
    // The top row is read after settling, so the expectation holds wherever the event left the
    // list. A scroll asks for 20 rows from there, half of what the window asks for on opening.
    const int32_t top = static_cast<int32_t>(list().GetTopItem());
    EXPECT_EQ(table->lobby.rowsRequests, (std::vector<KeptLobby::RowsRequest>{{12, top, top + 20}}));
    EXPECT_EQ(list().getCountView()->getModel(), table->lobby.rows[12].get());
    // The wheel over the rows asks the same way.
    table->lobby.rowsRequests.clear();
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    list().GetEventHandler()->ProcessEvent(wheel);
    ColumnWindow::settle();
    // Exactly one request, so one wheel event does not ask twice.
    EXPECT_EQ(table->lobby.rowsRequests.size(), 1u);
}

TEST_F(RankPanelTest, TheUsersRowBelowTheScreenIsPinnedToTheFifteenthRow) {
    open();
    table->lobby.ranking(12, 300, 0, 300).update(0);
    // The arguments are the tournament, the user's rank and points, and the id by which the loaded
    // rows are matched. Row i has the id 100 + i, so 219 is row 119, in agreement with rank 120.
    table->user->setEntry(12, 120, 555, 100 + 119);
    EXPECT_TRUE(list().getMyEntry().valid);
    EXPECT_EQ(list().getMyEntry().rank, 120);
    // With row 0 on top, rank 120 lies far below the screen, so the fifteenth row, index 14, shows
    // the user instead of p14. The name and the 555 points come from the user's entry, not from
    // row 119, which has 881.
    EXPECT_EQ(row(14), (std::vector<std::wstring>{L"120", L"ann", L"555"}));
    EXPECT_EQ(list().OnGetItemAttr(14), &list().getHighlightAttr());
    // Odd rows take the alternate colours and even rows the normal ones. Row 14 is even, so its
    // highlight shows that the user's row goes before the striping.
    EXPECT_EQ(list().OnGetItemAttr(13), &list().getAlternateAttr());
    EXPECT_EQ(list().OnGetItemAttr(12), &list().getNormalAttr());
    EXPECT_EQ(list().getHighlightAttr().GetBackgroundColour(), wxColour(0, 160, 20));
    EXPECT_EQ(list().getHighlightAttr().GetTextColour(), wxColour(190, 225, 240));
    EXPECT_EQ(list().getNormalAttr().GetBackgroundColour(), wxColour(54, 165, 192));
    EXPECT_EQ(list().getAlternateAttr().GetBackgroundColour(), wxColour(73, 173, 194));
    // With the user's own row on screen, that row is highlighted with its own texts.
    scrollTo(110);
    // The same entry is set again once the list stands at 110, so the rank change is handled with
    // the new top row. Row 119 now lies within the fifteen rows 110 to 124, and row 124, the
    // fifteenth, goes back to its own texts and stripe.
    table->user->setEntry(12, 120, 555, 100 + 119);
    EXPECT_EQ(row(119), (std::vector<std::wstring>{L"120", L"p119", L"881"}));
    EXPECT_EQ(list().OnGetItemAttr(119), &list().getHighlightAttr());
    EXPECT_EQ(row(124), (std::vector<std::wstring>{L"125", L"p124", L"876"}));
    EXPECT_EQ(list().OnGetItemAttr(124), &list().getNormalAttr());
}

TEST_F(RankPanelTest, TheUsersRowAboveTheScreenIsPinnedToTheTopRow) {
    open();
    table->lobby.ranking(12, 300, 0, 300).update(0);
    scrollTo(100);
    // Rank 3 is index 2, above the top row 100, so row 100 gives up its own texts for the user's.
    // The position shown is the user's 3, not 101.
    table->user->setEntry(12, 3, 997, 102);
    EXPECT_EQ(row(100), (std::vector<std::wstring>{L"3", L"ann", L"997"}));
    EXPECT_EQ(list().OnGetItemAttr(100), &list().getHighlightAttr());
}

TEST_F(RankPanelTest, AnUnloadedRowNearTheUserPinsTheUserToTheTop) {
    open();
    vtl::RankingRowsModel& rows = table->lobby.ranking(12, 60, 0, 60);
    // Leaves a hole at index 5 in front of the user's row at index 9. The search among the loaded
    // rows then finds no place for the user, and the entry's rank becomes -1 although the lobby
    // said 10.
    rows.setRow(5, nullptr);
    rows.update(0);
    table->user->setEntry(12, 10, 77, 100 + 9);
    EXPECT_EQ(list().getMyEntry().rank, -1);
    // Pinned without a known rank, the row keeps its own position 1 and takes only the name and
    // the points from the user. Row 9, though it carries the user's id, stays an ordinary
    // alternate row.
    EXPECT_EQ(row(0), (std::vector<std::wstring>{L"1", L"ann", L"77"}));
    EXPECT_EQ(list().OnGetItemAttr(0), &list().getHighlightAttr());
    EXPECT_EQ(list().OnGetItemAttr(9), &list().getAlternateAttr());
}

TEST_F(RankPanelTest, TheUsersRowIsFoundAmongTheLoadedRows) {
    open();
    table->lobby.ranking(12, 60, 0, 60).update(0);
    // The lobby's rank is stale; the loaded rows put the user at 9.
    table->user->setEntry(12, 20, 5, 100 + 8);
    EXPECT_EQ(list().getMyEntry().rank, 9);
    EXPECT_EQ(list().OnGetItemAttr(8), &list().getHighlightAttr());
    // Logging out clears the entry.
    table->user->update(vtl::UserInfo::LoggedOut);
    EXPECT_FALSE(list().getMyEntry().valid);
    // With the entry gone, row 8 falls back to the colours of an even row.
    EXPECT_EQ(list().OnGetItemAttr(8), &list().getNormalAttr());
}

TEST_F(RankPanelTest, PrizePlacesCarryTheAwardIcon) {
    QXZorvRankPanel* panel = open();
    table->lobby.ranking(12, 10, 0, 10).update(0);
    ASSERT_TRUE(list().hasAwardImages());
    vtl::TournamentInfoModel& info = table->lobby.info(12, 30, 120, 45);
    info.getRecord()->setPrizePlaces(3);
    // The bitmap is declared before the DC that draws on it, so it is destroyed after it. Painting
    // into it runs the panel's drawing without waiting for a paint event, with the new prize
    // places already in the record.
    wxBitmap canvas(panel->GetSize());
    wxMemoryDC dc(canvas);
    panel->paintBackground(dc);
    for (long item = 0; item < 5; ++item)
        EXPECT_EQ(list().OnGetItemColumnImage(item, 0), item < 3 ? 0 : -1) << item;
    EXPECT_EQ(list().OnGetItemColumnImage(0, 1), -1);
    EXPECT_EQ(list().OnGetItemColumnImage(0, 2), -1);
}

TEST_F(RankPanelTest, TheFootCountsThePlayersOut) {
    QXZorvRankPanel* panel = open();
    EXPECT_EQ(panel->footText(), L"") << "no state yet";
    const struct {
        uint8_t stage;
        const wchar_t* count;
    } cases[] = {{30, L"75 / 120"}, {20, L"0 / 120"}};
    for (const auto& c : cases) {
        table->lobby.info(12, c.stage, 120, 45).update(0);
        EXPECT_EQ(panel->footText(), loadString("mahjong", 600) + c.count) << int(c.stage);
    }
}

TEST_F(RankPanelTest, TheFinalTableButtonWantsALateTournamentOfMoreThanFourSeats) {
    QXZorvRankPanel* panel = open();
    const struct {
        int32_t stateId;
        uint8_t stage;
        int16_t size;
        bool enabled;
    } cases[] = {
        {0, 20, 8, false}, {5, 16, 8, true}, {5, 16, 4, false}, {5, 30, 8, true}, {5, 12, 8, false}, {0, 30, 5, true},
    };
    for (const auto& c : cases) {
        vtl::TournamentInfoModel& info = table->lobby.info(12, c.stage, 120, 45, c.stateId);
        info.getRecord()->setSize(c.size);
        // Runs the button's update handler at once; otherwise the enabled state would change only
        // when the event loop next goes idle.
        panel->getFinalButton()->UpdateWindowUI();
        EXPECT_EQ(panel->getFinalButton()->IsEnabled(), c.enabled)
            << c.stateId << " " << int(c.stage) << " " << c.size;
        EXPECT_EQ(panel->canOpenFinalTable(), c.enabled);
    }
    // Checked after the last case, in which the final table button was enabled, so the find
    // button's state does not follow it.
    panel->getFindButton()->UpdateWindowUI();
    EXPECT_FALSE(panel->getFindButton()->IsEnabled());
}

TEST_F(RankPanelTest, TheFinalTableWindowIsMadeOnceAndOnlyShownOrHidden) {
    QXZorvRankPanel* panel = open();
    EXPECT_EQ(panel->getFinalTableWindow(), nullptr);
    // The click is given to the button's own handler. Command events travel up to the parents, so
    // it is handled in the same place as a real click.
    wxCommandEvent click(wxEVT_BUTTON, panel->getFinalButton()->GetId());
    click.SetEventObject(panel->getFinalButton());
    panel->getFinalButton()->GetEventHandler()->ProcessEvent(click);
    // A weak reference turns null if the window is destroyed, so the checks after hiding also show
    // that the window was kept.
    wxWeakRef<wxWindow> window(panel->getFinalTableWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsShown());
    // As a child of the mahjong frame, the window is destroyed with that frame and needs no owner
    // in the test.
    EXPECT_EQ(window->GetParent(), table->view->getMahjongFrame());
    auto* frame = dynamic_cast<QXFinalTableFrame*>(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPanel()->getTournamentId(), 12);
    panel->showFinalTable(false);
    EXPECT_FALSE(window->IsShown());
    panel->showFinalTable(true);
    EXPECT_EQ(panel->getFinalTableWindow(), window.get());
    EXPECT_TRUE(window->IsShown());
    // Through the view's link, as the tournament view opens it.
    table->view->getRankPanel()->showFinalTable(false);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(RankPanelTest, NoFinalTableWithoutATournament) {
    QXZorvRankPanel* panel = open(0, 3);
    // Tournament 0 opens the panel but has no final table, so the request to show one leaves the
    // window pointer null.
    panel->showFinalTable(true);
    EXPECT_EQ(panel->getFinalTableWindow(), nullptr);
}

TEST_F(RankPanelTest, OpenAndCloseSwapTheirButtons) {
    QXZorvRankPanel* panel = open();
    const wxRect before = rectOf(panel);
    wxCommandEvent close(wxEVT_BUTTON, panel->getCloseButton()->GetId());
    // These clicks go straight to the panel with the button's id, which is enough for a handler
    // that goes by id.
    panel->GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(panel->getOpenButton()->IsShown());
    EXPECT_FALSE(panel->getCloseButton()->IsShown());
    wxCommandEvent openClick(wxEVT_BUTTON, panel->getOpenButton()->GetId());
    panel->GetEventHandler()->ProcessEvent(openClick);
    EXPECT_FALSE(panel->getOpenButton()->IsShown());
    EXPECT_TRUE(panel->getCloseButton()->IsShown());
    // Closing and opening again must bring the panel back to exactly the rectangle it had.
    EXPECT_EQ(rectOf(panel), before);
}

TEST_F(RankPanelTest, MinimisedTheListFollowsNoModel) {
    QXZorvRankPanel* panel = open();
    ASSERT_NE(panel->getPageView()->getModel(), nullptr);
    wxIconizeEvent minimise(0, true);
    // The event is sent by hand, so the test does not depend on a window manager that really
    // minimises the frame.
    table->view->getMahjongFrame()->GetEventHandler()->ProcessEvent(minimise);
    EXPECT_EQ(panel->getPageView()->getModel(), nullptr);
    EXPECT_EQ(list().getCountView()->getModel(), nullptr);
    EXPECT_EQ(list().getRowView()->getModel(), nullptr);
    table->lobby.rowsRequests.clear();
    wxIconizeEvent restore(0, false);
    table->view->getMahjongFrame()->GetEventHandler()->ProcessEvent(restore);
    // Restoring attaches the same models as before. The rows are asked for anew from the top row
    // on, forty of them as on opening, because the views had let go of their models.
    EXPECT_EQ(panel->getPageView()->getModel(), table->lobby.getTournamentInfo(12).get());
    EXPECT_EQ(list().getCountView()->getModel(), table->lobby.rows[12].get());
    EXPECT_NE(list().getRowView()->getModel(), nullptr);
    const int32_t top = static_cast<int32_t>(list().GetTopItem());
    EXPECT_EQ(table->lobby.rowsRequests, (std::vector<KeptLobby::RowsRequest>{{12, top, top + 40}}));
}

TEST_F(RankPanelTest, RefreshesStayWithinTheListsItems) {
    // Made before the window, so assertions raised while the window is built are counted too. It
    // ends with the test body, so TearDown runs under the earlier handler.
    AssertionCount asserts;
    QXZorvRankPanel* panel = open();
    panel->SetSize(179, 300);  // an empty list
    table->lobby.ranking(12, 3, 0, 3).update(0);
    panel->SetSize(179, 320);  // fewer items than the refresh would cover
    table->user->setEntry(12, 2, 9, 101);
    list().attachVisibleRows();
    EXPECT_EQ(AssertionCount::count(), 0);
}

TEST_F(RankPanelTest, ASeriesEntryListsItsMembersWithTheirLevels) {
    // The id -1 switches the panel to series mode, where the wait list button and the series list
    // take the place of the ranking controls.
    QXZorvRankPanel* panel = open(-1, 3);
    EXPECT_TRUE(panel->isSeriesMode());
    EXPECT_EQ(panel->getTournamentId(), -1);
    EXPECT_TRUE(panel->getWaitListButton()->IsShown());
    EXPECT_TRUE(panel->getSeriesList()->IsShown());
    for (wxWindow* hidden : std::vector<wxWindow*>{panel->getRankList(), panel->getSearchBox(), panel->getFindButton(),
                                                   panel->getOpenButton(), panel->getCloseButton(),
                                                   panel->getFinalButton()})
        EXPECT_FALSE(hidden->IsShown()) << hidden->GetName();
    vtl::SeriesRankingModel& members = *table->lobby.getRanking(3);
    members.setEntries({{L"bob", 1}, {L"ann", 2}, {L"cy", 3}, {L"ann2", 4}});
    members.update(0);
    wxListCtrl& series = *panel->getSeriesList();
    ASSERT_EQ(series.GetItemCount(), 4);
    const struct {
        const wchar_t* name;
        wxColour colour;
    } rows[] = {{L"bob", wxColour(73, 173, 194)},
                {L"ann", wxColour(0, 160, 20)},
                {L"cy", wxColour(73, 173, 194)},
                {L"ann2", wxColour(54, 165, 192)}};
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(series.GetItemText(i, 0), rows[i].name) << i;
        EXPECT_EQ(series.GetItemBackgroundColour(i), rows[i].colour) << i;
    }
    EXPECT_EQ(series.GetItemText(1, 1), L"Learner");
    EXPECT_EQ(panel->getSeriesRows().size(), 4u);
}

TEST_F(RankPanelTest, NoRowIsTheUsersWhileLoggedOut) {
    QXZorvRankPanel* panel = open(-1, 3);
    // Only the flag is changed; the name ann still stands in the list. Row 0 must therefore keep
    // its stripe, which shows that the name alone does not make it the user's.
    table->user->loggedIn = false;
    vtl::SeriesRankingModel& members = *table->lobby.getRanking(3);
    members.setEntries({{L"ann", 2}, {L"", 1}});
    members.update(0);
    wxListCtrl& series = *panel->getSeriesList();
    EXPECT_EQ(series.GetItemText(0, 0), L"ann");
    EXPECT_EQ(series.GetItemBackgroundColour(0), wxColour(73, 173, 194));
    EXPECT_EQ(series.GetItemBackgroundColour(1), wxColour(54, 165, 192));
    // An empty list keeps what the series list showed.
    members.setEntries({});
    members.update(0);
    EXPECT_EQ(series.GetItemCount(), 2);
    // The stored rows follow the model and are empty, while the control still shows its two items,
    // so the two sizes may differ at this point.
    EXPECT_TRUE(panel->getSeriesRows().empty());
}

TEST_F(RankPanelTest, TheRankInfoMovieStandsOverTheColumn) {
    open();
    RankInfoMovie* movie = table->movie();
    ASSERT_NE(movie, nullptr);
    wxWindow* player = movie->getPlayerWindow();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetParent(), table->view->getMahjongFrame()->getPanel());
    // Built from the edges of the movie's place: left 848, right 1011, top 32 and bottom 620 give
    // a window of 163 by 588.
    EXPECT_EQ(rectOf(player), wxRect(848, 32, 1011 - 848, 620 - 32));
    EXPECT_TRUE(player->IsShown());
    EXPECT_EQ(movie->getTournamentId(), 12);
    EXPECT_EQ(table->view->getMahjongFrame()->getPanel()->getRankInfoMovie(), movie->getContainer());
    // The seat backs' round values and the lines for the user reach it.
    vtl::FlashStandIn& stand = *vtl::asFlashStandIn(movie->getContainer());
    // Forgets what the movie was told at creation, so the list of names compared below holds just
    // the calls made by the next two lines.
    stand.clearCalls();
    table->view->setRankGameInfo(6, 1, 2);
    // The smart pointer takes the new action over. The client passes the line to its view, which
    // shows up in the movie as showMessage.
    table->client->setClientAction(ClientActionPtr(new TimeoutAction(0)));
    std::vector<std::wstring> names;
    for (const auto& call : stand.getCalls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"setGameInfo", L"showMessage"}));
    EXPECT_EQ(stand.getCalls()[0].arguments, (std::vector<std::wstring>{L"6", L"1", L"2"}));
}

}  // namespace
