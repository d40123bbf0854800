/*
 * Routes messages through the game manager and checks which client gets them, in what order, and
 * which result comes back. A test first sets the session list, then scripts the clients' states
 * through onAccept and onProcess, then routes a message whose game type, session and game ids
 * decide how well a client matches. In onMessage the taps look first; then the candidates are
 * tried from the best match down. A skip passes the message on to the next client, a state change
 * offers it to the new state of the same client, and a definite result ends the route.
 */
#include "ManagerFixture.h"
#include "session/core/MessageTaps.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"

using vtl::ActiveSession;

namespace {

// An id left at 0 stands for one the message does not give, so a test names just the ids it wants
// matched.
vtl::MessagePtr message(int16_t type, int32_t gameType = 0, int64_t session = 0, int64_t game = 0) {
    vtl::MessagePtr m(new vtl::Message(type));
    m->setGameTypeID(gameType);
    m->setSessionID(session);
    m->setGameID(game);
    return m;
}

}  // namespace

class RoutingTest : public ManagerFixture {
protected:
    // A ring seat of game type 7 in state 49, in a session and game when given.
    SafePtr<ActiveSession> seat(int64_t sessionId = 0, int64_t gameId = 0, int32_t gameType = 7) {
        auto s = fakes::makeSession(ActiveSession::RingSeat, STATE_GAMING, gameType);
        s->setSessionID(sessionId);
        s->setGameID(gameId);
        return s;
    }
    // Dereferences the client and its state, so the session has to be in the list given to
    // setSessions before this, acceptAll or answer is called.
    fakes::TestState& gaming(const SafePtr<ActiveSession>& s) { return *client(s)->state(STATE_GAMING); }
    // Every state takes every message, so that the match values show.
    void acceptAll(const SafePtr<ActiveSession>& s) {
        gaming(s).onAccept = [](const vtl::Message&, int) { return true; };
    }
    void answer(const SafePtr<ActiveSession>& s, int result, std::vector<int>* order = nullptr,
                int label = 0) {
        // Captures by value, which copies the pointer and not the vector: `order` has to outlive
        // the routing.
        gaming(s).onProcess = [=](fakes::TestState&, const vtl::Message&) {
            if (order) order->push_back(label);
            return result;
        };
    }
};

TEST_F(RoutingTest, TypesNotForClientsAreNeverOffered) {
    auto s = seat();
    setSessions({s});
    acceptAll(s);
    // The state would accept these types, so the skip shows that the manager held them back. The
    // empty log shows that this happens without the warning an unrouted message gets.
    for (int16_t type : {60, 190, 202}) {
        log.clear();
        EXPECT_EQ(manager().routeMessage(*message(type, 7)), MSG_SKIP) << type;
        EXPECT_TRUE(log.records().empty()) << type;
    }
    EXPECT_EQ(gaming(s).processed, 0);
    // The counterpart: 239 does reach the client, and MSG_DONE is the test state's answer when no
    // onProcess is set.
    EXPECT_EQ(manager().routeMessage(*message(239, 7)), MSG_DONE);
    EXPECT_EQ(gaming(s).processed, 1);
}

TEST_F(RoutingTest, TheClientOfTheGameComesFirst) {
    auto inGame = seat(5, 9);
    auto sameType = seat();
    // The weaker match is listed first, so the order {1, 2} below can come from the match values
    // but not from the list.
    setSessions({sameType, inGame});
    acceptAll(inGame);
    acceptAll(sameType);
    std::vector<int> order;
    answer(inGame, MSG_SKIP, &order, 1);
    answer(sameType, MSG_SKIP, &order, 2);
    log.clear();
    EXPECT_EQ(manager().routeMessage(*message(0x36, 7, 0, 9)), MSG_SKIP);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.contains("Warning!!! gamemanager return MSG_SKIP for msg 0x0036"));
    EXPECT_EQ(log.records().size(), 3u) << log.text();  // two skips and the one warning
}

TEST_F(RoutingTest, EqualMatchValuesReachOneClientOnly) {
    auto a = seat();
    auto b = seat();
    setSessions({a, b});
    acceptAll(a);
    acceptAll(b);
    EXPECT_EQ(manager().routeMessage(*message(0x66, 7)), MSG_DONE);
    // The sum leaves open which of the two equal clients is chosen.
    EXPECT_EQ(gaming(a).processed + gaming(b).processed, 1);
}

TEST_F(RoutingTest, FirstDefiniteAnswerEndsTheRoute) {
    for (int result : {MSG_INVALID, MSG_DONE, MSG_IGNORED, MSG_FAILED}) {
        auto inGame = seat(5, 9);
        auto sameType = seat();
        setSessions({inGame, sameType});
        acceptAll(inGame);
        acceptAll(sameType);
        answer(inGame, result);
        EXPECT_EQ(manager().routeMessage(*message(0x36, 7, 0, 9)), result);
        EXPECT_EQ(gaming(sameType).processed, 0) << result;
        // Empties the list so that the seats of this round cannot compete in the next one. It has
        // to follow the check above, which still needs the client.
        setSessions({});
    }
}

