/*
 * Turns the round model's last action into a short notice at the seat that acted, with one kept
 * widget per relative seat. A build first finds out whether a new step brought a claim or ting,
 * then shows again the notices whose animation still runs, and last restarts the animation at the
 * fresh notice's seat. The view owns the widgets; the map here only finds them again.
 */
#include "table/builders/ActionInfoBuilder.h"

#include <memory>

#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "scene/tblAnimation.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/view/tlbView.h"
#include "table/widgets/SeatWidgets.h"
#include "vtl/Log.h"

namespace {

// The states from waiting for a session to the end of a hand.
bool isAtTableState(int32_t state) { return state >= 32 && state <= 63; }

// A range test: it holds only while the codes from PAT_DICHI to PAT_TING stay contiguous and
// contain nothing but claims and ting.
bool isClaimOrTing(int code) { return code >= PAT_DICHI && code <= PAT_TING; }

}  // namespace

bool readNewNotice(TableClientView& client, NewNotice& notice) {
    const GameModel* model = client.getGameModel();
    const PlayerActionPtr action = model ? model->getLastAction() : PlayerActionPtr();
    if (!action || !isClaimOrTing(action->getType())) return false;
    if (action->getSeat() >= kTableSeats) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No notice for the action of seat " << int(action->getSeat());
        return false;
    }
    notice = {actionInfoIcon(action->getType()), relativeSeat(action->getSeat(), client.getMySeat())};
    return true;
}

tblActionInfo* ActionInfoBuilder::notice(int relativeSeat) const {
    auto it = notices_.find(relativeSeat);
    return it == notices_.end() ? nullptr : it->second;
}

void ActionInfoBuilder::build(BuilderSlot) {
    TableClientView* client = clientView();
    if (!client || !client->getGameClient()) return;
    const uint32_t flags = client->getDirtyFlags();
    // Leaving here also skips the loop below, so notices still running are not shown again in this
    // build.
    if (flags & UPDATE_GAME_OVER_RECORD) return;
    NewNotice fresh{};
    bool hasNew = false;
    if (flags & GM_UPDATE_STEP) {
        const GameModel* model = client->getGameModel();
        if (!model) return;
        // A win shows its own display instead.
        if (model->getLastAction() && model->getLastAction()->getType() == PAT_HU) return;
        hasNew = readNewNotice(*client, fresh);
    } else if (!isAtTableState(stateIdOf(client->getGameClient()))) {
        return;
    }
    for (const auto& entry : notices_)
        if (entry.second->getShowAnimation()->isRunning()) entry.second->setVisible(true);
    if (!hasNew) return;

    // A seat without a notice gets a null entry by this lookup, which the block below fills at
    // once.
    tblActionInfo*& shown = notices_[fresh.relativeSeat];
    if (!shown) {
        shown = view().adopt(std::make_unique<tblActionInfo>());
        view().addAnimation(shown->getShowAnimation());
    }
    tblAnimation* animation = shown->getShowAnimation();
    // Ends a run still going, so a second claim by the same seat starts its notice from the
    // beginning.
    animation->finish();
    shown->setKind(fresh.icon);
    shown->setRelativeSeat(fresh.relativeSeat);
    shown->setVisible(true);
    animation->start();
}
