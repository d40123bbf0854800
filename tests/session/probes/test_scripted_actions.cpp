// The development host's scripted user actions, run on the clients that the
// game manager made: a ring seat, a tournament seat and an observer.
#include <algorithm>

#include "ObserverFixture.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "session/core/GameManager.h"
#include "session/probes/ScriptedActions.h"
#include "session/ring/PGS_RingGameRest.h"
#include "model/MessageTypes.h"
#include "vtl/LobbyRequest.h"
#include "session/core/TrackingSwitch.h"

namespace {

// The manager's own client of a fixture's session, made in `code`.
template <class Fixture>
class Scripted : public Fixture {
protected:
    // Runs before the fixture's own members are destroyed, so the manager and its clients go while
    // the session and the host they use still exist.
    ~Scripted() override { GameManager::destroy(); }

    // The user is a parameter because the fixtures keep it in different places. Requests sent
    // while the client was being made are thrown away at the end, so a later look sees only what
    // the scripted action sent. The base depends on the template argument, hence the this-> before
    // its members.
    GameClient& managed(int32_t code, fakes::FakeUserInfo& users) {
        this->session->setStateCode(code);
        GameManager::instance();
        users.setSessions({this->session});
        vtl::runPending();
        this->takeRequests();
        GameClient* made = GameManager::instance()->findClient(this->session.get());
        EXPECT_NE(made, nullptr);
        return *made;
    }

