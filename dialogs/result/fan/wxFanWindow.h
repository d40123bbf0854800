#pragma once
#include <bitset>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include "vtl/Timer.h"

class BalanceInfo;
class MahjongSoundResource;
class wxEraseEvent;
class wxScrollWinEvent;

// A small scrolled list of a hand's FANs, two to a line, presented one after
// the other: the current FAN is highlighted, the hand's tiles that belong to
// it blink (the visibility bits say which of the record's tiles to draw), and
// its announcement is played. Its owner gives it the record and starts it.
class wxFanWindow : public wxScrolledWindow {
public:
    static constexpr int kTimerId = 79;
    static constexpr int kTickMs = 100;
    // Bits for the first tiles of the record's groups; later tiles always show.
    static constexpr size_t kVisibilityBits = 32;

    wxFanWindow();
    wxFanWindow(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL);
    ~wxFanWindow() override;

    // Not owned; the owner outlives the presentation.
    void setRecord(const BalanceInfo* record) { record_ = record; }
    // From the first FAN on; nothing without a record.
    void start();
    void announceFan(int index);

    void OnDraw(wxDC& dc) override;

    // Where the announcements come from: the module's sound resources
    // unless set.
    void setSoundResource(const MahjongSoundResource* sounds) { sounds_ = sounds; }

    int16_t getCurrent() const { return current_; }
    int16_t getTick() const { return tick_; }
    bool isBlinkOn() const { return blinkOn_; }
    const std::bitset<kVisibilityBits>& getTileVisibility() const { return visible_; }
    const vtl::Timer& getTimer() const { return timer_; }

private:
    void init();
    size_t fanCount() const;
    void blinkCurrentTiles();
    void OnTimer();
    void OnEraseBackground(wxEraseEvent& event);
    void OnScroll(wxScrollWinEvent& event);

    wxBitmap background_;
    const BalanceInfo* record_ = nullptr;
    std::bitset<kVisibilityBits> visible_;
    bool blinkOn_ = true;
    int16_t current_ = -1;
    int16_t tick_ = -1;
    vtl::Timer timer_;
    const MahjongSoundResource* sounds_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxFanWindow);
    wxDECLARE_EVENT_TABLE();
};
