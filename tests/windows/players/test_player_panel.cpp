// The player panel of a ring table in the real table window under Xvfb: its
// rows and chips, the open and close buttons with the column's layout, and
// how the strips of the module's buttons are cut.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include "ColumnWindow.h"
#include "session/core/StateIds.h"
#include "windows/chat/QXChatPanel.h"
#include "windows/controls/ButtonPairs.h"
#include "windows/controls/PlainControls.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/players/QXMahjongPlayerPanel.h"

namespace {

using ranktest::ColumnWindow;
using vtl::ActiveSession;

// GetPosition() counts from the parent's corner, so two rectangles can be compared only when their
// windows share a parent.
wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

class PlayerPanelTest : public ::testing::Test {
protected:
    // Seats 0 and 2 taken, the second with chips past 32 bits.
    QXMahjongPlayerPanel* open(int32_t kind = ActiveSession::RingSeat) {
        table = std::make_unique<ColumnWindow>(kind, STATE_GAMING);
        SafePtr<SessionInfo> info(new SessionInfo);
        // 8589934597 is 2^33 + 5, so a count cut to 32 bits would show as 5. Seat 1 stays empty,
        // which makes seat 2 land in list row 1 and shows that rows are packed, not indexed by
        // seat.
        const struct {
            int seat;
            const wchar_t* name;
            int64_t chips;
        } seats[] = {{0, L"ann", 1500}, {2, L"cy", 8589934597LL}};
        for (const auto& s : seats) {
            PlayerInfoPtr player(new PlayerInfo);
            player->Name = s.name;
            player->InitChips = s.chips;
            info->setPlayer(s.seat, player);
        }
        // The players are in the client before the window is shown, so the list can be checked as
        // soon as open() returns.
        table->client->setSessionInfo(info);
        table->show();
        return table->players();
    }
    void click(wxBitmapButton* button) {
        // Hands the event straight to the button's handler without a mouse. ProcessEvent() returns
        // after the handlers have run, so the new layout can be checked on the next line.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    // Destroys the window at the end of each test, while the fixture is still whole.
    void TearDown() override { table.reset(); }
    std::unique_ptr<ColumnWindow> table;
};

TEST_F(PlayerPanelTest, ListsTheSeatedPlayersWithTheirWholeChips) {
    QXMahjongPlayerPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // IsShown() reads the panel's own flag, so it is false here although the window around it is
    // shown.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(table->view->getPlayerPanel(), panel);
    QXListCtrl& list = *panel->getList();
    EXPECT_EQ(list.GetColumnCount(), 2);
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), L"ann");
    EXPECT_EQ(list.GetItemText(0, 1), L"1500");
    EXPECT_EQ(list.GetItemText(1, 0), L"cy");
    EXPECT_EQ(list.GetItemText(1, 1), L"8589934597");
    EXPECT_EQ(list.GetItemBackgroundColour(0), wxColour(73, 173, 194));
    EXPECT_EQ(list.GetItemBackgroundColour(1), wxColour(54, 165, 192));
    wxListItem header;
    // GetColumn() fills in only the fields named by the mask; without this the header text would
    // stay empty.
    header.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(list.GetColumn(0, header));
    EXPECT_EQ(header.GetText(), loadString("mahjong", 618));
    // In the layout's place for the list.
    EXPECT_EQ(rectOf(list.GetParent()), wxRect(2, 29, 175, 119));
}

