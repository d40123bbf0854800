/*
 * Sends the withdrawal on entry, then lets the reply or the reply timer decide how the seat goes
 * on. Result 4 resets the session's tournament numbers and closes the client. Any other result,
 * like a timeout, puts the seat back into the waiting state, so the registration stands until the
 * server confirms that it is gone.
 */
#include "session/tournament/TGS_UnRegistering.h"

#include "model/FieldReader.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TournamentGameClient.h"

namespace {
constexpr int32_t kRetryByUser = 1;
}  // namespace

void TGS_UnRegistering::onEnter(GameState*) {
    sendUnregistration(getClient());
    startTimer(kReplyMs, kReplyTag);
}

void TGS_UnRegistering::onTimeout(int32_t tag) {
    if (tag != kReplyTag) return;
    getClient().setClientAction(ClientActionPtr(new TimeoutAction(kRetryByUser)));
    setSessionState(STATE_WAITING_TOURNAMENT);
}

int TGS_UnRegistering::process(const vtl::Message& message) {
    if (message.getType() != MSG_REGISTRATION_REPLY) return MSG_INVALID;
    const uint8_t result = FieldReader(message, "registration reply").byte(0);
    GameClient& client = getClient();
    if (result == UNREGISTRATION_DONE) {
        // Reset first, so the session already holds the -1 values when the close runs.
        resetTournamentValues(client);
        client.close(CloseReason::Unregistered, std::wstring());
        return MSG_DONE;
    }
    if (TournamentGameClient* tournament = tournamentClientOf(client))
        tournament->notify(NOTICE_UNREGISTRATION_FAILED, result);
    setSessionState(STATE_WAITING_TOURNAMENT);
    return MSG_DONE;
}
