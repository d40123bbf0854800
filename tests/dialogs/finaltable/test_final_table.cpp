// The final table window under Xvfb: its shape, the label rectangles of the
// 8- and 16-seat tables, the colours of champion, players out and "?", the
// chip bars, the pictures before the table is ready, the layout fixed at the
// first ready update, and buttons that only hide it.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "RankTestHost.h"
#include "dialogs/finaltable/FinalTableLayout.h"
#include "dialogs/finaltable/QXFinalTableFrame.h"
#include "dialogs/finaltable/QXFinalTablePanel.h"
#include "windows/DialogFactory.h"

namespace {

using Entries = vtl::FinalTableList;

// Does by hand what a running event loop would: first the queued events are handled, then the idle
// pass deletes windows whose Destroy() was put off. In that order a window destroyed by a queued
// event is gone on return.
void settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// GetPosition() is relative to the parent, so a label's rectangle can be compared directly with
// the panel coordinates of a layout slot.
wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

// `count` entries "n0", "n1" ... with 100 chips each, the champion's empty.
Entries entries(size_t count) {
    Entries list;
    for (size_t i = 0; i < count; ++i) list.push_back({L"n" + std::to_wstring(i), 100});
    // count has to be at least 1, since back() of an empty list is undefined.
    list.back() = {L"", 0};
    return list;
}

TEST(FinalTableLayoutRects, EightSeats) {
    const std::vector<FinalTableSlot>& slots = finalTableSlots(8);
    // Eight seats, two places in the next round and the champion: 8 + 2 + 1 = 11, in that order.
    ASSERT_EQ(slots.size(), 11u);
    for (int k = 0; k < 4; ++k) {
        // Rows are 17 pixels apart and a bar starts 14 below its label's top, directly under it:
        // row 3 has its label at 97 + 51 = 148 and its bar at 162.
        EXPECT_EQ((std::vector<int>{slots[k].x, slots[k].y, slots[k].width, slots[k].height, slots[k].barX, slots[k].barY}),
                  (std::vector<int>{34, 97 + 17 * k, 80, 14, 34, 111 + 17 * k}));
        // Slots 4 to 7 repeat the rows of 0 to 3 in the right-hand column.
        const FinalTableSlot& right = slots[4 + k];
        EXPECT_EQ((std::vector<int>{right.x, right.y, right.barX, right.barY}),
                  (std::vector<int>{434, 97 + 17 * k, 434, 111 + 17 * k}));
    }
    // For a next-round place the bar is not aligned with the label: it starts 23 pixels further
    // left (169 against 146) and 18 lower (121 against 139).
    EXPECT_EQ((std::vector<int>{slots[8].x, slots[8].y, slots[8].width, slots[8].height, slots[8].barX, slots[8].barY}),
              (std::vector<int>{169, 121, 55, 15, 146, 139}));
    EXPECT_EQ((std::vector<int>{slots[9].x, slots[9].y, slots[9].barX, slots[9].barY}),
              (std::vector<int>{336, 121, 313, 139}));
    // The champion comes last and has no bar, so only the label's rectangle is checked.
    EXPECT_EQ((std::vector<int>{slots[10].x, slots[10].y, slots[10].width, slots[10].height}),
              (std::vector<int>{243, 66, 76, 16}));
}

TEST(FinalTableLayoutRects, SixteenSeats) {
    const std::vector<FinalTableSlot>& slots = finalTableSlots(16);
    // Sixteen seats, four next-round places and the champion: 16 + 4 + 1 = 21.
    ASSERT_EQ(slots.size(), 21u);
    // `first` is the index of a column's top slot. The columns run clockwise from the top left, so
    // slots 8 to 11 are below 4 to 7 on the right and 12 to 15 are back on the left.
    const struct {
        int first, x, y;
    } columns[] = {{0, 35, 38}, {4, 438, 38}, {8, 438, 140}, {12, 35, 140}};
    for (const auto& c : columns)
        for (int k = 0; k < 4; ++k) {
            const FinalTableSlot& s = slots[c.first + k];
            EXPECT_EQ((std::vector<int>{s.x, s.y, s.width, s.height, s.barX, s.barY}),
                      (std::vector<int>{c.x, c.y + 17 * k, 80, 14, c.x, c.y + 14 + 17 * k}))
                << c.first + k;
        }
    // Slots 16 to 19, one row each as x, y, width, height, barX, barY, in the same clockwise order
    // as the columns.
    const int next[][6] = {{168, 68, 55, 14, 146, 86}, {333, 68, 55, 14, 313, 86},
                           {333, 163, 55, 14, 313, 181}, {168, 163, 55, 14, 146, 181}};
    for (int i = 0; i < 4; ++i) {
        const FinalTableSlot& s = slots[16 + i];
        EXPECT_EQ((std::vector<int>{s.x, s.y, s.width, s.height, s.barX, s.barY}),
                  (std::vector<int>(next[i], next[i] + 6)))
            << 16 + i;
    }
    EXPECT_EQ((std::vector<int>{slots[20].x, slots[20].y, slots[20].width, slots[20].height}),
              (std::vector<int>{240, 114, 76, 16}));
    // A seat count without a layout gives an empty list, which callers have to expect.
    EXPECT_TRUE(finalTableSlots(5).empty());
    // Goes the other way, from the number of entries to the number of seats; a number that fits
    // neither table, such as 12, gives 0.
    EXPECT_EQ(seatCountFor(11), 8);
    EXPECT_EQ(seatCountFor(21), 16);
    EXPECT_EQ(seatCountFor(12), 0);
}

// The champion is recognised by name: "ann" in the last entry keeps every other "ann" in the
// normal colour even with no chips, while "bob" with none is out. A missing name is left blank in
// a first-round seat, but becomes "?" in a next-round place that has chips.
TEST(FinalTableLabels, ChampionOutAndUnknown) {
    Entries list = entries(11);
    list[0] = {L"ann", 0};   // the champion without chips: still in
    list[1] = {L"bob", 0};   // out
    list[2] = {L"cy", 300};  // in
    list[3] = {L"", 0};      // an empty seat stays empty
    list[8] = {L"ann", 0};   // next round, the champion
    list[9] = {L"", 40};     // next round, chips but no name yet
    list[10] = {L"ann", 0};
    const std::vector<SeatLabel> labels = finalTableLabels(list);
    ASSERT_EQ(labels.size(), 11u);
    const struct {
        size_t index;
        const wchar_t* text;
        SeatColour colour;
    } cases[] = {
        {0, L"ann", SeatColour::Normal}, {1, L"bob", SeatColour::Out}, {2, L"cy", SeatColour::Normal},
        {3, L"", SeatColour::Out},       {8, L"ann", SeatColour::Normal}, {9, L"?", SeatColour::Normal},
        {10, L"ann", SeatColour::Champion},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(labels[c.index].text, c.text) << c.index;
        EXPECT_EQ(labels[c.index].colour, c.colour) << c.index;
    }
    // Named, without chips and not the champion, so a next-round place can be out as well.
    list[9] = {L"dan", 0};
    EXPECT_EQ(finalTableLabels(list)[9].colour, SeatColour::Out);
    // While the champion is unknown the last label is a "?" in the normal colour; the champion's
    // colour needs a name.
    list[10] = {L"", 0};
    EXPECT_EQ(finalTableLabels(list)[10].text, L"?");
    EXPECT_EQ(finalTableLabels(list)[10].colour, SeatColour::Normal);
    // Seven entries match no table, so there are no labels at all rather than seven.
    EXPECT_TRUE(finalTableLabels(entries(7)).empty());
}

TEST(FinalTableBars, PercentOfTwiceTheTotalClampedAndNeverDividedByNothing) {
    Entries list = entries(11);
    // Ten values for eleven entries, because the champion gets no bar.
    const int64_t chips[] = {2000, 3000, 500, -5, 0, 1, std::numeric_limits<int64_t>::max(), 1999, 100, 100};
    for (size_t i = 0; i < 10; ++i) list[i].chips = chips[i];
    // Each bar is chips * 100 / (2 * total), rounded down and kept within 0 to 100. With a total
    // of 1000, 500 gives 25, 1999 gives 99, 1 gives 0, 3000 would give 150 and is cut to 100, and
    // -5 is raised to 0.
    EXPECT_EQ(finalTableBars(list, 1000), (std::vector<int>{100, 100, 25, 0, 0, 0, 100, 99, 5, 5}));
    EXPECT_EQ(finalTableBars(list, std::numeric_limits<int64_t>::max()).size(), 10u);
    // Doubling this total does not fit in 64 bits, nor does chips * 100. The right answer is still
    // half, so the sum has to be done without overflowing.
    EXPECT_EQ(finalTableBars(list, std::numeric_limits<int64_t>::max())[6], 50);
    // A total of zero or less gives ten empty bars, not an empty list, so the bars still match
    // their places.
    for (int64_t total : {int64_t(0), int64_t(-10)})
        EXPECT_EQ(finalTableBars(list, total), std::vector<int>(10, 0)) << total;
}

// Makes the window through its factory function on a fake host and drives it through the lobby's
// model of tournament 12. Tests choose whether setTournament() or publish() comes first; both
// orders have to work.
class FinalTableWindowTest : public ::testing::Test {
protected:
    FinalTableWindowTest() {
        // The background pictures are PNG files, which wxImage cannot read until its handlers are
        // registered.
        wxInitAllImageHandlers();
        parent = new wxFrame(nullptr, wxID_ANY, "table");
        window = makeFinalTableFrame(parent, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(537, 251), 0x20001a);
        // The factory function returns an interface, or null if no window is made; frame is then
        // null too, which the first test asserts against.
        frame = dynamic_cast<QXFinalTableFrame*>(window ? window->getWindow() : nullptr);
    }
    ~FinalTableWindowTest() override {
        // Destroying the parent takes the final table window with it. Top-level windows are
        // deleted at idle time, so settle() finishes the job here, while the host, a member, still
        // exists.
        parent->Destroy();
        settle();
    }
    QXFinalTablePanel& panel() { return *frame->getPanel(); }
    vtl::FinalTableModel& model() { return *host.lobby.getFinalTable(12); }
    // The list and the flag are both in place before update(), so the window never sees a new list
    // with an old flag.
    void publish(const Entries& list, bool ready) {
        model().setEntries(list);
        model().setReady(ready);
        model().update(0);
    }
    std::vector<wxRect> labelRects() {
        std::vector<wxRect> rects;
        for (wxStaticText* label : panel().getLabels()) rects.push_back(rectOf(label));
        return rects;
    }

