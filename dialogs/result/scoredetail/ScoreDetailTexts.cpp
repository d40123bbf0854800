/*
 * Turns a result record into the strings the score detail movie shows. scoreDetailArguments puts
 * the two rake texts first and then one joined string per row. Each cell comes from
 * detailCellText, which maps the row to a seat and the seat to its line, then formats the amount
 * by the record's money flag.
 */
#include "dialogs/result/scoredetail/ScoreDetailTexts.h"

#include "dialogs/result/record/AmountFormats.h"
#include "dialogs/result/record/BalanceInfo.h"
#include "vtl/Text.h"

namespace {

constexpr int kRows = 4;
constexpr int kCells = 11;

}  // namespace

std::wstring formatAmount(const BalanceInfo* record, int64_t amount) {
    if (!record) return std::wstring();
    return record->money ? signedDollars(amount, 2, L"$0.00") : signedPoints(amount);
}

std::wstring detailAmountText(const BalanceInfo* record, int64_t amount) {
    if (!record) return std::wstring();
    return record->money ? formatted("%.2f", dollarsOf(amount)) : decimalText(amount);
}

std::wstring detailCellText(const BalanceInfo* record, int row, int column) {
    if (!record || row < 0) return std::wstring();
    // seatAt is asked with numbers from 1, so row 0 asks for 1.
    const uint8_t position = record->seatAt(static_cast<int16_t>(row + 1));
    if (static_cast<size_t>(row) >= record->lines.size() || position > 3) return std::wstring();
    const BalanceLine* line = record->lineOf(position);
    if (!line || line->name.empty()) return std::wstring();
    if (column == 0) return line->name;
    // Column 1 reads scores[0] and column 6 reads scores[5]; the name in column 0 shifts them by
    // one.
    if (column >= 1 && column <= BalanceLine::kColumns)
        return formatAmount(record, line->scores[column - 1]);
    switch (column) {
    case 7: return formatAmount(record, line->extra1);
    case 8: return formatAmount(record, line->extra2);
    case 9: return formatAmount(record, line->extra3);
    case 10: return formatAmount(record, line->total);
    default: return std::wstring();
    }
}

std::vector<std::wstring> scoreDetailArguments(const BalanceInfo& record) {
    std::vector<std::wstring> arguments;
    // A literal percent sign after the figure.
    arguments.push_back(formatted("%3.0f%%", static_cast<double>(record.rakeRatio) * 100));
    arguments.push_back(L"+" + detailAmountText(&record, record.rake));
    for (int row = 0; row < kRows; ++row) {
        // Eleven cells, whatever a player's name holds.
        std::vector<std::wstring> cells;
        // Empty cells are pushed as well, so a row has ten separators even for an empty seat and
        // its columns keep their places.
        for (int column = 0; column < kCells; ++column) cells.push_back(detailCellText(&record, row, column));
        arguments.push_back(vtl::joinEntries(cells, L"\n"));
    }
    return arguments;
}
