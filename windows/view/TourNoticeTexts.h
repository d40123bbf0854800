#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vtl {
class TournamentRecord;
class TournamentState;
}  // namespace vtl

// The texts a tournament seat's view shows for the tournament's notices,
// from the module's string table.

using Placeholders = std::vector<std::pair<std::wstring, std::wstring>>;

// Every placeholder replaced in one pass from left to right: a value that
// itself holds a placeholder (a tournament's name with "%1") stays as it is.
std::wstring fillPlaceholders(const std::wstring& text, const Placeholders& values);

// The title line of a rebuy offer: the rebuy period in minutes and the most
// rebuys allowed; empty when the tournament offers none.
std::wstring rebuyOfferLine(const vtl::TournamentRecord& record);

// The title line of the rebuy time left: the rebuy period less the minutes
// since the start; without a start time (0 or 1) the figure is empty.
std::wstring rebuyTimeLine(const vtl::TournamentRecord& record, const vtl::TournamentState& state,
                           int64_t nowMs);

// The box of an accepted registration. `type` is the lobby's record of the
// tournament type, null when the lobby has none: its player count then reads
// 0 and its start time gives empty texts.
struct RegistrationBox {
    std::wstring text;
    int captionId;
    int seconds;
    // A sit-and-go or a series entry: the box stands over the table window.
    bool overTable;
};
RegistrationBox registrationBox(const vtl::TournamentRecord& record, const vtl::TournamentState* type);

// The text id of a refused registration by the server's error code (-1:
// no answer came).
int refusalTextId(int32_t errorCode, bool seriesEntry);
// The error code of a registration for a tournament the server does not know.
constexpr int32_t kInvalidTournamentError = 17;
