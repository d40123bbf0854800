/*
 * Makes the client of a ring seat from the state registry and takes leave of the server when it is
 * destroyed. Static registrations tie the client kind and its states outside play to their makers,
 * and the constructor has the registered states built for this client. On destruction leave() goes
 * by the current state: a resting user sends the rest choice, a waiting one the leave request, and
 * other states send nothing.
 */
#include "session/ring/RingGameClient.h"

#include "model/MessageTypes.h"
#include "session/core/ClientKinds.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_JoinWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/ring/PGS_WaitingListException.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/ring/PGS_WaitingSession.h"
#include "session/seat/SeatRequests.h"

namespace {

constexpr int32_t kRingSeat = vtl::ActiveSession::RingSeat;

// Nothing reads this object or the table below: constructing them during static initialisation
// does the registering. The file must therefore be linked in, even if no other code names its
// contents.
const ClientKindRegistration kRingSeatKind(kRingSeat, clientMaker<RingGameClient>());

// The ring seat's states outside play. The states of the game itself are
// registered by their own files, for both seated kinds.
const StateRegistration kRingSeatStates[] = {
    {{kRingSeat}, STATE_BUY_IN, stateMaker<PGS_BuyIn>()},
    {{kRingSeat}, STATE_JOIN_WAITING_LIST, stateMaker<PGS_JoinWaitingList>()},
    {{kRingSeat}, STATE_IN_WAITING_LIST, stateMaker<PGS_InWaitingList>()},
    {{kRingSeat}, STATE_ARE_YOU_READY, stateMaker<PGS_AreYouReady>()},
    {{kRingSeat}, STATE_WAITING_SESSION, stateMaker<PGS_WaitingSession>()},
    {{kRingSeat}, STATE_WAITING_GOON_ACK, stateMaker<PGS_WaitingGoonAck>()},
    {{kRingSeat}, STATE_WAITING_REBUY, stateMaker<PGS_WaitingRebuy>()},
    {{kRingSeat}, STATE_RING_GAME_REST, stateMaker<PGS_RingGameRest>()},
    {{kRingSeat}, STATE_WAITING_LIST_EXCEPTION, stateMaker<PGS_WaitingListException>()},
};

}  // namespace

RingGameClient::RingGameClient(GameManager* owner, vtl::ActiveSession* session)
    : PlayerGameClient(owner, session, MODE_RING_SEAT) {
    addRegisteredStates(*this, kRingSeat, kRingGameStateOrder);
}

// The leave is sent from here because the base class, with its current state, is still whole; its
// destructor runs only afterwards.
RingGameClient::~RingGameClient() { leave(); }

void RingGameClient::leave() {
    SafePtr<vtl::GameTypeRecord> gameType = requireGameType(*this, "leaving");
    if (!gameType || !gameType->getRestFlag()) return;
    const int32_t gameTypeId = gameType->getGameTypeID();
    GameState* state = getCurrentState();
    // Without a current state both casts give null and nothing is sent.
    if (auto* rest = dynamic_cast<PGS_RingGameRest*>(state)) {
        // Set once the server has confirmed the leave. A leave that was requested but not yet
        // answered is sent again.
        if (rest->hasLeft()) return;
        // Sent directly and not through leaveTable(), which would refuse while a request is
        // pending and would start a reply timer on a client that is going away.
        sendSessionRequest(*this, MSG_REST_CHOICE, [&](vtl::Message& request) {
            request.setInt32(0, gameTypeId);
            request.setInt32(4, PGS_RingGameRest::kLeaveTable);
        });
    } else if (auto* waiting = dynamic_cast<PGS_InWaitingList*>(state)) {
        if (waiting->hasLeft()) return;
        sendSessionRequest(*this, MSG_LEAVE_REQUEST,
                           [&](vtl::Message& request) { request.setInt32(0, gameTypeId); });
    }
}
