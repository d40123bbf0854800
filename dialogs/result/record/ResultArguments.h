#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/result/record/BalanceInfo.h"

// A FAN's display name by id; empty for an unknown id.
using FanNameLookup = std::function<std::wstring(uint16_t)>;

// The 19 texts of the result movie's "SetResultData", in order: mode, the
// winning tile, winner and payer, concealed tiles, melds, flowers, FAN names
// and values (each value followed by fanUnit), pattern and extra FAN, ante,
// the rows' names, results and positions (the user's own seat first), rake,
// base, round amount and the result number.
std::vector<std::wstring> resultDataArguments(const BalanceInfo& record, const FanNameLookup& fanName,
                                              const std::wstring& fanUnit);

// One row's result as the result movie shows it: points "+12", "0", "-3";
// money "+$1.50", "0", "-$0.50".
std::wstring rowResultText(const BalanceInfo& record, int64_t total);
