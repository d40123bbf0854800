// The scenario player's steps against a small scripted module: what it sends
// and answers is told by the server messages themselves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Config.h"
#include "HostEventDispatcher.h"
#include "HostGlobalUI.h"
#include "HostLobbyInfo.h"
#include "HostResources.h"
#include "HostUserInfo.h"
#include "RecordedAnswer.h"
#include "Reporter.h"
#include "Scenario.h"
#include "ScenarioPlayer.h"
#include "ScriptedConnection.h"
#include "SessionBook.h"
#include "vtl/Clock.h"
#include "vtl/FlashStandIn.h"
#include "vtl/ModuleRegistry.h"
#include "vtl/Text.h"
#include "vtl/Timer.h"

namespace {

using namespace devhost;

constexpr int16_t kSend = 0x10;     // 0:u16 request type, 1:str server, 2:i8 result
constexpr int16_t kSendLater = 0x11;  // the same request, 0:u32 ms later (3:u16 its type)
constexpr int16_t kShowBox = 0x12;    // a message box; 0:i32 its seconds

// Does what each server message says, through the host's objects.
class ScriptedModule : public vtl::Module {
public:
    // The module keeps references, so the connection, the UI and the answer list must outlive it.
    ScriptedModule(ScriptedConnection& connection, HostGlobalUI& ui, std::vector<int>& answers)
        : connection_(connection), ui_(ui), answers_(answers) {
        // The handler takes no data of its own: it sends whatever pending_ and pendingServer_ hold
        // when the timer runs. It runs inside the clock's advance, so such a request counts as
        // sent during the pause step that moved the clock.
        later_.setHandler([this](vtl::Timer&) { connection_.send(pending_.get(), pendingServer_); });
    }

    // The fields are read by position, and a message need not carry all of them. The box messages
    // in these tests have no field 2, and the module then returns 0, which one scenario checks
    // with "check result 0".
    int handleEvent(vtl::Event* event) override {
        const vtl::Message& m = *event->getMessage();
        // Field 0 is the delay in a kSendLater message, so the request type moves to field 3:
        // 0:u32=500 with 3:u16=0x31 sends 0x31 after 500 ms. A request is built for a kShowBox
        // message too, but goes nowhere.
        SafePtr<vtl::Message> request(new vtl::Message(m.getUInt16(m.getType() == kSendLater ? 3 : 0)));
        const std::wstring server = vtl::toUnicode(m.getString(1));
        if (m.getType() == kSend) connection_.send(request.get(), server);
        if (m.getType() == kSendLater) {
            // There is room for one delayed request. A second kSendLater message before the timer
            // runs replaces the request and server kept here.
            pending_ = request;
            pendingServer_ = server;
            later_.start(static_cast<int>(m.getUInt32(0)), true);
        }
        // The sign of field 0 picks the kind of box: 3 gives a box that times out after three
        // seconds, while -1 also sets the flag for a box without a time-out. The RecordedAnswer is
        // what brings the box's answer into answers_.
        if (m.getType() == kShowBox)
            ui_.showMessageBox(nullptr, L"Leave?", L"", 3, m.getInt32(0), m.getInt32(0) < 0,
                               new RecordedAnswer(answers_));
        // This is the value that "check result" compares. It is a signed byte, so a scenario can
        // ask for -1.
        return m.getInt8(2);
    }

private:
    ScriptedConnection& connection_;
    HostGlobalUI& ui_;
    std::vector<int>& answers_;
    vtl::Timer later_;
    // Keeps the delayed request alive after handleEvent has returned, since the timer needs it
    // later.
    SafePtr<vtl::Message> pending_;
    std::wstring pendingServer_;
};

// Wires real host objects to a ScriptedModule and a clock moved by hand, so a scenario runs
// without a server, windows or real waiting. Tests set the window hooks first, call play() or
// playTold(), then look at the host objects for what the steps left there.
class PlayerTest : public ::testing::Test {
protected:
    // Plays the whole scenario, the pauses on the manual clock; atPause runs
    // at each pause.
    ScenarioPlayer::Status play(const std::string& text,
                                const std::function<void()>& atPause = nullptr) {
        std::vector<std::string> errors;
        if (!parseScenario(text, "p.scn", scenario, errors)) {
            ADD_FAILURE() << errors[0];
            return ScenarioPlayer::Failed;
        }
        // The values go in by position, so they must follow the order of PlayerContext's fields.
        // The context is built anew in each play(), which lets a test change `windows` or a hook
        // between two runs.
        PlayerContext context{reporter, connection, dispatcher, *user, book, lobby, ui,
                              *module, nullptr, nullptr, nullptr, windows, screenshot, nullptr,
                              type, tick, windowState, nullptr};
        // A second play() gets a new player, but the connection, lobby and user are the fixture's
        // and keep what the first run left in them.
        player = std::make_unique<ScenarioPlayer>(scenario, context);
        ScenarioPlayer::Status status;
        // run() returns at each pause and is called again to go on from there. atPause comes
        // before the clock moves, so it sees the state left by the steps before the pause; timers
        // that fall due within the pause then run during advance(). With a 500 ms timer and "pause
        // 1000", the timer has run before the next step starts.
        while ((status = player->run()) == ScenarioPlayer::Paused) {
            if (atPause) atPause();
            clock.advance(player->pauseMilliseconds());
        }
        return status;
    }
    // Asks the player that play() made, so it needs a scenario that parsed.
    std::string failure() const { return player->failure(); }
    // Plays the scenario and keeps what was printed meanwhile in `out`.
    ScenarioPlayer::Status playTold(const std::string& text) {
        ::testing::internal::CaptureStdout();
        ScenarioPlayer::Status status = play(text);
        out = ::testing::internal::GetCapturedStdout();
        return status;
    }
    // Matches from the end of the reporter's "] " prefix to the line break, so a line with extra
    // text at either end does not count.
    bool told(const std::string& line) const { return out.find("] " + line + "\n") != std::string::npos; }

