// The views' windows under Xvfb: the table window made on the first show and
// hidden by state, the buy-in and ting option windows, the cursors, the
// attention request, and the table window going before or with its view.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "InPlayFixture.h"
#include "ViewFixture.h"
#include "session/seat/SeatClientActions.h"
#include "session/ring/RingGameClient.h"
#include "table/script/DealScript.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/Attention.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using windowstest::FakeDialogs;
using windowstest::FakeRankInfo;
using windowstest::FakeTitlePanel;
using windowstest::HeadlessPlayerView;
using windowstest::ViewFixture;

// Deletes what the toolkit destroys at idle time.
void runIdle() { wxTheApp->ProcessIdle(); }

// The attention requests, and whether the table window counts as the
// foreground window; installed while it lives.
class RecordingAttention : public AttentionService {
public:
    // Tests declare this before their view, so it is destroyed after the view and stays installed
    // for the view's whole life.
    RecordingAttention() { setAttentionService(this); }
    ~RecordingAttention() override { setAttentionService(nullptr); }
    bool isForegroundWindow(wxWindow&) override { return foreground; }
    void requestAttention(wxWindow& window) override { requested.push_back(&window); }
    bool foreground = false;
    std::vector<wxWindow*> requested;
};

// The module's real resource folder, so that the table window is made from
// its layout with its bitmaps.
class WindowsFixture : public ViewFixture {
protected:
    // By default the client is a ring seat in state 16, a state in which a player's view shows its
    // table as soon as it is added.
    explicit WindowsFixture(int32_t kind = vtl::ActiveSession::RingSeat, int32_t state = 16)
        : ViewFixture(kind, state, windowstest::builtResources()) {
        client->setSessionInfo(sessionInfo());
    }
    // The body runs before the members are destroyed, so dialogs is still there while the idle run
    // deletes the windows it made. Views that are local to a test are gone by now and must have
    // been removed by the test itself.
    ~WindowsFixture() override {
        client->removeAllViews();
        runIdle();
    }
    FakeDialogs dialogs;
};

class RingWindowsTest : public WindowsFixture {
protected:
    // The states go in before the view is added. The cases below also use 3, 4, 16, 33 and 49,
    // which this list does not add and the base fixture has to supply. A constructor cannot hold a
    // gtest ASSERT, hence the EXPECT.
    RingWindowsTest() {
        for (int32_t id : {0, 1, 2, 5, 15, 17, 20, 36, 64}) addTestState(id);
        EXPECT_TRUE(client->addView(&ring));
    }
    // The view is a member of this class and is destroyed before the base destructor calls
    // removeAllViews, so it has to be detached here.
    ~RingWindowsTest() override { client->removeView(&ring); }
    void addTestState(int32_t id) {
        client->addState(std::unique_ptr<GameState>(new fakes::TestState(*client, id)));
    }
    RingPlayerView ring;
};

