/*
 * Chooses the action buttons for the client's current state and shows them in the ActionButtons
 * slot. The waiting list, ready and go-on states are handled before the kind of session is looked
 * at; other states yield buttons only for a tournament seat. The helpers return templates of a
 * button id and a flag, or an empty list when the state object or tournament data they need is
 * missing, and build() then shows nothing.
 */
#include "table/builders/ActionButtonsBuilder.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/widgets/TournamentChecks.h"
#include "vtl/TournamentInfo.h"

namespace {

template <class State>
const State* currentAs(GameClient& client) {
    return dynamic_cast<const State*>(client.getCurrentState());
}

std::vector<ButtonTemplate> waitingListButtons(GameClient& client) {
    const auto* state = currentAs<PGS_InWaitingList>(client);
    // Ring tables offer this through the foreground movie instead, whose ringGameExit call leads
    // to leave() on the same state.
    if (!state || isRingMode(&client)) return {};
    return {{tblButton2::LEAVE_WAITING_LIST, !state->isLeavePending()}};
}

std::vector<ButtonTemplate> readyButtons(GameClient& client) {
    const auto* state = currentAs<PGS_AreYouReady>(client);
    if (!state || state->isReady()) return {};
    // One flag serves all three buttons, so a pending answer to one of them turns the others off
    // too.
    const bool open = !state->isAnswerPending();
    return {{tblButton2::READY, open}, {tblButton2::BACK_TO_WAITING_LIST, open}, {tblButton2::BACK_TO_LOBBY, open}};
}

std::vector<ButtonTemplate> goOnButtons(GameClient& client) {
    const auto* state = currentAs<PGS_WaitingGoonAck>(client);
    // Once the user's own seat is ready there is nothing left to answer, so both buttons go.
    if (!state || state->isSeatReady(client.getMySeat())) return {};
    const bool open = !state->isAnswerPending();
    return {{tblButton2::GO_ON, open}, {tblButton2::REFUSE, open}};
}

std::vector<ButtonTemplate> tournamentButtons(TournamentGameClient& client, int32_t state) {
    const vtl::TournamentInfoModel* info = client.getTournamentInfo().get();
    const vtl::TournamentRecord* record = info ? info->getRecord().get() : nullptr;
    if (state == STATE_WAITING_TOURNAMENT) {
        const vtl::TournamentState* tourState = info ? info->getState().get() : nullptr;
        if (!record || !tourState) return {};
        const bool series = record->isSeriesEntry();
        // A series entry sets the leave flag and clears the show flag. Otherwise the show flag is
        // set, and leaving depends on the final table test.
        return {{tblButton2::LEAVE_TOURNAMENT, series || isFinalTableKindTwo(*tourState)},
                {tblButton2::SHOW_TOURNAMENT, !series}};
    }
    if (state == STATE_UNREGISTERING) {
        if (!record) return {};
        // The leave button stays in the list with its flag off. Only the record is needed here, so
        // a missing tournament state does not empty the list.
        return {{tblButton2::LEAVE_TOURNAMENT, false}, {tblButton2::SHOW_TOURNAMENT, !record->isSeriesEntry()}};
    }
    // Beyond the two states above, the info button can appear only while there is no game model.
    if (client.getGameModel()) return {};
    uint8_t status = 0;
    // hasStatus goes along with the byte, so that a missing status can be told from a status of 0.
    const bool hasStatus = client.getTournamentStatusByte(status);
    if (!showsTournamentInfo(hasStatus, status, client.getStatus())) return {};
    return {{tblButton2::SHOW_TOURNAMENT_INFO, true}};
}

}  // namespace

ActionButtonsBuilder::ActionButtonsBuilder(tlbView& view) : TableBuilder(view), buttons_(&makeButton2) {}

std::vector<ButtonTemplate> ActionButtonsBuilder::actionTemplates(GameClient* client) {
    if (!client) return {};
    const int32_t state = client->getStateId();
    switch (state) {
        case STATE_IN_WAITING_LIST: return waitingListButtons(*client);
        case STATE_ARE_YOU_READY: return readyButtons(*client);
        case STATE_WAITING_GOON_ACK: return goOnButtons(*client);
        default: break;
    }
    if (sessionKindOf(client) != vtl::ActiveSession::TournamentSeat) return {};
    // The session kind does not prove the client's class, so a failed cast also ends in an empty
    // list.
    auto* tournament = dynamic_cast<TournamentGameClient*>(client);
    return tournament ? tournamentButtons(*tournament, state) : std::vector<ButtonTemplate>();
}

void ActionButtonsBuilder::build(BuilderSlot slot) {
    if (slot != BuilderSlot::ActionButtons) return;
    for (const ButtonTemplate& t : actionTemplates(clientView() ? clientView()->getGameClient() : nullptr))
        buttons_.show(view(), t);
}
