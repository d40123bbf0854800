/*
 * Adapts the player's round handling to an observer. Session syncs and the end of the session are
 * dealt with here, and the other messages go to GS_Gaming. When the watchdog expires, the observer
 * goes back to requesting observation instead of trying to repair the round.
 */
#include "session/observer/OGS_Gaming.h"

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "session/observer/ObserverSteps.h"
#include "vtl/Log.h"

namespace {
}  // namespace

int OGS_Gaming::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_SESSION_SYNC: adoptSessionSync(getClient(), message, false); return MSG_DONE;
    case MSG_SESSION_NOTICE:
        if (FieldReader(message, "session notice").byte(0) == NOTICE_SESSION_OVER)
            return endObservedSession();
        return GS_Gaming::process(message);
    default: return GS_Gaming::process(message);
    }
}

// Order matters: the model's timers stop first so none fires into a finished round, then the round
// ends, the session info and settlement are cleared, and the client closes last.
int OGS_Gaming::endObservedSession() {
    GameClient& client = getClient();
    if (GameModel* model = getModel()) model->stopTimers();
    endRoundWithoutSettlement(client);
    client.setSessionInfo(SessionInfoPtr());
    client.setGameOverRecord(GameOverRecordPtr());
    client.close(CloseReason::SessionOver, std::wstring());
    return MSG_DONE;
}

void OGS_Gaming::onTimeout(int32_t tag) {
    // Timeouts with other tags are dropped without reaching GS_Gaming.
    if (tag != kWatchdogTag) return;
    VTL_LOG(vtl::kLogInfo) << "Timeout of OSG_Gaming, change to RequestObserve to reobserve!";
    setSessionState(STATE_REQUEST_OBSERVE);
}

bool OGS_Gaming::accept(const vtl::Message&, int match) { return observerAccepts(match); }
