#pragma once
#include <array>
#include <cstdint>

class SeatPlay;

// The user's hand tile under the pointer, the one hovered before it, whether
// the ting choices are on show, and the two pending-choice values (-1 for
// none). Tile codes are 0xFFFF for none.
class TileSelection {
public:
    static constexpr uint16_t kNoTile = 0xFFFF;

    uint16_t getHoveredTile() const { return hovered_; }
    uint16_t getPreviousTile() const { return previous_; }
    bool areTingOptionsShown() const { return tingOptionsShown_; }
    void setTingOptionsShown(bool shown) { tingOptionsShown_ = shown; }
    int32_t getPendingChoice(int index) const { return pendingChoice_.at(index); }

    // No hover and no ting display.
    void reset();
    void resetPendingChoice() { pendingChoice_ = {{-1, -1}}; }
    // Drops a hovered tile that left my hand and a ting display without ting
    // options; false, and nothing dropped, while the seat has no hand or
    // status to fit.
    bool keepFitting(const SeatPlay* play);
    // The tile (or none) becomes the hovered one when my hand holds it: true
    // when the hover changed. The one hovered before is kept while my hand
    // still holds it.
    bool hover(const SeatPlay* play, uint16_t tile);

private:
    uint16_t hovered_ = kNoTile;
    uint16_t previous_ = kNoTile;
    bool tingOptionsShown_ = false;
    std::array<int32_t, 2> pendingChoice_{{-1, -1}};
};
