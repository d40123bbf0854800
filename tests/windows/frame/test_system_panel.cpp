// The system buttons under Xvfb, in the table window made from the module's
// layout: their pictures, the update-UI rules by the client's kind and state,
// what each button does, and, on a seat in play, automatic play with the
// panel's cursor.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/cursor.h>

#include "FrameTestKit.h"
#include "InPlayFixture.h"
#include "PanelTestKit.h"
#include "ViewFixture.h"
#include "session/core/StateIds.h"
#include "vtl/ActiveSession.h"
#include "vtl/Event.h"
#include "vtl/LobbyRequest.h"
#include "windows/frame/QXMJSystemPanel.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using frametest::TableWindowFixture;
using paneltest::click;
using paneltest::findIn;
using paneltest::RebuyClient;
using paneltest::updateUI;
using vtl::ActiveSession;

const char* const kCashier = "ID_MJ_SYSTEM_CASHIER";
const char* const kHistory = "ID_MJ_SYSTEM_HISTORY";
const char* const kAutoPlay = "ID_MJ_SYSTEM_AUTOPLAY";
const char* const kExit = "ID_MJ_SYSTEM_EXIT";

// The panel of a table window whose client's rebuy the test decides.
class SystemPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { frametest::loadLayouts(); }

    // Makes the client, gives its tournament record the ids and only then shows the window, so the
    // panel is built with the ids in place. A failed ASSERT leaves this function only, not the
    // calling test.
    void open(int32_t kind, int32_t state, int32_t tourId = 0, int32_t seriesId = 0) {
        table = std::make_unique<TableWindowFixture>(kind, state, [this](vtl::ActiveSession* session) {
            // The fixture takes the client through the returned SafePtr; the raw pointer is kept
            // to set the rebuy flags and is good only while that client lives.
            rebuy = new RebuyClient(session);
            return SafePtr<GameClient>(rebuy);
        });
        // A session without a tournament record silently drops both ids, which suits the ring
        // cases, where they are 0.
        if (SafePtr<vtl::TournamentRecord> record = table->session->getTournamentRecord()) {
            record->setTourID(tourId);
            record->setSeriesID(seriesId);
        }
        frame = table->showFrame();
        ASSERT_NE(frame, nullptr);
        panel = findIn<QXMJSystemPanel>(frame, "ID_MAHJONG_SYSTEM_PANEL");
        ASSERT_NE(panel, nullptr);
    }
    wxBitmapButton* button(const char* id) const { return findIn<wxBitmapButton>(panel, id); }
    // Enabled states of cashier, history, automatic play and exit after the
    // update-UI pass; each button is shown whatever its state.
    std::vector<bool> enabled() const {
        // The states come from the update-UI handlers, so the pass has to run first; otherwise the
        // result would show whatever the last pass or event left.
        updateUI(panel);
        std::vector<bool> states;
        for (const char* id : {kCashier, kHistory, kAutoPlay, kExit}) {
            EXPECT_TRUE(button(id)->IsShown()) << id;
            states.push_back(button(id)->IsEnabled());
        }
        return states;
    }
    // The requests to the lobby: code and value.
    std::vector<std::pair<int32_t, intptr_t>> lobbyRequests() const {
        // Reads the whole list of posted events without clearing it, so the result covers
        // everything since the table was opened, in posting order. An event counts only if it is a
        // notification to "lobby" with its flag set and a LobbyRequest as payload; others are
        // passed over.
        std::vector<std::pair<int32_t, intptr_t>> out;
        for (const auto& event : table->host.dispatcher.posted) {
            auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event.get());
            auto* request = dynamic_cast<LobbyRequest*>(event->getPayload());
            if (notify && request && notify->getTarget() == "lobby" && notify->getFlag())
                out.emplace_back(request->getCode(), request->getValue());
        }
        return out;
    }

    std::unique_ptr<TableWindowFixture> table;
    // This and the two pointers below only borrow objects of the fixture's window and client. They
    // dangle once the fixture is reset, until open() sets them again.
    RebuyClient* rebuy = nullptr;
    QXMahjongFrame* frame = nullptr;
    QXMJSystemPanel* panel = nullptr;
};

