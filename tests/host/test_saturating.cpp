/*
 * Checks 64-bit arithmetic that stops at the ends of its range where plain signed arithmetic would
 * overflow, which C++ leaves undefined. The cases sit at INT64_MAX and INT64_MIN, whose magnitudes
 * differ by one.
 */
#include <gtest/gtest.h>

#include "vtl/Saturating.h"

namespace {

constexpr int64_t kMost = INT64_MAX;
constexpr int64_t kLeast = INT64_MIN;

TEST(Saturating, SumsAndDifferencesStopAtTheEnds) {
    EXPECT_EQ(5, vtl::saturatingAdd(2, 3));
    EXPECT_EQ(kMost, vtl::saturatingAdd(kMost, 1));
    EXPECT_EQ(kLeast, vtl::saturatingAdd(kLeast, -1));
    // The ends sum to -1 with no clamping, as the negative one is larger by one.
    EXPECT_EQ(-1, vtl::saturatingAdd(kMost, kLeast));
    EXPECT_EQ(kMost, vtl::saturatingSubtract(0, kLeast));
    EXPECT_EQ(kLeast, vtl::saturatingSubtract(kLeast, 1));
}

TEST(Saturating, ProductsNegationsAndMagnitudes) {
    EXPECT_EQ(-6, vtl::saturatingMultiply(2, -3));
    EXPECT_EQ(kMost, vtl::saturatingMultiply(int64_t{1} << 40, int64_t{1} << 40));
    EXPECT_EQ(kLeast, vtl::saturatingMultiply(kLeast, 2));
    EXPECT_EQ(kMost, vtl::saturatingMultiply(kLeast, -1));
    EXPECT_EQ(kMost, vtl::saturatingNegate(kLeast));
    EXPECT_EQ(-kMost, vtl::saturatingNegate(kMost));
    EXPECT_EQ(uint64_t{1} << 63, vtl::magnitudeOf(kLeast));
    EXPECT_EQ(7u, vtl::magnitudeOf(-7));
}

TEST(Saturating, ScaledQuotientsTruncateTowardZeroThenClamp) {
    // 2400 x 8 / 720 is 26.67, cut to 26.
    EXPECT_EQ(26, vtl::scaledQuotient(2400, 8, 720));
    EXPECT_EQ(-1, vtl::scaledQuotient(-250, 1, 240));
    // 2^63 x 255 / 240 is beyond the range; the exact product is not.
    EXPECT_EQ(kMost, vtl::scaledQuotient(kMost, 255, 240));
    EXPECT_EQ(kLeast / 240, vtl::scaledQuotient(kLeast, 1, 240));
    EXPECT_EQ(kLeast, vtl::scaledQuotient(kLeast, 32767, 240));
    // A zero divisor gives 0 instead of trapping.
    EXPECT_EQ(0, vtl::scaledQuotient(5, 5, 0));
}

TEST(Saturating, WideSumsAndAverages) {
    vtl::WideSum sum;
    sum.add(kMost).add(kMost).add(kMost);
    EXPECT_EQ(kMost, sum.value());
    // The second argument is returned for a count of zero, as the -9 below shows; here the true
    // average is kMost.
    EXPECT_EQ(kMost, sum.average(3, -1));
    sum.add(kLeast).add(kLeast).add(kLeast);
    // The sum must not clamp on the way: 3 x (2^63 - 1) - 3 x 2^63 is -3, which a total stopped at
    // kMost would lose.
    EXPECT_EQ(-3, sum.value());
    EXPECT_EQ(-1, sum.average(2, 0));  // -1.5 truncated
    EXPECT_EQ(-9, sum.average(0, -9));
    EXPECT_EQ(70, vtl::clampedTo<int8_t>(70));
    EXPECT_EQ(127, vtl::clampedTo<int8_t>(300));
    EXPECT_EQ(INT32_MIN, vtl::clampedTo<int32_t>(__int128(kLeast)));
}

}  // namespace
