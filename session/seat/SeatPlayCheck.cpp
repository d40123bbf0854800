#include "session/seat/SeatPlayCheck.h"

#include "session/seat/AGS_Gaming.h"
#include "session/core/GameClient.h"
#include "session/core/OpeningScript.h"
#include "session/core/StateIds.h"

AGS_Gaming* getSeatGaming(GameClient* client) {
    if (!client || client->getStateId() != STATE_GAMING) return nullptr;
    return dynamic_cast<AGS_Gaming*>(client->getCurrentState());
}

SeatPlayRefusal checkSeatPlay(GameClient* client) {
    if (!client) return PLAY_NO_CLIENT;
    if (isOpeningScriptRunning(*client)) return PLAY_IN_SCRIPT;
    const AGS_Gaming* gaming = getSeatGaming(client);
    if (!gaming) return PLAY_NOT_GAMING;
    if (gaming->isWaiting()) return PLAY_WAITING;
    if (!gaming->canDiscard()) return PLAY_NOT_MY_TURN;
    if (!gaming->getMyHand() || !gaming->getMyStatus()) return PLAY_NO_HAND;
    if (gaming->getMyHand()->getTingIdx() != Hand::kNotTing) return PLAY_TING;
    return PLAY_ALLOWED;
}
