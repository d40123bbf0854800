/*
 * Follows the ring game flags from the client's state to the foreground movie. ActionMovieContext
 * caches each flag and calls the movie only when a value differs from its cache, which the first
 * tests check on a bare context. The later ones go through table.rebuild, which installs the call
 * handler and sets the flags from the current ring state. Because the cache outlives a change of
 * state, the calls seen after a rebuild are the differences from the previous one.
 */
#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "table/bridge/ActionMovieContext.h"

namespace {

using Setter = void (ActionMovieContext::*)(bool);

// Pairs a setter with the movie function it must call; the pointer to member lets one test body
// serve all five flags.
struct FlagCase {
    Setter set;
    const wchar_t* function;
};

class MovieFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MovieFlag, ReachesTheMovieOncePerChange) {
    vtl::FlashStandIn movie;
    ActionMovieContext context;
    // The view may be null here, as the setters need only the movie.
    context.setRegistration(nullptr, &movie);
    const std::wstring name = GetParam().function;
    // The flag starts as false, so of these six values the first, third and fifth change nothing.
    // The second, fourth and sixth are sent as "true", an empty string and "true", since false
    // travels as empty text.
    for (bool value : {false, true, true, false, false, true}) (context.*GetParam().set)(value);
    std::vector<std::wstring> calls;
    for (const vtl::FlashCall& call : movie.getCalls()) calls.push_back(movie.describe(call));
    EXPECT_EQ(calls, (std::vector<std::wstring>{name + L"(\"true\")", name + L"(\"\")", name + L"(\"true\")"}));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, MovieFlag,
    ::testing::Values(FlagCase{&ActionMovieContext::setRingGameRest, L"setRingGameRest"},
                      FlagCase{&ActionMovieContext::setRingGameWait, L"setRingGameWait"},
                      FlagCase{&ActionMovieContext::setRingGameInWaitingList, L"setRingGameInWaitingList"},
                      FlagCase{&ActionMovieContext::setRingGameWait2, L"setRingGameWait2"},
                      FlagCase{&ActionMovieContext::setRingGameNeedRebuy, L"setRingGameNeedRebuy"}));

// With no movie registered the setter must still update the cache and must not reach through the
// null pointer.
TEST(MovieFlagWithoutMovie, OnlyTheCacheChanges) {
    ActionMovieContext context;
    context.setRingGameRest(true);
    EXPECT_TRUE(context.isRest());
}

class RingGameFlags : public BridgeFixture {};

TEST_F(RingGameFlags, TheHandlerIsInstalledOnceWithTheFirstClient) {
    table.rebuild();
    EXPECT_FALSE(movie().hasCallHandler()) << "no client yet";
    enter(STATE_IN_WAITING_LIST);
    table.rebuild();
    EXPECT_TRUE(movie().hasCallHandler());
    EXPECT_EQ(table.getActionMovieContext().getView(), &tableView);
    EXPECT_EQ(table.getActionMovieContext().getMovie(), &movie());
}

TEST_F(RingGameFlags, ATableWithoutRestsSendsNoFlags) {
    // Undoes the rest flag set by the fixture's constructor. The handler is installed all the
    // same; only the flags are held back.
    gameType->setRestFlag(0);
    enter(STATE_IN_WAITING_LIST);
    table.rebuild();
    EXPECT_TRUE(movie().hasCallHandler());
    EXPECT_TRUE(takeCalls().empty());
}

struct RestCase {
    const char* name;
    int64_t chips;
    // Whether the user has asked to continue playing before the rebuild; it turns the wait flag
    // on.
    bool pending;
    // Whether the user had asked to leave the waiting list, which sets the wait2 flag that the
    // rest must then clear.
    bool wait2Before;
    std::vector<std::wstring> calls;
};

void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

class RestAfterWaitingList : public BridgeFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestAfterWaitingList, SendsTheChangesInOrder) {
    const RestCase& c = GetParam();
    gameType->setRebuyThreshold(100);
    session->setChipAmount(c.chips);
    enter(STATE_IN_WAITING_LIST);
    if (c.wait2Before) {
        ASSERT_TRUE(current<PGS_InWaitingList>().leave());
    }
    table.rebuild();
    // Drops the waiting list's own calls but leaves the context's cache, against which the next
    // rebuild is compared.
    takeCalls();

    enter(STATE_RING_GAME_REST);
    if (c.pending) {
        ASSERT_TRUE(current<PGS_RingGameRest>().continuePlaying());
    }
    table.rebuild();
    EXPECT_EQ(takeCalls(), c.calls);
}

// With a threshold of 100, chips of 50 and 99 need a rebuy while exactly 100 does not. The order
// is fixed: rest, rebuy, wait, waiting list, wait2. The waiting list flag is cleared in each case
// because the rebuild before had set it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestAfterWaitingList,
    ::testing::Values(
        RestCase{"AllChange", 50, true, true,
                 {L"setRingGameRest(\"true\")", L"setRingGameNeedRebuy(\"true\")", L"setRingGameWait(\"true\")",
                  L"setRingGameInWaitingList(\"\")", L"setRingGameWait2(\"\")"}},
        RestCase{"EnoughChipsNothingPending", 100, false, false,
                 {L"setRingGameRest(\"true\")", L"setRingGameInWaitingList(\"\")"}},
        RestCase{"OnlyTheRebuy", 99, false, true,
                 {L"setRingGameRest(\"true\")", L"setRingGameNeedRebuy(\"true\")",
                  L"setRingGameInWaitingList(\"\")", L"setRingGameWait2(\"\")"}}),
    CaseName());

TEST_F(RingGameFlags, LeavingTheRestClearsRestAndWaitButKeepsTheRebuyFlag) {
    gameType->setRebuyThreshold(100);
    session->setChipAmount(10);
    enter(STATE_RING_GAME_REST);
    ASSERT_TRUE(current<PGS_RingGameRest>().continuePlaying());
    table.rebuild();
    takeCalls();
    enter(STATE_IN_WAITING_LIST);
    table.rebuild();
    EXPECT_EQ(takeCalls(), (std::vector<std::wstring>{L"setRingGameRest(\"\")", L"setRingGameWait(\"\")",
                                                       L"setRingGameInWaitingList(\"true\")"}));
    // The 10 chips, below the threshold of 100, set this flag during the rest, and no call follows
    // to clear it in the waiting list.
    EXPECT_TRUE(table.getActionMovieContext().isNeedRebuy());
}

TEST_F(RingGameFlags, AnUnchangedTableSendsNothingAgain) {
    enter(STATE_IN_WAITING_LIST);
    table.rebuild();
    EXPECT_EQ(takeCalls(), std::vector<std::wstring>{L"setRingGameInWaitingList(\"true\")"});
    table.rebuild();
    EXPECT_TRUE(takeCalls().empty());
}

}  // namespace
