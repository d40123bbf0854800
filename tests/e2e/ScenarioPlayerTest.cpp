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
    ScriptedModule(ScriptedConnection& connection, HostGlobalUI& ui, std::vector<int>& answers)
        : connection_(connection), ui_(ui), answers_(answers) {
        later_.setHandler([this](vtl::Timer&) { connection_.send(pending_.get(), pendingServer_); });
    }

    int handleEvent(vtl::Event* event) override {
        const vtl::Message& m = *event->getMessage();
        SafePtr<vtl::Message> request(new vtl::Message(m.getUInt16(m.getType() == kSendLater ? 3 : 0)));
        const std::wstring server = vtl::toUnicode(m.getString(1));
        if (m.getType() == kSend) connection_.send(request.get(), server);
        if (m.getType() == kSendLater) {
            pending_ = request;
            pendingServer_ = server;
            later_.start(static_cast<int>(m.getUInt32(0)), true);
        }
        if (m.getType() == kShowBox)
            ui_.showMessageBox(nullptr, L"Leave?", L"", 3, m.getInt32(0), m.getInt32(0) < 0,
                               new RecordedAnswer(answers_));
        return m.getInt8(2);
    }

private:
    ScriptedConnection& connection_;
    HostGlobalUI& ui_;
    std::vector<int>& answers_;
    vtl::Timer later_;
    SafePtr<vtl::Message> pending_;
    std::wstring pendingServer_;
};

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
        PlayerContext context{reporter, connection, dispatcher, *user, book, lobby, ui,
                              *module, nullptr, nullptr, nullptr};
        player = std::make_unique<ScenarioPlayer>(scenario, context);
        ScenarioPlayer::Status status;
        while ((status = player->run()) == ScenarioPlayer::Paused) {
            if (atPause) atPause();
            clock.advance(player->pauseMilliseconds());
        }
        return status;
    }
    std::string failure() const { return player->failure(); }

    vtl::ManualClock clock;
    Reporter reporter;
    Config config;
    ScriptedConnection connection{reporter};
    HostEventDispatcher dispatcher{reporter};
    SafePtr<HostUserInfo> user{new HostUserInfo(config, reporter)};
    HostLobbyInfo lobby;
    SessionBook book{lobby, reporter};
    HostResourceManager resources{::testing::TempDir()};
    HostGlobalUI ui{config, reporter, resources, false};
    std::vector<int> answers;
    SafePtr<vtl::Module> module{new ScriptedModule(connection, ui, answers)};
    Scenario scenario;
    std::unique_ptr<ScenarioPlayer> player;
};

struct Outcome {
    const char* scenario;
    const char* failure;  // "" when the run must pass
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.scenario; }

class StepOutcome : public PlayerTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(StepOutcome, PassesOrFailsWithItsReport) {
    const Outcome& outcome = GetParam();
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

void PrintTo(const Close& c, std::ostream* os) { *os << "reason " << c.reason; }

class CloseCheck : public PlayerTest, public ::testing::WithParamInterface<Close> {};

TEST_P(CloseCheck, ComparesTheReasonAndTheText) {
    const Close& c = GetParam();
    auto close = [&] {
        SafePtr<vtl::ActiveSession> session = book.find("t");
        session->setStateCode(4);
        session->setCloseReason(c.reason);
        session->setCloseText(c.text);
    };
    const bool passes = std::string(c.failure).empty();
    EXPECT_EQ(play("session t kind=0 gt=1\npause 1\ncheck closed t 2 \"Gone\"", close),
              passes ? ScenarioPlayer::Finished : ScenarioPlayer::Failed);
    EXPECT_EQ(failure(), c.failure);
}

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
    EXPECT_EQ(book.find("t")->getRingGameRecord(), gameType);

    SafePtr<vtl::TournamentRecord> tour = lobby.getTournament(88);
    ASSERT_TRUE(tour);
    EXPECT_EQ(tour->getSeriesID(), 3);
    EXPECT_EQ(tour->getGameTypeRecord(), gameType);
    EXPECT_EQ(tour->getType(), 2);
    EXPECT_EQ(tour->getTicketKind(), 1);
    EXPECT_EQ(tour->getFirstCost() + tour->getSecondCost(), 110);
    SafePtr<vtl::TournamentInfoModel> info = lobby.getTournamentInfo(88);
    EXPECT_EQ(info->getRecord(), tour);
    EXPECT_EQ(info->getState()->getStage(), 30);
    EXPECT_EQ(info->getState()->getId(), 88);

    EXPECT_EQ(user->getAccountState(2), 0);
    EXPECT_EQ(user->getBalance(2), -5);
    EXPECT_EQ(user->getAccountState(3), 1);  // an account the scenario never named
}

// Records each update of a model it is added to.
class Heard : public vtl::View {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override { flags_.push_back(flags); }
    std::vector<uint32_t> flags_;
};

TEST_F(PlayerTest, ARecordChangedDuringTheRunTellsItsViews) {
    Heard gameTypeViews, infoViews, stateViews;
    lobby.gameTypeFor(7, L"mj:1")->addView(&gameTypeViews);
    lobby.getSeriesInfo(3, 2)->addView(&infoViews);
    lobby.getSeriesInfo(3, 2)->getState()->addView(&stateViews);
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
    const int32_t serial = user->requestAccount(2);
    EXPECT_EQ(user->getAccountSerial(2), serial);
    EXPECT_TRUE(views.flags_.empty());  // the answer comes later
    vtl::runPending();
    EXPECT_EQ(views.flags_, std::vector<uint32_t>{HostUserInfo::AccountChanged});

    user->setAccount(2, 1, std::nullopt);  // no change: no answer
    vtl::runPending();
    EXPECT_EQ(views.flags_.size(), 1u);
    user->setAccount(2, std::nullopt, 7);
    vtl::runPending();
    EXPECT_EQ(views.flags_.size(), 2u);
    EXPECT_GT(user->getAccountSerial(2), serial);
    EXPECT_EQ(user->getBalance(2), 7);
    user->removeView(&views);
}

TEST_F(PlayerTest, GivenAnswersGoToTheNextBoxesInTurn) {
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

TEST(ScriptedConnection, AScopedTakePassesOverOnlyItsOwnServer) {
    Reporter reporter;
    ScriptedConnection connection(reporter);
    for (auto [type, server] : {std::pair<int16_t, const wchar_t*>{1, L"a"}, {2, L"b"}, {3, L"a"},
                                {4, L"b"}}) {
        vtl::Message m(type);
        connection.send(&m, server);
    }
    std::vector<SentRequest> skipped;
    const std::wstring b = L"b";
    ASSERT_TRUE(connection.take(vtl::Message(4), skipped, &b));
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].message->getType(), 2);
    ASSERT_EQ(connection.pending().size(), 2u);  // a's requests stay
    EXPECT_EQ(connection.pending()[0].message->getType(), 1);
    EXPECT_EQ(connection.pending()[1].message->getType(), 3);
    EXPECT_FALSE(connection.take(vtl::Message(1), skipped, &b));
    EXPECT_EQ(connection.sent().size(), 4u);  // the history keeps what was taken
}

}  // namespace
