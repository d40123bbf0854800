/*
 * Checks how a set of changed rectangles is turned into a few larger pieces aligned to a grid of
 * cells. Each rectangle marks the cells it touches, neighbouring cells of a row form a run, and
 * equal runs in successive rows join into one piece. Right and bottom edges are exclusive
 * throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vtl/ChangeCover.h"

namespace vtl {
// Stands in the namespace of PlayerRect, because GoogleTest looks for it there when a comparison
// fails.
void PrintTo(const PlayerRect& r, std::ostream* out) {
    *out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
}  // namespace vtl

namespace {

using vtl::ChangeSet;
using vtl::PlayerRect;

struct CoverCase {
    const char* name;
    std::vector<PlayerRect> changed;
    // Compared as a vector, so the order counts as well: from top to bottom, and from left to
    // right within a row.
    std::vector<PlayerRect> cover;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class ChangeCover : public ::testing::TestWithParam<CoverCase> {};

// The area 100 x 70 from (0, 0), in cells of 10.
TEST_P(ChangeCover, CoversTheChangesInFewCellAlignedPieces) {
    const ChangeSet changed(GetParam().changed.begin(), GetParam().changed.end());
    EXPECT_EQ(vtl::coverChanges(changed, {0, 0, 100, 70}, 10), GetParam().cover);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCover,
    ::testing::Values(
        CoverCase{"Nothing", {}, {}},
        CoverCase{"OneCell", {{12, 13, 18, 19}}, {{10, 10, 20, 20}}},
        CoverCase{"StraddlingFourCells", {{15, 15, 25, 25}}, {{10, 10, 30, 30}}},
        CoverCase{"EdgesBelongToTheCellsInside", {{10, 10, 20, 20}}, {{10, 10, 20, 20}}},
        CoverCase{"ManySmallInOneCellAreOne", {{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 9, 9}}, {{0, 0, 10, 10}}},
        CoverCase{"RowsOfTheSameRunJoin", {{0, 0, 30, 5}, {0, 12, 30, 15}, {5, 25, 25, 28}}, {{0, 0, 30, 30}}},
        CoverCase{"ApartStayApart", {{0, 0, 5, 5}, {50, 0, 55, 5}, {0, 60, 5, 65}},
                  {{0, 0, 10, 10}, {50, 0, 60, 10}, {0, 60, 10, 70}}},
        CoverCase{"ARunThatChangesStartsAgain", {{0, 0, 20, 10}, {0, 10, 30, 20}},
                  {{0, 0, 20, 10}, {0, 10, 30, 20}}},
        CoverCase{"OutsideTheAreaIsLeftOut", {{-20, -20, -5, -5}, {95, 65, 140, 90}}, {{90, 60, 100, 70}}},
        CoverCase{"EmptyAndReversedAreNothing", {{30, 30, 30, 40}, {50, 50, 40, 60}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeCoverArea, TheLastCellsEndWithTheArea) {
    EXPECT_EQ(vtl::coverChanges({{0, 0, 1003, 698}}, {0, 0, 1003, 698}),
              (std::vector<PlayerRect>{{0, 0, 1003, 698}}));
    // The first cell spans 3 to 13 and 4 to 14 and holds the changed pixel (5, 5); a grid starting
    // at 0 would give (0, 0, 10, 10), cut to the area.
    EXPECT_EQ(vtl::coverChanges({{5, 5, 6, 6}}, {3, 4, 50, 50}, 10), (std::vector<PlayerRect>{{3, 4, 13, 14}}))
        << "cells start at the area's corner";
}

}  // namespace
