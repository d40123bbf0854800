/*
 * Works out what the centre clock shows from the state of the view's client. A running script and
 * the states without a clock give the default, hidden reading; the others give a shown one, in
 * which arrow -1 and 0 seconds stand for what is not known.
 */
#include "table/bridge/ClockReading.h"

#include "model/GameModel.h"
#include "model/PlayerStatus.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/ReadyQuestionState.h"
#include "session/seat/SeatPlay.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/layout/Seats.h"

namespace {

ClockReading shownAt(int arrow, int seconds) { return {true, arrow, seconds}; }

ClockReading inPlay(TableClientView& view, const GameClient& client) {
    const SeatPlay* seat = isSeatedPlayer(&client) ? seatedPlay(&client) : nullptr;
    // Tested before the active player, so that a pending action clears the clock even while the
    // model still names someone active.
    if (seat && seat->isWaiting()) return shownAt(-1, 0);
    GameModel* model = view.getGameModel();
    if (PlayerStatusPtr active = model ? model->getActivePlayerStatus() : PlayerStatusPtr())
        return shownAt(relativeSeat(active->seat, view.getMySeat()), active->Timer);
    // With no active player the user's own timer is shown without an arrow; a client that is not
    // seated gets 0.
    const PlayerStatusPtr mine = seat ? seat->getMyStatus() : PlayerStatusPtr();
    return shownAt(-1, mine ? mine->Timer : 0);
}

}  // namespace

ClockReading readClock(TableClientView& view) {
    if (view.getScript()) return {};
    GameClient* client = view.getGameClient();
    if (!client) return shownAt(-1, 0);
    switch (client->getStateId()) {
        case STATE_GAMING:
            return inPlay(view, *client);
        case STATE_ARE_YOU_READY:
        case STATE_WAITING_GOON_ACK: {
            // Both states answer through one interface; a state object without it reads as 0
            // seconds.
            auto* question = dynamic_cast<const ReadyQuestionState*>(client->getCurrentState());
            return shownAt(-1, question ? question->getCountdownLeft() : 0);
        }
        case STATE_GAMING_EXCEPTION:
            return shownAt(-1, 0);
        default:
            return {};
    }
}