TEST_F(SystemPanelTest, AttachRegistersTheHiddenPanelAndCutsItsStrips) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    EXPECT_EQ(table->view->getSystemPanel(), panel);
    EXPECT_FALSE(panel->IsShown());
    // 84-pixel parts: the cashier's strip has five of them, the others four.
    for (const char* id : {kCashier, kHistory, kAutoPlay, kExit}) {
        ASSERT_NE(button(id), nullptr) << id;
        // An uncut strip would be 420 pixels wide for the cashier, 5 times 84, and 336 for the
        // others, so a width of 84 shows that the picture was cut.
        EXPECT_EQ(button(id)->GetBitmapLabel().GetSize(), wxSize(84, 28)) << id;
        EXPECT_EQ(button(id)->GetBitmapDisabled().GetSize(), wxSize(84, 28)) << id;
    }
    // The host records the bitmap paths it was asked for; other paths in the list do not matter.
    const auto& asked = table->host.ui.bitmapsAskedFor;
    for (const char* strip : {"mahjong/mahjongcashier.bmp", "mahjong/mahjonghistory.bmp", "mahjong/mahjongexit.bmp",
                              "mahjong/mahjongautoplay.bmp"})
        EXPECT_NE(std::find(asked.begin(), asked.end(), strip), asked.end()) << strip;
}

struct RuleCase {
    const char* what;
    int32_t kind;
    int32_t state;
    int32_t tourId;
    int32_t seriesId;
    bool rebuyAllowed;
    bool rebuyWindowOpen;
    std::vector<bool> enabled;  // cashier, history, automatic play, exit
};

TEST_F(SystemPanelTest, TheButtonsFollowTheClientsKindAndState) {
    // The cashier needs an allowed rebuy whose window is not open yet. History is on for the
    // tournament kinds, except for a seat with a series id; an observer of a series keeps it. Exit
    // is off in states 16 and 18 and on in 33 and 49. Automatic play stays off here because this
    // client is not in a real Gaming state.
    const RuleCase cases[] = {
        {"ring observer in a game", ActiveSession::RingObserver, 49, 0, 0, false, false, {false, false, false, true}},
        {"ring observer waiting", ActiveSession::RingObserver, 16, 0, 0, false, false, {false, false, false, false}},
        {"ring seat that may rebuy", ActiveSession::RingSeat, 49, 0, 0, true, false, {true, false, false, true}},
        {"rebuy window already open", ActiveSession::RingSeat, 49, 0, 0, true, true, {false, false, false, true}},
        {"ring seat at the ready question", ActiveSession::RingSeat, 18, 0, 0, false, false,
         {false, false, false, false}},
        {"tournament seat", ActiveSession::TournamentSeat, 33, 500, 0, false, false, {false, true, false, true}},
        {"series entry", ActiveSession::TournamentSeat, 33, 0, 5, false, false, {false, false, false, true}},
        {"tournament without an id", ActiveSession::TournamentSeat, 33, 0, 0, false, false,
         {false, true, false, true}},
        {"tournament observer of a series", ActiveSession::TournamentObserver, 49, 0, 5, false, false,
         {false, true, false, true}},
    };
    for (const RuleCase& c : cases) {
        open(c.kind, c.state, c.tourId, c.seriesId);
        // Set after the window is open, which is early enough: the rules read the flags during the
        // update pass that enabled() starts.
        rebuy->rebuyAllowed = c.rebuyAllowed;
        rebuy->rebuyWindowOpen = c.rebuyWindowOpen;
        EXPECT_EQ(enabled(), c.enabled) << c.what;
        // Assigning a new fixture would build it while the old one still exists. The reset makes
        // the old window and client go first.
        table.reset();
    }
}

TEST_F(SystemPanelTest, WithoutAClientEveryButtonIsDisabledAndDoesNothing) {
    // The tournament id and the allowed rebuy would otherwise give the buttons something to do, so
    // only the missing client can explain that nothing happens.
    open(ActiveSession::TournamentSeat, STATE_GAMING, 500);
    rebuy->rebuyAllowed = true;
    table->client->removeView(table->view);
    EXPECT_EQ(enabled(), std::vector<bool>({false, false, false, false}));
    // A press made this way reaches the handler even when the button is disabled, so this checks
    // that the handlers themselves cope without a client.
    for (const char* id : {kCashier, kHistory, kAutoPlay, kExit}) click(button(id));
    // Some requests are queued, as the one from the exit button is. Without this step the checks
    // below would run before such a request could show.
    TableWindowFixture::settle();
    EXPECT_EQ(rebuy->opened, 0);
    EXPECT_TRUE(lobbyRequests().empty());
    EXPECT_TRUE(table->host.ui.boxes.empty());
    // The view is given back to its client before the fixture is torn down.
    table->client->addView(table->view);
}

