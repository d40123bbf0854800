/*
 * Flattens a result record into the list of strings passed to the movie. Tile lists use commas
 * within a group and semicolons between melds, while the seat rows are joined by line breaks. The
 * fan names and values are parallel lists, as are the three row lists, so entry n of each
 * describes the same item.
 */
#include "dialogs/result/record/ResultArguments.h"

#include "dialogs/result/record/AmountFormats.h"
#include "vtl/Text.h"

namespace {

// Writes the code byte alone; the origin seat in the low byte is dropped.
std::vector<std::wstring> tileCodes(const BalanceTileGroup& group) {
    std::vector<std::wstring> codes;
    for (uint16_t packed : group.tiles) codes.push_back(decimalText(BalanceTileGroup::codeOf(packed)));
    return codes;
}

// The concealed tiles and the winning tile, one list.
std::wstring concealedText(const BalanceInfo& record) {
    std::vector<std::wstring> codes;
    for (const BalanceTileGroup& group : record.tileGroups) {
        // Skipping melds merges the concealed tiles and the separate winning tile group, with the
        // winning tile last as the builder stores it.
        if (group.meld) continue;
        for (std::wstring& code : tileCodes(group)) codes.push_back(std::move(code));
    }
    return vtl::joinEntries(codes, L",");
}

std::wstring meldsText(const BalanceInfo& record) {
    std::vector<std::wstring> melds;
    for (const BalanceTileGroup& group : record.tileGroups)
        if (group.meld) melds.push_back(vtl::joinEntries(tileCodes(group), L","));
    return vtl::joinEntries(melds, L";");
}

std::wstring flowersText(const BalanceInfo& record) {
    std::vector<std::wstring> codes;
    for (uint8_t code : record.flowers) codes.push_back(decimalText(code));
    return vtl::joinEntries(codes, L",");
}

// A figure of the hand shown without its sign: points as they are (with
// the prefix), money as whole dollars or cents.
std::wstring unsignedAmount(const BalanceInfo& record, int64_t amount, const wchar_t* pointsPrefix,
                            int moneyDecimals, const wchar_t* moneyPrefix) {
    // A rake of 12345 gives "+12345" in points and "+$1.23" in money; a base of 20000 without
    // decimals gives "$2".
    if (!record.money) return pointsPrefix + absoluteDecimal(amount);
    return moneyPrefix + absoluteDollars(amount, moneyDecimals);
}

}  // namespace

std::wstring rowResultText(const BalanceInfo& record, int64_t total) {
    // Two decimals here, where the drawn window writes four.
    return record.money ? signedDollars(total, 2, L"0") : signedPoints(total);
}

// The movie splits each list at its separator: every list is joined so that
// it holds one entry an item, whatever a name from outside holds.
std::vector<std::wstring> resultDataArguments(const BalanceInfo& record, const FanNameLookup& fanName,
                                              const std::wstring& fanUnit) {
    std::vector<std::wstring> names, values;
    for (const BalanceFan& fan : record.fans) {
        // Without a lookup an empty name is still added, so names and values stay the same length.
        names.push_back(fanName ? fanName(fan.id) : std::wstring());
        values.push_back(decimalText(fan.value) + fanUnit);
    }
    std::vector<std::wstring> rowNames, rowResults, rowPositions;
    for (size_t r = 0; r < record.lines.size(); ++r) {
        // Rows start at the user's seat: with four lines and mySeat 2 the line order is 2, 3, 0,
        // 1. seatAt accepts 1 to 4, so a fifth line would give position 255, an empty name and a
        // zero result.
        const uint8_t position = record.seatAt(static_cast<int16_t>(r + 1));
        rowNames.push_back(record.nameOfSeat(position));
        rowResults.push_back(rowResultText(record, record.totalOfSeat(position)));
        rowPositions.push_back(decimalText(position));
    }
    // The strings carry no names, so their place in this list is all that tells them apart;
    // inserting or moving one shifts the meaning of those after it.
    return {
        decimalText(record.mode),
        decimalText(record.fireTile),
        vtl::oneEntry(record.winnerName),
        vtl::oneEntry(record.payerName),
        concealedText(record),
        meldsText(record),
        flowersText(record),
        vtl::joinEntries(names, L","),
        vtl::joinEntries(values, L","),
        decimalText(record.patternFan),
        decimalText(record.extraFan),
        decimalText(record.actualAnte),
        vtl::joinEntries(rowNames, L"\n"),
        vtl::joinEntries(rowResults, L"\n"),
        vtl::joinEntries(rowPositions, L"\n"),
        unsignedAmount(record, record.rake, L"+", 2, L"+"),
        unsignedAmount(record, record.base, L"", 0, L""),
        unsignedAmount(record, record.roundAmount, L"", 0, L""),
        decimalText(record.resultNumber),
    };
}
