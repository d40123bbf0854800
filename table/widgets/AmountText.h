#pragma once
#include <cstdint>
#include <string>

// Amounts as the table writes them, with '.' as the decimal point whatever
// the user's locale. Money amounts are counted in units of 1/10000 of the
// currency.

// "$0.25" for 2500 with two decimals; "$1" for 9000 with none.
std::wstring moneyText(int64_t amount, int decimals);
// The whole 64-bit value in decimal.
std::wstring amountText(int64_t amount);
// The value with that many decimals: fixedText(1.0, 6) is "1.000000".
std::wstring fixedText(double value, int decimals);
