/*
 * Fills one panel per player with name, level, chips, status and a chip bar measured against a
 * reference amount. Each build reads the table facts once, derives the statuses and the reference
 * from them, and passes each player through the same lambda. Before anyone is seated, a tournament
 * seat or ring game shows the user's own panel instead. Panels are kept by player name, so they
 * follow the player and not the seat.
 */
#include "table/builders/PlayerPanelsBuilder.h"

#include <algorithm>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/StateIds.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/ring/ReadyQuestionState.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/LevelNames.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/builders/KeptObjects.h"
#include "table/builders/TableFacts.h"
#include "table/widgets/tblPlayerInfo2.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Saturating.h"
#include "vtl/TournamentInfo.h"
#include "vtl/UserInfo.h"

namespace {

template <class State>
const State* currentAs(const TableFacts& facts) {
    // Null without a client or when the current state is of another type, so callers keep their
    // defaults in both cases.
    return facts.client ? dynamic_cast<const State*>(facts.client->getCurrentState()) : nullptr;
}

int settledStatus(int64_t won) {
    // A settled result of exactly 0 is neither won nor lost and shows READY.
    if (won > 0) return PlayerPanelsBuilder::WON;
    return won == 0 ? PlayerPanelsBuilder::READY : PlayerPanelsBuilder::LOST;
}

int64_t tournamentAmount(const TableFacts& facts) {
    // A tournament seat reads its own client's tournament state. Other sessions have only the
    // record's id and must ask the lobby for the summary. On both ways -1 means the amount is not
    // known.
    if (facts.kind == vtl::ActiveSession::TournamentSeat) {
        if (!facts.tournament) return -1;
        const vtl::TournamentInfoModel* info = facts.tournament->getTournamentInfo().get();
        const vtl::TournamentState* state = info ? info->getState().get() : nullptr;
        return state ? state->getAmount() : -1;
    }
    const vtl::TournamentRecord* record = facts.session ? facts.session->getTournamentRecord().get() : nullptr;
    if (!record || record->getTourID() <= 0) return -1;
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    SafePtr<vtl::TournamentState> summary = lobby ? lobby->getTournamentSummary(record->getTourID())
                                                  : SafePtr<vtl::TournamentState>();
    return summary ? summary->getAmount() : -1;
}

// The server's chips: their sum is taken whole.
int64_t averageChips(const SessionInfo& players) {
    vtl::WideSum sum;
    int64_t seated = 0;
    // Only occupied seats count: three players with 900, 1000 and 1100 chips average 1000, not
    // 750.
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat) {
        if (PlayerInfoPtr player = players.getPlayer(seat)) {
            sum.add(player->InitChips);
            ++seated;
        }
    }
    return sum.average(seated, -1);
}

}  // namespace

tblPlayerInfo2* PlayerPanelsBuilder::panel(const std::wstring& name) const {
    return findKept(panels_, name);
}

std::array<int, 4> PlayerPanelsBuilder::seatStatuses(const TableFacts& facts) {
    std::array<int, 4> statuses;
    // The cases below overwrite this default only when their state object or record is there; a
    // finished hand without a record, for instance, keeps it.
    statuses.fill(facts.model ? WAITING : READY);
    switch (facts.state) {
        case STATE_ARE_YOU_READY:
        case STATE_WAITING_GOON_ACK:
            if (const auto* question = currentAs<ReadyQuestionState>(facts))
                for (int seat = 0; seat < 4; ++seat) statuses[seat] = question->isSeatReady(seat) ? READY : WAITING;
            break;
        case STATE_WAITING_REBUY:
            // The sense is the reverse of the ready question: a seat that is asked is the one
            // still being waited for.
            if (const auto* rebuy = currentAs<RebuyQuestionState>(facts))
                for (int seat = 0; seat < 4; ++seat) statuses[seat] = rebuy->isSeatAsked(seat) ? WAITING : READY;
            break;
        case STATE_GAME_OVER:
            if (facts.record)
                for (int seat = 0; seat < 4; ++seat) statuses[seat] = settledStatus(facts.record->winChips[seat]);
            break;
        default: break;
    }
    return statuses;
}

