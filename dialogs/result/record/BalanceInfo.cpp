/*
 * Answers the result windows' questions about a finished hand from its stored lines. Windows ask
 * seatAt which position belongs in a row, then use that position to fetch the name, total and
 * loss; a position without a line yields an empty or zero answer.
 */
#include "dialogs/result/record/BalanceInfo.h"

#include "vtl/Saturating.h"

void BalanceInfo::setSummary(uint8_t newMode, const std::wstring& newWinnerName,
                             const std::wstring& newPayerName, uint8_t newWinner,
                             uint8_t newPayer) {
    mode = newMode;
    winnerName = newWinnerName;
    payerName = newPayerName;
    winner = newWinner;
    payer = newPayer;
}

uint16_t BalanceInfo::playerCount() const {
    uint16_t count = 0;
    for (const BalanceLine& line : lines)
        if (!line.name.empty()) ++count;
    return count;
}

uint8_t BalanceInfo::seatAt(int16_t k) const {
    if (k < 1 || k > 4) return kNoSeat;
    const size_t n = lines.size();
    const size_t reference = mySeat > 0 ? static_cast<size_t>(mySeat) : 0;
    if (reference >= n) return kNoSeat;
    size_t index = reference + static_cast<size_t>(k) - 1;
    // With four lines and mySeat 2, k = 3 gives index 4, which wraps to 0. With fewer lines one
    // subtraction may not be enough, hence the check below.
    if (index >= n) index -= n;
    return index < n ? lines[index].position : kNoSeat;
}

const BalanceLine* BalanceInfo::lineOf(uint8_t position) const {
    for (const BalanceLine& line : lines)
        if (line.position == position) return &line;
    return nullptr;
}

std::wstring BalanceInfo::nameOfSeat(uint8_t position) const {
    const BalanceLine* line = lineOf(position);
    return line ? line->name : std::wstring();
}

int32_t BalanceInfo::amountOfSeat(uint8_t position) const {
    // A total of 4294967297 comes back as 1.
    return static_cast<int32_t>(static_cast<uint32_t>(totalOfSeat(position) & 0xFFFFFFFF));
}

int64_t BalanceInfo::totalOfSeat(uint8_t position) const {
    const BalanceLine* line = lineOf(position);
    return line ? line->total : 0;
}

// With winnings of 200 and 100, a total of -75 gives 25. The check for zero winnings also prevents
// a division by zero.
float BalanceInfo::lossPercent(uint8_t position) const {
    vtl::WideSum winnings;
    for (const BalanceLine& line : lines)
        if (line.total > 0) winnings.add(line.total);
    if (winnings.value() == 0) return 0;
    const BalanceLine* line = lineOf(position);
    if (!line || line->total >= 0) return 0;
    return static_cast<float>(-(static_cast<double>(line->total) * 100.0 / winnings.toDouble()));
}