TEST_F(RingWindowsTest, TheTableWindowIsMadeOnceAndFollowsTheState) {
    QXMahjongFrame* frame = ring.getMahjongFrame();
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(ring.isMahjongFrameShown());
    EXPECT_EQ(&ring, frame->getView());
    EXPECT_NE(nullptr, ring.getTableWindow());  // the table bound itself to the view
    EXPECT_EQ(frame, ring.getGameFrame());
    EXPECT_TRUE(dialogs.made.empty());

    // The rows build on each other. State 4 keeps what it finds: the table stays shown after 49
    // and stays hidden after 15. State 36 is the one row with both windows. The buy-in window is
    // shown three times, at 0, 36 and 0 again, and hidden between, yet a single creation is
    // expected afterwards.
    const struct {
        int32_t state;
        bool table, buyIn;
    } cases[] = {
        {0, false, true},   {1, false, false},  {49, true, false}, {4, true, false},
        {2, false, false},  {3, false, false},  {5, false, false}, {15, false, false},
        {4, false, false},  {20, true, false},  {36, true, true},  {33, true, false},
        {16, true, false},  {17, true, false},  {64, true, false}, {0, false, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(client->changeState(c.state)) << c.state;
        // Comparing the pointer in each row shows that hiding keeps the window, and that a later
        // show brings back the same one.
        EXPECT_EQ(frame, ring.getMahjongFrame()) << c.state;
        EXPECT_EQ(c.table, ring.isMahjongFrameShown()) << c.state;
        EXPECT_EQ(c.buyIn, ring.isPublicGameRegisterShown()) << c.state;
    }
    // One buy-in window, made on its first show as the view asks for it.
    ASSERT_EQ(1u, dialogs.made.size());
    EXPECT_EQ("ring buy-in", dialogs.made[0].what);
    EXPECT_EQ(nullptr, dialogs.made[0].parent);
    EXPECT_EQ(wxID_ANY, dialogs.made[0].id);
    EXPECT_EQ(wxDefaultPosition, dialogs.made[0].position);
    EXPECT_EQ(wxSize(420, 320), dialogs.made[0].size);
    EXPECT_EQ(long(wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER), dialogs.made[0].style);
}

TEST_F(WindowsFixture, ARingSeatWithoutAStateShowsItsTable) {
    auto fresh = fakes::makeSession(vtl::ActiveSession::RingSeat, 99);
    // syncState is left out on purpose here: without it the client has no state and reports -1,
    // and the view must still show its table when it is added. The session is declared first so
    // that it outlives the client that was given its pointer.
    SafePtr<fakes::TestClient> unsynced(new fakes::TestClient(nullptr, fresh.get()));
    ASSERT_EQ(-1, unsynced->getStateId());
    RingPlayerView ring;
    ASSERT_TRUE(unsynced->addView(&ring));
    EXPECT_TRUE(ring.isMahjongFrameShown());
    unsynced->removeView(&ring);
}

TEST_F(WindowsFixture, ObserversHideTheirTableBeforeItsTimeAndKeepItOnClosing) {
    auto watched = fakes::makeSession(vtl::ActiveSession::RingObserver, 3);
    SafePtr<fakes::TestClient> watcher(
        new fakes::TestClient(nullptr, watched.get(), {0, 3, 4, 15, 16, 33, 49, 65}));
    watcher->syncState();
    for (bool tournament : {false, true}) {
        std::unique_ptr<ObserverView> observer;
        if (tournament)
            observer.reset(new TourObserverView);
        else
            observer.reset(new RingObserverView);
        // The first pass ends in state 65 with a table shown. Going back to 3 gives the second
        // observer the same start, a state in which adding the view makes no table window.
        ASSERT_TRUE(watcher->changeState(3));
        ASSERT_TRUE(watcher->addView(observer.get()));
        EXPECT_EQ(nullptr, observer->getMahjongFrame());
        // As with a player's view, state 4 keeps the table as it was, shown after 16 and hidden
        // after 15. States 0 and 15 hide it.
        const struct {
            int32_t state;
            bool table;
        } cases[] = {{16, true}, {4, true}, {15, false}, {4, false}, {49, true}, {0, false}, {65, true}};
        for (const auto& c : cases) {
            ASSERT_TRUE(watcher->changeState(c.state));
            EXPECT_EQ(c.table, observer->isMahjongFrameShown()) << c.state << " " << tournament;
        }
        EXPECT_FALSE(observer->isPublicGameRegisterShown());
        // The observer is deleted at the end of this pass while the watcher lives on, so it must
        // be detached first.
        watcher->removeView(observer.get());
    }
    // State 0 was entered in both passes, where a ring player's view asks for its buy-in window.
    // An empty list shows that the observers did not even ask for one.
    EXPECT_TRUE(dialogs.made.empty());
}

TEST_F(WindowsFixture, ARebuyQuestionShowsTheBuyInWindowOnlyToSeatsNotAsked) {
    auto seat = fakes::makeSession(vtl::ActiveSession::RingSeat, STATE_WAITING_REBUY);
    SafePtr<RingGameClient> ringClient(new RingGameClient(nullptr, seat.get()));
    ringClient->setSessionInfo(sessionInfo(0));
    ringClient->syncState();
    ASSERT_EQ(STATE_WAITING_REBUY, ringClient->getStateId());
    RingPlayerView ring;
    ASSERT_TRUE(ringClient->addView(&ring));
    // The first byte belongs to the user's seat. In 01000000 it is 1, so this seat is not asked
    // although the other three bytes are 0. In 00010101 it is 0, so this seat is asked and the
    // others are not. Looking at another seat's byte would turn both results round.
    const struct {
        const char* question;
        bool buyIn;
    } cases[] = {
        {"0x006D 3:bytes=01000000 15:u8=20", true},  // my seat's byte is not 0: not asked
        {"0x006D 3:bytes=00010101 15:u8=20", false},  // asked
    };
    for (const auto& c : cases) {
        std::string error;
        vtl::MessagePtr question = vtl::Message::fromString(c.question, error);
        ASSERT_TRUE(question) << error;
        // The client is not reset between the rows, so the second question must also hide the
        // buy-in window that the first one showed. The table stays shown throughout.
        ASSERT_EQ(1, ringClient->handleMessage(*question, 0));
        EXPECT_EQ(c.buyIn, ring.isPublicGameRegisterShown()) << c.question;
        EXPECT_TRUE(ring.isMahjongFrameShown());
    }
    // The view was declared after the client and is destroyed before it, so it has to be detached
    // while both still exist.
    ringClient->removeAllViews();
}

TEST_F(WindowsFixture, TheTournamentBuyInWindowIsMadeOnItsFirstShow) {
    TourPlayerView tour;
    ASSERT_TRUE(client->addView(&tour));
    // Hiding a window that does not exist yet must not create it.
    tour.showTournamentRegisterFrame(false);
    EXPECT_TRUE(dialogs.made.empty());
    tour.showTournamentRegister(true);
    EXPECT_TRUE(tour.isTournamentRegisterShown());
    tour.showTournamentRegisterFrame(false);
    EXPECT_FALSE(tour.isTournamentRegisterShown());
    // A show after a hide uses the window again, so the factory has still been asked just once.
    tour.showTournamentRegisterFrame(true);
    ASSERT_EQ(1u, dialogs.made.size());
    EXPECT_EQ("tournament buy-in", dialogs.made[0].what);
    EXPECT_EQ(wxSize(420, 470), dialogs.made[0].size);
    client->removeView(&tour);
}

TEST_F(WindowsFixture, WithoutARegisteredBuyInWindowNothingIsShown) {
    // With the fake factory taken out, a request for a buy-in window finds nobody to make it. The
    // view must then log the fact and keep a null frame, so the queries that follow answer false.
    removeDialogFactory(&dialogs);
    HeadlessPlayerView seat;
    ASSERT_TRUE(client->addView(&seat));
    seat.showPublicGameRegisterFrame(true);
    seat.showTournamentRegisterFrame(true);
    EXPECT_EQ(nullptr, seat.getPublicGameRegisterFrame());
    EXPECT_FALSE(seat.isTournamentRegisterShown());
    EXPECT_TRUE(log.contains("No ring-game buy-in window is registered"));
    client->removeView(&seat);
}

TEST_F(WindowsFixture, TheViewsWindowsGoWithIt) {
    // The weak references are declared outside the block, so they can still be asked after the
    // view is gone.
    wxWeakRef<wxWindow> frame, table, buyIn;
    {
        RingPlayerView ring;
        ASSERT_TRUE(client->addView(&ring));
        ring.showPublicGameRegisterFrame(true);
        frame = ring.getMahjongFrame();
        buyIn = ring.getPublicGameRegisterFrame();
        table = dynamic_cast<wxWindow*>(ring.getTableWindow());
        ASSERT_TRUE(frame && table && buyIn);
        // Cleared just before the view is taken away, so the lines searched below come from its
        // end and not from its start.
        log.clear();
        client->removeView(&ring);
    }
    // The table went with the view; the top-level windows go at idle time.
    EXPECT_FALSE(table);
    runIdle();
    EXPECT_FALSE(frame);
    EXPECT_FALSE(buyIn);
    // The view's own lines, in this order (the windows write their own between).
    const std::vector<std::string> records = log.records();
    // Gives the index of the first record that contains the piece, or -1 when none does.
    auto where = [&records](const std::string& piece) {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].find(piece) != std::string::npos) return int(i);
        return -1;
    };
    const int order[] = {where("Delete Frame 0x"), where("Delete Frame OK."),
                         where("Delete SoundContext 0x"), where("Delete SoundContext OK.")};
    EXPECT_GE(order[0], 0) << log.text();
    // The first index must be 0 or more and each later one larger than the one before it. A
    // missing line gives -1 and fails as well, so this checks both that the four lines exist and
    // that they come in order.
    for (int i = 1; i < 4; ++i) EXPECT_GT(order[i], order[i - 1]) << log.text();
}

