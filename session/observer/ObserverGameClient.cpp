/*
 * Registers the two observer kinds with their states and carries their requests to the observation
 * server. The states drive the exchange through sendObserveRequest, which also records whether the
 * last request sent was a stop. stopObserving relies on that record to avoid a second stop, and
 * the destructor calls it so that the server hears of a client that goes away. Both kinds share
 * their behaviour and differ in the mode and the session kind they pass on.
 */
#include "session/observer/ObserverGameClient.h"

#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "session/core/ClientKinds.h"
#include "session/core/HostServices.h"
#include "session/core/ResultCodes.h"
#include "session/core/SessionRecords.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/observer/OGS_GameInit.h"
#include "session/observer/OGS_GameOver.h"
#include "session/observer/OGS_Gaming.h"
#include "session/observer/OGS_RequestObserve.h"
#include "vtl/Log.h"

using vtl::ActiveSession;

namespace {

constexpr int32_t kRingObserver = ActiveSession::RingObserver;
constexpr int32_t kTournamentObserver = ActiveSession::TournamentObserver;

// Registered at load under the session kind, the same key that the constructors below use to find
// their states.
const ClientKindRegistration kRingObserverKind(kRingObserver, clientMaker<RingObserverClient>());
const ClientKindRegistration kTournamentObserverKind(kTournamentObserver,
                                                     clientMaker<TournamentObserverClient>());

// The observers' own states; the last state is shared with the other kinds.
const StateRegistration kObserverStates[] = {
    {{kRingObserver, kTournamentObserver}, STATE_REQUEST_OBSERVE, stateMaker<OGS_RequestObserve>()},
    {{kRingObserver, kTournamentObserver}, STATE_GAME_INIT, stateMaker<OGS_GameInit>()},
    {{kRingObserver, kTournamentObserver}, STATE_GAMING, stateMaker<OGS_Gaming>()},
    {{kRingObserver, kTournamentObserver}, STATE_GAME_OVER, stateMaker<OGS_GameOver>()},
};

// The observation server: the tournament record's, else the game type's.
bool getObserveServer(const ActiveSession& session, std::wstring& address) {
    // A tournament record decides by itself: the game type is not consulted after it, even if its
    // address is empty.
    if (const auto& tournament = session.getTournamentRecord()) {
        address = tournament->getObserveServerAddress();
        return true;
    }
    if (SafePtr<vtl::GameTypeRecord> gameType = session.getGameTypeRecord()) {
        address = gameType->getObserveServerAddress();
        return true;
    }
    return false;
}

}  // namespace

ObserverGameClient::ObserverGameClient(GameManager* owner, ActiveSession* session, int32_t mode)
    : GameClient(owner, session, mode) {}

// Runs before the GameClient part is destroyed, so the state id and the session can still be read
// for the stop request.
ObserverGameClient::~ObserverGameClient() { stopObserving(); }

void ObserverGameClient::onAllViewRemoved() { releaseSession(); }

int ObserverGameClient::onMessage(const vtl::Message& message, int match) {
    // Filtered ahead of GameClient, so neither the base handling nor a state sees these notices.
    if (message.getType() == MSG_SESSION_NOTICE &&
        FieldReader(message, "session notice").byte(0) != NOTICE_SESSION_OVER)
        return MSG_SKIP;
    return GameClient::onMessage(message, match);
}

void ObserverGameClient::stopObserving() {
    // A new observe request clears stopSent_, so each later observation can be stopped in its
    // turn.
    if (getStateId() == STATE_REQUEST_OBSERVE || stopSent_) return;
    sendObserveRequest(APPLY_STOP, STOP_BY_CLIENT);
}

// For session 77, a third try carries 1, 77, 3 and a stop by the client carries 2, 77, 1. The
// meaning of count thus depends on apply: a try number for an observe request, a StopOrigin for a
// stop.
bool ObserverGameClient::sendObserveRequest(int32_t apply, int32_t count) {
    ActiveSession* session = getSession();
    std::wstring server;
    if (!session || !getObserveServer(*session, server)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no observation server for session "
                               << (session ? sessionToString(*session) : std::string("NULL"));
        return false;
    }
    vtl::MessagePtr request = createHostMessage(MSG_OBSERVE_REQUEST);
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "cannot create observe request";
        return false;
    }
    request->setInt32(0, apply);
    request->setInt64(1, session->getSessionID());
    request->setInt32(2, count);
    // A failed send returns before stopSent_ changes, so a stop that did not go out can still be
    // sent later, at the latest by the destructor.
    if (!sendToServer(*request, server)) return false;
    stopSent_ = apply == APPLY_STOP;
    return true;
}

RingObserverClient::RingObserverClient(GameManager* owner, ActiveSession* session)
    : ObserverGameClient(owner, session, MODE_RING_OBSERVER) {
    // The states are looked up by session kind, not by the mode given to the base; an id without a
    // maker for this kind is left out.
    addRegisteredStates(*this, kRingObserver, kObserverStateOrder);
}

TournamentObserverClient::TournamentObserverClient(GameManager* owner, ActiveSession* session)
    : ObserverGameClient(owner, session, MODE_TOURNAMENT_OBSERVER) {
    addRegisteredStates(*this, kTournamentObserver, kObserverStateOrder);
}