    // As a member it is complete before the constructor's body makes the windows, and it goes
    // after the destructor's body has removed them.
    ranktest::RankHost host{vtl::ActiveSession::TournamentSeat, 12, 3, ranktest::RankHost::Resources::Built};
    // The windows belong to wxWidgets, not to the fixture: they go with parent->Destroy().
    wxFrame* parent = nullptr;
    FinalTableWindow* window = nullptr;
    QXFinalTableFrame* frame = nullptr;
};

TEST_F(FinalTableWindowTest, IsMadeShapedByItsPicture) {
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetParent(), parent);
    EXPECT_EQ(frame->GetClientSize(), wxSize(537, 251));
    frame->Show();
    settle();
    // Checked again because showing a window can change its client area, and the picture, the
    // shape and the slots all count on exactly this size.
    EXPECT_EQ(frame->GetClientSize(), wxSize(537, 251)) << "shown";
    EXPECT_TRUE(frame->HasFlag(wxFRAME_SHAPED));
    EXPECT_TRUE(frame->HasFlag(wxFRAME_FLOAT_ON_PARENT));
    EXPECT_EQ(panel().GetId(), QXFinalTablePanel::kId);
    EXPECT_EQ(rectOf(&panel()), wxRect(0, 0, 537, 251));
    for (int id : {QXFinalTablePanel::kLargeCloseId, QXFinalTablePanel::kMinimiseId, QXFinalTablePanel::kCloseId})
        EXPECT_NE(panel().FindWindow(id), nullptr) << id;
    EXPECT_EQ(rectOf(panel().FindWindow(QXFinalTablePanel::kLargeCloseId)), wxRect(225, 217, 88, 26));
    // Made in code, the window and its buttons have names of their own.
    EXPECT_EQ(frame->GetName(), "ID_FINALTABLE_FRAME");
    const struct {
        int id;
        const char* name;
    } buttons[] = {{QXFinalTablePanel::kMinimiseId, "ID_FINALTABLE_MIN"},
                   {QXFinalTablePanel::kCloseId, "ID_FINALTABLE_CLOSE"},
                   {QXFinalTablePanel::kLargeCloseId, "ID_FINALTABLE_LARGECLOSE"}};
    for (const auto& b : buttons)
        EXPECT_EQ(wxWindow::FindWindowByName(b.name, frame), panel().FindWindow(b.id)) << b.name;
}

