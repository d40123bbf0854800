/*
 * Checks how the table panel creates the table window and wires the panels around it: which column
 * panel the client's kind selects, where the column's panels are placed, what is hidden, and what
 * the view still holds once the panel is gone. PanelTest loads a layout written by testLayout,
 * whose subclass attributes put recording panels at the ids the table panel looks up. Its open()
 * makes the client fixture, loads the frame and attaches the panel; the recorders then hold the
 * view, the layout and the number of attach calls for comparison. The frame must go before the
 * fixture, because the panel is attached to the fixture's view. The last test uses the real layout
 * instead.
 */
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include "FrameTestKit.h"
#include "session/core/StateIds.h"
#include "table/window/tblTable.h"
#include "vtl/ActiveSession.h"
#include "vtl/FlashStandIn.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/frame/QXMahjongPanel.h"
#include "windows/frame/TablePanelParts.h"

// Panels that stand where the layout names the title, system and column
// panels, recording how the table panel wires them.
class TestAttachPanel : public wxPanel, public AttachablePanel {
public:
    void attach(GameClientView* view) override {
        attachedTo = view;
        ++attaches;
    }
    // Only observed, not owned: the view belongs to the table fixture.
    GameClientView* attachedTo = nullptr;
    int attaches = 0;
    // The layout names this class as text in a subclass attribute, so the toolkit has to create it
    // by name from its run-time class table. That needs this macro pair and a default constructor.
    wxDECLARE_DYNAMIC_CLASS(TestAttachPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestAttachPanel, wxPanel);

class TestColumnPanel : public wxPanel, public RightColumnPanel {
public:
    void attach(GameClientView* view) override {
        attachedTo = view;
        ++attaches;
    }
    // Registers in the slot its layout name gives it.
    void setLayout(RightAreaLayout* layout) override {
        // A null layout leaves the last recorded one in place and registers nothing.
        if (!layout) return;
        given = layout;
        // The resource loader gives a window its layout name, so one class can serve three places
        // in the column: at most one of these comparisons matches, and a panel under another name
        // only records the layout.
        if (GetName() == "ID_MAHJONG_CHAT_PANEL") layout->setChatPanel(this);
        if (GetName() == "ID_MAHJONG_PLAYER_PANEL") layout->setPlayerPanel(this);
        if (GetName() == "ID_MAHJONG_ZORVRANK_PANEL") layout->setRankPanel(this);
    }
    GameClientView* attachedTo = nullptr;
    RightAreaLayout* given = nullptr;
    int attaches = 0;
    wxDECLARE_DYNAMIC_CLASS(TestColumnPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestColumnPanel, wxPanel);

namespace {

using frametest::TableWindowFixture;
using vtl::ActiveSession;

// The table panel with a panel of a test class at each id it wires.
std::string testLayout() {
    // The column's panels start at 1,1 with a size of 10 by 10, far from any expected rectangle,
    // so a panel that was never placed cannot pass for a placed one.
    std::string column;
    // Only the first pair spells out its type; the braced list takes its element type from that
    // one and converts the others to it.
    for (const auto& [id, cls] : {std::pair<const char*, const char*>{"ID_MAHJONG_CHAT_PANEL", "TestColumnPanel"},
                                  {"ID_MAHJONG_SYSTEM_PANEL", "TestAttachPanel"},
                                  {"ID_MAHJONG_PLAYER_PANEL", "TestColumnPanel"},
                                  {"ID_MAHJONG_ZORVRANK_PANEL", "TestColumnPanel"}})
        column += std::string("<object class=\"wxPanel\" name=\"") + id + "\" subclass=\"" + cls +
                  "\"><pos>1,1</pos><size>10,10</size></object>\n";
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxFrame" name="ID_TEST_TABLE_FRAME">
    <size>1024,738</size>
    <object class="wxPanel" name="ID_TEST_TABLE_PANEL" subclass="QXMahjongPanel">
      <pos>0,0</pos><size>1024,738</size>
      <object class="wxPanel" name="ID_MAHJONG_TITLE_PANEL" subclass="TestAttachPanel">
        <pos>0,0</pos><size>1024,30</size>
      </object>
      <object class="unknown" name="ID_MAHJONG_VIEW"><pos>9,31</pos><size>1003,698</size></object>
)" + column + R"(    </object>
  </object>
</resource>
)";
}

// A rank-info movie over a stand-in container that the test keeps.
class TestRankInfo : public RankInfoTarget {
public:
    // The container stays the caller's. It has to outlive this object, which hands out the same
    // pointer whenever it is asked.
    explicit TestRankInfo(vtl::IFlashContainer* movie) : movie_(movie) {}
    vtl::IFlashContainer* getContainer() override { return movie_; }
    void setPlayerItems() override {}
    void setGameInfo(int, int, int) override {}
    void setTournament(int) override {}

private:
    vtl::IFlashContainer* movie_;
};

// Only its presence matters: a test installs it so that hasCallHandler() is true beforehand and
// its removal can be seen.
bool handleNothing(void*, vtl::FlashCall*) { return true; }

// A frame of the test layout, its panel attached to the fixture's view.
class PanelTest : public ::testing::Test {
protected:
    // Runs once for the suite, since the resource object is global and keeps a loaded layout for
    // the tests that follow. The folder is static, so the written file stays until the process
    // ends.
    static void SetUpTestSuite() {
        frametest::loadLayouts();
        static windowstest::TempFolder folder;
        wxXmlResource::Get()->Load(wxString::FromUTF8(folder.write("TestTable.xrc", testLayout())));
    }

