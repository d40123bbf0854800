/*
 * Fills two waiting panels, one per builder slot, each while the client is in a matching session
 * state. A build reads the table facts anew, returns early when a record it needs is absent, and
 * otherwise writes into a panel object kept from build to build. The ring panel is filled
 * directly; the tournament panel's figures come from a static function that touches no view, so
 * they can be had without building anything.
 */
#include "table/builders/WaitingPanelsBuilder.h"

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ModuleText.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/tournament/TournamentGameClient.h"
#include "session/tournament/TournamentRecords.h"
#include "table/TableQueries.h"
#include "table/builders/KeptObjects.h"
#include "table/builders/TableFacts.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/TournamentInfo.h"

namespace {

// Shown where a tournament has no name yet.
constexpr int32_t kUnknownText = 433;

}  // namespace

void WaitingPanelsBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::WaitingInfo) buildWaitingInfo();
    else if (slot == BuilderSlot::TourWaitingInfo) buildTourWaitingInfo();
}

void WaitingPanelsBuilder::buildWaitingInfo() {
    const TableFacts facts = readTableFacts(clientView());
    if (facts.kind != vtl::ActiveSession::RingSeat || facts.state != STATE_IN_WAITING_LIST) return;
    // A game type with rests has its waiting list in the foreground movie.
    SafePtr<vtl::GameTypeRecord> type = facts.gameType();
    if (!type || type->getRestFlag()) return;
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    // Two records of the same game type are needed: the session's gives the text and the amount,
    // the lobby's, found by id, gives the waiting figure. Without a lobby, or with no such id in
    // it, the panel is not shown.
    SafePtr<vtl::GameTypeRecord> listed = lobby ? lobby->getGameType(type->getGameTypeID())
                                                : SafePtr<vtl::GameTypeRecord>();
    if (!listed) return;
    // The cast gives null when the state object is of another class; the wait then reads 0
    // seconds.
    const auto* state = dynamic_cast<const PGS_InWaitingList*>(facts.client->getCurrentState());
    keep(view(), waiting_)->setMoney(facts.isMoneyGame());
    waiting_->setInfo(type->getWaitingText(), type->getWaitingAmount(), listed->getWaitingFigure(),
                      state ? state->getSecondsWaited() : 0);
    waiting_->setVisible(true);
}

// The tournament information must exist, but its parts may be missing: without a record the name
// is text 433 and the size 0, without a state the player count is 0. On false the figures are left
// untouched.
bool WaitingPanelsBuilder::tourWaitingFigures(const TableFacts& facts, PanelFigures& figures) {
    if (!facts.tournament || (facts.state != STATE_WAITING_TOURNAMENT && facts.state != STATE_UNREGISTERING))
        return false;
    const vtl::TournamentInfoModel* info = facts.tournament->getTournamentInfo().get();
    if (!info) return false;
    const vtl::TournamentRecord* record = info->getRecord().get();
    const vtl::TournamentState* state = info->getState().get();
    figures.first = record ? record->getName() : moduleText(kUnknownText);
    // Cleared first because the caller owns the figures and the prize text is optional. Ranks
    // count from 1 and the awards within a rank from 0, so this asks for the first award of first
    // place, after checking that there is one.
    figures.second.clear();
    if (info->prizePlaceCount() >= 1 && countAwardsForRank(info, 1) > 0)
        if (SafePtr<vtl::PrizeEntry> prize = getAwardForRank(info, 1, 0)) figures.second = prize->getText();
    figures.firstNumber = record ? record->getSize() : 0;
    figures.secondNumber = state ? state->getPlayerCount() : 0;
    return true;
}

void WaitingPanelsBuilder::buildTourWaitingInfo() {
    PanelFigures figures;
    if (!tourWaitingFigures(readTableFacts(clientView()), figures)) return;
    showFigures(view(), tourWaiting_, figures);
}
