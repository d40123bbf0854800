// The development host's scripted user actions, run on a ring seat that the
// game manager made.
#include "RingFixture.h"
#include "session/core/GameManager.h"
#include "session/core/ScriptedActions.h"

namespace {

// Runs action lines against a client made by the game manager, since the action is looked up
// through the session and not through a client passed in.
class ScriptedActionTest : public RingFixture {
protected:
    // Runs before the base fixture's members are destroyed, so the manager goes while the host and
    // the session still exist.
    ~ScriptedActionTest() override { GameManager::destroy(); }

    // The manager's own client of the session, in `code`.
    void managed(int32_t code) {
        start(STATE_BUY_IN);
        // Written before the manager sees the session, so that its client starts out in `code`.
        session->setStateCode(code);
        GameManager::instance();
        host.user().setSessions({session});
        vtl::runPending();
        // Throws away what the set-up sent, so that a test sees the requests of its own actions
        // only.
        takeRequests();
    }

    int act(const std::string& line) { return runScriptedAction(session.get(), line, reason); }
    std::string reason;
};

// An action line with its expected result and a part of the expected reason.
struct Refusal {
    const char* line;
    int result;
    const char* reason;
};

TEST_F(ScriptedActionTest, LinesThatCannotRunAreRefusedWithTheirReason) {
    managed(STATE_IN_WAITING_LIST);
    // The first five lines fail on their wording, whatever the state: "ting 0 1 0 1" has four
    // arguments where three are the limit. The last two are well formed, but a client in the
    // waiting list cannot do them, hence the different result.
    for (const Refusal& c : {Refusal{"", SCRIPTED_UNKNOWN, "no action given"},
                             Refusal{"fly", SCRIPTED_UNKNOWN, "unknown action 'fly'"},
                             Refusal{"buyin", SCRIPTED_UNKNOWN, "'buyin' takes 1 argument(s)"},
                             Refusal{"ting 0 1 0 1", SCRIPTED_UNKNOWN, "'ting' takes 1 to 3 argument(s)"},
                             Refusal{"option x", SCRIPTED_UNKNOWN, "'x' is not a number"},
                             Refusal{"discard 1B", SCRIPTED_REFUSED, "not in the state for it"},
                             Refusal{"ready", SCRIPTED_REFUSED, "not in the state for it"}}) {
        reason.clear();
        EXPECT_EQ(act(c.line), c.result) << c.line;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.line << ": " << reason;
    }
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(ScriptedActionTest, ASessionWithoutClientIsUnknown) {
    managed(STATE_IN_WAITING_LIST);
    // This session was not put into the host's list, so the manager has no client for it.
    SafePtr<vtl::ActiveSession> stranger = fakes::makeSession(vtl::ActiveSession::RingSeat, 16);
    EXPECT_EQ(runScriptedAction(stranger.get(), "ready", reason), SCRIPTED_UNKNOWN);
    EXPECT_EQ(reason, "no game client for the session");
    EXPECT_EQ(runScriptedAction(nullptr, "ready", reason), SCRIPTED_UNKNOWN);
}

TEST_F(ScriptedActionTest, AnActionOfTheCurrentStateSendsItsRequest) {
    managed(STATE_ARE_YOU_READY);
    EXPECT_EQ(act("ready"), SCRIPTED_DONE) << reason;
    std::vector<std::string> sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // rfind with position 0 succeeds only at the start of the text, so this is a prefix check on
    // the message type.
    EXPECT_EQ(sent[0].rfind("0x006C", 0), 0u) << sent[0];
    EXPECT_TRUE(log.contains("Scripted action \"ready\" for gameclient "));
}

TEST_F(ScriptedActionTest, TheCEntryCopiesTheReasonWithinItsBuffer) {
    managed(STATE_IN_WAITING_LIST);
    // Hides the fixture's string of the same name. Eight bytes hold seven characters and the
    // terminator, so "unknown action 'fly'" is cut to "unknown".
    char reason[8];
    EXPECT_EQ(mahjong_scripted_action(session.get(), "fly", reason, sizeof reason), SCRIPTED_UNKNOWN);
    EXPECT_STREQ(reason, "unknown");
}

}  // namespace