TEST_F(FinalTableWindowTest, BeforeTheTableIsReadyItShowsThePlaceholder) {
    // Published before the window knows its tournament, so setTournament() itself has to pick up
    // the model's present state.
    publish(entries(11), false);
    window->setTournament(12);
    EXPECT_EQ(panel().getTournamentId(), 12);
    EXPECT_EQ(panel().getView()->getModel(), &model());
    EXPECT_STREQ(panel().getBackgroundName(), "finaltablebkup.png");
    EXPECT_FALSE(panel().isLaidOut());
    EXPECT_TRUE(panel().getLabels().empty());
    // No layout means no bar positions, so nothing can be drawn even though the list has chips.
    EXPECT_EQ(panel().drawableBarCount(), 0u);
}

TEST_F(FinalTableWindowTest, TheFirstReadyTableLaysOutEightSeats) {
    window->setTournament(12);
    Entries list = entries(11);
    // wxWidgets takes a single "&" in a label as a mnemonic mark and GetLabelText() strips it, so
    // the check further down for "R&D" passes only if the panel escapes the name.
    list[0].name = L"R&D";
    publish(list, true);
    EXPECT_TRUE(panel().isLaidOut());
    EXPECT_EQ(panel().getSeatCount(), 8);
    EXPECT_STREQ(panel().getBackgroundName(), "finaltablebk8.png");
    std::vector<wxRect> expected;
    for (const FinalTableSlot& s : finalTableSlots(8)) expected.push_back(wxRect(s.x, s.y, s.width, s.height));
    EXPECT_EQ(labelRects(), expected);
    // One position for each entry but the champion.
    EXPECT_EQ(panel().getBarPositions().size(), 10u);
    EXPECT_EQ(panel().getBarPositions()[8], wxPoint(146, 139));
    EXPECT_EQ(panel().drawableBarCount(), 10u);
    EXPECT_EQ(panel().getLabels()[0]->GetLabelText(), L"R&D");
    EXPECT_EQ(panel().getLabels()[10]->GetLabelText(), L"?");
    EXPECT_EQ(panel().getLabels()[10]->GetForegroundColour(), QXFinalTablePanel::kNormalColour);
    // Without this style a wxStaticText resizes itself to its text at SetLabel(), and the label
    // would lose its slot's rectangle.
    EXPECT_TRUE(panel().getLabels()[0]->HasFlag(wxST_NO_AUTORESIZE));
}