TEST_F(SystemPanelTest, CashierOpensTheRebuyWindowOnce) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    click(button(kCashier));
    EXPECT_EQ(rebuy->opened, 0) << "no rebuy now";
    rebuy->rebuyAllowed = true;
    // No update pass has run since the flag changed, so the handler must ask the client at the
    // moment of the press and not rely on the button's state.
    click(button(kCashier));
    click(button(kCashier));
    EXPECT_EQ(rebuy->opened, 1) << "the second press finds it open";
}

struct HistoryCase {
    const char* what;
    int32_t kind;
    int32_t tourId;
    int32_t seriesId;
    std::vector<std::pair<int32_t, intptr_t>> requests;
};

TEST_F(SystemPanelTest, HistoryAsksTheLobbyForTheTournamentsStatus) {
    // Tournament 500 gives the pair 1 and 500: a fixed code with the tournament's id as value. A
    // series entry, a missing id or a ring table gives an empty list.
    const HistoryCase cases[] = {
        {"tournament seat", ActiveSession::TournamentSeat, 500, 0, {{1, 500}}},
        {"tournament observer", ActiveSession::TournamentObserver, 501, 0, {{1, 501}}},
        {"series entry", ActiveSession::TournamentSeat, 0, 5, {}},
        {"no tournament id", ActiveSession::TournamentSeat, 0, 0, {}},
        {"ring seat", ActiveSession::RingSeat, 0, 0, {}},
    };
    for (const HistoryCase& c : cases) {
        open(c.kind, STATE_GAMING, c.tourId, c.seriesId);
        click(button(kHistory));
        EXPECT_EQ(lobbyRequests(), c.requests) << c.what;
        table.reset();
    }
    open(ActiveSession::TournamentSeat, STATE_GAMING, 500);
    // Taken away after the window was made, so the kind still says tournament seat while there is
    // no record to read an id from.
    table->session->setTournamentRecord(nullptr);
    click(button(kHistory));
    EXPECT_TRUE(lobbyRequests().empty()) << "a tournament seat whose record is missing";
}

TEST_F(SystemPanelTest, ExitAsksTheTableWindowAsTheTitlesExitDoes) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    click(button(kExit));
    // The request waits in the table window's queue, so the box appears only after the events have
    // been handled.
    TableWindowFixture::settle();
    ASSERT_EQ(table->host.ui.boxes.size(), 1u);
    EXPECT_EQ(table->host.ui.boxes[0].text, loadString("mahjong", 429));
    table.reset();

    open(ActiveSession::RingObserver, STATE_GAMING);
    click(button(kExit));
    TableWindowFixture::settle();
    // The request carries the view's own value, which tells whose table is to close.
    EXPECT_EQ(table->mahjongRequests(), (std::vector<std::pair<int32_t, intptr_t>>{{2, table->viewValue()}}))
        << "an observer's table closes without a question";
}

TEST_F(SystemPanelTest, APanelThatGoesIsForgottenByItsView) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    // Deleting a child window directly also takes it out of its parent. The view's pointer is
    // cleared only if the panel's destruction sees to it, which is what is checked here.
    delete panel;
    panel = nullptr;
    EXPECT_EQ(table->view->getSystemPanel(), nullptr);
}

