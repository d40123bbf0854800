#include "table/widgets/tblShaZhi.h"

#include <vector>

#include "table/widgets/WidgetArt.h"
#include "table/bridge/MovieCall.h"
#include "table/widgets/WidgetContext.h"

void tblShaZhi::draw() {
    ImageItem item;
    if (widgetPicture(15, 36, value_, "3D_01T", item)) addImage(item);
}

void tblShaZhi::setValue(int value) {
    value_ = value;
    invalidate();
}

void tblClock::setArrow(int relativeSeat) {
    static const wchar_t* const kSides[] = {L"Bottom", L"Right", L"Top", L"Left"};
    const std::wstring side = relativeSeat >= 0 && relativeSeat < 4 ? kSides[relativeSeat] : L"";
    callMovie(foregroundMovieOf(*this), L"setArrow", {side});
}

void tblClock::setTimer(int seconds) {
    callMovie(foregroundMovieOf(*this), L"setTimer", {std::to_wstring(seconds)});
}