TEST_F(WindowsFixture, AFrameTheToolkitDestroysIsForgotten) {
    RingPlayerView ring;
    ASSERT_TRUE(client->addView(&ring));
    FakeRankInfo movie;
    FakeTitlePanel title;
    ring.setRankInfoMovie(&movie);
    ring.setTitlePanel(&title);
    wxWeakRef<wxWindow> frame(ring.getMahjongFrame());
    ASSERT_TRUE(frame);
    // The window is destroyed directly and not through the view, as the toolkit may do. The view
    // has to notice by itself.
    frame->Destroy();
    runIdle();
    ASSERT_FALSE(frame);
    EXPECT_EQ(nullptr, ring.getMahjongFrame());
    EXPECT_EQ(nullptr, ring.getTableWindow());
    // The two fakes are still alive here. The view drops its pointers to them because the panels
    // are taken to go with the table window.
    EXPECT_EQ(nullptr, ring.getRankInfoMovie());
    EXPECT_EQ(nullptr, ring.getTitlePanel());
    EXPECT_EQ(nullptr, ring.getGameFrame());
    // Updates go on without it (a hide makes nothing), and the next show
    // makes a new one.
    ASSERT_TRUE(client->changeState(3));
    client->update(0x2 | 0x8 | 0x100);
    EXPECT_EQ(nullptr, ring.getMahjongFrame());
    // State 49 shows the table, and as the old window is forgotten this has to create another.
    ASSERT_TRUE(client->changeState(49));
    EXPECT_NE(nullptr, ring.getMahjongFrame());
    client->removeView(&ring);
}

