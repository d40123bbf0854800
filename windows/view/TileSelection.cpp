/*
 * Tracks the hovered hand tile and the one before it, checking both against the current hand.
 * keepFitting clears what the hand or status no longer supports, while hover moves on to another
 * tile; both change nothing without a hand.
 */
#include "windows/view/TileSelection.h"

#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "session/seat/SeatPlay.h"

namespace {

// The hand holds a free tile of that code (none is never held).
bool holdsFreeTile(const Hand& hand, uint16_t code) {
    return code != TileSelection::kNoTile && hand.getTile(static_cast<int16_t>(code));
}

}  // namespace

void TileSelection::reset() {
    hovered_ = kNoTile;
    previous_ = kNoTile;
    tingOptionsShown_ = false;
}

bool TileSelection::keepFitting(const SeatPlay* play) {
    const Hand* hand = play ? play->getMyHand().get() : nullptr;
    const PlayerStatus* status = play ? play->getMyStatus().get() : nullptr;
    if (!hand || !status) return false;
    if (!holdsFreeTile(*hand, hovered_)) hovered_ = kNoTile;
    if (!holdsFreeTile(*hand, previous_)) previous_ = kNoTile;
    if (tingOptionsShown_ && status->tingOptions.empty()) tingOptionsShown_ = false;
    return true;
}

bool TileSelection::hover(const SeatPlay* play, uint16_t tile) {
    const Hand* hand = play ? play->getMyHand().get() : nullptr;
    if (!hand) return false;
    // None is let through without a look at the hand, so passing it clears the hover.
    if (tile != kNoTile && !holdsFreeTile(*hand, tile)) return false;
    if (tile == hovered_) return false;
    previous_ = hovered_;
    hovered_ = tile;
    // The tile just left may no longer be in the hand.
    if (!holdsFreeTile(*hand, previous_)) previous_ = kNoTile;
    return true;
}
