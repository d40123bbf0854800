#include "windows/view/GamingAccess.h"

#include "model/Hand.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_Gaming.h"

AGS_Gaming* gamingStateOf(GameClient& client) {
    if (client.getStateId() != STATE_GAMING) return nullptr;
    return dynamic_cast<AGS_Gaming*>(client.getCurrentState());
}

bool holdsFreeTile(const Hand& hand, uint16_t code) {
    return code != 0xFFFF && hand.getTile(static_cast<int16_t>(code));
}