// A seated player in play: automatic play needs the real Gaming state.
class SystemPanelInPlayTest : public InPlayFixture {
protected:
    static void SetUpTestSuite() { frametest::loadLayouts(); }
    // The body runs once the members exist, so the address is that of a finished object. infos is
    // declared after ui and so is destroyed before it; the registration does not outlast what it
    // points to.
    SystemPanelInPlayTest() { infos.set("GlobalUI", &ui); }
    // The client comes from the base class and outlives the members, so the seat must leave it
    // before the seat itself is destroyed. The client is null if play() did not get that far.
    // Settling here lets queued events run while the seat still exists.
    ~SystemPanelInPlayTest() override {
        if (client) client->removeView(&seat);
        TableWindowFixture::settle();
    }
    // The game is brought into play first, then the seat joins as a view, and only then is its
    // window made. The last step throws away the requests sent so far, so a test counts only those
    // its own presses cause.
    void playWithPanel() {
        play();
        ASSERT_TRUE(client->addView(&seat));
        seat.showMahjongFrame(true);
        panel = findIn<QXMJSystemPanel>(seat.getMahjongFrame(), "ID_MAHJONG_SYSTEM_PANEL");
        ASSERT_NE(panel, nullptr);
        autoPlay = findIn<wxBitmapButton>(panel, kAutoPlay);
        ASSERT_NE(autoPlay, nullptr);
        takeRequests();
    }
    bool autoPlayEnabled() {
        updateUI(panel);
        return autoPlay->IsEnabled();
    }
    // The cursor the panel gives over a window of it; none when it lets the
    // normal one stand.
    bool waitCursorOver(wxWindow* window) {
        // A fresh event has no cursor, so HasCursor() is true only if a handler set one. IsSameAs
        // compares the shared data, so a copy of the stock cursor counts as the same.
        wxSetCursorEvent event;
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
        return event.HasCursor() && event.GetCursor().IsSameAs(*wxHOURGLASS_CURSOR);
    }

    windowstest::NoResourceWaits noWaits;
    // Declared before resources and ui, which are both built from it and must be gone before it
    // is.
    windowstest::ModuleFolders folders;
    windowstest::ViewTexts resources{folders, windowstest::builtResources()};
    windowstest::RecordingGlobalUI ui{folders};
    windowstest::InfoOverride infos;
    windowstest::FakeDialogs dialogs;
    // Declared after the folders, texts and dialogs, so it is destroyed before them.
    windowstest::HeadlessPlayerView seat;
    QXMJSystemPanel* panel = nullptr;
    wxBitmapButton* autoPlay = nullptr;
};

TEST_F(SystemPanelInPlayTest, AutoPlayStartsAndStopsWithTheWaitCursorMeanwhile) {
    playWithPanel();
    EXPECT_TRUE(autoPlayEnabled());
    EXPECT_FALSE(waitCursorOver(autoPlay));
    EXPECT_FALSE(waitCursorOver(panel));

    // The press sends one request and puts the game into waiting: the button goes off and the wait
    // cursor shows over the panel and the button. The echo for seat 0 ends the waiting.
    click(autoPlay);
    const std::vector<std::string> sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(gaming().isWaitingNonGame());
    EXPECT_FALSE(autoPlayEnabled()) << "one request at a time";
    EXPECT_TRUE(waitCursorOver(autoPlay));
    EXPECT_TRUE(waitCursorOver(panel));

    // The server's echo: automatic play is on, and the button stays off.
    ASSERT_EQ(deliver(action(0, PAT_START_AUTOPLAY)), 1);
    // Read before any update pass, so this is the state the view's notice gave the button; the
    // next line checks that the update rule agrees.
    EXPECT_FALSE(autoPlay->IsEnabled());
    EXPECT_FALSE(autoPlayEnabled());
    EXPECT_FALSE(waitCursorOver(autoPlay));

    // Pressed now (as the toolkit could still deliver it), it stops.
    ASSERT_TRUE(gaming().canStopAutoPlay());
    // The button is disabled, yet the press reaches the handler, which decides by the game's
    // state: with automatic play on it sends the other request.
    click(autoPlay);
    const std::vector<std::string> stop = takeRequests();
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_NE(stop[0], sent[0]);
    ASSERT_EQ(deliver(action(0, PAT_STOP_AUTOPLAY)), 1);
    // Again without an update pass, so it is the notice and not the rule that switched the button
    // on.
    EXPECT_TRUE(autoPlay->IsEnabled()) << "the view said automatic play is off";
    EXPECT_TRUE(autoPlayEnabled());
}

TEST_F(SystemPanelInPlayTest, AnotherSeatsAutoPlayLeavesTheButtonAsItIs) {
    playWithPanel();
    // The button is first set by hand to the opposite of what the action would cause for the own
    // seat: off before a stop, on before a start. No update pass is run, since the rules would
    // overwrite the hand-set state.
    autoPlay->Disable();
    ASSERT_EQ(deliver(action(2, PAT_STOP_AUTOPLAY)), 1);
    EXPECT_FALSE(autoPlay->IsEnabled());
    autoPlay->Enable();
    ASSERT_EQ(deliver(action(3, PAT_START_AUTOPLAY)), 1);
    EXPECT_TRUE(autoPlay->IsEnabled());
}

}  // namespace
