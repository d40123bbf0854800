// Numbers typed on a console line.
#include <gtest/gtest.h>

#include "console/ConsoleNumbers.h"

namespace {

struct Int32Case {
    const char* word;
    bool ok;
    int32_t value;
};

TEST(ConsoleNumbers, AWordGivesTheNumberItBeginsWith) {
    // Reading stops at the first character that is no digit, so "12abc" gives 12, but a word must
    // begin with a digit or one sign before a digit: "+-1" and " 5" fail. One past either limit
    // fails too, instead of wrapping round.
    for (const Int32Case& c : {Int32Case{"12", true, 12}, Int32Case{"12abc", true, 12}, Int32Case{"-7", true, -7},
                               Int32Case{"+7x", true, 7}, Int32Case{"0", true, 0},
                               Int32Case{"2147483647", true, 2147483647},
                               Int32Case{"-2147483648", true, -2147483647 - 1},
                               Int32Case{"2147483648", false, 0}, Int32Case{"-2147483649", false, 0},
                               Int32Case{"abc12", false, 0}, Int32Case{"", false, 0}, Int32Case{"-", false, 0},
                               Int32Case{"+-1", false, 0}, Int32Case{" 5", false, 0}}) {
        // A value no case expects: after a refusal it must still be 99, which shows that a failed
        // read leaves the caller's variable alone.
        int32_t value = 99;
        EXPECT_EQ(readLeadingInt32(c.word, value), c.ok) << c.word;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.word;
    }
}

struct Int64Case {
    const char* line;
    bool ok;
    int64_t value;
};

TEST(ConsoleNumbers, ALineMayStartWithBlanks) {
    // Unlike the word reader, this one skips leading spaces and tabs, so "  500 chips" gives 500.
    // Blanks alone hold no number and fail.
    for (const Int64Case& c : {Int64Case{"500", true, 500}, Int64Case{"  500 chips", true, 500},
                               Int64Case{"\t-20", true, -20}, Int64Case{"9223372036854775807", true, INT64_MAX},
                               Int64Case{"-9223372036854775808", true, INT64_MIN},
                               Int64Case{"9223372036854775808", false, 0}, Int64Case{"five", false, 0},
                               Int64Case{"   ", false, 0}}) {
        int64_t value = 99;
        EXPECT_EQ(readLeadingInt64(c.line, value), c.ok) << c.line;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.line;
    }
}

}  // namespace
