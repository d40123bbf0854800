// The hand's result under Xvfb on a driven clock: the game-over action opens
// the result window three seconds later, where it stands by client kind, what
// its movie is told, and what the movie's calls do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "FrameTestKit.h"
#include "SyntheticMouse.h"
#include "dialogs/common/ParentWindows.h"
#include "dialogs/common/UnloadSweep.h"
#include "dialogs/result/scoredetail/QXAutoFrame.h"
#include "dialogs/result/window/QXBalanceFrame2.h"
#include "dialogs/result/window/QXBalancePanel2.h"
#include "dialogs/result/window/ResultTitle.h"
#include "model/GameOverRecord.h"
#include "session/core/RoundActions.h"
#include "vtl/Clock.h"
#include "vtl/FlashStandIn.h"
#include "vtl/Log.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using frametest::TableWindowFixture;
using vtl::ActiveSession;
using vtl::FlashStandIn;

// Given to the table fixture together with the client kind, so each client in these tests starts
// in this state.
constexpr int32_t kStateGaming = 49;

// Two things here finish late: wx deletes a destroyed frame at idle time, and a panel posts mouse
// presses to its frame. A test settles before it checks either.
void settle() { TableWindowFixture::settle(); }

// A frame keeps its place in wxTopLevelWindows between Destroy() and the idle-time deletion, so
// frames already scheduled are left out. The pointers are borrowed and may dangle after the next
// settle().
std::vector<QXBalanceFrame2*> resultWindows() {
    std::vector<QXBalanceFrame2*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* result = dynamic_cast<QXBalanceFrame2*>(window))
            if (!wxTheApp->IsScheduledForDestruction(result)) found.push_back(result);
    return found;
}

// Answers for the table window as if it were minimised, and records when it
// is asked to come back.
class MinimisedTable : public ParentWindows {
public:
    // The object installs itself for its own lifetime. The destructor puts back null, not whatever
    // was installed before, so two of these must not overlap.
    MinimisedTable() { setParentWindows(this); }
    ~MinimisedTable() override { setParentWindows(nullptr); }
    // True only for the one table, and only until restore() has run.
    bool isMinimised(wxWindow& parent) override { return &parent == table && !restored; }
    void restore(wxWindow& parent) override {
        restoredWindow = &parent;
        restored = true;
        // Sampled during the call, because once the timer has finished both things have happened
        // and their order can no longer be seen.
        resultShownWhenRestored = !resultWindows().empty() && resultWindows()[0]->IsShown();
    }
    // Set by the test once the table window exists. While it is null no window counts as
    // minimised, since a reference never has a null address.
    wxWindow* table = nullptr;
    wxWindow* restoredWindow = nullptr;
    bool restored = false;
    // Starts as true so that a restore that never comes fails the test's EXPECT_FALSE instead of
    // passing it.
    bool resultShownWhenRestored = true;
};

// A client of the kind in play, with a session record and the view (the
// user at seat 0) that the game-over action reaches.
class ResultWindowTest : public ::testing::Test {
protected:
    // The client gets its session here, before any hand is finished, because settledHand() copies
    // the session pointer from the client into each record.
    explicit ResultWindowTest(int32_t kind = ActiveSession::RingSeat) : table(kind, kStateGaming) {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->sessionText = L"Table 5";
        info->GameID = 9001;
        info->SessionID = 77;
        info->RoundNo = 0x6;  // south's round, west's deal
        const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
        for (int seat = 0; seat < 4; ++seat) {
            // The seat order matters to the movie test: ann is seat 0 and bob seat 1, and the
            // names are expected joined in this order.
            PlayerInfoPtr player(new PlayerInfo);
            player->Name = names[seat];
            info->setPlayer(seat, player);
        }
        info->setMyIndex(0);
        table.client->setSessionInfo(info);
    }
    // Windows without a parent do not go with the table, so they are destroyed here. This body
    // runs before the members are destroyed, so the clock and the table still exist while the
    // deletions are carried out.
    ~ResultWindowTest() override {
        for (QXBalanceFrame2* window : resultWindows()) window->Destroy();
        settle();
    }

