/*
 * Feeds one message of type 0x36 to a client through handleMessage and checks the code that comes
 * back, the log lines and the state the client ends in. The fixture tests script the client's fake
 * states through onProcess and count the calls by processed. A state that answers
 * MSG_STATE_CHANGED has to switch the session first; the same message then goes to the new state,
 * until a state gives another answer or the client stops with MSG_FAILED.
 */
#include "ClientFixture.h"
#include "session/core/ResultCodes.h"

using vtl::ActiveSession;

namespace {

// The circle test derives its expected number of passes from the size of this list, so a state
// added here moves that count along.
std::vector<int32_t> statesWithExceptions() {
    std::vector<int32_t> ids = fakes::TestClient::defaultStates();
    ids.push_back(STATE_WAITING_LIST_EXCEPTION);
    return ids;
}

}  // namespace

class HandleMessageTest : public ClientFixture {
protected:
    HandleMessageTest()
        : ClientFixture(ActiveSession::RingSeat, STATE_IN_WAITING_LIST, statesWithExceptions()) {
        client->syncState();
        message.setInt32(0, 1);
    }
    void answer(int result) {
        // The result is captured by value because the lambda runs later, inside handleMessage,
        // when answer has already returned. Another call of answer replaces the script.
        state(STATE_IN_WAITING_LIST).onProcess = [result](fakes::TestState&, const vtl::Message&) {
            return result;
        };
    }
    vtl::Message message{0x36};
};

TEST_F(HandleMessageTest, ResultCodesOfTheState) {
    struct Case {
        int processResult, expected;
        const char* logged;  // null: no line of this client's handling
    };
    const Case cases[] = {
        {MSG_SKIP, MSG_SKIP, "Warning!!! You accepted but skipped msg 0x0036"},
        {MSG_DONE, MSG_DONE, nullptr},
        {MSG_IGNORED, MSG_IGNORED, "Process message ignored 0x0036"},
        {MSG_FAILED, MSG_FAILED, "Process message failed 0x0036"},
        {7, 7, "Warning!!! You accepted but return 7, msg = 0x0036"},
    };
    for (const Case& c : cases) {
        answer(c.processResult);
        // Without this the MSG_SKIP warning of the first row would still be there when the
        // MSG_DONE row demands an empty log.
        log.clear();
        EXPECT_EQ(client->handleMessage(message, 0), c.expected) << c.processResult;
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        else
            EXPECT_TRUE(log.records().empty()) << log.text();
        EXPECT_EQ(client->getStateId(), STATE_IN_WAITING_LIST);
    }
}

TEST_F(HandleMessageTest, InvalidMessagePutsTheSessionIntoItsExceptionState) {
    answer(MSG_INVALID);
    EXPECT_EQ(client->handleMessage(message, 0), MSG_INVALID);
    // 54 is the message type 0x36 in decimal; the next check expects the same number in hex.
    EXPECT_TRUE(log.contains("Invalid Message, code = 54, state = GameState "));
    EXPECT_TRUE(log.contains(" -- msg = 0x0036"));
    EXPECT_EQ(session->getStateCode(), STATE_WAITING_LIST_EXCEPTION);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_LIST_EXCEPTION);
    // The exception state is entered but does not get the message that led to it.
    EXPECT_EQ(state(STATE_WAITING_LIST_EXCEPTION).processed, 0);
}

TEST_F(HandleMessageTest, NotAcceptedIsSkipped) {
    // With 0x10 instead of the 0 used elsewhere the message is refused before the state's
    // processing, so its count stays at 0.
    EXPECT_EQ(client->handleMessage(message, 0x10), MSG_SKIP);
    EXPECT_TRUE(log.contains("Message not accepted, skipped, this = GameClient "));
    EXPECT_EQ(state(STATE_IN_WAITING_LIST).processed, 0);
}

TEST(HandleMessageWithoutState, IsIgnoredSilently) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(ActiveSession::RingSeat, STATE_IN_WAITING_LIST);
    // The client gets a raw pointer to the session, so the session is declared first and destroyed
    // after it.
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, session.get()));
    vtl::LogCapture log;
    EXPECT_EQ(client->handleMessage(vtl::Message(0x36), 0), MSG_IGNORED);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(HandleMessageTest, StateChangeHandsTheMessageOnUntilAStateIsDone) {
    // 16 -> 48 -> 49, each answering 3 after switching; 49 is done.
    state(STATE_IN_WAITING_LIST).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_GAME_INIT);
        return int(MSG_STATE_CHANGED);
    };
    state(STATE_GAME_INIT).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_GAMING);
        return int(MSG_STATE_CHANGED);
    };
    state(STATE_GAMING).onProcess = [](fakes::TestState&, const vtl::Message&) {
        return int(MSG_IGNORED);
    };
    // The result is that of the last state in the chain, not the MSG_STATE_CHANGED of the two
    // before it.
    EXPECT_EQ(client->handleMessage(message, 0), MSG_IGNORED);
    EXPECT_EQ(state(STATE_IN_WAITING_LIST).processed, 1);
    EXPECT_EQ(state(STATE_GAME_INIT).processed, 1);
    EXPECT_EQ(state(STATE_GAMING).processed, 1);
}

TEST_F(HandleMessageTest, StateChangeWithoutAChangeFailsInsteadOfLooping) {
    answer(MSG_STATE_CHANGED);
    EXPECT_EQ(client->handleMessage(message, 0), MSG_FAILED);
    EXPECT_EQ(state(STATE_IN_WAITING_LIST).processed, 1);
    EXPECT_TRUE(log.contains("answered a state change without changing state"));
}

TEST_F(HandleMessageTest, StateChangeToAStateTheClientLacksFails) {
    state(STATE_IN_WAITING_LIST).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_REST);  // not a state of this client
        return int(MSG_STATE_CHANGED);
    };
    EXPECT_EQ(client->handleMessage(message, 0), MSG_FAILED);
    // The session was already set to STATE_REST, yet the client keeps the state it had.
    EXPECT_EQ(client->getStateId(), STATE_IN_WAITING_LIST);
}

TEST_F(HandleMessageTest, StatesHandingAMessageRoundInACircleAreStopped) {
    state(STATE_IN_WAITING_LIST).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_GAME_INIT);
        return int(MSG_STATE_CHANGED);
    };
    state(STATE_GAME_INIT).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_IN_WAITING_LIST);
        return int(MSG_STATE_CHANGED);
    };
    EXPECT_EQ(client->handleMessage(message, 0), MSG_FAILED);
    EXPECT_TRUE(log.contains("Warning!!! states keep passing on msg"));
    // The two states take turns, so only the sum of their counts tells the passes: with four
    // states in the list it would be five, three in the first and two in the second.
    const int passes = state(STATE_IN_WAITING_LIST).processed + state(STATE_GAME_INIT).processed;
    EXPECT_EQ(passes, static_cast<int>(statesWithExceptions().size()) + 1);
}
