// The tournament seat's view under Xvfb: its table and buy-in windows
// following the client's state, the parents of its boxes, the final table
// and the caption while their panels are shown, and the result window that
// is repainted while it shows the final place and forgotten when it goes.
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "TourViewFixture.h"
#include "model/GameModel.h"
#include "session/core/StateIds.h"
#include "session/tournament/TGS_WaitingTournament.h"
#include "session/tournament/TourMessages.h"
#include "windows/frame/QXMahjongFrame.h"

namespace {

using namespace windowstest;

// Destroy on a top-level window queues it for deletion, and the queue is worked off in idle
// processing. A test that wants to see a window gone, or to leave none behind, has to call this
// after Destroy.
void runIdle() { wxTheApp->ProcessIdle(); }

// Counts the repaints asked of it, with their erase flags.
class RecordingFrame : public wxFrame {
public:
    RecordingFrame() : wxFrame(nullptr, wxID_ANY, "result") {}
    // The flag is noted before the call is passed on, so the size of erases is the number of
    // repaints and the frame still behaves as a normal window.
    void Refresh(bool eraseBackground, const wxRect* rect) override {
        erases.push_back(eraseBackground);
        wxFrame::Refresh(eraseBackground, rect);
    }
    std::vector<bool> erases;
};

class TourWindowsTest : public TourViewFixture {
protected:
    TourWindowsTest() : TourViewFixture(builtResources(), true) {
        for (int32_t id : {0, 2, 4, 18, 19, 33, 68}) standIn(id);
        attach();
    }
    // The views leave the client first, so no update can reach a window that is on its way out.
    // Destroy then queues the windows, and the idle run at the end deletes them before the next
    // test starts.
    ~TourWindowsTest() override {
        client->removeAllViews();
        for (wxWindow* window : {static_cast<wxWindow*>(view.getMahjongFrame()), view.getTournamentRegisterFrame()})
            if (window) window->Destroy();
        for (auto& window : windows_)
            if (window) window->Destroy();
        runIdle();
    }

