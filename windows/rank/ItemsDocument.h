#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "vtl/Ranking.h"

// The "<items>" documents of the rank-info movie's "setItems": no XML
// declaration, no white space; every text is escaped, so that a nickname
// cannot forge an element.
class ItemsDocument {
public:
    ItemsDocument() : text_(L"<items>") {}

    // A row of a tournament's ranking; points shown as given.
    void addRankingRow(int16_t rank, const std::wstring& nickname, const std::wstring& points);
    // A member of a series with the name of the member's level.
    void addSeriesMember(const std::wstring& nickname, const std::wstring& levelName);
    // A player at a ring table with the player's money ("1.2345").
    void addRingPlayer(const std::wstring& nickname, const std::wstring& amount);

    int getItemCount() const { return items_; }
    // The document, closed.
    std::wstring text() const& { return text_ + L"</items>"; }
    // The same, taken from a document that is done with: a whole ranking's
    // document is megabytes, not copied again.
    std::wstring text() && {
        text_ += L"</items>";
        return std::move(text_);
    }

private:
    // One "<item>" of elements in order, each text escaped.
    void addItem(std::initializer_list<std::pair<const wchar_t*, std::wstring>> elements);

    std::wstring text_;
    int items_ = 0;
};

// The loaded rows first..last of a tournament's ranking (rows before 0 and
// from its count on are never there); points of 0 read zeroPoints. It costs
// the loaded rows in the window, however wide the window or the count.
ItemsDocument rankingRowsDocument(const vtl::RankingRowsModel& rows, int32_t first, int32_t last,
                                  const std::wstring& zeroPoints);
// The members of a series, each with the name of its level.
ItemsDocument seriesMembersDocument(const vtl::SeriesRankingList& members,
                                    const std::function<std::wstring(int16_t level)>& levelName);

// A number in a movie's argument: leading blanks and a sign are taken, the
// reading stops at the first character that is not a digit, no digits give
// 0; values beyond the integer's range stop at its ends.
int32_t readDecimalArgument(const std::wstring& text);
