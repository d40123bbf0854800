// The request a seat sends for a move: its type is the action code.
#include "model/HostAccess.h"
#include "model/PlayerAction.h"
#include "vtl/Log.h"

namespace {

// Bits of a ting request's field 1.
constexpr int32_t kAutoGangBit = 0x1;
constexpr int32_t kZiMoOnlyBit = 0x2;

// Compares by number, so a new code placed between these two would make its request carry a tile
// as well.
bool requestCarriesTile(int code) { return code >= PAT_DISCARD_TILE && code <= PAT_HU; }

// Zero for an action that is not a TingAction; both choices set give 3.
int32_t tingChoices(const PlayerAction& action) {
    const auto* ting = dynamic_cast<const TingAction*>(&action);
    if (!ting) return 0;
    return (ting->getAutoGang() ? kAutoGangBit : 0) | (ting->getZiMoOnly() ? kZiMoOnlyBit : 0);
}

}  // namespace

// Fields 0 and 1 are set just for the moves that use them, fields 2 to 4 whatever the move. The
// caller must test the result, which is null when no message could be made.
SafePtr<vtl::Message> PlayerAction::makeRequest(const PlayerAction& action, int64_t gameID) {
    vtl::MessagePtr request = createHostMessage(static_cast<int16_t>(action.getType()));
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create req for action " << action.toString();
        return request;
    }
    if (requestCarriesTile(action.getType())) request->setUInt16(0, action.getTile());
    if (action.getType() == PAT_TING) request->setInt32(1, tingChoices(action));
    request->setInt32(2, 0);
    request->setInt64(3, gameID);
    request->setInt32(4, action.getSerial());
    return request;
}