    bool windows = false;
    // These hooks stand for the windows. A test that assigns none runs headless; decltype keeps
    // their types equal to the context's fields.
    decltype(PlayerContext::screenshot) screenshot;
    decltype(PlayerContext::type) type;
    decltype(PlayerContext::tick) tick;
    decltype(PlayerContext::windowState) windowState;
    std::string out;

    // The clock is handed to nobody, yet it drives the timers. It is declared before the objects
    // that may start one, so it exists before them and is destroyed after them.
    vtl::ManualClock clock;
    Reporter reporter;
    Config config;
    // Member order matters from here on: members are built from top to bottom, and this one, like
    // several below, takes a reference to one declared above it.
    ScriptedConnection connection{reporter};
    HostEventDispatcher dispatcher{reporter};
    SafePtr<HostUserInfo> user{new HostUserInfo(config, reporter)};
    HostLobbyInfo lobby;
    SessionBook book{lobby, reporter};
    HostResourceManager resources{::testing::TempDir()};
    HostGlobalUI ui{config, reporter, resources, false};
    std::vector<int> answers;
    // Must stay below connection, ui and answers, to which the module holds references.
    SafePtr<vtl::Module> module{new ScriptedModule(connection, ui, answers)};
    Scenario scenario;
    std::unique_ptr<ScenarioPlayer> player;
};

// One row of the table: a scenario and the exact failure text it must end with.
struct Outcome {
    const char* scenario;
    const char* failure;  // "" when the run must pass
};

// GoogleTest finds this overload through the type's namespace and names the case by its scenario;
// without it the struct would be printed as raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.scenario; }

class StepOutcome : public PlayerTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(StepOutcome, PassesOrFailsWithItsReport) {
    const Outcome& outcome = GetParam();
    // An empty failure text stands for a run that must finish. The text is compared in both cases,
    // so a passing run must also leave failure() empty.
    const bool passes = std::string(outcome.failure).empty();
    EXPECT_EQ(play(outcome.scenario), passes ? ScenarioPlayer::Finished : ScenarioPlayer::Failed)
        << failure();
    EXPECT_EQ(failure(), outcome.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StepOutcome,
    ::testing::Values(
        // forbid: what the previous step sent, and only that step.
        Outcome{"server 0x10 0:u16=0x68 1:str=\"a\"\nforbid 0x69", ""},
        Outcome{"server 0x10 0:u16=0x68 1:str=\"a\"\nforbid 0x68",
            "p.scn:2: request 0x0068 must not have been sent; it was: 0x0068 to \"a\""},
        Outcome{"server 0x10 0:u16=0x68 1:str=\"a\"\nforbid @b 0x68", ""},
        Outcome{"server 0x10 0:u16=0x68 1:str=\"a\"\npause 10\nforbid 0x68", ""},
        Outcome{"server 0x11 0:u32=500 1:str=\"a\" 3:u16=0x31\npause 1000\nforbid 0x31",
            "p.scn:3: request 0x0031 must not have been sent; it was: 0x0031 to \"a\""},
        // never: from its line on, over pauses too, whoever takes the request.
        Outcome{"server 0x10 0:u16=0x31 1:str=\"a\"\nnever 0x31\nexpect 0x31\npause 100", ""},
        Outcome{"never 0x31\nserver 0x11 0:u32=500 1:str=\"a\" 3:u16=0x31\npause 600\nexpect 0x31",
            "p.scn:1: request 0x0031 must never be sent after this line; it was sent while "
            "p.scn:3 (pause 600) ran: 0x0031 to \"a\""},
        Outcome{"never @b 0x31\nserver 0x10 0:u16=0x31 1:str=\"a\"", ""},
        // expect scoped to a server passes no other server's request over.
        Outcome{"server 0x10 0:u16=0x66 1:str=\"a\"\nserver 0x10 0:u16=0x67 1:str=\"b\"\n"
            "expect @b 0x67\nexpect 0x66",
            ""},
        Outcome{"server 0x10 0:u16=0x66 1:str=\"a\"\nexpect @b 0x66",
            "p.scn:2: expected request 0x0066 to \"b\" did not come; no request came"},
        // the result of the last server message.
        Outcome{"server 0x10 0:u16=1 1:str=\"a\" 2:i8=-1\ncheck result -1\nexpect 1", ""},
        Outcome{"server 0x10 0:u16=1 1:str=\"a\" 2:i8=2\ncheck result 1",
            "p.scn:2: the module returned 2 for the last server message, not 1"},
        Outcome{"check result 0", "p.scn:1: no server message was delivered before this check"},
        // a session's state, written by the host and checked.
        Outcome{"session t kind=0 state=16 gt=1\ncheck state t 16\nstate t 66\ncheck state t 66", ""},
        Outcome{"session t kind=0 state=16 gt=1\ncheck state t 18",
            "p.scn:2: session t is in state 16, not 18"},
        Outcome{"session t kind=0 state=16 gt=1\ncheck closed t 1",
            "p.scn:2: session t is not closed (state 16)"}));

struct Close {
    int32_t reason;
    const wchar_t* text;
    const char* failure;
};

// Prints the reason alone, so the two rows with reason 2 look alike in the test output.
void PrintTo(const Close& c, std::ostream* os) { *os << "reason " << c.reason; }

class CloseCheck : public PlayerTest, public ::testing::WithParamInterface<Close> {};

TEST_P(CloseCheck, ComparesTheReasonAndTheText) {
    const Close& c = GetParam();
    auto close = [&] {
        SafePtr<vtl::ActiveSession> session = book.find("t");
        // State 4 counts as closed for "check closed"; state 16, in the table of step outcomes,
        // does not.
        session->setStateCode(4);
        session->setCloseReason(c.reason);
        session->setCloseText(c.text);
    };
    const bool passes = std::string(c.failure).empty();
    EXPECT_EQ(play("session t kind=0 gt=1\npause 1\ncheck closed t 2 \"Gone\"", close),
              passes ? ScenarioPlayer::Finished : ScenarioPlayer::Failed);
    EXPECT_EQ(failure(), c.failure);
}

// Each failing row differs from the expected reason 2 and text "Gone" in one value, so the message
// shows which comparison failed.
INSTANTIATE_TEST_SUITE_P(
    Table, CloseCheck,
    ::testing::Values(Close{2, L"Gone", ""},
                      Close{5, L"Gone", "p.scn:3: session t was closed with reason 5, not 2"},
                      Close{2, L"Left", "p.scn:3: session t was closed with the text \"Left\", "
                                        "not \"Gone\""}));

TEST_F(PlayerTest, RecordStepsSetTheLobbyAndTheAccounts) {
    ASSERT_EQ(play("gametype 7 name=Ring buyin=5000 threshold=2000 movie=3 rest=1 figure=12\n"
                   "session t kind=0 gt=7 server=mj:1\n"
                   "tournament to=88 se=3 gt=7 type=2 ticket=1 cost1=100 cost2=10 status=30\n"
                   "account 2 state=0 balance=-5\n"),
              ScenarioPlayer::Finished)
        << failure();
    SafePtr<vtl::GameTypeRecord> gameType = lobby.getGameType(7);
    ASSERT_TRUE(gameType);
    EXPECT_EQ(gameType->getName(), L"Ring");
    EXPECT_EQ(gameType->getDefaultBuyIn(), 5000);
    EXPECT_EQ(gameType->getRebuyThreshold(), 2000);
    EXPECT_EQ(gameType->getMovieUserValue(), 3);
    EXPECT_EQ(gameType->getRestFlag(), 1);
    EXPECT_EQ(gameType->getWaitingFigure(), 12);
    EXPECT_EQ(gameType->getServerAddress(), L"mj:1");  // named by the session afterwards
    // The session, and the tournament below, must give back the lobby's own record for game type
    // 7, which is why the pointers are compared and not single fields.
    EXPECT_EQ(book.find("t")->getRingGameRecord(), gameType);

    SafePtr<vtl::TournamentRecord> tour = lobby.getTournament(88);
    ASSERT_TRUE(tour);
    EXPECT_EQ(tour->getSeriesID(), 3);
    EXPECT_EQ(tour->getGameTypeRecord(), gameType);
    EXPECT_EQ(tour->getType(), 2);
    EXPECT_EQ(tour->getTicketKind(), 1);
    // cost1=100 and cost2=10 add up to 110.
    EXPECT_EQ(tour->getFirstCost() + tour->getSecondCost(), 110);
    SafePtr<vtl::TournamentInfoModel> info = lobby.getTournamentInfo(88);
    EXPECT_EQ(info->getRecord(), tour);
    // The step's status=30 ends up as the stage of the info model's state, and to=88 as that
    // state's id.
    EXPECT_EQ(info->getState()->getStage(), 30);
    EXPECT_EQ(info->getState()->getId(), 88);

    EXPECT_EQ(user->getAccountState(2), 0);
    EXPECT_EQ(user->getBalance(2), -5);
    EXPECT_EQ(user->getAccountState(3), 1);  // an account the scenario never named
}

// Records each update of a model it is added to.
class Heard : public vtl::View {
public:
    // One entry is added per update, so the length of flags_ counts the updates and its values
    // tell what each was about.
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override { flags_.push_back(flags); }
    std::vector<uint32_t> flags_;
};

TEST_F(PlayerTest, ARecordChangedDuringTheRunTellsItsViews) {
    Heard gameTypeViews, infoViews, stateViews;
    // The records are created here, ahead of the scenario, so that views can be attached. The
    // steps must then change these same records; replacing them would leave the views without an
    // update.
    lobby.gameTypeFor(7, L"mj:1")->addView(&gameTypeViews);
    lobby.getSeriesInfo(3, 2)->addView(&infoViews);
    lobby.getSeriesInfo(3, 2)->getState()->addView(&stateViews);
    // The second line gives the game type one update. The two tournament lines give the series
    // info and its state one between them: status=55 is told, type=2 is not.
    ASSERT_EQ(play("gametype 7 figure=5\ntournament se=3 status=55\ntournament se=3 type=2\n"),
              ScenarioPlayer::Finished);
    EXPECT_EQ(gameTypeViews.flags_, std::vector<uint32_t>{0});
    EXPECT_EQ(infoViews.flags_, std::vector<uint32_t>{0});  // only the status tells
    EXPECT_EQ(stateViews.flags_, std::vector<uint32_t>{0});
    EXPECT_EQ(lobby.getTournamentBySeries(3, 2)->getType(), 2);
}

TEST_F(PlayerTest, AnAccountAnswersEachRequestAndEachChangeFromTheLoop) {
    Heard views;
    user->addView(&views);
    // The serial is known at once, but the views hear of the answer only when the pending work
    // runs, as they would with an answer from a server.
    const int32_t serial = user->requestAccount(2);
    EXPECT_EQ(user->getAccountSerial(2), serial);
    EXPECT_TRUE(views.flags_.empty());  // the answer comes later
    vtl::runPending();
    EXPECT_EQ(views.flags_, std::vector<uint32_t>{HostUserInfo::AccountChanged});

    // std::nullopt leaves a value as it is. An account nobody has set is already in state 1, so
    // setting 1 changes nothing and no update is queued.
    user->setAccount(2, 1, std::nullopt);  // no change: no answer
    vtl::runPending();
    EXPECT_EQ(views.flags_.size(), 1u);
    // Only the balance is given, and that is enough for one more update and a higher serial.
    user->setAccount(2, std::nullopt, 7);
    vtl::runPending();
    EXPECT_EQ(views.flags_.size(), 2u);
    EXPECT_GT(user->getAccountSerial(2), serial);
    EXPECT_EQ(user->getBalance(2), 7);
    // The view lives in this test's body while the user belongs to the fixture and outlives it, so
    // it is taken off the list before it goes.
    user->removeView(&views);
}

TEST_F(PlayerTest, GivenAnswersGoToTheNextBoxesInTurn) {
    // Answers are queued before any box opens, and each box takes the next one. The second box
    // takes "timeout" and so stays open until "pause 3000" has used up its three seconds.
    ASSERT_EQ(play("answer 2\nanswer timeout\nanswer 0\n"
                   "server 0x12 0:i32=-1\nserver 0x12 0:i32=3\nserver 0x12 0:i32=-1\n"
                   "check result 0\npause 3000\nanswer 1\n"),
              ScenarioPlayer::Finished)
        << failure();
    // The first answered at once, the second by its time-out, the third closed.
    EXPECT_EQ(answers, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(ui.openBoxes(), 0u);
    EXPECT_EQ(ui.unusedAnswers(), std::vector<std::string>{"p.scn:9"});
}

// What a movie's handler in the module was called with.
struct MovieCalls {
    // The handler's return value, which decides between "handled" and "not handled by the module"
    // in the report.
    bool handles = true;
    std::vector<vtl::FlashCall> calls;
};

// A plain function, so the object to record into comes as the context pointer. That pointer must
// be a MovieCalls, as in the SetCallHandler calls below.
bool onMovieCall(void* context, vtl::FlashCall* call) {
    auto* movie = static_cast<MovieCalls*>(context);
    // Stores a copy of the call, so a test can read it after the run.
    movie->calls.push_back(*call);
    return movie->handles;
}

class MovieStep : public PlayerTest {
protected:
    // Loads two movies whose file is action.swf, one by a full path and one with a query after the
    // name; a step names just the file and must reach the one loaded later. `result` gets no
    // handler on purpose, and `nothing` shows up as "(no file)" in the list of movies.
    MovieStep() {
        older.LoadMovie(L"/res/movies/action.swf");
        newer.LoadMovie(L"movies/action.swf?ui=blue");
        result.LoadMovie(L"result.swf");
        nothing.LoadMovie(L"");  // a movie file its window did not find
        older.SetCallHandler(&olderCalls, &onMovieCall);
        newer.SetCallHandler(&newerCalls, &onMovieCall);
    }
    vtl::FlashStandIn older, newer, result, nothing;
    MovieCalls olderCalls, newerCalls;
};

TEST_F(MovieStep, CallsOutOfTheNewestMovieOfThatFileAsAPressInItWould) {
    // The quotes keep "first button" together as one argument, and the 2 arrives as text as well.
    ASSERT_EQ(playTold("movie action.swf press \"first button\" 2\n"), ScenarioPlayer::Finished)
        << failure();
    ASSERT_EQ(newerCalls.calls.size(), 1u);
    EXPECT_EQ(newerCalls.calls[0].name, L"press");
    EXPECT_EQ(newerCalls.calls[0].arguments, (std::vector<std::wstring>{L"first button", L"2"}));
    EXPECT_TRUE(olderCalls.calls.empty());
    EXPECT_TRUE(told("movie action.swf calls press(\"first button\", \"2\"): handled")) << out;
}

TEST_F(MovieStep, ACallNotHandledIsToldAndTheRunGoesOn) {
    newerCalls.handles = false;
    // Two ways for a call to go unanswered: the handler of action.swf returns false, and
    // result.swf has none. Neither stops the run, which the request sent and expected afterwards
    // proves.
    ASSERT_EQ(playTold("movie action.swf hover\nmovie result.swf close\n"
                       "server 0x10 0:u16=0x31 1:str=\"a\"\nexpect 0x31\n"),
              ScenarioPlayer::Finished)
        << failure();
    EXPECT_EQ(newerCalls.calls.size(), 1u);
    EXPECT_TRUE(told("movie action.swf calls hover(): not handled by the module")) << out;
    EXPECT_TRUE(told("movie result.swf calls close(): no handler is installed")) << out;
}

TEST_F(MovieStep, ASecretArgumentIsMaskedInWhatIsToldButReachesTheModule) {
    // Arguments count from 0, so 1 is the one after the name "ann".
    newer.setSecretArgument(L"login", 1);
    ASSERT_EQ(playTold("movie action.swf login ann s3cret\n"), ScenarioPlayer::Finished);
    ASSERT_EQ(newerCalls.calls.size(), 1u);
    EXPECT_EQ(newerCalls.calls[0].arguments[1], L"s3cret");
    EXPECT_TRUE(told("movie action.swf calls login(\"ann\", \"******\"): handled")) << out;
    // Searches the whole output, so the secret must not appear in any other printed line either.
    EXPECT_EQ(out.find("s3cret"), std::string::npos) << out;
}

TEST_F(MovieStep, AMovieNotLoadedFailsWithWindowsAndIsToldWithout) {
    ASSERT_EQ(playTold("movie lobby.swf press\nserver 0x10 0:u16=0x31 1:str=\"a\"\n"),
              ScenarioPlayer::Finished);
    EXPECT_TRUE(told("movie lobby.swf: no such movie is loaded (movies: action.swf, action.swf, "
                     "result.swf, (no file)), no window (headless)"))
        << out;
    EXPECT_EQ(connection.sent().size(), 1u);  // the next step ran

    // The same scenario again, now with windows: the missing movie is told in a headless run but
    // fails this one.
    windows = true;
    EXPECT_EQ(play("movie lobby.swf press\nserver 0x10 0:u16=0x31 1:str=\"a\"\n"),
              ScenarioPlayer::Failed);
    EXPECT_EQ(failure(), "p.scn:1: movie lobby.swf: no such movie is loaded (movies: action.swf, "
                         "action.swf, result.swf, (no file))");
    // sent() covers both runs, so the count would be 2 if the second run had gone on to its server
    // step.
    EXPECT_EQ(connection.sent().size(), 1u);  // the run stopped there
}

struct Shot {
    ShotResult result;
    const char* line;     // told, when the run goes on
    const char* failure;  // else the failure
};

void PrintTo(const Shot& s, std::ostream* os) { *os << static_cast<int>(s.result); }

class ScreenshotStep : public PlayerTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(ScreenshotStep, SavesTellsOrFails) {
    const Shot& shot = GetParam();
    std::vector<std::string> asked;
    // Stands in for saving the windows and notes each file asked for. It returns two files when
    // saving works, so the report has to list more than the name in the step.
    screenshot = [&](const std::string& file, std::vector<std::string>& written, std::string& why) {
        asked.push_back(file);
        if (shot.result == ShotResult::Saved) written = {file, "shots/a-table.png"};
        // A reason is filled in even for Saved; the line expected there names the files and not
        // the reason.
        why = shot.result == ShotResult::Failed ? "cannot write " + file : "no window is shown";
        return shot.result;
    };
    const bool passes = std::string(shot.failure).empty();
    EXPECT_EQ(playTold("screenshot shots/a.png\n"),
              passes ? ScenarioPlayer::Finished : ScenarioPlayer::Failed);
    EXPECT_EQ(asked, std::vector<std::string>{"shots/a.png"});
    EXPECT_EQ(failure(), shot.failure);
    // A failed shot has no line to look for; its text is checked through failure() above.
    if (passes) {
        EXPECT_TRUE(told(shot.line)) << out;
    }
}

// Having no window to show is told and the run finishes, while a file that cannot be written fails
// the run.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenshotStep,
    ::testing::Values(
        Shot{ShotResult::Saved, "screenshot shots/a.png: saved shots/a.png, shots/a-table.png", ""},
        Shot{ShotResult::NothingShown, "screenshot shots/a.png: no window is shown", ""},
        Shot{ShotResult::Failed, "",
             "p.scn:1: screenshot shots/a.png not saved: cannot write shots/a.png"}));

TEST_F(PlayerTest, AScreenshotWithoutWindowsIsTold) {
    ASSERT_EQ(playTold("screenshot a.png\n"), ScenarioPlayer::Finished);
    EXPECT_TRUE(told("screenshot a.png: no window (headless)")) << out;
}

TEST_F(PlayerTest, LobbyDataStepsFillTheModelsAndTellTheirViews) {
    Heard tableViews, rowViews, seriesViews, infoViews, stateViews, userViews;
    // Views are attached before the run to models the lobby creates on request; the steps have to
    // fill these same models for the counts at the end to come out.
    lobby.getFinalTable(88)->addView(&tableViews);
    lobby.getRankingRows(88, 0, 40)->addView(&rowViews);
    lobby.getRanking(3)->addView(&seriesViews);
    lobby.getTournamentInfo(88)->addView(&infoViews);
    lobby.getTournamentInfo(88)->getState()->addView(&stateViews);
    user->addView(&userViews);
    // A ranking row is name:points with an optional entry id, and `from` is the index of the first
    // row given. Cy, Di and Ed therefore fill rows 38, 39 and 40, and the count grows from 40 to
    // 41. `me` holds the user's rank, points and entry id.
    ASSERT_EQ(playTold("finaltable to=88 ready=1 Ann:1500 \"\":0\n"
                       "ranking to=88 count=40 Ann:900 Bo:0:44\n"
                       "ranking to=88 from=38 me=39:12:7 Cy:5 Di:4 Ed:3\n"
                       "series se=3 Ann:2 Bo:-1\n"
                       "tourstate to=88 stage=30 players=120 remaining=45\n"
                       "prizes to=88 places=3 6:1:1:\"Gold cup\" 2:2:3\n"),
              ScenarioPlayer::Finished)
        << failure();

    SafePtr<vtl::FinalTableModel> table = lobby.getFinalTable(88);
    EXPECT_TRUE(table->getReady());
    // The entry with an empty name counts too.
    ASSERT_EQ(table->getEntries().size(), 2u);
    EXPECT_EQ(table->getEntries()[0].name, L"Ann");
    EXPECT_EQ(table->getEntries()[0].chips, 1500);
    EXPECT_TRUE(told("final table of tournament 88: 2 entries, ready")) << out;

    // Every window of rows the module asks for is the same model.
    SafePtr<vtl::RankingRowsModel> rows = lobby.getRankingRows(88, 20, 40);
    EXPECT_EQ(rows->getCount(), 41);  // grown to hold row 40
    ASSERT_TRUE(rows->getRow(1));
    EXPECT_EQ(rows->getRow(1)->getRank(), 2);
    EXPECT_EQ(rows->getRow(1)->getNickname(), L"Bo");
    EXPECT_EQ(rows->getRow(1)->getEntryId(), 44);
    ASSERT_TRUE(rows->getRow(40));
    // Ranks start at 1 and rows at 0, so row 40 has rank 41. Ed was given no entry id, and the
    // rank takes its place; Bo's 44 above was given.
    EXPECT_EQ(rows->getRow(40)->getRank(), 41);
    EXPECT_EQ(rows->getRow(40)->getEntryId(), 41);
    EXPECT_FALSE(rows->getRow(2));  // not given: not loaded
    EXPECT_TRUE(told("ranking of tournament 88: 3 rows from index 38, 41 in all, the user's entry "
                     "at rank 39")) << out;
    // The user's own entry is kept with the user, not in the lobby, and per tournament: 88 has
    // one, 89 has none.
    SafePtr<vtl::MyRankEntry> me = user->getMyRankEntry(88, 0);
    ASSERT_TRUE(me);
    EXPECT_EQ(me->getRank(), 39);
    EXPECT_EQ(me->getPoints(), 12);
    EXPECT_EQ(me->getEntryId(), 7);
    EXPECT_FALSE(user->getMyRankEntry(89, 0));

    ASSERT_EQ(lobby.getRanking(3)->getEntries().size(), 2u);
    EXPECT_EQ(lobby.getRanking(3)->getEntries()[1].level, -1);

    SafePtr<vtl::TournamentInfoModel> info = lobby.getTournamentInfo(88);
    EXPECT_EQ(info->getState()->getStage(), 30);
    EXPECT_EQ(info->getState()->getPlayerCount(), 120);
    EXPECT_EQ(info->getState()->getRemainingCount(), 45);
    // Comes from places=3 and is separate from the number of prizes, of which there are two. In
    // "2:2:3" the last number is the last rank the prize covers.
    EXPECT_EQ(info->prizePlaceCount(), 3);
    ASSERT_EQ(info->getRecord()->getPrizes().size(), 2u);
    EXPECT_EQ(info->getRecord()->getPrizes()[0]->getText(), L"Gold cup");
    EXPECT_EQ(info->getRecord()->getPrizes()[1]->getLastRank(), 3);

    EXPECT_EQ(tableViews.flags_, std::vector<uint32_t>{0});
    // One update for each of the two ranking steps.
    EXPECT_EQ(rowViews.flags_, (std::vector<uint32_t>{0, 0}));
    EXPECT_EQ(seriesViews.flags_, std::vector<uint32_t>{0});
    EXPECT_EQ(infoViews.flags_, (std::vector<uint32_t>{0, 0}));   // the state, the prizes
    // The prizes step updates the state as well, so this model also hears twice.
    EXPECT_EQ(stateViews.flags_, (std::vector<uint32_t>{0, 0}));
    // Of the two ranking steps only the one with `me` tells the user's views.
    EXPECT_EQ(userViews.flags_, std::vector<uint32_t>{vtl::UserInfo::RankEntryChanged});
}

TEST_F(PlayerTest, WindowStepsWithoutWindowsAreTold) {
    // No hook is set, so even the window check is reported and passed over instead of failing.
    ASSERT_EQ(playTold("type ID_COMMAND_TEXTCTRL \"500\\n\"\ntick ID_TINGOPTION_AUTOGANG 1\n"
                       "check window QXFinalTableFrame shown\n"),
              ScenarioPlayer::Finished);
    EXPECT_TRUE(told("type ID_COMMAND_TEXTCTRL: no window (headless)")) << out;
    EXPECT_TRUE(told("tick ID_TINGOPTION_AUTOGANG: no window (headless)")) << out;
    EXPECT_TRUE(told("check window QXFinalTableFrame: no window (headless)")) << out;
}

TEST_F(PlayerTest, WindowStepsTellWhatTheControlsDid) {
    std::vector<std::string> asked;
    // `windows` stays false in this test; an assigned hook is enough for the step to use it.
    // Returning false with a reason is told and does not end the run, as the steps after ID_HIDDEN
    // show.
    type = [&](const std::string& name, const std::wstring& keys, std::string& where,
               std::string& held, std::string& why) {
        // The scenario text holds a backslash and an n, and the parser turns them into a real line
        // break, which is what the hook must receive.
        asked.push_back("type " + name + " " + vtl::toAnsi(keys));
        if (name == "ID_HIDDEN") {
            why = "the text control is hidden in QXMahjongFrame \"T\"";
            return false;
        }
        where = "ConsoleFrame \"Console\"";
        held = "\"500\"";
        return true;
    };
    tick = [&](const std::string& name, bool ticked, std::string& where, bool& clicked, std::string&) {
        asked.push_back("tick " + name + " " + std::to_string(ticked));
        where = "QXTingOptionFrame \"\"";
        // False means the box already had the wanted state, which turns the report from "ticked"
        // into "already clear" for "tick ID_SAME 0".
        clicked = name != "ID_SAME";
        return true;
    };
    ASSERT_EQ(playTold("type ID_COMMAND_TEXTCTRL \"500\\n\"\ntype ID_HIDDEN x\n"
                       "tick ID_BOX 1\ntick ID_SAME 0\n"),
              ScenarioPlayer::Finished);
    EXPECT_EQ(asked, (std::vector<std::string>{"type ID_COMMAND_TEXTCTRL 500\n", "type ID_HIDDEN x",
                                               "tick ID_BOX 1", "tick ID_SAME 0"}));
    EXPECT_TRUE(told("type ID_COMMAND_TEXTCTRL: typed in ConsoleFrame \"Console\", now holding \"500\""))
        << out;
    EXPECT_TRUE(told("type ID_HIDDEN: the text control is hidden in QXMahjongFrame \"T\"")) << out;
    EXPECT_TRUE(told("tick ID_BOX: ticked in QXTingOptionFrame \"\"")) << out;
    EXPECT_TRUE(told("tick ID_SAME: already clear in QXTingOptionFrame \"\"")) << out;
}

struct WindowCheck {
    const char* step;
    // The three answers lead to three outcomes: 1 passes, 0 fails with the state the window is in,
    // and -1 fails because no window was found.
    int holds;            // what the windows answer: 1, 0, -1 (none)
    const char* failure;  // "" when the check passes
};

void PrintTo(const WindowCheck& c, std::ostream* os) { *os << c.step << " " << c.holds; }

class CheckWindowStep : public PlayerTest, public ::testing::WithParamInterface<WindowCheck> {};

TEST_P(CheckWindowStep, PassesOrFailsNamingTheWindow) {
    const WindowCheck& c = GetParam();
    std::vector<std::string> asked;
    windowState = [&](const std::string& name, Step::WindowState state, std::string& what) {
        asked.push_back(name + " " + std::to_string(state));
        // The same description is given for each row. When the answer is -1 the failure text
        // leaves it out and uses the name from the step.
        what = "QXFinalTableFrame \"\" is hidden and enabled";
        return c.holds;
    };
    const bool passes = std::string(c.failure).empty();
    EXPECT_EQ(playTold(c.step), passes ? ScenarioPlayer::Finished : ScenarioPlayer::Failed);
    EXPECT_EQ(failure(), c.failure);
    // The windows are asked once per check; a failed answer is not tried again.
    EXPECT_EQ(asked.size(), 1u);
    if (passes) {
        EXPECT_TRUE(told("check passed: QXFinalTableFrame \"\" is hidden and enabled")) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckWindowStep,
    ::testing::Values(
        WindowCheck{"check window QXFinalTableFrame hidden", 1, ""},
        WindowCheck{"check window QXFinalTableFrame shown", 0,
                    "p.scn:1: the window QXFinalTableFrame \"\" is hidden and enabled, not shown"},
        WindowCheck{"check window \"Final table\" enabled", -1,
                    "p.scn:1: no open window is, or holds, a window Final table"}));

TEST(ScriptedConnection, AScopedTakePassesOverOnlyItsOwnServer) {
    Reporter reporter;
    ScriptedConnection connection(reporter);
    // The two servers' requests alternate, so a take for b has to step over requests of a to reach
    // its own.
    for (auto [type, server] : {std::pair<int16_t, const wchar_t*>{1, L"a"}, {2, L"b"}, {3, L"a"},
                                {4, L"b"}}) {
        // This message is gone at the end of each round, so the types read back below come from
        // what the connection kept.
        vtl::Message m(type);
        connection.send(&m, server);
    }
    std::vector<SentRequest> skipped;
    const std::wstring b = L"b";
    // Looking for 4 on server b passes over 2, which is reported as skipped and leaves the queue
    // along with 4. Requests 1 and 3 belong to a and are neither skipped nor removed.
    ASSERT_TRUE(connection.take(vtl::Message(4), skipped, &b));
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].message->getType(), 2);
    ASSERT_EQ(connection.pending().size(), 2u);  // a's requests stay
    EXPECT_EQ(connection.pending()[0].message->getType(), 1);
    EXPECT_EQ(connection.pending()[1].message->getType(), 3);
    // Request 1 is still waiting, but for server a, so a take limited to b must not find it.
    EXPECT_FALSE(connection.take(vtl::Message(1), skipped, &b));
    EXPECT_EQ(connection.sent().size(), 4u);  // the history keeps what was taken
}

}  // namespace
