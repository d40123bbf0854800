#pragma once
#include <cstdint>
#include <string>

// An amount the user typed into a buy-in movie: leading white space, an
// optional sign, then decimal digits up to the first other character
// (" 250abc" is 250). False without a digit, and for a number beyond the
// 64-bit range (which no account holds).
bool parseAmount(const std::wstring& text, int64_t& amount);
