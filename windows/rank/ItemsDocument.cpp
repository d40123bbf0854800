/*
 * Builds the "<items>" text by appending to one string, and reads numbers out of a movie's
 * arguments. The add methods hand pairs of element name and text to addItem, which escapes the
 * texts but writes the names as they are, so names must be valid XML. Two free functions walk a
 * ranking model or a member list and return a filled document.
 */
#include "windows/rank/ItemsDocument.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <limits>

#include "vtl/Text.h"

void ItemsDocument::addItem(std::initializer_list<std::pair<const wchar_t*, std::wstring>> elements) {
    text_ += L"<item>";
    for (const auto& [name, content] : elements) {
        text_ += L"<";
        text_ += name;
        text_ += L">";
        // One element a text: no line break or other control character in it.
        text_ += vtl::xmlEscape(vtl::oneEntry(content));
        text_ += L"</";
        text_ += name;
        text_ += L">";
    }
    text_ += L"</item>";
    ++items_;
}

void ItemsDocument::addRankingRow(int16_t rank, const std::wstring& nickname, const std::wstring& points) {
    addItem({{L"rank", std::to_wstring(rank)}, {L"nickname", nickname}, {L"point", points}});
}

void ItemsDocument::addSeriesMember(const std::wstring& nickname, const std::wstring& levelName) {
    addItem({{L"nickname", nickname}, {L"rankInfo", levelName}});
}

void ItemsDocument::addRingPlayer(const std::wstring& nickname, const std::wstring& amount) {
    addItem({{L"nickname", nickname}, {L"point", L"$" + amount}});
}

ItemsDocument rankingRowsDocument(const vtl::RankingRowsModel& rows, int32_t first, int32_t last,
                                  const std::wstring& zeroPoints) {
    ItemsDocument document;
    // The count and the window are outside data: only the rows loaded in both
    // are visited, never every index they span.
    const int32_t count = rows.getCount();
    if (count <= 0) return document;
    // With a count of 30, a window of -5 to 99 becomes 0 to 29.
    for (const auto& [index, row] : rows.getRows(std::max(0, first), std::min(last, count - 1))) {
        if (!row) continue;
        const int64_t points = row->getPoints();
        document.addRankingRow(row->getRank(), row->getNickname(),
                               points == 0 ? zeroPoints : std::to_wstring(points));
    }
    return document;
}

ItemsDocument seriesMembersDocument(const vtl::SeriesRankingList& members,
                                    const std::function<std::wstring(int16_t level)>& levelName) {
    ItemsDocument document;
    for (const vtl::SeriesRankingEntry& entry : members) document.addSeriesMember(entry.nickname, levelName(entry.level));
    return document;
}

int32_t readDecimalArgument(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    // The negative limit is one larger, 2147483648, and is worked out in 64 bits because 32 bits
    // cannot hold it.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Capping after each digit keeps the next multiplication by ten well inside 64 bits,
        // however long the number: "99999999999" gives 2147483647, and with a minus sign
        // -2147483648.
        if (value > limit) value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}