TEST_F(WindowsFixture, ABuyInWindowTheToolkitDestroysIsForgotten) {
    HeadlessPlayerView seat;
    ASSERT_TRUE(client->addView(&seat));
    seat.showPublicGameRegisterFrame(true);
    wxWeakRef<wxWindow> first(seat.getPublicGameRegisterFrame());
    ASSERT_TRUE(first);
    first->Destroy();
    runIdle();
    EXPECT_EQ(nullptr, seat.getPublicGameRegisterFrame());
    seat.showPublicGameRegisterFrame(true);
    EXPECT_TRUE(seat.isPublicGameRegisterShown());
    // Two requests to the factory: one for the window that was destroyed and one for its
    // replacement. A view that kept the old pointer would have shown a deleted window instead.
    EXPECT_EQ(2u, dialogs.made.size());
    client->removeView(&seat);
}

TEST_F(WindowsFixture, AttentionForTheShownTableWindow) {
    RecordingAttention attention;
    RingPlayerView ring;
    ASSERT_TRUE(client->addView(&ring));
    ASSERT_TRUE(ring.isMahjongFrameShown());
    const struct {
        bool foreground;
        size_t requests;
        const char* line;
    } cases[] = {
        {false, 1, "Need attention, flag = 2!"},
        {true, 0, "Need attention, flag = 2, but frame is foregroundwindow! "},
    };
    // Both rows go through the same timeout action; the answer about the foreground window is what
    // differs. In the background one request goes out. In the foreground none does, but the log
    // still says why.
    for (const auto& c : cases) {
        attention.requested.clear();
        attention.foreground = c.foreground;
        log.clear();
        client->setClientAction(ClientActionPtr(new TimeoutAction(1)));
        EXPECT_EQ(c.requests, attention.requested.size());
        if (!attention.requested.empty()) {
            EXPECT_EQ(ring.getGameFrame(), attention.requested[0]);
        }
        EXPECT_TRUE(log.contains(c.line)) << log.text();
    }
    // A hidden table window asks for nothing.
    ASSERT_TRUE(client->changeState(3));
    attention.requested.clear();
    log.clear();
    client->setClientAction(ClientActionPtr(new TimeoutAction(1)));
    EXPECT_TRUE(attention.requested.empty());
    EXPECT_FALSE(log.contains("Need attention"));
    client->removeView(&ring);
}

