#pragma once
#include <cstdint>
#include <string>
#include <vector>

class BalanceInfo;

// What the score detail movie is told, from the result record; a null
// record gives empty texts.

// A score cell: points "+80", "0", "-26"; money "+$1.50", "$0.00", "-$0.50".
std::wstring formatAmount(const BalanceInfo* record, int64_t amount);
// The rake's figure: points in decimal with its sign, money "%.2f" dollars.
std::wstring detailAmountText(const BalanceInfo* record, int64_t amount);
// Row 0 is the user's own seat, the others follow in seat order; columns:
// name, the six scores, the three further amounts, the total. An empty
// seat's row has empty cells.
std::wstring detailCellText(const BalanceInfo* record, int row, int column);

// The six texts of "SetResultData": the rake's share as "  5%", the rake,
// then per row its eleven cells joined by "\n".
std::vector<std::wstring> scoreDetailArguments(const BalanceInfo& record);
