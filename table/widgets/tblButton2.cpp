/*
 * Handles the option buttons shown outside play: each click is turned into an answer to the
 * client's current state, a session state change or a request to the lobby. onClick finds the
 * client, plays the sound and hands over to a helper by kind. The helpers check the client's state
 * first and do nothing when the button no longer fits it. An answer that the state turns down is
 * only logged.
 */
#include "table/widgets/tblButton2.h"

#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/art/MahjongResource.h"
#include "table/widgets/TournamentChecks.h"
#include "table/widgets/WidgetContext.h"
#include "vtl/Log.h"

namespace {

constexpr ButtonPlace kPlaces[tblButton2::kKinds] = {{369, 345}, {369, 350}, {369, 381},
                                               {369, 411}, {369, 350}, {369, 411},
                                               {369, 372}, {369, 345}, {356, 414}};

void warn(const char* text) { VTL_LOG(vtl::kLogInfo) << "Warning!!!" << text; }

// Gives the current state as its concrete type, or null when the id differs or the cast fails, so
// callers need one null check.
template <class State>
State* stateIn(GameClient& client, int32_t id) {
    return client.getStateId() == id ? dynamic_cast<State*>(client.getCurrentState()) : nullptr;
}

void answerReadyQuestion(GameClient& client, int kind) {
    auto* state = stateIn<PGS_AreYouReady>(client, STATE_ARE_YOU_READY);
    // A second click does nothing once the seat is ready or an answer is under way.
    if (!state || state->isReady() || state->isAnswerPending()) return;
    if (kind == tblButton2::READY) {
        if (!state->answerReady()) warn("You cannot be ready !");
    } else if (kind == tblButton2::BACK_TO_WAITING_LIST) {
        if (!state->answerNotReady(true)) warn("You cannot be back to waitinglist !");
    } else if (!state->answerNotReady(false)) {
        warn("You cannot be back to lobby !");
    }
}

void answerGoOnQuestion(GameClient& client, int kind) {
    auto* state = stateIn<PGS_WaitingGoonAck>(client, STATE_WAITING_GOON_ACK);
    // Here readiness is asked for the user's own seat, not for the state as a whole.
    if (!state || state->isSeatReady(client.getMySeat()) || state->isAnswerPending()) return;
    if (kind == tblButton2::GO_ON) {
        if (!state->answerGoOn()) warn("You cannot goon !");
    } else if (!state->answerRefuse()) {
        warn("You cannot refuse !");
    }
}

void leaveTournament(GameClient& client) {
    if (!client.isTournament() || !client.isPlayer()) return;
    auto* tournament = dynamic_cast<TournamentGameClient*>(&client);
    const vtl::TournamentInfoModel* info =
        tournament ? tournament->getTournamentInfo().get() : nullptr;
    const vtl::TournamentState* state = info ? info->getState().get() : nullptr;
    if (!state) return;
    // Unregistering starts only for a series entry or a final table of kind two; a missing
    // tournament, info or state has already returned above.
    if (tournament->isSeriesEntry() || isFinalTableKindTwo(*state))
        client.setSessionState(STATE_UNREGISTERING);
}

void showTournamentInLobby(GameClient& client) {
    if (!client.isTournament() || !client.isPlayer() || !client.getSession()) return;
    const SafePtr<vtl::TournamentRecord>& record = client.getSession()->getTournamentRecord();
    // A record without a positive tour id sends nothing.
    if (record && record->getTourID() > 0) postLobbyRequest(1, record->getTourID());
}

}  // namespace

tblButton2 makeButton2(int kind) { return tblButton2(kind); }

void tblButton2::onCreate() {
    // Frame 1 becomes picture 2 and frame 2 becomes picture 1; no frame fills picture 3.
    static const int kPictureOfFrame[] = {PIC_NORMAL, PIC_HOVERED, PIC_PRESSED, PIC_DISABLED};
    takePictures(&MahjongResource::getOptionButtonDescription, kind_, kPictureOfFrame, 4);
}

void tblButton2::update() { placeByKind(kPlaces, kKinds); }

void tblButton2::onClick() {
    GameClient* client = gameClientOf(*this);
    if (!client) return;
    playClickSound(*this);
    switch (kind_) {
        case LEAVE_WAITING_LIST: {
            auto* state = stateIn<PGS_InWaitingList>(*client, STATE_IN_WAITING_LIST);
            // The tests run left to right, so leave() is called only when no leave is pending, and
            // the warning appears only when it returns false.
            if (state && !state->isLeavePending() && !state->leave()) warn("You cannot quit !");
            break;
        }
        case READY:
        case BACK_TO_WAITING_LIST:
        case BACK_TO_LOBBY: answerReadyQuestion(*client, kind_); break;
        case GO_ON:
        case REFUSE: answerGoOnQuestion(*client, kind_); break;
        case LEAVE_TOURNAMENT: leaveTournament(*client); break;
        case SHOW_TOURNAMENT:
        case SHOW_TOURNAMENT_INFO: showTournamentInLobby(*client); break;
        default: break;
    }
}