TEST_F(WindowsFixture, TimeoutNotesNeedTheTableWindowAndTheMovie) {
    RingPlayerView ring;
    ASSERT_TRUE(client->addView(&ring));
    FakeRankInfo movie;
    ring.setRankInfoMovie(&movie);
    // Retry counts 0, 2 and 3 have texts of their own: 308, 309 and 314. The counts 1, 4 and -1
    // share 313, so a count outside the known range still gives a note.
    const struct {
        int32_t retries;
        int text;
    } cases[] = {{0, 308}, {1, 313}, {2, 309}, {3, 314}, {4, 313}, {-1, 313}};
    for (const auto& c : cases) {
        // Cleared in each row, so the single call examined below belongs to this retry count.
        movie.movie.clearCalls();
        client->setClientAction(ClientActionPtr(new TimeoutAction(c.retries)));
        ASSERT_EQ(1u, movie.movie.getCalls().size()) << c.retries;
        const vtl::FlashCall& call = movie.movie.getCalls()[0];
        EXPECT_EQ(L"showMessage", call.name);
        EXPECT_EQ((std::vector<std::wstring>{L"2", L"0", loadString("mahjong", 174),
                                             loadString("mahjong", c.text)}),
                  call.arguments);
    }
    client->removeView(&ring);
}

TEST_F(WindowsFixture, TheCaptionFollowsTheSessionRecordWhileTheTitleIsShown) {
    HeadlessPlayerView seat;
    ASSERT_TRUE(client->addView(&seat));
    FakeTitlePanel title;
    wxFrame* titleWindow = new wxFrame(nullptr, wxID_ANY, "title");
    title.window = titleWindow;
    seat.setTitlePanel(&title);
    client->update(8);
    EXPECT_EQ(0, title.captions);  // not shown
    titleWindow->Show();
    EXPECT_TRUE(seat.isTitlePanelShown());
    client->update(8);
    // The count stays at 1 after both updates, so the caption follows flag 8 and not 0x10. The
    // update sent while the title was hidden is not made up for later.
    client->update(0x10);
    EXPECT_EQ(1, title.captions);
    client->removeView(&seat);
    // This only queues the window; the idle run in the fixture's destructor deletes it.
    titleWindow->Destroy();
}

// The view is not added to a client here, so the queries must cope with having neither a client
// nor windows.
TEST_F(WindowsFixture, VisibilityQueriesOfMissingWindowsAreFalse) {
    HeadlessPlayerView seat;
    EXPECT_FALSE(seat.isMahjongFrameShown());
    EXPECT_FALSE(seat.isTingOptionFrameShown());
    EXPECT_FALSE(seat.isRankPanelShown());
    EXPECT_FALSE(seat.isPublicGameRegisterShown());
    EXPECT_FALSE(seat.isTournamentRegisterShown());
    EXPECT_FALSE(seat.isTitlePanelShown());
    windowstest::FakeRankPanel rank;
    seat.setRankPanel(&rank);
    // A panel that is set but has no window does not count as shown. The answer turns true once
    // the panel has a window and that window is visible.
    EXPECT_FALSE(seat.isRankPanelShown());  // no window
    wxFrame* window = new wxFrame(nullptr, wxID_ANY, "rank");
    rank.window = window;
    window->Show();
    EXPECT_TRUE(seat.isRankPanelShown());
    window->Destroy();
}