    // A failed ASSERT in here ends only this function, not the test that called it. Without a
    // client, the view is taken off before attach, so the panel never sees the client; TearDown
    // adds the view again.
    void open(int32_t kind, bool withClient = true) {
        table = std::make_unique<TableWindowFixture>(kind, STATE_GAMING);
        if (!withClient) table->client->removeView(table->view);
        // The frame has no parent to delete it, so the test must call Destroy on it.
        frame = wxXmlResource::Get()->LoadFrame(nullptr, "ID_TEST_TABLE_FRAME");
        ASSERT_NE(frame, nullptr);
        panel = dynamic_cast<QXMahjongPanel*>(frame->FindWindow(wxXmlResource::GetXRCID("ID_TEST_TABLE_PANEL")));
        ASSERT_NE(panel, nullptr);
        panel->attach(table->view);
    }
    // The order matters. Destroy() only queues the frame for deletion, and settle() lets that
    // happen while the view is still alive. Then a view that lost its client is added again, and
    // only then does the fixture go. The movie maker is static, so it is cleared here or it would
    // reach into the next test.
    void TearDown() override {
        if (frame) frame->Destroy();
        TableWindowFixture::settle();
        if (table && !table->view->getModel()) table->client->addView(table->view);
        table.reset();
        QXMahjongPanel::setRankInfoMovieMaker(nullptr);
    }

    // Gives null both when the id is missing and when the window there is of another class.
    template <class Panel>
    Panel* part(const char* id) const {
        return dynamic_cast<Panel*>(panel->FindWindow(wxXmlResource::GetXRCID(id)));
    }
    // Positions are relative to the parent, here the table panel, so they compare directly with
    // the rectangles in the cases.
    static wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