TEST_F(FinalTableWindowTest, TheFirstReadyTableLaysOutSixteenSeats) {
    Entries list = entries(21);
    // The champion bears the name of seat 3, which is what keeps that seat from counting as out
    // below.
    list[20] = {L"n3", 0};
    list[3].chips = 0;  // the champion: still in
    list[4].chips = 0;  // out
    // Here the list comes first and the tournament second, the reverse of the eight-seat test.
    publish(list, true);
    window->setTournament(12);
    EXPECT_EQ(panel().getSeatCount(), 16);
    EXPECT_STREQ(panel().getBackgroundName(), "finaltablebk16.png");
    std::vector<wxRect> expected;
    for (const FinalTableSlot& s : finalTableSlots(16)) expected.push_back(wxRect(s.x, s.y, s.width, s.height));
    EXPECT_EQ(labelRects(), expected);
    EXPECT_EQ(panel().drawableBarCount(), 20u);
    const auto& labels = panel().getLabels();
    EXPECT_EQ(labels[20]->GetForegroundColour(), QXFinalTablePanel::kChampionColour);
    EXPECT_EQ(labels[3]->GetForegroundColour(), QXFinalTablePanel::kNormalColour);
    EXPECT_EQ(labels[4]->GetForegroundColour(), QXFinalTablePanel::kOutColour);
    EXPECT_EQ(labels[5]->GetForegroundColour(), QXFinalTablePanel::kNormalColour);
}

TEST_F(FinalTableWindowTest, BarsFollowTheTournamentsScale) {
    window->setTournament(12);
    // The scale is kept in the tournament's record, not in the final table's model, so the panel
    // has to draw on both.
    vtl::TournamentInfoModel& info = host.lobby.info(12, 30, 120, 45);
    info.getRecord()->setBarScale(1000);
    Entries list = entries(11);
    list[0].chips = 2000;
    list[1].chips = 500;
    list[2].chips = -5;
    publish(list, true);
    // With a scale of 1000 a full bar stands for 2000 chips: 500 gives 25, the 100 of the
    // untouched entries gives 5, and -5 gives 0.
    EXPECT_EQ(panel().getBarPercentages(), (std::vector<int>{100, 25, 0, 5, 5, 5, 5, 5, 5, 5}));
    info.getRecord()->setBarScale(0);
    // Changing the record alone does not announce anything through this model; the update makes
    // the panel work out its bars again.
    model().update(0);
    EXPECT_EQ(panel().getBarPercentages(), std::vector<int>(10, 0));
}