    // Seat 1 wins on a tile from seat 0, and 16 chips pass between them. Each call builds a new
    // record, so two hands in one test share nothing but the session.
    GameOverRecordPtr settledHand() {
        GameOverRecordPtr record(new GameOverRecord);
        record->HUPosition = 1;
        record->FirePosition = 0;
        record->FireTile = 40;
        record->POCoef = {8, 0, 0, 0, 0, 0};
        record->PODetail = {1, 255, 255, 255, 255, 255};
        // The first index picks the amount and the second the seat.
        record->seatValues[1][1] = 480;  // the winner's unit
        record->winChips = {-16, 16, 0, 0};
        record->setSessionInfo(table.client->getSessionInfo());
        return record;
    }
    // The action is built without arguments, so the record has to be on the client before the
    // action is set.
    void finishHand(const GameOverRecordPtr& record) {
        table.client->setGameOverRecord(record);
        table.client->setClientAction(ClientActionPtr(new GameOverAction));
    }
    // Null means none or more than one, so a non-null answer also proves that no second window was
    // opened.
    QXBalanceFrame2* onlyResultWindow() {
        const auto windows = resultWindows();
        return windows.size() == 1 ? windows[0] : nullptr;
    }

    // Members are destroyed in reverse order, so the clock also outlives the table and any timer
    // still running there.
    vtl::ManualClock clock;  // before the table: its timers run on it
    TableWindowFixture table;
};

// The same session and hand as for a seated player; only the client kind differs, so differences
// in parent and place come from the kind.
class ObserverResultTest : public ResultWindowTest {
protected:
    ObserverResultTest() : ResultWindowTest(ActiveSession::RingObserver) {}
};

// The window is created at once but hidden, and its own timer shows it. Advancing by 2999 and then
// by 1 pins the delay to exactly 3000 ms.
TEST_F(ResultWindowTest, ASeatedPlayersResultShowsThreeSecondsLaterOverTheTable) {
    QXMahjongFrame* tableFrame = table.showFrame();
    ASSERT_NE(nullptr, tableFrame);
    // Moves the table away from the screen's origin, so a result placed without regard to the
    // table would be noticed.
    tableFrame->Move(40, 30);
    finishHand(settledHand());
    QXBalanceFrame2* window = onlyResultWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(tableFrame, window->GetParent());
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(QXBalanceFrame2::kShowTimerId, window->getShowTimer().getId());
    clock.advance(2999);
    EXPECT_FALSE(window->IsShown());
    clock.advance(1);
    EXPECT_TRUE(window->IsShown());
    // The offset is added to the position the table reports, not to the one asked for. With the
    // table at (40, 30) the result stands at (204, 152).
    EXPECT_EQ(tableFrame->GetPosition() + wxPoint(164, 122), window->GetPosition());
    EXPECT_EQ(resultWindowTitle(window->getGameOverRecord()), window->GetTitle().ToStdWstring());
    // A find result of 0 means that the title begins with the session text followed by two spaces.
    EXPECT_EQ(0u, window->GetTitle().find("Table 5  "));
    // The unload list holds result windows that have no parent to destroy them, so a seated
    // player's result adds nothing to it.
    EXPECT_EQ(0u, windowsKeptUntilUnload()) << "the table window takes it along";
}

