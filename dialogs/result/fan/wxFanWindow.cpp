/*
 * Lists the FANs of a finished hand and steps through them on a timer. The owner sets the record
 * and calls start(), which selects the first FAN, starts the timer and announces it; OnTimer()
 * then blinks that FAN's tiles, waits, and moves on to the next until the list is done. current_
 * ties the parts together: OnDraw() highlights that entry, blinkCurrentTiles() takes its tiles,
 * and -1 means that no FAN is being presented. The blinking itself is only kept as visibility bits
 * here, for whoever draws the tiles.
 */
#include "dialogs/result/fan/wxFanWindow.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/font.h>

#include "dialogs/result/bitmaps/BalanceBitmaps.h"
#include "dialogs/result/bitmaps/ResultLayout.h"
#include "dialogs/result/fan/FanNameTable.h"
#include "dialogs/result/record/BalanceInfo.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SoundContext.h"
#include "table/sound/SoundKey.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kFanGender = 2;
constexpr size_t kListedWithoutScrolling = 6;
// Keep this odd: blinkOn_ starts true and flips on each tick, so ticks 0 to 4 show, hide, show,
// hide, show, and the tiles end up visible.
constexpr int16_t kBlinkTicks = 5;
constexpr int16_t kLastTick = 10;
constexpr int kFanUnitText = 611;
constexpr int kDrawnText = 614;
constexpr int kDrawnAnteHead = 615;
constexpr int kDrawnAnteTail = 616;
constexpr int kDrawnSecondLine = 617;

const wxColour kCurrentColour(203, 59, 0);
const wxColour kNameColour(63, 88, 95);
const wxColour kValueColour(55, 74, 0);

