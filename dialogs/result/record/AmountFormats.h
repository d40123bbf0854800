#pragma once
#include <cstdint>
#include <string>

// How the result windows write amounts. Money is held in units of 1/10000
// of a dollar; every figure is written from the full 64-bit amount.

// The amount in dollars.
double dollarsOf(int64_t amount);
// One value through a printf format ("%.2f", "%3.0f%%").
std::wstring formatted(const char* format, double value);
// Plain decimal, "-" for a negative amount.
std::wstring decimalText(int64_t amount);
// The decimal digits of the amount's absolute value.
std::wstring absoluteDecimal(int64_t amount);
// Points with their sign: "+12", "0", "-3".
std::wstring signedPoints(int64_t amount);
// Dollars with their sign and `decimals` places: "+$1.50", "-$0.50"; an
// amount of 0 gives zeroText.
std::wstring signedDollars(int64_t amount, int decimals, const std::wstring& zeroText);
// "$%.<decimals>f" of the amount's absolute value.
std::wstring absoluteDollars(int64_t amount, int decimals);