    // A top-level window for a panel the view reaches, gone with the test.
    wxFrame* panelWindow(bool shown) {
        wxFrame* window = new wxFrame(nullptr, wxID_ANY, "panel");
        window->Show(shown);
        windows_.emplace_back(window);
        return window;
    }
    // Enters the state; a table window made meanwhile registers its own
    // panels, which the stand-ins replace.
    void enter(int32_t state) {
        ASSERT_TRUE(client->changeState(state)) << state;
        registerStandIns();
    }
    void freshWaitingState() {
        client->addState(std::unique_ptr<GameState>(
            new TGS_WaitingTournament(*client, STATE_WAITING_TOURNAMENT)));
    }
    // Boxes left from earlier steps are taken away first, so the count of one belongs to this
    // notice alone. A null result can mean a box without a parent or no box at all; the EXPECT
    // tells the two apart. It is no ASSERT because the method returns a value.
    wxWindow* boxParentOf(int32_t notice, int32_t value = 0) {
        takeBoxes();
        client->notify(notice, value);
        const auto boxes = takeBoxes();
        EXPECT_EQ(1u, boxes.size()) << notice;
        return boxes.empty() ? nullptr : boxes[0].parent;
    }

private:
    // The toolkit owns these windows. A weak reference turns null when its window is deleted, so
    // the destructor skips those that have already gone.
    std::vector<wxWeakRef<wxWindow>> windows_;
};

TEST_F(TourWindowsTest, TheWindowsFollowTheState) {
    EXPECT_EQ(nullptr, view.getMahjongFrame());
    EXPECT_TRUE(dialogs.made.empty());
    freshWaitingState();
    // The order of the rows matters, since state 4 leaves the table as it was: shown after 33,
    // hidden after 19. State 68 comes twice in a row, shown for a series and hidden for a
    // sit-and-go, so the kind must be looked at again even when the state number stays the same.
    // The buy-in window shows in the first two rows, hides, and returns in the last.
    const struct {
        int32_t state;
        TourKind kind;
        bool table, buyIn;
    } steps[] = {
        {0, TourKind::Scheduled, false, true},   {2, TourKind::Scheduled, false, true},
        {17, TourKind::Scheduled, false, false}, {33, TourKind::Scheduled, true, false},
        {4, TourKind::Scheduled, true, false},   {19, TourKind::Scheduled, false, false},
        {4, TourKind::Scheduled, false, false},  {68, TourKind::Series, true, false},
        {68, TourKind::SitAndGo, false, false},  {19, TourKind::SitAndGo, true, false},
        {18, TourKind::Series, false, false},    {0, TourKind::SitAndGo, false, true},
    };
    for (const auto& step : steps) {
        // The kind has to be in place before the state is entered, because the windows are chosen
        // during the change: state 19 hides the table for a scheduled tournament and shows it for
        // a sit-and-go.
        makeKind(step.kind);
        enter(step.state);
        EXPECT_EQ(step.table, view.isMahjongFrameShown()) << step.state;
        EXPECT_EQ(step.buyIn, view.isTournamentRegisterShown()) << step.state;
    }
    // Each window was made once, on its first show.
    ASSERT_EQ(1u, dialogs.made.size());
    EXPECT_EQ("tournament buy-in", dialogs.made[0].what);
    EXPECT_EQ(wxSize(420, 470), dialogs.made[0].size);
    EXPECT_EQ(nullptr, dialogs.made[0].parent);
}

TEST_F(TourWindowsTest, AScheduledTournamentShowsItsTableOnTheUpdateAfterItStarted) {
    freshWaitingState();
    enter(STATE_WAITING_TOURNAMENT);
    EXPECT_FALSE(view.isMahjongFrameShown());
    ASSERT_EQ(1, deliver("0x0089 0:u8=1 2:i32=500"));
    ASSERT_TRUE(dynamic_cast<TGS_WaitingTournament*>(client->getCurrentState())->isStarted());
    EXPECT_FALSE(view.isMahjongFrameShown());  // the notice came before the start
    // No state change happens here. A plain refresh is enough to show the table once the waiting
    // state counts as started.
    client->update(UPDATE_REFRESH);
    EXPECT_TRUE(view.isMahjongFrameShown());
}

TEST_F(TourWindowsTest, TheParentsOfTheBoxes) {
    makeKind(TourKind::SitAndGo);
    // Before the table window exists the boxes have no parent.
    EXPECT_EQ(nullptr, boxParentOf(NOTICE_REGISTERED));
    view.showTournamentNotice({1, 1});
    ASSERT_EQ(1u, host.ui.boxes.size());
    EXPECT_EQ(nullptr, host.ui.boxes[0].parent);

    enter(33);
    wxWindow* frame = view.getMahjongFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(frame, boxParentOf(NOTICE_REGISTERED));
    EXPECT_EQ(frame, boxParentOf(NOTICE_UNREGISTRATION_FAILED));
    // The state stays 33 and the table stays shown, so the kind alone decides: no parent for a
    // scheduled tournament, the table window for a series.
    makeKind(TourKind::Scheduled);
    EXPECT_EQ(nullptr, boxParentOf(NOTICE_REGISTERED));
    makeKind(TourKind::Series);
    EXPECT_EQ(frame, boxParentOf(NOTICE_REGISTERED));

    // The table window hidden: the sit-and-go's box keeps it as its parent,
    // the unregistration's box has none.
    makeKind(TourKind::SitAndGo);
    enter(18);
    ASSERT_FALSE(view.isMahjongFrameShown());
    EXPECT_EQ(frame, boxParentOf(NOTICE_REGISTERED));
    EXPECT_EQ(nullptr, boxParentOf(NOTICE_UNREGISTRATION_FAILED));
    takeBoxes();
    view.showTournamentNotice({0, 0});
    ASSERT_EQ(1u, host.ui.boxes.size());
    EXPECT_EQ(frame, host.ui.boxes[0].parent);

    // A refusal stands over the buy-in window while that is shown.
    enter(0);
    ASSERT_TRUE(view.isTournamentRegisterShown());
    EXPECT_EQ(view.getTournamentRegisterFrame(), boxParentOf(NOTICE_REGISTRATION_FAILED, 12));
    // State 18 hides the buy-in window, and the refusal's box then has no parent. The hidden table
    // window does not take its place, though it still exists.
    enter(18);
    EXPECT_EQ(nullptr, boxParentOf(NOTICE_REGISTRATION_FAILED, 12));
}

TEST_F(TourWindowsTest, TheFinalTableOpensWhileTheRankingPanelIsShown) {
    // The first row meets the whole set of conditions. Each later row changes exactly one of them,
    // so a wrong count points to the condition that was missed.
    const struct {
        const char* what;
        bool finalTable;
        uint8_t type;
        bool panelShown, gameModel, withRecord;
        size_t opened;
    } cases[] = {
        {"a sit-and-go at its final table", true, 2, true, false, true, 1},
        {"no final table", false, 2, true, false, true, 0},
        {"a scheduled tournament", true, 0, true, false, true, 0},
        {"the panel hidden", true, 2, false, false, true, 0},
        {"a hand in play", true, 2, true, true, true, 0},
        {"no tournament record", true, 2, true, false, false, 0},
    };
    for (const auto& c : cases) {
        rankPanel.finalTables.clear();
        rankPanel.window = panelWindow(c.panelShown);
        record->setType(c.type);
        info->setRecord(c.withRecord ? record : SafePtr<vtl::TournamentRecord>());
        // An empty pointer clears the model that an earlier row may have set, so the rows do not
        // depend on one another.
        client->setGameModel(1, c.gameModel ? GameModelPtr(new GameModel(client.get())) : GameModelPtr());
        client->getStatus().finalTable = c.finalTable;
        client->update(UPDATE_TOUR_STATUS);  // no state change: nothing
        EXPECT_TRUE(rankPanel.finalTables.empty()) << c.what;
        // Going to 18, or away from it when already there, makes a true state change in each row.
        // Entering the same state repeatedly would not prove that the change is the trigger.
        enter(client->getStateId() == 18 ? kHiddenState : 18);
        EXPECT_EQ(c.opened, rankPanel.finalTables.size()) << c.what;
        if (!rankPanel.finalTables.empty()) {
            EXPECT_TRUE(rankPanel.finalTables[0]);
        }
    }
}

TEST_F(TourWindowsTest, TheFinalTableNoticeOpensItWhileTheRankingPanelIsShown) {
    for (bool shown : {false, true}) {
        rankPanel.finalTables.clear();
        rankPanel.window = panelWindow(shown);
        client->notify(kFinalTable, 0);
        // Comparing whole vectors checks the number of calls and the flag together: one call with
        // true when shown, no call when hidden.
        EXPECT_EQ(shown ? std::vector<bool>{true} : std::vector<bool>{}, rankPanel.finalTables);
    }
}

TEST_F(TourWindowsTest, TheCaptionFollowsTheTournamentWhileTheTitleIsShown) {
    for (bool shown : {false, true}) {
        title.window = panelWindow(shown);
        title.captions = 0;
        client->update(UPDATE_TOUR_STATUS);
        EXPECT_EQ(shown ? 1 : 0, title.captions);
        // The counter is not reset between the two updates, so a count still at 1 shows that the
        // notice update adds no caption of its own.
        client->update(UPDATE_TOUR_NOTICE);
        EXPECT_EQ(shown ? 1 : 0, title.captions);
    }
}

TEST_F(TourWindowsTest, TheResultWindowIsRepaintedWhileItShowsTheFinalPlace) {
    RecordingFrame* result = new RecordingFrame;
    wxWeakRef<wxWindow> watched(result);
    view.setTourResultFrame(result);
    // The first row is the one that repaints; the others each spoil one condition: not finished,
    // not shown, or a hand in play.
    const struct {
        bool finished, shown, gameModel;
        size_t repaints;
    } cases[] = {
        {true, true, false, 1}, {false, true, false, 0}, {true, false, false, 0}, {true, true, true, 0},
    };
    for (const auto& c : cases) {
        client->setGameModel(1, c.gameModel ? GameModelPtr(new GameModel(client.get())) : GameModelPtr());
        client->getStatus().finished = c.finished;
        result->Show(c.shown);
        // Cleared after Show, so that a repaint caused by showing the window is not counted as the
        // view's.
        result->erases.clear();
        client->update(UPDATE_REFRESH);
        EXPECT_EQ(c.repaints, result->erases.size()) << c.finished << c.shown << c.gameModel;
        if (!result->erases.empty()) {
            EXPECT_FALSE(result->erases[0]);
        }
    }
    // The table window takes it along; the view forgets it and goes on.
    client->setGameModel(1, GameModelPtr());
    result->Destroy();
    runIdle();
    ASSERT_FALSE(watched);
    EXPECT_EQ(nullptr, view.getTourResultFrame());
    // The last row left the finished flag set and the model was cleared above, so this update
    // meets the conditions for a repaint except that the window is gone. A stale pointer in the
    // view would be used here.
    client->update(UPDATE_REFRESH);
}

}  // namespace