wxFont listFont(bool bold) {
    return wxFont(wxSize(6, 14), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxFanWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wxFanWindow, wxScrolledWindow)
    EVT_ERASE_BACKGROUND(wxFanWindow::OnEraseBackground)
    EVT_SCROLLWIN_TOP(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_BOTTOM(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_LINEUP(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_LINEDOWN(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_PAGEUP(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_PAGEDOWN(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_THUMBTRACK(wxFanWindow::OnScroll)
    EVT_SCROLLWIN_THUMBRELEASE(wxFanWindow::OnScroll)
wxEND_EVENT_TABLE()

wxFanWindow::wxFanWindow() : timer_({}, kTimerId) { init(); }

wxFanWindow::wxFanWindow(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style)
    : wxScrolledWindow(parent, id, position, size, style), timer_({}, kTimerId) {
    init();
}

// The timer's handler captures this, so it must not fire once destruction has begun.
wxFanWindow::~wxFanWindow() { timer_.stop(); }

void wxFanWindow::init() {
    BalanceBitmaps::instance()->getFanBackground(background_);
    // All tiles count as shown until the first blink.
    visible_.set();
    timer_.setHandler([this](vtl::Timer&) { OnTimer(); });
}

size_t wxFanWindow::fanCount() const { return record_ ? record_->fans.size() : 0; }

void wxFanWindow::start() {
    if (!record_) return;
    current_ = 0;
    tick_ = 0;
    const size_t count = fanCount();
    if (count > kListedWithoutScrolling) {
        // One scroll unit is one pixel vertically and there is no horizontal scrolling, so
        // Scroll() takes pixels here; 7 FANs give a height of 96.
        SetScrollbars(0, 1, 0, ResultLayout::fanListHeight(static_cast<int>(count)), 0, 0);
        Scroll(0, 0);
    }
    if (count == 0) return;
    timer_.start(kTickMs, false);
    // OnTimer announces a FAN only when it advances to it, so the first is announced here.
    announceFan(0);
}

void wxFanWindow::announceFan(int index) {
    // Checks the index itself, so callers may pass any value.
    if (!record_ || index < 0 || static_cast<size_t>(index) >= fanCount()) return;
    // A source given through setSoundResource takes precedence over the module's.
    const MahjongSoundResource* sounds = sounds_ ? sounds_ : getMahjongSoundResource();
    if (!sounds) return;
    const std::wstring& path = sounds->lookup(SOUND_FAN_VOICE, record_->fans[index].id, kFanGender);
    if (path.empty()) return;
    wxWindow* owner = GetParent() ? GetParent()->GetParent() : nullptr;
    playSound(path, owner);
}

// Needs a record and a valid current_, which OnTimer checks before calling. k counts tiles across
// all groups, so a tile's bit is its running position in the record, not its place in a group.
void wxFanWindow::blinkCurrentTiles() {
    const std::vector<uint8_t>& fanTiles = record_->fans[current_].tiles;
    size_t k = 0;
    for (const BalanceTileGroup& group : record_->tileGroups) {
        for (uint16_t packed : group.tiles) {
            if (k >= kVisibilityBits) break;  // no bit: the tile stays shown
            const uint8_t code = BalanceTileGroup::codeOf(packed);
            const bool inFan = std::find(fanTiles.begin(), fanTiles.end(), code) != fanTiles.end();
            // Tiles outside the FAN are always set to shown; only those in it follow blinkOn_.
            visible_.set(k, blinkOn_ || !inFan);
            ++k;
        }
    }
    blinkOn_ = !blinkOn_;
    // The parent is repainted because this window draws only text, not the tiles.
    if (GetParent()) GetParent()->Refresh();
}

void wxFanWindow::OnTimer() {
    const size_t count = fanCount();
    // The sign is tested first, since -1 cast to size_t would become a huge number.
    if (current_ < 0 || static_cast<size_t>(current_) >= count) return;
    if (tick_ < kBlinkTicks && !record_->fans[current_].tiles.empty()) blinkCurrentTiles();
    // Ticks 0 to 10 only count up and the next call advances, so a FAN lasts 12 calls, about 1.2
    // seconds at 100 ms.
    if (tick_ <= kLastTick) {
        ++tick_;
        return;
    }
    ++current_;
    tick_ = 0;
    // Five flips leave this false; without the reset the next FAN would begin with its tiles
    // hidden.
    blinkOn_ = true;
    if (static_cast<size_t>(current_) < count) {
        const int line = (current_ + 1) / 2;
        if (line >= 4) Scroll(0, (3 * line - 9) * 8);
        announceFan(current_);
    } else {
        // With -1 no entry matches in OnDraw, so the repaint below removes the last highlight.
        current_ = -1;
        timer_.stop();
    }
    Refresh();
}

void wxFanWindow::OnDraw(wxDC& dc) {
    if (!record_) return;
    // A hand without a winner has a message in place of the list; its first line names the ante
    // only when that is not zero.
    if (record_->mode == BalanceInfo::NoWinner) {
        dc.SetTextForeground(kCurrentColour);
        dc.SetFont(listFont(true));
        const std::wstring first =
            record_->actualAnte == 0
                ? loadString("mahjong", kDrawnText)
                : loadString("mahjong", kDrawnAnteHead) + std::to_wstring(record_->actualAnte) +
                      loadString("mahjong", kDrawnAnteTail);
        dc.DrawText(first, 2, 0);
        dc.DrawText(loadString("mahjong", kDrawnSecondLine), 2, 15);
        return;
    }
    const std::wstring unit = loadString("mahjong", kFanUnitText);
    for (size_t i = 0; i < record_->fans.size(); ++i) {
        const BalanceFan& fan = record_->fans[i];
        // ResultLayout numbers FANs from 1.
        const int n = static_cast<int>(i) + 1;
        const bool current = static_cast<int>(i) == current_;
        dc.SetFont(listFont(current));
        dc.SetTextForeground(current ? kCurrentColour : kNameColour);
        // An id missing from the table gives an empty name, and the value is still drawn.
        dc.DrawText(FanNameTable::instance().getName(fan.id), ResultLayout::fanNamePos(n));
        dc.SetFont(listFont(true));
        dc.SetTextForeground(current ? kCurrentColour : kValueColour);
        dc.DrawText(std::to_wstring(fan.value) + unit, ResultLayout::fanValuePos(n));
    }
}

void wxFanWindow::OnEraseBackground(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    if (!dc || !background_.IsOk()) {
        // Skipping leaves the erasing to the default handling when there is no picture to tile.
        event.Skip();
        return;
    }
    const wxSize client = GetClientSize();
    for (int y = 0; y < client.GetHeight(); y += background_.GetHeight())
        for (int x = 0; x < client.GetWidth(); x += background_.GetWidth()) dc->DrawBitmap(background_, x, y, false);
}

void wxFanWindow::OnScroll(wxScrollWinEvent& event) {
    // The background is tiled from the window's corner and does not move with the content, so the
    // whole window is redrawn. Refresh only queues the paint; Skip then lets the base class do the
    // scrolling.
    Refresh(true);
    event.Skip();
}