// The seated player in play: ting options and cursors need the real Gaming
// state.
class SeatWindowsTest : public InPlayFixture {
protected:
    SeatWindowsTest() { infos.set("GlobalUI", &ui); }
    // The client may be empty if a test ends before starting one. The view is a member of this
    // class, so it is detached here, before it is destroyed and before the base fixture's
    // destructor runs.
    ~SeatWindowsTest() override {
        if (client) client->removeView(&seat);
        runIdle();
    }
    // In play, the user's turn, with ting choices when asked for.
    void playWithView(bool tingChoices) {
        // The round is brought into play before the view is added, so the view joins a hand
        // already under way. With choices asked for, seat 0 gets one ting option, listed under
        // k1B.
        DealSpec spec = testing_round::standardDeal();
        if (tingChoices) spec.seats[0].tingOptions = {{k1B, {16}, {1}, {3}}};
        play(spec);
        ASSERT_TRUE(client->addView(&seat));
    }

    // The order of these members matters. The resources and the UI are built from folders and so
    // come after it, and infos, which holds a pointer to ui, is destroyed before ui.
    windowstest::NoResourceWaits noWaits;
    windowstest::ModuleFolders folders;
    windowstest::ViewTexts resources{folders, windowstest::builtResources()};
    windowstest::RecordingGlobalUI ui{folders};
    windowstest::InfoOverride infos;
    FakeDialogs dialogs;
    HeadlessPlayerView seat;
};

TEST_F(SeatWindowsTest, TingOptionsShowTheirDisplayAndMakeTheHiddenTingWindow) {
    playWithView(true);
    ASSERT_TRUE(gaming().getMyStatus());
    ASSERT_FALSE(gaming().getMyStatus()->tingOptions.empty());
    // Both flags start out true, so that finding them false afterwards proves that making the
    // window cleared them.
    dialogs.autoGang = dialogs.ziMoOnly = true;
    seat.clearDirty();
    seat.showTingOptions(true);
    EXPECT_TRUE(seat.areTingOptionsShown());
    // Just this bit is tested, because the first show may mark other things as dirty too. The hide
    // at the end is checked more strictly and must set this bit alone.
    EXPECT_EQ(0x4000u, seat.getDirtyFlags() & 0x4000u);
    ASSERT_NE(nullptr, seat.getMahjongFrame());
    ASSERT_EQ(1u, dialogs.made.size());
    const FakeDialogs::Made& made = dialogs.made[0];
    EXPECT_EQ("ting option", made.what);
    EXPECT_EQ(seat.getGameFrame(), made.parent);
    EXPECT_EQ(10729, made.id);
    EXPECT_EQ(wxPoint(537, 511), made.position);
    EXPECT_EQ(wxSize(281, 72), made.size);
    EXPECT_EQ(long(wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR),
              made.style);
    // Made hidden, its flags cleared: a ting declaration reads both as false.
    EXPECT_FALSE(seat.isTingOptionFrameShown());
    EXPECT_FALSE(dialogs.autoGang || dialogs.ziMoOnly);
    // These start as true so that getTingFlags has to write false into them; values left untouched
    // would fail the check.
    bool autoGang = true, ziMoOnly = true;
    seat.getTingFlags(autoGang, ziMoOnly);
    EXPECT_FALSE(autoGang || ziMoOnly);

    seat.showTingOptions(true);  // shown already: nothing more
    EXPECT_EQ(1u, dialogs.made.size());
    seat.clearDirty();
    seat.showTingOptions(false);
    EXPECT_FALSE(seat.areTingOptionsShown());
    EXPECT_EQ(0x4000u, seat.getDirtyFlags());
}

TEST_F(SeatWindowsTest, AStepThatLeavesNoTingChoiceEndsTheDisplay) {
    playWithView(true);
    seat.showTingOptions(true);
    ASSERT_TRUE(seat.areTingOptionsShown());
    // The discard is k2B, while the one ting option is listed under k1B. The test then delivers
    // the matching action as the server's echo, and once that is handled the display must be off
    // without a call to hide it.
    ASSERT_TRUE(gaming().discard(k2B));
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k2B)), 1);
    EXPECT_FALSE(seat.areTingOptionsShown());
}

