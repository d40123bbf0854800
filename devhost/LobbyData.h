#pragma once
// What a scenario writes into the lobby's models, shaped as the lobby holds
// them: a tournament's final table, its ranking rows with the user's own
// entry, a series' members and a tournament's prize list. The parser reads
// them, the host's lobby keeps them and tells their views.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vtl/FinalTable.h"
#include "vtl/Ranking.h"

namespace devhost {

// A row of a ranking; its rank is its place (index + 1).
struct RankingRowData {
    std::wstring nickname;
    int64_t points = 0;
    uint16_t entryId = 0;
};

// The user's own entry in a tournament's ranking.
struct MyRankData {
    int16_t rank = -1;  // negative: not ranked
    int64_t points = 0;
    uint16_t entryId = 0xFFFF;
};

struct PrizeData {
    int32_t kind = 0;  // 6: a prize to be claimed
    int16_t firstRank = 0;
    int16_t lastRank = 0;
    std::wstring text;
};

struct LobbyData {
    int32_t tourId = 0;    // to=
    int32_t seriesId = 0;  // se=
    // finaltable: the ready flag when given, and the whole entry list.
    std::optional<bool> ready;
    vtl::FinalTableList finalTable;
    // ranking: the whole ranking's row count when given, the rows from
    // index `from` on, and the user's entry when given.
    std::optional<int32_t> count;
    int32_t from = 0;
    std::vector<RankingRowData> rows;
    std::optional<MyRankData> me;
    // series: the members in the lobby's order.
    vtl::SeriesRankingList members;
    // prizes: the prize places when given, and the whole prize list.
    std::optional<int32_t> places;
    std::vector<PrizeData> prizes;
};

// The highest rank a ranking row can carry (its rank is 16-bit).
constexpr int32_t kHighestRank = 32767;

}  // namespace devhost
