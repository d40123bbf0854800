/*
 * Draws the seat back, the tournament information, the ring waiting list and the tournament
 * waiting panel. Setters store the values and invalidate the panel; draw() then turns them into a
 * picture and lines of text at fixed places. The tournament information also follows its own
 * visibility in update(), which tells the foreground movie to load or unload the advert.
 */
#include "table/widgets/InfoPanels.h"

#include "session/core/ModuleText.h"
#include "table/art/WidgetArt.h"
#include "table/bridge/MovieCall.h"
#include "table/widgets/AmountText.h"
#include "table/widgets/WidgetContext.h"
#include "vtl/ResourceManager.h"

namespace {

// A whole number, or the module's text 433 for a number that is not above 0.
std::wstring countOrNone(int value) { return value > 0 ? std::to_wstring(value) : moduleText(433); }

// A picture that cannot be had is left out without notice, and the panel's text is still drawn.
void addPicture(tblObject& object, int subType, const char* image) {
    ImageItem item;
    if (widgetPicture(15, subType, 0, image, item)) object.addImage(item);
}

}  // namespace

// ---- seat back ----

void tblBack::onCreate() {
    ImageItem item;
    if (widgetPicture(15, 32, 0, "3D_01T", item)) background_.setImage(item);
    background_.setPosition(6, 3, 5.0f);
    // Rendered here because draw() takes care of the two lines only.
    background_.renderPass();
    static const int kLineY[] = {30, 50};
    for (int i = 0; i < 2; ++i) {
        lines_[i].setFont("simsun");
        lines_[i].setColour(0x76B4CC);
        lines_[i].setParent(this);
        lines_[i].setPosition(35, kLineY[i], -101.0f);
    }
}

void tblBack::draw() {
    const int frames[] = {firstFrame_, secondFrame_};
    const int offsetX[] = {14, 44};
    for (int i = 0; i < 2; ++i) {
        ImageItem wind;
        // One missing wind picture does not keep the other from being drawn.
        if (!widgetPicture(15, 7, frames[i], "3D_01", wind)) continue;
        wind.depth -= 101.0f;
        // Both pictures move down by 8; the second lands 30 to the right of the first when their
        // own places are the same.
        wind.dst = wind.dst.movedBy(offsetX[i], 8);
        addImage(wind);
    }
    lines_[0].setText(name_);
    lines_[0].renderPass();
    lines_[1].setText(info_);
    lines_[1].renderPass();
}

// Unlike setName() and setFrames(), this invalidates even when the text is unchanged.
void tblBack::setInfo(const std::wstring& info) {
    info_ = info;
    invalidate();
}

void tblBack::setFrames(int first, int second) {
    if (first == firstFrame_ && second == secondFrame_) return;
    firstFrame_ = first;
    secondFrame_ = second;
    invalidate();
}

void tblBack::setName(const std::wstring& name) {
    if (name == name_) return;
    name_ = name;
    invalidate();
}

// ---- tournament information ----

void tblTourInfo::setInfo(const std::wstring& first, const std::wstring& second, int firstNumber,
                          int secondNumber) {
    info_ = {first, second, firstNumber, secondNumber};
    // Forgetting that the panel was shown makes the next update() of a visible panel send loadAD
    // again.
    shown_ = false;
    invalidate();
}

void tblTourInfo::draw() {
    struct Line {
        std::wstring text;
        int x, y;
    };
    // Set again on each draw, so a position given from outside lasts only until then.
    setPosition(248, 197, -101.0f);
    addPicture(*this, 35, "3D_02T");
    // The first four entries are the captions at x 85, the last four their values at x 155. Entry
    // i + 4 belongs to caption i: the first number, entry 6, stands beside text 510, entry 2, at y
    // 85.
    const Line lines[kLines] = {
        {moduleText(503), 85, 45},       {moduleText(504), 85, 65},
        {moduleText(510), 85, 85},       {moduleText(511), 85, 104},
        {info_.first, 155, 45},          {info_.second, 155, 65},
        {countOrNone(info_.firstNumber), 155, 85}, {countOrNone(info_.secondNumber), 155, 104}};
    for (int i = 0; i < kLines; ++i)
        placeLine(lines_[i], *this, lines[i].text, "simsun", 0xFFF0B9, lines[i].x, lines[i].y);
}

void tblTourInfo::update() {
    const bool visible = isVisible();
    // Only a change goes further, so the movie gets one call when the panel appears and one when
    // it hides, not one per pass.
    if (visible == shown_) return;
    // The change counts as handled from here on, even when the resource or the movie turns out to
    // be missing below and no call is made.
    shown_ = visible;
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    if (!resource) return;
    vtl::IFlashContainer* movie = foregroundMovieOf(*this);
    if (!movie) return;
    const std::wstring loading = resource->getFilePath(L"loading.swf");
    // The same handle goes out with loadAD and unloadAD, so both calls name this panel.
    const std::wstring handle = objectHandle(this);
    if (shown_)
        callMovie(movie, L"loadAD",
                  {handle, loading, hostUrl(L"TourWaitAd"), L"261", L"318", L"290", L"90"});
    else
        callMovie(movie, L"unloadAD", {handle});
}

// ---- ring waiting list ----

void tblWaitingInfo::setInfo(const std::wstring& text, int64_t amount, int firstNumber,
                             int secondNumber) {
    text_ = text;
    amount_ = amount;
    firstNumber_ = firstNumber;
    secondNumber_ = secondNumber;
    invalidate();
}

// Switches how draw() writes the amount; the stored amount itself stays as it is.
void tblWaitingInfo::setMoney(bool money) {
    if (money == money_) return;
    money_ = money;
    invalidate();
}

void tblWaitingInfo::draw() {
    setPosition(282, 231, 5.0f);
    addPicture(*this, 29, "3D_02T");
    // An amount of 2500 reads "$0.25" as money and "2500" otherwise. The module's text 434 is
    // joined directly to the second number.
    const std::wstring texts[] = {text_, money_ ? moneyText(amount_, 2) : amountText(amount_),
                                  std::to_wstring(firstNumber_),
                                  std::to_wstring(secondNumber_) + moduleText(434)};
    static const int kLineY[] = {27, 49, 69, 92};
    for (int i = 0; i < 4; ++i) placeLine(lines_[i], *this, texts[i], "simsun", 0xEFDE8D, 90, kLineY[i]);
}

// ---- tournament waiting ----

void tblTWaitingInfo::setInfo(const std::wstring& first, const std::wstring& second,
                              int firstNumber, int secondNumber) {
    info_ = {first, second, firstNumber, secondNumber};
    invalidate();
}

void tblTWaitingInfo::draw() {
    setPosition(282, 236, 5.0f);
    addPicture(*this, 34, "3D_02T");
    const uint32_t colour = 0xEFDE8D;
    placeLine(lines_[0], *this, info_.first, "simsun", colour, 90, 25);
    if (!info_.second.empty()) placeLine(lines_[1], *this, info_.second, "simsun", colour, 90, 48);
    // Numbers of 0 or less are written as they are here, where the tournament information would
    // put the module's text 433.
    placeLine(lines_[2], *this, std::to_wstring(info_.firstNumber), "simsun", colour, 90, 69);
    placeLine(lines_[3], *this, std::to_wstring(info_.secondNumber), "simsun", colour, 90, 92);
}