TEST_F(SeatWindowsTest, ObserversGetNoTingDisplay) {
    // The same round watched: the observer's client has no Gaming state of
    // a seat, so nothing is shown.
    playWithView(true);
    auto watched = fakes::makeSession(vtl::ActiveSession::RingObserver, 3);
    // The watcher is a client of its own with state 3 alone. The seat's client still holds a hand
    // with ting choices, and the observer must not pick these up.
    SafePtr<fakes::TestClient> watcher(new fakes::TestClient(nullptr, watched.get(), {3}));
    watcher->syncState();
    RingObserverView observer;
    ASSERT_TRUE(watcher->addView(&observer));
    observer.showTingOptions(true);
    EXPECT_FALSE(observer.areTingOptionsShown());
    watcher->removeView(&observer);
}

class CursorTest : public SeatWindowsTest {
protected:
    // IsSameAs compares the shared cursor data and not the picture, so this holds when the handler
    // sets the toolkit's stock cursor or a copy of it.
    static bool isWait(const wxSetCursorEvent& event) { return event.GetCursor().IsSameAs(*wxHOURGLASS_CURSOR); }
    static bool isArrow(const wxSetCursorEvent& event) { return event.GetCursor().IsSameAs(*wxSTANDARD_CURSOR); }
    // A new event for each query, so a cursor set by an earlier call cannot be mistaken for the
    // present answer.
    wxSetCursorEvent tableCursor() {
        wxSetCursorEvent event;
        seat.onTableSetCursor(event);
        return event;
    }
};

TEST_F(CursorTest, TheTableShowsTheWaitCursorWhileTheGameIsBusy) {
    HeadlessPlayerView alone;
    wxSetCursorEvent none;
    alone.onTableSetCursor(none);
    EXPECT_TRUE(isArrow(none)) << "no client";

    // Unlike playWithView, this adds the view before the deal, so that the view is there to start
    // the opening script when the deal arrives.
    start(STATE_GAME_INIT);
    ASSERT_TRUE(client->addView(&seat));
    EXPECT_TRUE(isWait(tableCursor())) << "a busy state";
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    ASSERT_NE(nullptr, seat.getScript());
    EXPECT_TRUE(isWait(tableCursor())) << "the opening script";
    // The test reports the end of the script by hand and then moves the clock on by the opening
    // time. The arrow is expected after both, when the user's turn has come.
    seat.onScriptFinished();
    clock.advance(GS_Gaming::kGameInitMs);
    EXPECT_TRUE(isArrow(tableCursor())) << "the user's turn";
    // The discard is sent but not yet confirmed, so the table counts as busy until the delivered
    // action of the same tile settles it.
    ASSERT_TRUE(gaming().discard(k1B));
    EXPECT_TRUE(isWait(tableCursor())) << "a discard awaiting its echo";
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    EXPECT_TRUE(isArrow(tableCursor())) << "the echo came";
    for (int32_t busy : {33, 34, 65, 66}) {
        client->changeState(busy);
        EXPECT_TRUE(isWait(tableCursor())) << busy;
    }
}

TEST_F(CursorTest, TheSystemPanelWaitsOnlyForAnAutomaticPlayReply) {
    playWithView(false);
    wxSetCursorEvent plain;
    seat.onSystemPanelSetCursor(plain);
    // With no reply awaited the handler sets no cursor and skips the event, which leaves the
    // choice to the toolkit's normal handling.
    EXPECT_FALSE(plain.HasCursor());
    EXPECT_TRUE(plain.GetSkipped());
    // The request is now open and no reply is delivered, so the panel shows the wait cursor. The
    // event is not skipped this time, since further handling could put another cursor in its
    // place.
    ASSERT_TRUE(gaming().startAutoPlay());
    wxSetCursorEvent waiting;
    seat.onSystemPanelSetCursor(waiting);
    EXPECT_TRUE(isWait(waiting));
    EXPECT_FALSE(waiting.GetSkipped());
}

}  // namespace