// The clock is never advanced here, so the movie has its data while the window is still hidden.
TEST_F(ResultWindowTest, TheMovieIsToldTheResultOnce) {
    table.showFrame();
    finishHand(settledHand());
    std::vector<FlashStandIn*> movies = vtl::findFlashStandIns(L"MahjongResult.swf");
    ASSERT_EQ(1u, movies.size());
    EXPECT_NE(std::wstring::npos, movies[0]->getMoviePath().find(L"?ui="));
    EXPECT_NE(std::wstring::npos, movies[0]->getMoviePath().find(L"MahjongResultUI.swf"));
    EXPECT_EQ(0x50000000u, movies[0]->getWindowStyle());
    const auto calls = movies[0]->getCalls(L"SetResultData");
    ASSERT_EQ(1u, calls.size());
    ASSERT_EQ(19u, calls[0].arguments.size());
    // Arguments 2 and 3 are the winner's and the payer's names. Arguments 12 and 13 hold one entry
    // per seat, in seat order and split by newlines; a gain carries a plus sign and zero carries
    // none.
    EXPECT_EQ(L"0", calls[0].arguments[0]);
    EXPECT_EQ(L"bob", calls[0].arguments[2]);
    EXPECT_EQ(L"ann", calls[0].arguments[3]);
    EXPECT_EQ(L"ann\nbob\ncy\ndee", calls[0].arguments[12]);
    EXPECT_EQ(L"-16\n+16\n0\n0", calls[0].arguments[13]);
    // The score table is filled before the movie is made.
    const BalanceInfo* record = onlyResultWindow()->getPanel()->getResult();
    ASSERT_NE(nullptr, record);
    // The builder seeds each line with the hand's coefficients, so both seats began with 8 here.
    // Finding 16 and -16 shows that the score table has replaced the seeds.
    EXPECT_EQ(16, record->lines[1].scores[0]);
    EXPECT_EQ(-16, record->lines[0].scores[0]);
}

TEST_F(ResultWindowTest, BalanceOkDestroysTheWindowWithItsPanel) {
    table.showFrame();
    finishHand(settledHand());
    // Weak references turn null when wx deletes the object, so they can be tested after the window
    // is gone where a plain pointer could not.
    wxWeakRef<QXBalanceFrame2> window(onlyResultWindow());
    ASSERT_TRUE(window);
    wxWeakRef<QXBalancePanel2> panel(window->getPanel());
    ASSERT_TRUE(panel);
    FlashStandIn* movie = vtl::findFlashStandIn(L"MahjongResult.swf");
    ASSERT_NE(nullptr, movie);
    // The return value says only that the call was answered. Whether anything was done shows in
    // the window, which must survive the settle that follows.
    EXPECT_TRUE(movie->fire(L"Something"));  // answered, nothing done
    settle();
    EXPECT_TRUE(window);
    EXPECT_TRUE(movie->fire(L"BalanceOK"));
    settle();
    EXPECT_FALSE(window);
    EXPECT_FALSE(panel);
    EXPECT_EQ(nullptr, vtl::findFlashStandIn(L"MahjongResult.swf"));
    // Runs past the moment at which the window would have been shown, so a timer left behind would
    // fire here.
    clock.advance(3000);  // its timer went with it
    EXPECT_TRUE(resultWindows().empty());
}

