/*
 * Logs seat errors and moves the user to another seat, writing the index before the session info
 * is applied so that the client applies the new seat.
 */
#include "session/seat/SeatSync.h"

#include "session/core/GameClient.h"
#include "vtl/Log.h"

void logWrongSeat() {
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "My Position error !";
}

void logMissingHand(uint8_t seat) {
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No hand at my position " << static_cast<int>(seat);
}

void takeMySeat(GameClient& client, uint8_t seat) {
    SessionInfoPtr info = client.getSessionInfo();
    if (!info || info->getMyIndex() == seat) return;
    info->setMyIndex(seat);
    client.applySessionInfo(info.get());
}
