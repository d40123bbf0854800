/*
 * Turns the table's button presses into the test and act calls of the seat's play, and finds that
 * play among the client's states. A press that fails takesPresses ends without a log line, and so
 * does one for a move that is not offered. A warning therefore means that the move was on offer
 * and the act still returned false.
 */
#include "session/seat/SeatPlay.h"

#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/StateIds.h"
#include "vtl/Log.h"

namespace {

// The cast gives null for a null state as well as for one that is no SeatPlay, so callers hand
// over what the client returns untested.
SeatPlay* asSeatPlay(GameState* state) { return dynamic_cast<SeatPlay*>(state); }

void warn(const char* text) { VTL_LOG(vtl::kLogInfo) << "Warning!!!" << text; }

// What every press needs: no reply awaited and my status bound.
bool takesPresses(const SeatPlay& play) { return !play.isWaiting() && play.getMyStatus(); }

}  // namespace

SeatPlay* seatPlayOf(const GameClient* client) {
    if (!client || client->getStateId() != STATE_GAMING) return nullptr;
    return asSeatPlay(client->getCurrentState());
}

const SeatPlay* seatPlayHeldBy(const GameClient& client) {
    return client.hasState(STATE_GAMING) ? asSeatPlay(client.getState(STATE_GAMING)) : nullptr;
}

void SeatPlay::pressHu() {
    if (!takesPresses(*this)) return;
    // hu() runs only after the win is known to be offered, since && stops at the first false.
    if (getMyStatus()->hasHuOption() && !hu()) warn("You cannot hu !");
}

void SeatPlay::pressGiveUp() {
    if (!takesPresses(*this)) return;
    if (!getMyStatus()->options.empty() && !giveUp()) warn("You cannot giveup !");
}

void SeatPlay::pressOption(int index) {
    if (!takesPresses(*this) || getMyStatus()->options.empty()) return;
    if (!chooseNonHuOption(index))
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "You cannot accept option " << index;
}

bool SeatPlay::pressTing(bool show) {
    if (!takesPresses(*this)) return false;
    // Sends nothing: the ting itself goes out later, when clickSeatTile gets the chosen tile.
    if (!getMyStatus()->tingOptions.empty()) return true;
    warn(show ? "You cannot ting !" : "You cannot no-ting !");
    return false;
}

void SeatPlay::switchAutoPlay() {
    // The else keeps one press from starting auto-play and stopping it again at once.
    if (canStartAutoPlay())
        startAutoPlay();
    else if (canStopAutoPlay())
        stopAutoPlay();
}
