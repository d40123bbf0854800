/*
 * Sends one registration on entry and waits for its reply under a timer. The text and ticket flag
 * come from the buy-in state it was entered from. A timeout or a refusal leads back to that state,
 * where the user can try again.
 */
#include "session/tournament/TGS_Registering.h"

#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/tournament/TGS_BuyIn.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TourSteps.h"
#include "session/tournament/TournamentGameClient.h"

namespace {
constexpr int32_t kNoReply = -1;
}  // namespace

void TGS_Registering::onEnter(GameState* previous) {
    replyCode_ = 0;
    // Any other previous state, or none, gives a null cast: the registration then goes out with an
    // empty text and no ticket flag.
    const auto* buyIn = dynamic_cast<const TGS_BuyIn*>(previous);
    sendRegistration(getClient(), buyIn ? buyIn->getRegisterText() : std::wstring(),
                     buyIn && buyIn->isTicketMode());
    startTimer(kReplyMs, kReplyTag);
}

void TGS_Registering::onTimeout(int32_t tag) {
    if (tag != kReplyTag) return;
    // The notice carries -1, which no reply code can equal, since those are unsigned bytes.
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