// The buttons act against the plain sense of their names: the close button leaves the height at
// 150 and swaps itself for the open button, which then shrinks the panel to 26. The chat takes up
// the difference and keeps its bottom edge at 637: 287 + 350 before, 163 + 474 after.
TEST_F(PlayerPanelTest, CloseKeepsTheHeightAndOpenCollapsesThePanel) {
    QXMahjongPlayerPanel* panel = open();
    QXChatPanel* chat = table->chat();
    EXPECT_EQ(rectOf(panel), wxRect(829, 137, 179, 150));
    EXPECT_TRUE(panel->getCloseButton()->IsShown());
    EXPECT_FALSE(panel->getOpenButton()->IsShown());
    click(panel->getCloseButton());
    EXPECT_EQ(rectOf(panel), wxRect(829, 137, 179, 150));
    EXPECT_EQ(rectOf(chat), wxRect(829, 287, 179, 350));
    EXPECT_TRUE(panel->getOpenButton()->IsShown());
    EXPECT_FALSE(panel->getCloseButton()->IsShown());
    click(panel->getOpenButton());
    EXPECT_EQ(rectOf(panel), wxRect(829, 137, 179, 26));
    EXPECT_EQ(rectOf(chat), wxRect(829, 163, 179, 474));
    EXPECT_FALSE(panel->getOpenButton()->IsShown());
    EXPECT_TRUE(panel->getCloseButton()->IsShown());
}

TEST_F(PlayerPanelTest, ATournamentTableLeavesItUnattached) {
    open(ActiveSession::TournamentSeat);
    // players() is null both when the view has no player panel and when it has one of another
    // class.
    EXPECT_EQ(table->players(), nullptr);
}

TEST(ButtonStrips, PartsAreCutInEqualWidths) {
    // A strip of 100 pixels, each column coloured by its x.
    wxImage image(100, 4);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 4; ++y) image.SetRGB(x, y, static_cast<unsigned char>(x), 10, 20);
    // Red equals x, at most 99, so one pixel of a part tells which column of the strip it came
    // from.
    const wxBitmap strip(image);
    const struct {
        int index;
        int firstX;
    } parts[] = {{0, 0}, {1, 25}, {2, 50}, {3, 75}};
    // Part n covers columns 25n to 25n + 24, so part 3 runs from 75 to 99. Checking both edges
    // catches a shift as well as a wrong width.
    for (const auto& p : parts) {
        const wxImage part = stripPart(strip, 4, p.index).ConvertToImage();
        ASSERT_EQ(part.GetWidth(), 25) << p.index;
        EXPECT_EQ(part.GetRed(0, 0), p.firstX) << p.index;
        EXPECT_EQ(part.GetRed(24, 0), p.firstX + 24) << p.index;
    }
    // An index past the last part, an invalid strip and a count of zero each give an invalid
    // bitmap, which callers can test with IsOk().
    EXPECT_FALSE(stripPart(strip, 4, 4).IsOk());
    EXPECT_FALSE(stripPart(wxBitmap(), 4, 0).IsOk());
    EXPECT_FALSE(stripPart(strip, 0, 0).IsOk());
}

TEST(ButtonStrips, APairOfButtonsTakesTwoPartsEach) {
    wxImage image(100, 4);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 4; ++y) image.SetRGB(x, y, static_cast<unsigned char>(x), 10, 20);
    const wxBitmap strip(image);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "strips");
    auto* first = new wxBitmapButton(frame, wxID_ANY, wxBitmapBundle(), wxPoint(0, 0), wxSize(25, 4));
    auto* second = new wxBitmapButton(frame, wxID_ANY, wxBitmapBundle(), wxPoint(30, 0), wxSize(25, 4));
    // The first button takes parts 0 and 1, the second parts 2 and 3; in each pair the first part
    // is the normal picture and the next the one under the mouse.
    setButtonPairBitmaps(&strip, first, second);
    EXPECT_EQ(first->GetBitmapLabel().ConvertToImage().GetRed(0, 0), 0);
    EXPECT_EQ(first->GetBitmapCurrent().ConvertToImage().GetRed(0, 0), 25);
    EXPECT_EQ(second->GetBitmapLabel().ConvertToImage().GetRed(0, 0), 50);
    EXPECT_EQ(second->GetBitmapCurrent().ConvertToImage().GetRed(24, 0), 99);
    // Destroy() on a frame only queues it for deletion, so settle() has to run the idle step that
    // deletes it and its buttons.
    frame->Destroy();
    ColumnWindow::settle();
}

}  // namespace
