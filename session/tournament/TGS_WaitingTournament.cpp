/*
 * Holds a registered seat until the server places it at a table. Preparation hooks a relay view
 * onto the tournament's standing, entry shows the starting chips, and from then on tournament
 * actions and registration replies drive the state. Being seated leads to the wait for a session,
 * while a confirmed withdrawal resets the session's numbers and closes the client.
 */
#include "session/tournament/TGS_WaitingTournament.h"

#include "model/FieldReader.h"
#include "session/core/GameClient.h"
#include "session/core/MessageKey.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatRequests.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/Log.h"

namespace {
// These are the two codes for which the client's onTourAction gives MSG_STATE_CHANGED instead of
// MSG_DONE.
constexpr uint8_t kTourStarted = 1;
constexpr uint8_t kTourSeated = 2;
}  // namespace

TGS_WaitingTournament::TGS_WaitingTournament(GameClient& client, int32_t id)
    : GameState(client, id) {}

TGS_WaitingTournament::~TGS_WaitingTournament() = default;

void TGS_WaitingTournament::prepare() {
    waitingView_.reset(new WaitingListView([this] { getClient().update(UPDATE_REFRESH); }));
    TournamentGameClient* client = tournamentClientOf(getClient());
    const auto& info = client ? client->getTournamentInfo() : SafePtr<vtl::TournamentInfoModel>();
    // The view is attached to the standing that the info holds at this moment. Without an info or
    // a standing it exists but watches nothing.
    if (info && info->getState()) info->getState()->addView(waitingView_.get());
}

void TGS_WaitingTournament::onEnter(GameState*) {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(getClient());
    if (!record) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no tournament record for the starting chips";
        return;
    }
    setSessionChips(getClient(), record->getStartingChips());
}

bool TGS_WaitingTournament::accept(const vtl::Message&, int match) {
    return match == 0 || match == MessageKey::TOURNAMENT_NEW;
}

int TGS_WaitingTournament::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_TOUR_ACTION: return processTourAction(message);
    case MSG_REGISTRATION_REPLY: return processRegistrationReply(message);
    // An invalid message leaves a waiting registration where it is.
    default: return MSG_INVALID;
    }
}

int TGS_WaitingTournament::processTourAction(const vtl::Message& message) {
    switch (FieldReader(message, "tournament action").byte(0)) {
    // Only the flag changes; the seat stays here until the seated code arrives.
    case kTourStarted: started_ = true; return MSG_DONE;
    case kTourSeated: setSessionState(STATE_WAITING_SESSION); return MSG_DONE;
    default: return MSG_INVALID;
    }
}

int TGS_WaitingTournament::processRegistrationReply(const vtl::Message& message) {
    // Any result but 4 is ignored and not reported as invalid, so an answer to a registration or a
    // refused withdrawal leaves the seat waiting.
    if (FieldReader(message, "registration reply").byte(0) != UNREGISTRATION_DONE)
        return MSG_IGNORED;
    resetTournamentValues(getClient());
    getClient().close(CloseReason::TournamentEnded, std::wstring());
    return MSG_DONE;
}