TEST_F(FinalTableWindowTest, TheLayoutIsFixedAtTheFirstReadyTable) {
    window->setTournament(12);
    publish(entries(11), true);
    const std::vector<wxRect> eight = labelRects();
    Entries bigger = entries(21);
    bigger[0].name = L"changed";
    // Ready and valid by itself, but its 21 entries do not fit the 11 labels already made.
    publish(bigger, true);
    EXPECT_EQ(panel().getSeatCount(), 8);
    EXPECT_EQ(labelRects(), eight);
    // A list that does not fit leaves the old names standing instead of filling part of the
    // labels.
    EXPECT_EQ(panel().getLabels()[0]->GetLabelText(), L"n0");
    // The percentages now number 20 against 10 positions, and on such a mismatch no bar is drawn.
    EXPECT_EQ(panel().drawableBarCount(), 0u) << "20 bars for 10 places";
}

TEST_F(FinalTableWindowTest, ATableOfAnotherSizeShowsNoNames) {
    window->setTournament(12);
    publish(entries(7), true);
    // Ready, but with no matching layout: a third background, neither the placeholder nor one of
    // the two tables.
    EXPECT_STREQ(panel().getBackgroundName(), "finaltablebk.png");
    EXPECT_FALSE(panel().isLaidOut());
    EXPECT_TRUE(panel().getLabels().empty());
}

TEST_F(FinalTableWindowTest, EveryButtonOnlyHidesTheWindow) {
    window->setTournament(12);
    publish(entries(11), true);
    // Becomes null when the window is deleted, whereas the plain pointer would dangle, so a button
    // that destroyed the window fails the assertion instead of crashing the test.
    wxWeakRef<wxWindow> alive(frame);
    for (int id : {QXFinalTablePanel::kLargeCloseId, QXFinalTablePanel::kMinimiseId, QXFinalTablePanel::kCloseId}) {
        frame->Show();
        wxWindow* button = panel().FindWindow(id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        // Set as a real click would set it, for handlers that look at the sender.
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        // A deletion put off until idle would happen here, before the weak reference is looked at.
        settle();
        ASSERT_TRUE(alive) << id;
        EXPECT_FALSE(frame->IsShown()) << id;
        EXPECT_TRUE(panel().isLaidOut());
        EXPECT_EQ(panel().getLabels().size(), 11u);
    }
}

// Hands a made-up mouse event straight to one window's handler. x and y are relative to that
// window, and leftDown has to be given because wxWidgets judges a drag by the button state in the
// event, not by earlier events.
void sendMouse(wxWindow* window, wxEventType type, int x, int y, bool leftDown) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.m_leftDown = leftDown;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

TEST_F(FinalTableWindowTest, DragsByItsTopStrip) {
    parent->Show();
    frame->Show();
    settle();
    frame->Move(40, 50);
    // Below the strip: the press must not start a drag. The next one, at y = 10, is inside it.
    sendMouse(frame, wxEVT_LEFT_DOWN, 100, 40, true);
    EXPECT_FALSE(frame->HasCapture());
    sendMouse(frame, wxEVT_LEFT_DOWN, 100, 10, true);
    EXPECT_TRUE(frame->HasCapture());
    sendMouse(frame, wxEVT_MOTION, 130, 25, true);
    // The pointer went from (100, 10) to (130, 25), so the window moves by (30, 15) from (40, 50).
    EXPECT_EQ(frame->GetPosition(), wxPoint(70, 65));
    sendMouse(frame, wxEVT_LEFT_UP, 130, 25, false);
    EXPECT_FALSE(frame->HasCapture());
    // The panel passes on what happens in the strip.
    sendMouse(&panel(), wxEVT_LEFT_DOWN, 100, 10, true);
    settle();
    EXPECT_TRUE(frame->HasCapture());
    sendMouse(&panel(), wxEVT_LEFT_UP, 100, 10, false);
    settle();
    EXPECT_FALSE(frame->HasCapture());
}

}  // namespace