// The panel creates the detail frame on the first request and keeps it. Later requests show that
// same frame, and closing it from its movie only hides it.
TEST_F(ResultWindowTest, ASecondDetailRequestShowsTheSameDetailWindow) {
    table.showFrame();
    finishHand(settledHand());
    FlashStandIn* movie = vtl::findFlashStandIn(L"MahjongResult.swf");
    ASSERT_NE(nullptr, movie);
    movie->fire(L"BalanceDetail");
    QXAutoFrame* detail = onlyResultWindow()->getPanel()->getDetailFrame();
    ASSERT_NE(nullptr, detail);
    EXPECT_TRUE(detail->IsShown());
    // The panel is the parent, which is what ties the detail frame's life to the result window.
    EXPECT_EQ(onlyResultWindow()->getPanel(), detail->GetParent());
    EXPECT_EQ(wxSize(774, 246), detail->GetSize());
    FlashStandIn* detailMovie = vtl::findFlashStandIn(L"ScoreDetail.swf");
    ASSERT_NE(nullptr, detailMovie);
    ASSERT_EQ(1u, detailMovie->getCalls(L"SetResultData").size());
    EXPECT_EQ(6u, detailMovie->getCalls(L"SetResultData")[0].arguments.size());

    // The detail movie's OK only hides it; the next request shows it again
    // as it was.
    detailMovie->fire(L"OK");
    EXPECT_FALSE(detail->IsShown());
    movie->fire(L"BalanceDetail");
    EXPECT_EQ(detail, onlyResultWindow()->getPanel()->getDetailFrame());
    EXPECT_TRUE(detail->IsShown());
    EXPECT_EQ(1u, vtl::findFlashStandIns(L"ScoreDetail.swf").size());
    // Still one call after the second showing: the data is sent when the detail is created, not
    // each time it appears.
    EXPECT_EQ(1u, detailMovie->getCalls(L"SetResultData").size());

    detailMovie->fire(L"Detail");
    // The movie's Detail call ends up as a page request to the host's UI, and the detail frame
    // itself has no part in showing that page.
    EXPECT_EQ((std::vector<std::wstring>{L"SCOREDETAIL"}), table.host.ui.pages);
    detailMovie->fire(L"Close");
    EXPECT_FALSE(detail->IsShown());

    // It goes with the result window.
    wxWeakRef<QXAutoFrame> held(detail);
    // Close has only hidden the detail frame, so it still exists at this point and its deletion
    // can be put down to the result window.
    movie->fire(L"BalanceOK");
    settle();
    EXPECT_FALSE(held);
    EXPECT_EQ(nullptr, vtl::findFlashStandIn(L"ScoreDetail.swf"));
}

TEST_F(ResultWindowTest, TheDetailWindowMovesByItsStripAndResizesByItsGrip) {
    table.showFrame();
    finishHand(settledHand());
    vtl::findFlashStandIn(L"MahjongResult.swf")->fire(L"BalanceDetail");
    QXAutoFrame* detail = onlyResultWindow()->getPanel()->getDetailFrame();
    ASSERT_NE(nullptr, detail);
    ASSERT_TRUE(detail->hasGrip());
    detail->Move(50, 60);
    // The grip is located in client coordinates, as are the mouse events sent below.
    const wxSize size = detail->GetClientSize();

    // A press on the panel's strip reaches the frame, which follows the drag.
    sendMouse(detail->getPanel(), wxEVT_LEFT_DOWN, 100, 10, true);
    // The panel posts the press to the frame, so the capture can be checked only after the queue
    // has run.
    settle();
    EXPECT_TRUE(detail->HasCapture());
    // From here events go to the frame, which holds the capture. The pointer moves by (30, 15)
    // from the press at (100, 10), so the frame goes from (50, 60) to (80, 75).
    sendMouse(detail, wxEVT_MOTION, 130, 25, true);
    EXPECT_EQ(wxPoint(80, 75), detail->GetPosition());
    sendMouse(detail, wxEVT_LEFT_UP, 130, 25, false);
    EXPECT_FALSE(detail->HasCapture());

    // The grip in the bottom-right corner resizes.
    const wxPoint grip(size.x - 5, size.y - 5);
    // Five pixels in from the corner on both axes. This press goes straight to the frame, without
    // the panel in between.
    sendMouse(detail, wxEVT_LEFT_DOWN, grip.x, grip.y, true);
    EXPECT_EQ(1, detail->getResizeMode());
    // The pointer's position becomes the new size as it is: (600, 200) gives 600 by 200, with no
    // allowance for the five pixels between the press and the corner.
    sendMouse(detail, wxEVT_MOTION, 600, 200, true);
    EXPECT_EQ(wxSize(600, 200), detail->GetSize());
    sendMouse(detail, wxEVT_LEFT_UP, 600, 200, false);
    EXPECT_EQ(0, detail->getResizeMode());

    // Elsewhere a press neither drags nor resizes.
    sendMouse(detail, wxEVT_LEFT_DOWN, 100, 100, true);
    EXPECT_FALSE(detail->HasCapture());
    EXPECT_EQ(0, detail->getResizeMode());
}

