/*
 * Feeds a table of wide-character texts to parseAmount and checks both the returned verdict and
 * the 64-bit number it writes. One parameterised body serves the whole table, so a new rule of the
 * parser needs just another row.
 */
#include <gtest/gtest.h>

#include "dialogs/register/RegisterAmount.h"

namespace {

struct AmountCase {
    const wchar_t* text;
    bool parsed;
    // Compared when parsed is true; in refused rows the 0 is filler.
    int64_t amount;
};

class AmountParsing : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountParsing, ReadsDigitsUpToTheFirstOtherCharacter) {
    const AmountCase& c = GetParam();
    // No row expects -999, so a refused text that still wrote something, even 0, is caught.
    int64_t amount = -999;
    EXPECT_EQ(parseAmount(c.text, amount), c.parsed) << ::testing::PrintToString(std::wstring(c.text));
    EXPECT_EQ(amount, c.parsed ? c.amount : -999);  // a refused text leaves the amount alone
}

// "500 000" gives 500 because reading stops at the inner blank. Both 64-bit limits are accepted
// and one step beyond either is refused, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Texts, AmountParsing,
    ::testing::Values(AmountCase{L"250", true, 250}, AmountCase{L" 250abc", true, 250},
                      AmountCase{L"\t\n  42", true, 42}, AmountCase{L"+7", true, 7},
                      AmountCase{L"-15x", true, -15}, AmountCase{L"0", true, 0},
                      AmountCase{L"500 000", true, 500},
                      AmountCase{L"9223372036854775807", true, INT64_MAX},
                      AmountCase{L"-9223372036854775808", true, INT64_MIN},
                      // Refused: no digit, or beyond what 64 bits hold.
                      AmountCase{L"abc", false, 0}, AmountCase{L"", false, 0}, AmountCase{L"   ", false, 0},
                      AmountCase{L"-", false, 0}, AmountCase{L"+ 5", false, 0}, AmountCase{L"x12", false, 0},
                      AmountCase{L"9223372036854775808", false, 0},
                      AmountCase{L"-9223372036854775809", false, 0},
                      AmountCase{L"123456789012345678901234567890", false, 0}));

}  // namespace
