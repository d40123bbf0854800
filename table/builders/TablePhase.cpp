/*
 * Sorts client states into phases of the hand and looks into the view's running script. The tile
 * builders combine both to choose which hand to show.
 */
#include "table/builders/TablePhase.h"

#include "session/core/StateIds.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/script/DealScript.h"

bool isPlayState(int32_t state) { return state == STATE_GAMING || state == STATE_GAMING_EXCEPTION; }

bool isAfterHandState(int32_t state) {
    return state == STATE_GAME_OVER || state == STATE_REST || state == STATE_WAITING_GOON_ACK ||
           state == STATE_WAITING_REBUY;
}

bool isHandAtTable(TableClientView& view) {
    const GameClient* client = view.getGameClient();
    if (!client) return true;
    const int32_t state = stateIdOf(client);
    return state == STATE_GAME_INIT || isPlayState(state);
}

const DealScript* runningDealScript(const TableClientView& view) {
    const Script* script = view.getScript();
    // The kind is checked before the cast, so another script gives null, as does no script at all.
    if (!script || script->getKind() != DealScript::kKind) return nullptr;
    return dynamic_cast<const DealScript*>(script);
}

const wxScriptEvent* currentScriptStep(const TableClientView& view, int32_t type) {
    const Script* script = view.getScript();
    // The returned pointer owns nothing; callers use it at once and do not keep it past the step.
    const wxScriptEvent* step = script ? script->getCurrentStep().get() : nullptr;
    return step && step->getType() == type ? step : nullptr;
}
