/*
 * Sends the tournament registration on entry and waits for the reply. A refusal or a timeout leads
 * back to the buy-in state; an accepted registration causes no state change here.
 */
#include "session/TGS_Registering.h"

#include "session/ResultCodes.h"
#include "session/StateIds.h"
#include "session/TGS_BuyIn.h"
#include "session/TourMessages.h"
#include "session/TourRequests.h"
#include "session/TourSteps.h"
#include "session/TournamentGameClient.h"

namespace {
// Stands in the failure notice for the reply code when none came in time.
constexpr int32_t kNoReply = -1;
}  // namespace

void TGS_Registering::onEnter(GameState* previous) {
    replyCode_ = 0;
    // Coming from another state, or from none, registers with an empty text and without a ticket.
    const auto* buyIn = dynamic_cast<const TGS_BuyIn*>(previous);
    sendRegistration(getClient(), buyIn ? buyIn->getRegisterText() : std::wstring(),
                     buyIn && buyIn->isTicketMode());
    startTimer(kReplyMs, kReplyTag);
}

void TGS_Registering::onTimeout(int32_t tag) {
    if (tag != kReplyTag) return;
    if (TournamentGameClient* client = tournamentClientOf(getClient()))
        client->notify(NOTICE_REGISTRATION_FAILED, kNoReply);
    setSessionState(STATE_BUY_IN);
}

int TGS_Registering::process(const vtl::Message& message) {
    if (message.getType() != MSG_REGISTRATION_REPLY) return MSG_INVALID;
    replyCode_ = takeRegistrationReply(*this, message);
    if (replyCode_ != REGISTRATION_DONE) setSessionState(STATE_BUY_IN);
    return MSG_DONE;
}