TEST_F(RoutingTest, ASkipAfterAStateChangeTriesTheNextClient) {
    auto inGame = seat(5, 9);
    auto sameType = seat();
    setSessions({inGame, sameType});
    acceptAll(inGame);
    acceptAll(sameType);
    // The first client's state hands the message to a state that skips it.
    gaming(inGame).onProcess = [](fakes::TestState& s, const vtl::Message&) {
        s.setSessionState(STATE_GAME_OVER);
        return int(MSG_STATE_CHANGED);
    };
    client(inGame)->state(STATE_GAME_OVER)->onAccept = [](const vtl::Message&, int) { return true; };
    client(inGame)->state(STATE_GAME_OVER)->onProcess = [](fakes::TestState&, const vtl::Message&) {
        return int(MSG_SKIP);
    };
    answer(sameType, MSG_SKIP);
    EXPECT_EQ(manager().routeMessage(*message(0x36, 7, 0, 9)), MSG_SKIP);
    EXPECT_EQ(gaming(sameType).processed, 1);
}

TEST_F(RoutingTest, ASessionBeingDestroyedNeverReceives) {
    auto s = seat(5, 9);
    setSessions({s});
    acceptAll(s);
    // Writes the code alone, without a sync, so the session says 4 while its client is still in
    // 49. Routing has to go by the session's code here.
    s->setStateCode(STATE_TO_BE_DESTROYED);  // the client still exists, in state 49
    EXPECT_EQ(manager().routeMessage(*message(0x36, 7, 5, 9)), MSG_SKIP);
    EXPECT_EQ(gaming(s).processed, 0);
    EXPECT_TRUE(log.contains("Warning!!! no gameclient found for msg 0x0036"));
}

// The message passes through 49, 50 and 33 within one call: two state changes and then a definite
// answer, which is the result of the route.
TEST_F(RoutingTest, TheOnlyCandidateChangingStateTwiceProcessesThreeTimes) {
    auto s = seat(5, 9);
    setSessions({s});
    fakes::TestClient& c = *client(s);
    c.state(STATE_GAMING)->onProcess = [](fakes::TestState& st, const vtl::Message&) {
        st.setSessionState(STATE_GAME_OVER);
        return int(MSG_STATE_CHANGED);
    };
    c.state(STATE_GAME_OVER)->onProcess = [](fakes::TestState& st, const vtl::Message&) {
        st.setSessionState(STATE_WAITING_SESSION);
        return int(MSG_STATE_CHANGED);
    };
    c.state(STATE_WAITING_SESSION)->onProcess = [](fakes::TestState&, const vtl::Message&) {
        return int(MSG_IGNORED);
    };
    EXPECT_EQ(manager().routeMessage(*message(0x36, 7, 5, 9)), MSG_IGNORED);
    EXPECT_EQ(c.state(STATE_GAMING)->processed + c.state(STATE_GAME_OVER)->processed +
                  c.state(STATE_WAITING_SESSION)->processed,
              3);
}

TEST_F(RoutingTest, UnroutedNoticesThatAskForTheSessionList) {
    struct Case {
        int16_t type;
        uint8_t field0;
        int syncs;
    };
    const Case cases[] = {{0x89, 1, 1}, {0x89, 2, 1}, {0x89, 3, 0}, {0xC7, 1, 1}, {0xC7, 2, 0},
                          {0x36, 1, 0}};
    // Called before the loop, so that any sync its first use causes falls before the counter is
    // reset.
    manager();
    for (const Case& c : cases) {
        host.user().syncCount = 0;
        // No session has game type 99, so the message stays unrouted and the type and field 0
        // alone decide about the sync.
        vtl::MessagePtr m = message(c.type, 99);
        m->setUInt8(0, c.field0);
        EXPECT_EQ(manager().routeMessage(*m), MSG_SKIP);
        EXPECT_EQ(host.user().syncCount, c.syncs) << c.type << "/" << int(c.field0);
    }
}

TEST_F(RoutingTest, TapsLookFirst) {
    auto s = seat(5, 9);
    setSessions({s});
    acceptAll(s);
    int tracked = 0, measured = 0;
    bool trackerConsumes = true, latencyConsumes = false;
    // Both taps count what they see and refer to this function's locals, so they can be switched
    // between consuming and passing on without being set again.
    setTrackerTap([&](const vtl::Message&) { ++tracked; return trackerConsumes; });
    setLatencyTap([&](const vtl::Message&) { ++measured; return latencyConsumes; });
    const vtl::MessagePtr m = message(0x36, 7, 5, 9);

    EXPECT_EQ(manager().onMessage(*m), MSG_DONE);  // the tracker's
    EXPECT_EQ(tracked, 1);
    EXPECT_EQ(measured, 1);  // still shown to the latency probe
    EXPECT_EQ(gaming(s).processed, 0);

    trackerConsumes = false;
    latencyConsumes = true;
    EXPECT_EQ(manager().onMessage(*m), MSG_DONE);
    EXPECT_EQ(gaming(s).processed, 0);

    latencyConsumes = false;
    answer(s, MSG_IGNORED);
    EXPECT_EQ(manager().onMessage(*m), MSG_IGNORED);
    EXPECT_EQ(gaming(s).processed, 1);
    EXPECT_EQ(tracked, 3);
    EXPECT_EQ(measured, 3);

    // The taps are set outside the fixture and refer to locals, so they have to be removed before
    // the function returns. The call below shows that routing goes on without them.
    setTrackerTap(nullptr);
    setLatencyTap(nullptr);
    EXPECT_EQ(manager().onMessage(*m), MSG_IGNORED);
}
