/*
 * Checks what closing a table window leads to, over pairs of session kind and state id. Each
 * parameterised case builds a session and a client, moves the client to the state, then asks
 * judgeTableClose for a close that can be vetoed and for one that cannot, and canExitTable for the
 * exit buttons. Two plain tests add the null client and the exact bounds of the blocked range.
 */
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "TestClients.h"
#include "session/core/StateIds.h"
#include "vtl/ActiveSession.h"
#include "windows/frame/ClosePolicy.h"

namespace {

using vtl::ActiveSession;

struct PolicyCase {
    int32_t kind;
    int32_t state;  // -1: the client has no state yet
    CloseVerdict verdict;
};

// Verdicts are compared as words so that a failure prints a readable name; a value outside the
// enumeration gives "?", which matches none of the expected names.
const char* nameOf(CloseVerdict v) {
    switch (v) {
    case CloseVerdict::ToolkitDefault: return "default close";
    case CloseVerdict::CloseNow: return "close now";
    case CloseVerdict::Ignore: return "ignore";
    case CloseVerdict::AskFirst: return "ask first";
    }
    return "?";
}

class ClosePolicyTest : public ::testing::TestWithParam<PolicyCase> {
protected:
    fakes::FakeHost host;
};

TEST_P(ClosePolicyTest, FollowsTheKindAndTheState) {
    const PolicyCase c = GetParam();
    auto session = fakes::makeSession(c.kind, 0);
    // These are the non-negative states that the cases below use, 0 to 66.
    const std::vector<int32_t> states = {0, 1, 4, 15, 16, 18, 20, 31, 32, 33, 49, 66};
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, session.get(), states));
    // A fresh client reports -1, so a case of -1 skips the change and still passes the check of
    // the state id below.
    if (c.state >= 0) {
        ASSERT_TRUE(client->changeState(c.state));
    }
    ASSERT_EQ(client->getStateId(), c.state);
    EXPECT_STREQ(nameOf(judgeTableClose(true, client.get())), nameOf(c.verdict))
        << "kind " << c.kind << " state " << c.state;
    EXPECT_STREQ(nameOf(judgeTableClose(false, client.get())), nameOf(CloseVerdict::ToolkitDefault))
        << "a close that cannot be vetoed always goes";
    // The exit buttons follow the state alone: an observer in a waiting
    // state cannot use them either, although its close would go.
    const bool blocked = c.state >= 16 && c.state <= 31;
    EXPECT_EQ(canExitTable(client.get()), !blocked) << "kind " << c.kind << " state " << c.state;
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndStates, ClosePolicyTest,
    ::testing::Values(
        // Observers leave at once, whatever the state.
        PolicyCase{ActiveSession::RingObserver, 49, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::RingObserver, 18, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::TournamentObserver, 20, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::TournamentObserver, -1, CloseVerdict::CloseNow},
        // Seats before a table leave at once.
        PolicyCase{ActiveSession::RingSeat, 0, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::TournamentSeat, 1, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::RingSeat, 4, CloseVerdict::CloseNow},
        PolicyCase{ActiveSession::TournamentSeat, 15, CloseVerdict::CloseNow},
        // Waiting and ready states keep the table.
        PolicyCase{ActiveSession::RingSeat, 16, CloseVerdict::Ignore},
        PolicyCase{ActiveSession::RingSeat, 18, CloseVerdict::Ignore},
        PolicyCase{ActiveSession::RingSeat, 20, CloseVerdict::Ignore},
        PolicyCase{ActiveSession::TournamentSeat, 31, CloseVerdict::Ignore},
        // Sessions, games, exceptions and no state at all ask first.
        PolicyCase{ActiveSession::RingSeat, 32, CloseVerdict::AskFirst},
        PolicyCase{ActiveSession::TournamentSeat, 33, CloseVerdict::AskFirst},
        PolicyCase{ActiveSession::RingSeat, 49, CloseVerdict::AskFirst},
        PolicyCase{ActiveSession::TournamentSeat, 66, CloseVerdict::AskFirst},
        PolicyCase{ActiveSession::RingSeat, -1, CloseVerdict::AskFirst}));

// For a null client the two answers part: the window close is left to the toolkit, but the exit
// buttons are refused.
TEST(ClosePolicy, WithoutAClientTheToolkitCloses) {
    EXPECT_EQ(judgeTableClose(true, nullptr), CloseVerdict::ToolkitDefault);
    EXPECT_FALSE(canExitTable(nullptr));
}

TEST(ClosePolicy, BlockedStatesAreSixteenToThirtyOne) {
    // The ids run past both ends of the range, so 15 and 32 must be free while 16 and 31 are
    // blocked; -1, no state, is free too.
    for (int32_t id = -1; id <= 70; ++id)
        EXPECT_EQ(isCloseBlockedState(id), id >= 16 && id <= 31) << id;
}

}  // namespace
