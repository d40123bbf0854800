#pragma once
#include <cstdint>
#include <string>

class BalanceInfo;

// The figures the drawn result window writes, from the full 64-bit amounts.

// A row's amount: points "+12", "0", "-3"; money "+$1.5000", "0", "-$0.5000".
std::wstring gdiAmountText(const BalanceInfo& record, int64_t amount);
// The rake without its sign: points "+5", money "+$0.1234".
std::wstring gdiRakeText(const BalanceInfo& record);
// What follows a losing seat's name: " (" lossText percent ")", "" for no loss.
std::wstring gdiLossSuffix(const std::wstring& lossText, float percent);
// The FAN of the pattern and the extra FAN: "8 + 2".
std::wstring gdiFanText(const BalanceInfo& record);
// The game type's rake rate: "%2.0f%%" of the value times 0.01.
std::wstring gdiRateText(int32_t gameTypeParam);
