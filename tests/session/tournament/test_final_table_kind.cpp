/*
 * Checks how a tournament state's id and stage are turned into a final table kind, with a table of
 * cases run through one parameterised test.
 */
#include <gtest/gtest.h>

#include "session/tournament/FinalTableKind.h"
#include "vtl/TournamentInfo.h"

namespace {

struct KindCase {
    int32_t id;
    uint8_t stage;
    uint8_t kind;
};

class FinalTableKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FinalTableKindTest, FollowsTheStageOnceTheTournamentHasAState) {
    const KindCase c = GetParam();
    vtl::TournamentState state;
    state.setId(c.id);
    state.setStage(c.stage);
    // The cast makes the stage print as a number; a uint8_t would be streamed as a character.
    EXPECT_EQ(getFinalTableKind(state), c.kind) << "id " << c.id << " stage " << int(c.stage);
}

// The rows stand on both sides of each limit: stage 9 gives 1 and 10 gives 2, 15 gives 2 and 16
// gives 3.
INSTANTIATE_TEST_SUITE_P(Stages, FinalTableKindTest,
                         ::testing::Values(KindCase{1, 0, 1}, KindCase{5, 9, 1},
                                           KindCase{5, 10, 2}, KindCase{5, 15, 2},
                                           KindCase{5, 16, 3}, KindCase{5, 255, 3},
                                           // no state yet: the stage does not count
                                           KindCase{0, 20, 4}, KindCase{0, 9, 4},
                                           KindCase{-3, 16, 4}));

}  // namespace
