/*
 * Sends the turn clock's arrow side and seconds to the foreground movie as text arguments; the
 * clock adds nothing to the scene itself.
 */
#include "table/widgets/tblClock.h"

#include "table/bridge/MovieCall.h"
#include "table/widgets/WidgetContext.h"

void tblClock::setArrow(int relativeSeat) {
    static const wchar_t* const kSides[] = {L"Bottom", L"Right", L"Top", L"Left"};
    const std::wstring side = relativeSeat >= 0 && relativeSeat < 4 ? kSides[relativeSeat] : L"";
    callMovie(foregroundMovieOf(*this), L"setArrow", {side});
}

void tblClock::setTimer(int seconds) {
    callMovie(foregroundMovieOf(*this), L"setTimer", {std::to_wstring(seconds)});
}
