/*
 * Builds the texts and box settings for tournament notices out of string-table entries and
 * tournament records. The line and box builders load a string, format the figures and let
 * fillPlaceholders insert them. refusalTextId gives just an id and leaves the loading to its
 * caller. Nothing is kept between calls, and the current time comes in as an argument.
 */
#include "windows/view/TourNoticeTexts.h"

#include <cstdio>
#include <ctime>

#include "session/tournament/TourMessages.h"
#include "vtl/TournamentInfo.h"
#include "vtl/TournamentRecord.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kRebuyPeriodAndCount = 700;
constexpr int kRebuyCount = 701;
constexpr int kRebuyPeriod = 702;
constexpr int kRebuyTimeLeft = 329;
constexpr int kScheduledRegistration = 82;
constexpr int kSitAndGoRegistration = 81;
constexpr int kSeriesRegistration = 85;
constexpr int kRegistrationCaption = 3;
constexpr int kScheduledSeconds = 30;
constexpr int kAtTableSeconds = 15;
constexpr int64_t kMinuteMs = 60000;

std::wstring T(int id) { return loadString("mahjong", id); }

std::wstring decimal(int64_t value) { return std::to_wstring(value); }

std::wstring twoDigits(int value) {
    wchar_t text[16];
    std::swprintf(text, sizeof text / sizeof *text, L"%02d", value);
    return text;
}

// "%3" to "%6" of a scheduled start: month, day, hour and minute, local time.
Placeholders startTimeParts(const vtl::TournamentState* type) {
    // Empty values still replace the marks, so no bare "%3" is left in the text when the type is
    // unknown.
    if (!type) return {{L"%3", L""}, {L"%4", L""}, {L"%5", L""}, {L"%6", L""}};
    // The start counts minutes since the epoch; widening first keeps the product from overflowing
    // 32 bits.
    const std::time_t start = static_cast<std::time_t>(int64_t(type->getStartTime()) * 60);
    std::tm local{};
    localtime_r(&start, &local);
    return {{L"%3", decimal(local.tm_mon + 1)},
            {L"%4", decimal(local.tm_mday)},
            {L"%5", twoDigits(local.tm_hour)},
            {L"%6", twoDigits(local.tm_min)}};
}

}  // namespace

std::wstring fillPlaceholders(const std::wstring& text, const Placeholders& values) {
    std::wstring filled;
    size_t at = 0;
    while (at < text.size()) {
        const std::pair<std::wstring, std::wstring>* found = nullptr;
        // The first match wins, so a mark that begins another one must stand after it in the list.
        // Empty marks are skipped: they would match everywhere without moving on, and the loop
        // would not end.
        for (const auto& value : values)
            if (!value.first.empty() && text.compare(at, value.first.size(), value.first) == 0) {
                found = &value;
                break;
            }
        if (found) {
            filled += found->second;
            at += found->first.size();
        } else {
            filled += text[at++];
        }
    }
    return filled;
}

std::wstring rebuyOfferLine(const vtl::TournamentRecord& record) {
    if (record.getRebuyEnabled() != 1) return std::wstring();
    const int64_t period = record.getRebuyPeriod();
    const int rebuys = record.getMaxRebuys();
    // Seconds to whole minutes: 5400 gives 90, and 90 gives 1.
    const std::wstring minutes = decimal(period / 60);
    if (period > 0 && rebuys > 0)
        return fillPlaceholders(T(kRebuyPeriodAndCount), {{L"%1", minutes}, {L"%2", decimal(rebuys)}});
    if (period > 0) return fillPlaceholders(T(kRebuyPeriod), {{L"%1", minutes}});
    if (rebuys > 0) return fillPlaceholders(T(kRebuyCount), {{L"%1", decimal(rebuys)}});
    return std::wstring();
}

std::wstring rebuyTimeLine(const vtl::TournamentRecord& record, const vtl::TournamentState& state,
                           int64_t nowMs) {
    std::wstring left;
    const int64_t start = state.getStartTime();
    if (start > 1) {
        // Whole minutes since the start: with start 100 and nowMs 6630000 this is 630000 / 60000 =
        // 10, so a period of 3600 seconds leaves 50.
        const int64_t elapsed = (nowMs - start * kMinuteMs) / kMinuteMs;
        left = decimal(int64_t(record.getRebuyPeriod()) / 60 - elapsed);
    }
    return fillPlaceholders(T(kRebuyTimeLeft), {{L"%1", left}});
}

RegistrationBox registrationBox(const vtl::TournamentRecord& record, const vtl::TournamentState* type) {
    const bool series = record.isSeriesEntry();
    // One is added to the record's count: 7 is shown as 8.
    const int players = type ? static_cast<int16_t>(type->getPlayerCount()) + 1 : 0;
    Placeholders values = {{L"%0", record.getName()},
                           {L"%1", decimal(record.getSize())},
                           {L"%2", decimal(players)}};
    // A scheduled tournament is neither a sit-and-go nor a series entry; its text also takes the
    // start time, and its box does not stand over the table.
    if (record.getType() != kSitAndGo && !series) {
        for (auto& part : startTimeParts(type)) values.push_back(part);
        return {fillPlaceholders(T(kScheduledRegistration), values), kRegistrationCaption,
                kScheduledSeconds, false};
    }
    const int text = series ? kSeriesRegistration : kSitAndGoRegistration;
    return {fillPlaceholders(T(text), values), kRegistrationCaption, kAtTableSeconds, true};
}

int refusalTextId(int32_t errorCode, bool seriesEntry) {
    if (errorCode == -1) return 70;
    if (errorCode == 8) return 71;
    // Codes 10 to 16 map in order to texts 72 to 78.
    if (errorCode >= 10 && errorCode <= 16) return errorCode + 62;
    if (errorCode == kInvalidTournamentError) return seriesEntry ? 84 : 83;
    return 79;
}
