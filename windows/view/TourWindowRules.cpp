/*
 * Decides from the client's state number whether a tournament seat's two windows are up, and
 * changes no window itself. tableIn falls back on a range of states, registerShownIn on the
 * client's isRebuyWindowOpen; the waiting states also look at the kind of entry or the current
 * state object. tourWindowsNow reads the state number once, so both answers rest on the same
 * value.
 */
#include "windows/view/TourWindowRules.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/tournament/TGS_WaitingTournament.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TournamentGameClient.h"

namespace {

constexpr int32_t kSessionStatesFrom = 32;
constexpr int32_t kSessionStatesUntil = 80;

using Table = TourWindows::Table;

Table shownWhen(bool shown) { return shown ? Table::Show : Table::Hide; }

// Waiting for the tournament or leaving it: a series entry and a sit-and-go
// sit at their table already; a scheduled tournament shows it once started.
Table waitingTable(GameClient& client, int32_t state) {
    auto* tournament = dynamic_cast<TournamentGameClient*>(&client);
    const bool seriesEntry = client.getSession() && client.getSession()->isSeriesEntry();
    if (seriesEntry || (tournament && tournament->getTournamentType() == kSitAndGo)) return Table::Show;
    // Reached by scheduled tournaments: leaving one hides the table without asking whether it had
    // started.
    if (state == STATE_UNREGISTERING) return Table::Hide;
    auto* waiting = dynamic_cast<TGS_WaitingTournament*>(client.getCurrentState());
    // A state object of another class counts as not started.
    return shownWhen(waiting && waiting->isStarted());
}

Table tableIn(GameClient& client, int32_t state) {
    switch (state) {
    case STATE_TO_BE_DESTROYED: return Table::Keep;
    case STATE_WAITING_TOURNAMENT_EXCEPTION:
        return shownWhen(client.getSession() && client.getSession()->isSeriesEntry());
    case STATE_WAITING_TOURNAMENT:
    case STATE_UNREGISTERING: return waitingTable(client, state);
    // The range is half open: 32 and 79 show the table, 31 and 80 hide it, unless a case above
    // names the state.
    default: return shownWhen(state >= kSessionStatesFrom && state < kSessionStatesUntil);
    }
}

bool registerShownIn(GameClient& client, int32_t state) {
    switch (state) {
    case STATE_BUY_IN:
    case STATE_REGISTERING: return true;
    case STATE_WAITING_REBUY: {
        auto* rebuy = dynamic_cast<RebuyQuestionState*>(client.getCurrentState());
        // Hidden when the state object reports isAskedToRebuy; an object of another class leaves
        // the window shown.
        return !(rebuy && rebuy->isAskedToRebuy());
    }
    default: return client.isRebuyWindowOpen();
    }
}

}  // namespace

TourWindows tourWindowsNow(GameClient& client) {
    const int32_t state = client.getStateId();
    return {tableIn(client, state), registerShownIn(client, state)};
}