    // Returns the result code and leaves the explanation in the member reason, which the tests
    // print when an expectation fails.
    int act(const std::string& line) { return runScriptedAction(this->session.get(), line, reason); }
    // The one request that went out since the last look.
    std::string onlyRequest() {
        // Taking the requests also empties the list, so each call covers only the time since the
        // last one. With nothing sent it returns an empty string, and the test fails on its
        // expectations instead of reading past the end.
        std::vector<std::string> sent = this->takeRequests();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? std::string() : sent[0];
    }
    // Tests that run several lines in a loop clear it between rows, so that a text from one row
    // cannot answer for the next.
    std::string reason;
};

class ScriptedActionTest : public Scripted<RingFixture> {
protected:
    // Hides the two-argument form of the base and always passes the host's user, to which the ring
    // session belongs.
    GameClient& managed(int32_t code) { return Scripted::managed(code, host.user()); }
};

// The reason is a part to be found in the full text, not the whole of it: the refusal of cancel,
// for example, goes on with the name of the current state.
struct Refusal {
    const char* line;
    int result;
    const char* reason;
};

// A line is UNKNOWN when it is malformed and REFUSED when it is well formed but cannot run now.
// The arguments are checked before the state: in the same waiting list "gamerebuy lots" is UNKNOWN
// for its bad number, while "gamerebuy 500" gets as far as the client and is REFUSED. Argument
// counts are checked at both ends, so ting with four arguments fails against its limit of three.
TEST_F(ScriptedActionTest, LinesThatCannotRunAreRefusedWithTheirReason) {
    managed(STATE_IN_WAITING_LIST);
    for (const Refusal& c :
         {Refusal{"", SCRIPTED_UNKNOWN, "no action given"},
          Refusal{"fly", SCRIPTED_UNKNOWN, "unknown action 'fly'"},
          Refusal{"buyin", SCRIPTED_UNKNOWN, "'buyin' takes 1 argument(s)"},
          Refusal{"ting 0 1 0 1", SCRIPTED_UNKNOWN, "'ting' takes 1 to 3 argument(s)"},
          Refusal{"option x", SCRIPTED_UNKNOWN, "'x' is not a number"},
          Refusal{"gamerebuy lots", SCRIPTED_UNKNOWN, "'lots' is not a number"},
          Refusal{"tingwith 1B1 x", SCRIPTED_UNKNOWN, "'x' is not a number"},
          Refusal{"chat", SCRIPTED_UNKNOWN, "'chat' takes 1 to 64 argument(s)"},
          Refusal{"discard 1B", SCRIPTED_REFUSED, "not in the state for it"},
          Refusal{"ready", SCRIPTED_REFUSED, "not in the state for it"},
          Refusal{"tingwith 1B1", SCRIPTED_REFUSED, "not in the state for it"},
          Refusal{"chooserebuy", SCRIPTED_REFUSED, "not in the state for it"},
          Refusal{"cancel", SCRIPTED_REFUSED, "not in a buy-in (current: GameState"},
          Refusal{"refresh", SCRIPTED_REFUSED, "not in a buy-in, a rebuy or the rebuy window"},
          Refusal{"querybuyin", SCRIPTED_REFUSED, "not in a tournament's buy-in or rebuy"},
          Refusal{"rebuywindow", SCRIPTED_REFUSED, "no rebuy is possible now"},
          Refusal{"closerebuywindow", SCRIPTED_REFUSED, "the rebuy window is not open"},
          Refusal{"gamerebuy 500", SCRIPTED_REFUSED, "the rebuy request was refused"},
          Refusal{"unregister", SCRIPTED_REFUSED, "not a tournament seat"},
          Refusal{"showtour", SCRIPTED_REFUSED, "not a tournament seat"},
          Refusal{"quit", SCRIPTED_REFUSED, "not an observer"},
          Refusal{"chat hi all", SCRIPTED_REFUSED, "the chat line was not sent"}}) {
        reason.clear();
        EXPECT_EQ(act(c.line), c.result) << c.line;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.line << ": " << reason;
    }
    // Covers the whole loop at once: no refused line may have sent anything on its way to the
    // refusal.
    EXPECT_TRUE(takeRequests().empty());
}

// The stranger is a valid session that was never given to the manager, so the lookup finds no
// client for it. A null session must end in the same result code.
TEST_F(ScriptedActionTest, ASessionWithoutClientIsUnknown) {
    managed(STATE_IN_WAITING_LIST);
    SafePtr<vtl::ActiveSession> stranger = fakes::makeSession(vtl::ActiveSession::RingSeat, 16);
    EXPECT_EQ(runScriptedAction(stranger.get(), "ready", reason), SCRIPTED_UNKNOWN);
    EXPECT_EQ(reason, "no game client for the session");
    EXPECT_EQ(runScriptedAction(nullptr, "ready", reason), SCRIPTED_UNKNOWN);
}

// An action of the current state that sends one request.
struct Sending {
    int32_t state;
    const char* line;
    const char* request;  // its start
};

// Each row needs a client made in its own state, so the manager is destroyed at the end of a row
// and managed builds a new one.
TEST_F(ScriptedActionTest, AnActionOfTheCurrentStateSendsItsRequest) {
    for (const Sending& c : {Sending{STATE_ARE_YOU_READY, "ready", "0x006C 0:i32=7 1:i64=0 2:u8=1"},
                             Sending{STATE_IN_WAITING_LIST, "leavelist", "0x0068 0:i32=7"},
                             Sending{STATE_REST, "gamerebuy 500", "0x006E 0:i32=1 2:i32=7"}}) {
        managed(c.state);
        EXPECT_EQ(act(c.line), SCRIPTED_DONE) << c.line << ": " << reason;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; the fields after the given ones are left open.
        EXPECT_EQ(onlyRequest().rfind(c.request, 0), 0u) << c.line;
        GameManager::destroy();
    }
    EXPECT_TRUE(log.contains("Scripted action \"gamerebuy 500\" for gameclient "));
}

// Cancelling ends the session: the state code moves on to destruction, with close reason 16.
TEST_F(ScriptedActionTest, CancellingTheBuyInClosesWithoutAMessage) {
    managed(STATE_BUY_IN);
    ASSERT_EQ(act("cancel"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(session->getStateCode(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

TEST_F(ScriptedActionTest, RefreshAsksForTheBuyInAccount) {
    managed(STATE_BUY_IN);
    // Drops what was asked for while the client was being made, so the one account left in the
    // list is the one the command asked for.
    user->requested.clear();
    ASSERT_EQ(act("refresh"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
}

TEST_F(ScriptedActionTest, TheRebuyChoiceOfTheRestIsSetAndCleared) {
    GameClient& client = managed(STATE_RING_GAME_REST);
    // A cast to a reference throws when the state is of another class, so a wrong state fails the
    // test here and not at a later check.
    auto& rest = dynamic_cast<PGS_RingGameRest&>(*client.getCurrentState());
    ASSERT_EQ(act("chooserebuy"), SCRIPTED_DONE);
    EXPECT_TRUE(rest.isRebuyChosen());
    ASSERT_EQ(act("clearrebuy"), SCRIPTED_DONE);
    EXPECT_FALSE(rest.isRebuyChosen());
}

// The window changes what other words may do: refresh is refused in a waiting list, but in the
// rest state it works here because the window is open. Opening a second time is refused and leaves
// the first window as it was.
TEST_F(ScriptedActionTest, TheRebuyWindowOpensOnceAndCloses) {
    GameClient& client = managed(STATE_REST);
    user->requested.clear();
    ASSERT_EQ(act("rebuywindow"), SCRIPTED_DONE) << reason;
    EXPECT_TRUE(client.isRebuyWindowOpen());
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});  // its balance is asked for
    EXPECT_EQ(act("rebuywindow"), SCRIPTED_REFUSED);
    EXPECT_EQ(reason, "the rebuy window is open already");
    ASSERT_EQ(act("refresh"), SCRIPTED_DONE) << reason;  // the window's own refresh
    ASSERT_EQ(act("closerebuywindow"), SCRIPTED_DONE);
    EXPECT_FALSE(client.isRebuyWindowOpen());
}

// A chat line needs an address and a running game. Without the session info and the model set
// here, the same state refuses it with "the chat line was not sent". The message goes out on the
// game connection, so it is looked for there and not among the requests.
TEST_F(ScriptedActionTest, AChatLineGoesToTheWholeTable) {
    GameClient& client = managed(STATE_IN_WAITING_LIST);
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = 9001;
    info->serverAddress = L"game-server";
    client.setSessionInfo(info);
    // The model is registered under the GameID of the session info, 9001, so both speak of the
    // same game.
    client.setGameModel(9001, SafePtr<GameModel>(new GameModel(&client)));
    // The words after chat are joined again with spaces and sent as one text.
    ASSERT_EQ(act("chat good luck all"), SCRIPTED_DONE) << reason;
    const auto& sent = host.connections.connection.sent;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message->getType(), MSG_CHAT_REQUEST);
    EXPECT_EQ(sent[0].address, L"game-server");
    EXPECT_NE(sent[0].message->toString().find("\"good luck all\""), std::string::npos)
        << sent[0].message->toString();
}

// A tracking log that counts how the settings button switches it.
class CountingSwitch : public TrackingSwitch {
public:
    // Setting running matters as much as counting: isRunning reports it, and the next press of the
    // button goes by that.
    void start() override {
        running = true;
        ++starts;
    }
    void stop() override {
        running = false;
        ++stops;
    }
    bool isRunning() const override { return running; }
    bool running = false;
    int starts = 0, stops = 0;
};

// With ET unset the button is refused. With ET set the first press finds the log stopped and
// starts it, and the second finds it running and stops it. The counts of one each at the end also
// show that the refused presses did not touch the switch.
TEST_F(ScriptedActionTest, TheSettingsButtonSwitchesTheTrackingLogOnlyWithET) {
    managed(STATE_IN_WAITING_LIST);
    // The registered switch is shared by the whole process, so it is remembered here and put back
    // at the end; otherwise the pointer to the local one would outlive it.
    TrackingSwitch* const registered = getTrackingSwitch();
    CountingSwitch tracking;
    setTrackingSwitch(&tracking);
    EXPECT_EQ(act("settings"), SCRIPTED_REFUSED);
    EXPECT_EQ(reason, "the settings button does nothing (configuration key ET unset)");
    host.infos.config.bools["ET"] = true;
    EXPECT_EQ(act("settings"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(act("settings"), SCRIPTED_DONE) << reason;
    setTrackingSwitch(nullptr);
    EXPECT_EQ(act("settings"), SCRIPTED_REFUSED);  // no tracking log registered
    setTrackingSwitch(registered);
    EXPECT_EQ(tracking.starts, 1);
    EXPECT_EQ(tracking.stops, 1);
}

// The full reason is "unknown action 'fly'". A buffer of 8 holds seven characters and the closing
// zero, which leaves "unknown". The local array hides the fixture's member of the same name.
TEST_F(ScriptedActionTest, TheCEntryCopiesTheReasonWithinItsBuffer) {
    managed(STATE_IN_WAITING_LIST);
    char reason[8];
    EXPECT_EQ(mahjong_scripted_action(session.get(), "fly", reason, sizeof reason), SCRIPTED_UNKNOWN);
    EXPECT_STREQ(reason, "unknown");
}

class TourScriptedActionTest : public Scripted<TourFixture> {
protected:
    GameClient& managed(int32_t code) { return Scripted::managed(code, *user); }
    // Called before managed, so the client is made with the tournament already at this stage.
    void stage(int32_t id, uint8_t status) {
        tourState->setId(id);
        tourState->setStage(status);
    }
};

// The reason is empty for rows that may leave; an empty text is found in every string, so the
// check on it then always holds.
struct Leave {
    int32_t id;
    uint8_t stage;
    bool leaves;
    const char* reason;
};

// The tournament's leave button withdraws only while the final-table kind
// is 2 (stages 10 to 15 of a tournament with a state).
TEST_F(TourScriptedActionTest, LeavingTheTournamentDependsOnItsStage) {
    // The rows sit on both edges of the range: 9 and 16 are refused, 10 and 15 may leave. The last
    // row has a stage within the range but id 0, and is refused with a kind of its own.
    for (const Leave& c : {Leave{1, 9, false, "(final-table kind 1)"}, Leave{1, 10, true, ""},
                           Leave{1, 15, true, ""}, Leave{1, 16, false, "(final-table kind 3)"},
                           Leave{0, 12, false, "(final-table kind 4)"}}) {
        stage(c.id, c.stage);
        managed(STATE_WAITING_TOURNAMENT);
        EXPECT_EQ(act("unregister"), c.leaves ? SCRIPTED_DONE : SCRIPTED_REFUSED) << reason;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(session->getStateCode(), c.leaves ? STATE_UNREGISTERING : STATE_WAITING_TOURNAMENT);
        if (c.leaves) {
            EXPECT_EQ(onlyRequest(), unregistration());
        }
        GameManager::destroy();
        // Emptied after the destruction, so that nothing sent by a client on its way out is
        // counted for the next row.
        takeRequests();
        reason.clear();
    }
}

// This action asks the lobby, not a server: it posts an event to the dispatcher. Both casts are
// checked before use, since the event and its payload are known here only by their base types.
TEST_F(TourScriptedActionTest, ShowingTheTournamentAsksTheLobby) {
    managed(STATE_WAITING_TOURNAMENT);
    ASSERT_EQ(act("showtour"), SCRIPTED_DONE) << reason;
    ASSERT_EQ(host.dispatcher.posted.size(), 1u);
    auto* event = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getTarget(), "lobby");
    auto* request = dynamic_cast<LobbyRequest*>(event->getPayload());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getCode(), 1);
    EXPECT_EQ(request->getValue(), kTourID);
}

// One client goes through all three actions, and cancel has to come last because it ends the
// session.
TEST_F(TourScriptedActionTest, TheTournamentBuyInQueriesRefreshesAndCancels) {
    record->setTicketKind(2);
    managed(STATE_BUY_IN);
    ASSERT_EQ(act("querybuyin"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(onlyRequest(), idRequest(0xA0, 0) + " 1:i32=500");
    user->requested.clear();
    ASSERT_EQ(act("refresh"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(user->requested, std::vector<int32_t>{kAccount});
    ASSERT_EQ(act("cancel"), SCRIPTED_DONE) << reason;
    EXPECT_EQ(session->getStateCode(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

// Adds no shorter managed of its own, so the test passes the host's user itself.
class ObserverScriptedActionTest : public Scripted<ObserverFixture> {};

TEST_F(ObserverScriptedActionTest, QuittingStopsTheObservationAndCloses) {
    managed(STATE_GAMING, host.user());
    ASSERT_EQ(act("quit"), SCRIPTED_DONE) << reason;
    // Quitting sends stop(1), unlike the stop(0) that the observer state table expects when a
    // client is to observe again.
    EXPECT_EQ(onlyRequest(), stop(1));
    EXPECT_EQ(session->getStateCode(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

}  // namespace