int64_t PlayerPanelsBuilder::referenceAmount(const TableFacts& facts, const SessionInfo* players) {
    // Tournament sessions are settled first, so the average is taken only for ring games with
    // players. The result -1 makes chipRatio return -1 as well.
    if (facts.isTournamentSession()) return tournamentAmount(facts);
    if (facts.session && facts.session->isRingGame() && players) return averageChips(*players);
    return -1;
}

int PlayerPanelsBuilder::chipRatio(int64_t chips, int64_t reference) {
    // Chips equal to the reference give 50, the middle of the bar. Against a reference of 1000,
    // 1500 chips give 150 / 2 = 75, 4000 are capped at 100, and 10 give 0, which is raised to 2 so
    // that a player with few chips differs from one with none.
    if (reference <= 0) return -1;
    if (chips <= 0) return 0;
    // Chips near the 64-bit limit must not wrap.
    return static_cast<int>(std::clamp<int64_t>(vtl::scaledQuotient(chips, 100, reference) / 2, 2, 100));
}

tblPlayerInfo2* PlayerPanelsBuilder::panelOf(const std::wstring& name, const TableFacts& facts) {
    // Must be asked before keep(), which inserts the name.
    const bool isNew = panels_.count(name) == 0;
    tblPlayerInfo2* shown = keep(view(), panels_, name);
    // Set only when the panel is made; a later change of session kind does not alter a kept panel.
    if (isNew) shown->setProfileFlag(!facts.client || facts.isTournamentSession());
    return shown;
}

void PlayerPanelsBuilder::build(BuilderSlot slot) {
    if (slot != BuilderSlot::PlayerInfo) return;
    const TableFacts facts = readTableFacts(clientView());
    const SessionInfo* players = clientView() ? clientView()->getSessionInfo() : nullptr;
    bool any = false;
    for (int seat = 0; players && seat < SessionInfo::kSeats; ++seat) any = any || players->getPlayer(seat);
    const bool ringMode = isRingMode(facts.client);
    // An empty table still gets a panel for a tournament seat or in ring mode; otherwise nothing
    // is shown.
    if (!any && !facts.isTournamentSeat() && !ringMode) return;

    const std::array<int, 4> statuses = seatStatuses(facts);
    const int roundValue = facts.model ? facts.model->getRoundValue() : 0;
    // Passing null for an empty table keeps an average from being taken over no players.
    const int64_t reference = referenceAmount(facts, any ? players : nullptr);
    const bool money = !facts.isTournamentSession() && facts.isMoneyGame();
    const int64_t myChips = facts.session ? facts.session->getChipAmount() : -1;

    auto show = [&](const std::wstring& name, int status, int firstNumber, int secondNumber, int level,
                    int64_t chips) {
        // Everything but the profile flag is set anew at each build, so a kept panel carries no
        // old figures over.
        tblPlayerInfo2* shown = panelOf(name, facts);
        shown->setMoney(money);
        shown->setMode(status);
        shown->setName(name);
        shown->setFirstNumber(firstNumber);
        shown->setSecondNumber(secondNumber);
        shown->setLevelText(levelName(level));
        shown->setAmount(chips);
        shown->setRatio(chipRatio(chips, reference));
        shown->setVisible(true);
    };
    if (!any) {
        // Without the host's user info the panel still appears, with an empty name and level 0.
        vtl::UserInfo* user = hostUserInfo();
        show(user ? user->getNickname() : std::wstring(), READY, 0, -1, user ? user->getLevel() : 0, myChips);
        return;
    }
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat) {
        PlayerInfoPtr player = players->getPlayer(seat);
        if (!player) continue;
        // A tournament seat's own chips are the session's, current between
        // rounds. The seat's third value is the player's level.
        const bool mine = facts.isTournamentSeat() && seat == facts.mySeat;
        // The round value goes only to the panel of absolute seat 0; the others get -1. Statuses
        // are indexed by absolute seat too, while the panel's first number is the relative one.
        show(player->Name, statuses[seat], facts.relative(seat), seat == 0 ? roundValue : -1, player->thirdValue,
             mine ? myChips : player->InitChips);
    }
}
