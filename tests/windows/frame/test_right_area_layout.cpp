/*
 * Checks how RightAreaLayout places the right column: the caller gives the rectangle of the upper
 * panel, and the chat gets what the height set beforehand leaves below it. Plain panels with a
 * small starting rectangle stand in the places of chat, rank and player panel, so a panel that was
 * not placed can be told from one that was. The cases also cover a layout without a size, without
 * an upper panel and without a chat; the host's list of message boxes shows whether the layout
 * complained.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "WindowsTestHost.h"
#include "windows/frame/RightAreaLayout.h"

namespace {

class RightAreaLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "column", wxPoint(0, 0), wxSize(1024, 738));
        // Loops over the addresses of the members, so the new panels are stored in them. As
        // children of the frame they are deleted with it.
        for (wxPanel** p : {&chat, &rank, &player}) *p = new wxPanel(frame, wxID_ANY, wxPoint(1, 1), wxSize(10, 10));
    }
    void TearDown() override { frame->Destroy(); }

    static wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

    // Built before SetUp and destroyed after TearDown, so it is there for the frame's whole life
    // and collects the boxes the layout asks for.
    windowstest::WindowsHost host;
    wxFrame* frame = nullptr;
    wxPanel* chat = nullptr;
    wxPanel* rank = nullptr;
    wxPanel* player = nullptr;
};

struct LayoutCase {
    bool rankPanel;  // layoutRankPanel, else layout
    wxRect upper;
    wxRect chat;
};

TEST_F(RightAreaLayoutTest, PlacesTheUpperPanelAndTheChatBelowIt) {
    // With a height of 500 the chat gets 500 minus the upper height: 159, 350 and 474. It starts
    // where the upper panel ends, 137 + 150 = 287 or 137 + 26 = 163; only the rank layout leaves
    // one pixel between them, 137 + 341 + 1 = 479.
    const LayoutCase cases[] = {
        {true, {829, 137, 179, 341}, {829, 479, 179, 159}},   // a tournament table
        {false, {829, 137, 179, 150}, {829, 287, 179, 350}},  // a ring table; the player panel closed
        {false, {829, 137, 179, 26}, {829, 163, 179, 474}},   // the player panel opened
    };
    for (const LayoutCase& c : cases) {
        // The layout is new for each case but the panels are not: the third case moves the player
        // panel and the chat from where the second left them.
        RightAreaLayout layout;
        layout.setSize(wxSize(179, 500));
        layout.setChatPanel(chat);
        layout.setRankPanel(rank);
        layout.setPlayerPanel(player);
        if (c.rankPanel)
            layout.layoutRankPanel(c.upper);
        else
            layout.layout(c.upper);
        EXPECT_EQ(rectOf(c.rankPanel ? rank : player), c.upper);
        EXPECT_EQ(rectOf(chat), c.chat);
    }
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST_F(RightAreaLayoutTest, BeforeItsSizeIsSetNothingMovesAndTheHostSaysSo) {
    RightAreaLayout layout;
    layout.setChatPanel(chat);
    layout.setRankPanel(rank);
    layout.setPlayerPanel(player);
    layout.layoutRankPanel(wxRect(829, 137, 179, 341));
    layout.layout(wxRect(829, 137, 179, 150));
    // The starting rectangle from SetUp shows that neither call moved anything, although the
    // panels were registered.
    for (wxPanel* p : {chat, rank, player}) EXPECT_EQ(rectOf(p), wxRect(1, 1, 10, 10));
    // An ASSERT, because the lines below read the first box and must not run on an empty list.
    ASSERT_EQ(host.ui.boxes.size(), 2u) << "one box per call, through the host, never the toolkit's";
    EXPECT_EQ(host.ui.boxes[0].text, L"\u5728\u7a0b\u5e8f\u4e2d\u8fd8\u6ca1\u6709\u8bbe\u7f6e\u53f3\u8fb9\u533a\u57df\u7684\u5c3a\u5bf8");
    EXPECT_EQ(host.ui.boxes[0].buttons, 1);
    EXPECT_EQ(host.ui.boxes[0].seconds, -1);
}

TEST_F(RightAreaLayoutTest, WithoutTheUpperPanelNothingIsPlaced) {
    // The size is left unset as well, so a layout that looked at its size before its panels would
    // put up a box here.
    RightAreaLayout layout;
    layout.setChatPanel(chat);
    layout.layoutRankPanel(wxRect(829, 137, 179, 341));
    layout.layout(wxRect(829, 137, 179, 150));
    EXPECT_EQ(rectOf(chat), wxRect(1, 1, 10, 10));
    EXPECT_TRUE(host.ui.boxes.empty()) << "no panel to place: not even the size is looked at";
}

TEST_F(RightAreaLayoutTest, WithoutAChatPanelOnlyTheUpperOneMoves) {
    RightAreaLayout layout;
    layout.setSize(wxSize(179, 500));
    // Neither the chat nor the player panel is registered; the missing chat must not stop the rank
    // panel from getting its rectangle.
    layout.setRankPanel(rank);
    layout.layoutRankPanel(wxRect(829, 137, 179, 341));
    EXPECT_EQ(rectOf(rank), wxRect(829, 137, 179, 341));
    EXPECT_EQ(rectOf(chat), wxRect(1, 1, 10, 10));
}

}  // namespace