// The end kind alone decides this: the record is otherwise the same settled hand that opens a
// window in the other tests.
TEST_F(ResultWindowTest, AHandWithoutSettlementGivesOneBoxAndNoWindow) {
    QXMahjongFrame* tableFrame = table.showFrame();
    GameOverRecordPtr record = settledHand();
    record->endKind = GameOverRecord::NoSettlement;
    finishHand(record);
    ASSERT_EQ(1u, table.host.ui.boxes.size());
    const auto& box = table.host.ui.boxes[0];
    EXPECT_EQ(loadString("mahjong", 311), box.text);
    // Without this check a missing string would pass the comparison above, with both sides empty.
    EXPECT_FALSE(box.text.empty());
    EXPECT_EQ(loadString("mahjong", 1), box.caption);
    EXPECT_EQ(tableFrame, box.parent);
    EXPECT_EQ(1, box.buttons);
    EXPECT_EQ(-1, box.seconds);
    EXPECT_TRUE(box.flag);
    EXPECT_FALSE(box.callback);
    // Waits out the whole delay, so a window that was merely late would be caught too.
    clock.advance(3000);
    EXPECT_TRUE(resultWindows().empty());
    EXPECT_EQ(nullptr, vtl::findFlashStandIn(L"MahjongResult.swf"));
}

TEST_F(ResultWindowTest, EachFinishedHandGetsAWindowOfItsOwn) {
    table.showFrame();
    finishHand(settledHand());
    clock.advance(1000);
    finishHand(settledHand());
    EXPECT_EQ(2u, resultWindows().size());
    clock.advance(2000);
    const auto windows = resultWindows();
    // The first hand is now 3000 ms old and the second 2000 ms, so exactly one is visible. Adding
    // the two flags avoids relying on the order of wxTopLevelWindows.
    EXPECT_EQ(1, windows[0]->IsShown() + windows[1]->IsShown());
    // Brings the second window to its own 3000 ms, which shows that the two timers run
    // independently.
    clock.advance(1000);
    EXPECT_TRUE(windows[0]->IsShown() && windows[1]->IsShown());
}

TEST_F(ResultWindowTest, AMinimisedTableIsRestoredBeforeTheResultShows) {
    MinimisedTable parents;
    // Set before the clock moves, because the question whether the table is minimised comes when
    // the timer fires.
    parents.table = table.showFrame();
    finishHand(settledHand());
    clock.advance(3000);
    EXPECT_EQ(parents.table, parents.restoredWindow);
    EXPECT_FALSE(parents.resultShownWhenRestored);
    EXPECT_TRUE(onlyResultWindow()->IsShown());
}

TEST_F(ResultWindowTest, ClosingItWithAMovieLeavesItOpen) {
    table.showFrame();
    finishHand(settledHand());
    wxWeakRef<QXBalanceFrame2> window(onlyResultWindow());
    clock.advance(3000);
    // Close() returns false when the close handler vetoes it. With a movie present the window is
    // meant to go by the movie's BalanceOK.
    EXPECT_FALSE(window->Close());
    settle();
    EXPECT_TRUE(window);
    EXPECT_TRUE(window->IsShown());
}