    std::unique_ptr<TableWindowFixture> table;
    wxFrame* frame = nullptr;
    QXMahjongPanel* panel = nullptr;
};

TEST_F(PanelTest, PutsTheTableInTheLayoutsPlaceAndBindsItToTheView) {
    open(ActiveSession::RingSeat);
    tblTable* drawn = panel->getTable();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetId(), wxXmlResource::GetXRCID("ID_MAHJONG_VIEW"));
    EXPECT_EQ(drawn->GetSize(), wxSize(tblTable::kWidth, tblTable::kHeight));
    // Screen positions are subtracted because the toolkit gives an object of class "unknown" a
    // container window of its own; GetPosition() could be relative to that container instead of
    // the panel.
    EXPECT_EQ(drawn->GetScreenPosition() - panel->GetScreenPosition(), wxPoint(9, 31));
    EXPECT_EQ(drawn->getClientView(), table->view);
    EXPECT_EQ(table->view->getTableWindow(), static_cast<ITableWindow*>(drawn));
    // No window between the table and the frame turns keys into navigation.
    EXPECT_FALSE(panel->HasFlag(wxTAB_TRAVERSAL));
    // The direct parent can be that container rather than the panel, so its flag is checked
    // separately.
    EXPECT_FALSE(drawn->GetParent()->HasFlag(wxTAB_TRAVERSAL));
}

struct ColumnCase {
    int32_t kind;
    const char* upperId;   // wired and placed above the chat
    const char* unusedId;  // hidden and disabled, never wired
    wxRect upper;
    wxRect chat;
};

TEST_F(PanelTest, ColumnGetsTheKindsPanelAboveTheChat) {
    // The two heights add up to 500 for both kinds: 341 + 159 and 150 + 350. At a tournament the
    // chat starts one pixel below the upper panel, 137 + 341 + 1 = 479; at a ring table it follows
    // directly, 137 + 150 = 287.
    const ColumnCase cases[] = {
        {ActiveSession::TournamentSeat, "ID_MAHJONG_ZORVRANK_PANEL", "ID_MAHJONG_PLAYER_PANEL",
         {829, 137, 179, 341}, {829, 479, 179, 159}},
        {ActiveSession::TournamentObserver, "ID_MAHJONG_ZORVRANK_PANEL", "ID_MAHJONG_PLAYER_PANEL",
         {829, 137, 179, 341}, {829, 479, 179, 159}},
        {ActiveSession::RingSeat, "ID_MAHJONG_PLAYER_PANEL", "ID_MAHJONG_ZORVRANK_PANEL",
         {829, 137, 179, 150}, {829, 287, 179, 350}},
        {ActiveSession::RingObserver, "ID_MAHJONG_PLAYER_PANEL", "ID_MAHJONG_ZORVRANK_PANEL",
         {829, 137, 179, 150}, {829, 287, 179, 350}},
    };
    for (const ColumnCase& c : cases) {
        open(c.kind);
        auto* upper = part<TestColumnPanel>(c.upperId);
        auto* unused = part<TestColumnPanel>(c.unusedId);
        auto* chat = part<TestColumnPanel>("ID_MAHJONG_CHAT_PANEL");
        ASSERT_TRUE(upper && unused && chat);
        EXPECT_EQ(upper->attachedTo, table->view) << c.kind;
        EXPECT_EQ(upper->given, panel->getLayout()) << c.kind;
        EXPECT_EQ(rectOf(upper), c.upper) << c.kind;
        EXPECT_EQ(rectOf(chat), c.chat) << c.kind;
        // Enabled and shown are separate states: the chosen panel is enabled here although it is
        // still hidden after attach, as the next test checks.
        EXPECT_TRUE(upper->IsEnabled()) << c.kind;
        EXPECT_EQ(unused->attaches, 0) << c.kind;
        EXPECT_FALSE(unused->IsEnabled()) << c.kind;
        // Called by hand so that the next kind starts without the old window. TearDown leaves the
        // frame pointer set, so it must be cleared here or the next call would destroy a deleted
        // frame.
        TearDown();
        frame = nullptr;
    }
}

TEST_F(PanelTest, EveryPanelIsWiredOnceAndThenHidden) {
    open(ActiveSession::TournamentObserver);
    auto* title = part<TestAttachPanel>("ID_MAHJONG_TITLE_PANEL");
    auto* system = part<TestAttachPanel>("ID_MAHJONG_SYSTEM_PANEL");
    auto* chat = part<TestColumnPanel>("ID_MAHJONG_CHAT_PANEL");
    ASSERT_TRUE(title && system && chat);
    // A count is compared rather than the view pointer, since a second attach to the same view
    // would leave the pointer unchanged.
    for (int attaches : {title->attaches, system->attaches, chat->attaches}) EXPECT_EQ(attaches, 1);
    EXPECT_EQ(chat->given, panel->getLayout());
    EXPECT_TRUE(title->IsShown());
    // FindWindow also finds hidden windows, so a null result would mean a missing panel, not a
    // hidden one.
    for (const char* id : {"ID_MAHJONG_CHAT_PANEL", "ID_MAHJONG_SYSTEM_PANEL", "ID_MAHJONG_PLAYER_PANEL",
                           "ID_MAHJONG_ZORVRANK_PANEL"})
        EXPECT_FALSE(panel->FindWindow(wxXmlResource::GetXRCID(id))->IsShown()) << id;
}

TEST_F(PanelTest, WithoutAClientNeitherColumnPanelIsWired) {
    // The fixture is of a tournament kind, but a view without its client cannot tell the panel so.
    // Neither upper panel is chosen and neither is disabled, while the title, the chat and the
    // table do not depend on the kind.
    open(ActiveSession::TournamentSeat, false);
    auto* rank = part<TestColumnPanel>("ID_MAHJONG_ZORVRANK_PANEL");
    auto* player = part<TestColumnPanel>("ID_MAHJONG_PLAYER_PANEL");
    ASSERT_TRUE(rank && player);
    // Counts only grow from zero, so a sum of zero means that neither was attached.
    EXPECT_EQ(rank->attaches + player->attaches, 0);
    EXPECT_TRUE(rank->IsEnabled() && player->IsEnabled());
    EXPECT_EQ(part<TestAttachPanel>("ID_MAHJONG_TITLE_PANEL")->attaches, 1);
    EXPECT_EQ(part<TestColumnPanel>("ID_MAHJONG_CHAT_PANEL")->attaches, 1);
    EXPECT_NE(panel->getTable(), nullptr);
}

TEST_F(PanelTest, KeepsTheRankInfoMovieAndUnhooksItWhenItGoes) {
    // Lives only as long as the test body, and TearDown runs after that. The frame is therefore
    // destroyed inside the test, while the panel can still unhook its handler from this movie.
    vtl::FlashStandIn movie;
    movie.SetCallHandler(&movie, &handleNothing);
    QXMahjongPanel::setRankInfoMovieMaker([&movie](wxWindow* parent, GameClientView*) {
        EXPECT_NE(parent, nullptr);
        // The panel receives ownership of the target, but the target only borrows the movie.
        return std::unique_ptr<RankInfoTarget>(new TestRankInfo(&movie));
    });
    open(ActiveSession::RingSeat);
    EXPECT_EQ(panel->getRankInfoMovie(), &movie);
    ASSERT_NE(table->view->getRankInfoMovie(), nullptr);
    EXPECT_EQ(table->view->getRankInfoMovie()->getContainer(), &movie);
    EXPECT_TRUE(movie.hasCallHandler());
    frame->Destroy();
    // Keeps TearDown from destroying the frame a second time.
    frame = nullptr;
    TableWindowFixture::settle();
    EXPECT_FALSE(movie.hasCallHandler());
    // Whoever destroys the panel, its view keeps nothing of it.
    EXPECT_EQ(table->view->getRankInfoMovie(), nullptr);
    EXPECT_EQ(table->view->getTableWindow(), nullptr);
}

TEST_F(PanelTest, WithoutAMovieMakerThereIsNoMovie) {
    // Relies on TearDown having cleared the static maker after the test before it, so the order in
    // which the tests run makes no difference.
    open(ActiveSession::RingSeat);
    EXPECT_EQ(panel->getRankInfoMovie(), nullptr);
    EXPECT_EQ(table->view->getRankInfoMovie(), nullptr);
}

// The real layout: its panels are plain until their windows are built.
TEST(MahjongPanelLayout, AfterAttachOnlyTheTitleAndTheTableShow) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    QXMahjongPanel* panel = frame->getPanel();
    ASSERT_NE(panel, nullptr);
    for (const char* id : {"ID_MAHJONG_CHAT_PANEL", "ID_MAHJONG_SYSTEM_PANEL", "ID_MAHJONG_PLAYER_PANEL",
                           "ID_MAHJONG_ZORVRANK_PANEL"}) {
        // Taken as a plain window, without a cast to a panel class, since only its visibility is
        // asked.
        wxWindow* w = panel->FindWindow(wxXmlResource::GetXRCID(id));
        ASSERT_NE(w, nullptr) << id;
        EXPECT_FALSE(w->IsShown()) << id;
    }
    EXPECT_TRUE(panel->FindWindow(wxXmlResource::GetXRCID("ID_MAHJONG_TITLE_PANEL"))->IsShown());
    ASSERT_NE(panel->getTable(), nullptr);
    // IsShownOnScreen also needs the table's parents to be shown, up to the frame, where IsShown
    // would look only at the table's own flag.
    EXPECT_TRUE(panel->getTable()->IsShownOnScreen());
}

}  // namespace