TEST_F(ResultWindowTest, AWindowWithoutAMovieCanBeClosed) {
    table.showFrame();
    // The folder is kept so that it can be put back as soon as the window is built; only the
    // creation of the movie should find it missing.
    const std::string folder = table.host.folders.folder("mahjong");
    table.host.folders.removeFolder("mahjong");
    vtl::LogCapture log;
    finishHand(settledHand());
    table.host.folders.setFolder("mahjong", folder);
    EXPECT_TRUE(log.contains("No resources of mahjong")) << log.text();
    wxWeakRef<QXBalanceFrame2> window(onlyResultWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(nullptr, window->getPanel()->getMovie());
    // The result is still built and held by the panel; only the movie is absent.
    EXPECT_NE(nullptr, window->getPanel()->getResult());
    clock.advance(3000);
    // No movie means that no BalanceOK can ever arrive, so here an ordinary close has to be
    // accepted.
    window->Close();
    settle();
    EXPECT_FALSE(window);
}

TEST_F(ResultWindowTest, WithoutItsLayoutTheWindowStillShowsAndGoesWithItsRecord) {
    table.showFrame();
    const wxString layout = wxString::FromUTF8(windowstest::builtResources() + "/BalanceFrame2.xrc");
    // wxXmlResource::Get() is shared by the whole process. The layout is loaded again right after
    // the hand is finished, before any assertion that could end the test early and leave later
    // tests without it.
    ASSERT_TRUE(wxXmlResource::Get()->Unload(layout));
    vtl::LogCapture log;
    finishHand(settledHand());
    EXPECT_TRUE(wxXmlResource::Get()->Load(layout));
    EXPECT_TRUE(log.contains("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    wxWeakRef<QXBalanceFrame2> window(onlyResultWindow());
    ASSERT_TRUE(window);
    EXPECT_EQ(nullptr, window->getPanel());
    // With no panel to take the record, the frame itself holds it.
    ASSERT_NE(nullptr, window->getUnshownRecord());
    // The 8 is the builder's seed, left as it was because the score table is computed only where
    // there is a panel.
    EXPECT_EQ(8, window->getUnshownRecord()->lines[0].scores[0]) << "no score table without a panel";
    EXPECT_EQ(wxSize(533, 433), window->GetSize());
    clock.advance(3000);
    EXPECT_TRUE(window->IsShown());
    window->Close();
    settle();
    EXPECT_FALSE(window);
}

TEST_F(ResultWindowTest, DraggedByItsTopStrip) {
    table.showFrame();
    finishHand(settledHand());
    clock.advance(3000);
    QXBalanceFrame2* window = onlyResultWindow();
    QXBalancePanel2* panel = window->getPanel();
    const struct {
        wxPoint at;
        bool drags;
    } cases[] = {{{10, 10}, true}, {{379, 29}, true}, {{10, 30}, false}, {{420, 10}, false}};
    for (const auto& c : cases) {
        // Each case starts from the same place, since the one before may have moved the window.
        // The position is then read back rather than assumed.
        window->Move(100, 80);
        const wxPoint start = window->GetPosition();
        sendMouse(panel, wxEVT_LEFT_DOWN, c.at.x, c.at.y, true);
        settle();  // the panel posts it to the frame
        EXPECT_EQ(c.drags, window->HasCapture()) << c.at.x << "," << c.at.y;
        // Where a drag began the window follows the pointer by (20, 5), for example from (100, 80)
        // to (120, 85). Otherwise it must stay where it was.
        sendMouse(window, wxEVT_MOTION, c.at.x + 20, c.at.y + 5, true);
        EXPECT_EQ(c.drags ? start + wxPoint(20, 5) : start, window->GetPosition());
        sendMouse(window, wxEVT_LEFT_UP, c.at.x + 20, c.at.y + 5, false);
        EXPECT_FALSE(window->HasCapture());
    }
}

TEST_F(ResultWindowTest, TheSoundServiceHearsTheWindowActivatedAndGone) {
    table.showFrame();
    finishHand(settledHand());
    // After BalanceOK this pointer is used only as an address to compare with the recorded owner;
    // the window behind it is gone by then.
    wxWindow* window = onlyResultWindow();
    // Drops whatever was recorded while the window was being created, so the counts below cover
    // only the events sent here.
    table.host.sound.calls.clear();
    for (bool active : {true, false}) {
        // The activation is built by hand and passed to the window's handler, so the test does not
        // depend on the window really getting the focus.
        wxActivateEvent activate(wxEVT_ACTIVATE, active, window->GetId());
        activate.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(activate);
    }
    ASSERT_EQ(2u, table.host.sound.calls.size());
    EXPECT_EQ("activated", table.host.sound.calls[0].what);
    EXPECT_EQ(window, table.host.sound.calls[0].owner);
    EXPECT_EQ("deactivated", table.host.sound.calls[1].what);
    EXPECT_EQ(window, table.host.sound.calls[1].owner);
    table.host.withSound = false;
    wxActivateEvent silent(wxEVT_ACTIVATE, true, window->GetId());
    window->GetEventHandler()->ProcessEvent(silent);
    EXPECT_EQ(2u, table.host.sound.calls.size()) << "no sound service, no call";
    // The service must be back before the window is destroyed, or its last call would not be
    // recorded.
    table.host.withSound = true;
    vtl::findFlashStandIn(L"MahjongResult.swf")->fire(L"BalanceOK");
    settle();
    ASSERT_FALSE(table.host.sound.calls.empty());
    EXPECT_EQ("stopAll", table.host.sound.calls.back().what);
    EXPECT_EQ(window, table.host.sound.calls.back().owner);
}

TEST_F(ResultWindowTest, WithoutATableWindowTheResultStandsAlone) {
    // The premise of the test: showFrame() has not been called, so the view has no window to offer
    // as a parent.
    ASSERT_EQ(nullptr, table.view->getMahjongFrame());
    finishHand(settledHand());
    QXBalanceFrame2* window = onlyResultWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(nullptr, window->GetParent());
    // With no parent to destroy it, the window is put on the list that is emptied at unload.
    EXPECT_EQ(1u, windowsKeptUntilUnload());
    clock.advance(3000);
    EXPECT_TRUE(window->IsShown());
}

TEST_F(ObserverResultTest, AnObserversResultHasNoParentAndIsCentred) {
    QXMahjongFrame* tableFrame = table.showFrame();
    ASSERT_NE(nullptr, tableFrame);
    finishHand(settledHand());
    QXBalanceFrame2* window = onlyResultWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(nullptr, window->GetParent());
    // The client area leaves out parts of the screen taken by panels or task bars, so its origin
    // need not be (0, 0) and has to be added in.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint centred(screen.x + (screen.width - window->GetSize().x) / 2,
                          screen.y + (screen.height - window->GetSize().y) / 2);
    // Halving an odd remainder can round either way, so one pixel of difference is allowed.
    EXPECT_NEAR(centred.x, window->GetPosition().x, 1);
    EXPECT_NEAR(centred.y, window->GetPosition().y, 1);
    clock.advance(3000);
    EXPECT_TRUE(window->IsShown());
    EXPECT_NEAR(centred.x, window->GetPosition().x, 1) << "only a parent moves it when shown";
}

TEST_F(ObserverResultTest, AnObserversResultOutlivesItsViewAndGoesAtUnload) {
    table.showFrame();
    finishHand(settledHand());
    wxWeakRef<QXBalanceFrame2> window(onlyResultWindow());
    ASSERT_TRUE(window);
    // Taken while the view still exists, for comparison after it has gone.
    const std::wstring title = resultWindowTitle(window->getGameOverRecord());
    // The view and its table window go; the result stays and shows itself.
    table.client->removeView(table.view);
    // The view has been taken off the client first, so the client never holds a deleted view. The
    // pointer is cleared next, so the fixture is not left with a dangling one.
    delete table.view;
    table.view = nullptr;
    // The client lets go of its record too, so the title and the later showing depend on what the
    // window itself holds.
    table.client->setGameOverRecord(GameOverRecordPtr());
    settle();
    ASSERT_TRUE(window);
    clock.advance(3000);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(title, window->GetTitle().ToStdWstring());
    EXPECT_EQ(1u, windowsKeptUntilUnload());
    // No settle() follows, because the sweep has to delete the windows during the call itself.
    destroyWindowsKeptUntilUnload();
    EXPECT_FALSE(window) << "at once, not at idle time";
    EXPECT_EQ(0u, windowsKeptUntilUnload());
}

}  // namespace
