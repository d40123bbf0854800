/*
 * Works out the flags by the seats and puts them into kept objects, one map keyed by relative seat
 * and one by seat. Each slot's build reads the table's facts anew and sets the objects it shows to
 * visible. The static methods work from the facts alone, so flags and flower counts can be had
 * without a build.
 */
#include "table/builders/SeatFlagsBuilder.h"

#include <algorithm>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/builders/KeptObjects.h"
#include "table/builders/TableFacts.h"
#include "table/script/DealScript.h"
#include "table/widgets/SeatWidgets.h"

namespace {

enum PlayerFlagKind : int { TING = 0, AUTO_PLAY = 1, OUT = 3, STAGE_THREE = 4, WON_TOURNAMENT = 5 };

const DealScript* runningDeal(const TableFacts& facts) {
    return facts.view ? dynamic_cast<const DealScript*>(facts.view->getScript()) : nullptr;
}

}  // namespace

void SeatFlagsBuilder::build(BuilderSlot slot) {
    if (slot == BuilderSlot::PlayerFlags) buildPlayerFlags();
    else if (slot == BuilderSlot::HandFlags) buildHandFlags();
}

tblPlayerFlag* SeatFlagsBuilder::playerFlag(int relativeSeat) const { return findKept(playerFlags_, relativeSeat); }

tblHandFlag* SeatFlagsBuilder::handFlag(int seat) const { return findKept(handFlags_, seat); }

SeatFlagsBuilder::Flags SeatFlagsBuilder::playerFlags(const TableFacts& facts) {
    Flags flags;
    flags.fill(tblPlayerFlag::kNone);
    if (facts.model) {
        // With a client the model's flags count only in the round, except at a tournament seat,
        // where they count in other states too. Without a client the model alone is enough.
        if (facts.client && !facts.isInRound() && !facts.isTournamentSeat()) return flags;
        for (int seat = 0; seat < 4; ++seat) {
            HandPtr hand = facts.model->getHand(seat);
            PlayerStatusPtr status = facts.model->getPlayerStatus(seat);
            if (!hand || !status) continue;
            // Ting is tested first, so a seat that is ting and on automatic play shows TING. The
            // model's seat is turned into a relative one, as the flags are indexed by that.
            if (hand->getTingIdx() != Hand::kNotTing)
                flags[facts.relative(seat)] = TING;
            else if (status->AP)
                flags[facts.relative(seat)] = AUTO_PLAY;
        }
    } else if (facts.tournament) {
        const TournamentStatus& standing = facts.tournament->getStatus();
        // Reached only without a round model. Stage 3 wins over a finished standing, and
        // finishCode matters only once the standing is finished.
        if (standing.stage == 3)
            flags[0] = STAGE_THREE;
        else if (standing.finished)
            flags[0] = standing.finishCode == 1 ? WON_TOURNAMENT : OUT;
    }
    return flags;
}

void SeatFlagsBuilder::buildPlayerFlags() {
    const Flags flags = playerFlags(readTableFacts(clientView()));
    for (int relative = 0; relative < 4; ++relative) {
        if (flags[relative] == tblPlayerFlag::kNone) continue;
        tblPlayerFlag* flag = keep(view(), playerFlags_, relative);
        flag->setRelativeSeat(relative);
        flag->setKind(flags[relative]);
        flag->setVisible(true);
    }
}

int SeatFlagsBuilder::flowerCount(const TableFacts& facts, int seat) {
    // A running deal comes before the model: the seat then shows the flowers the script has
    // reached.
    if (const DealScript* deal = runningDeal(facts)) return static_cast<int>(deal->getFlowers(seat).size());
    if (facts.model) {
        HandPtr hand = facts.model->getHand(seat);
        if (!hand) return 0;
        // The flower just drawn is counted once its replacement is in.
        const int due = facts.model->isFlowerReplacementDue(seat) ? 1 : 0;
        // Three flowers with a replacement due count as 2; the lower bound keeps an empty list
        // with one due at 0 instead of -1.
        return std::max(0, static_cast<int>(hand->getFlowers().size()) - due);
    }
    HandPtr hand = facts.record ? facts.record->getHand(seat) : HandPtr();
    return hand ? static_cast<int>(hand->getFlowers().size()) : 0;
}

void SeatFlagsBuilder::buildHandFlags() {
    const TableFacts facts = readTableFacts(clientView());
    const bool roundHands = facts.model && (!facts.client || facts.isInRound());
    const bool settledHands = !roundHands && facts.record && facts.isAfterHand();
    if (!roundHands && !settledHands) return;
    // One of the two pointers is set here: round hands need the model and settled hands need the
    // record. A model that is still there gives the rotation even for settled hands.
    const int rotation = facts.model ? facts.model->getSeatRotation() : facts.record->getSeatRotation();
    for (int seat = 0; seat < 4; ++seat) {
        tblHandFlag* flag = keep(view(), handFlags_, seat);
        // The mask wraps the wind into 0..3: rotation 3 and seat 2 give 5, which becomes 1.
        flag->setWind((rotation + seat) & 3);
        flag->setRelativeSeat(facts.relative(seat));
        flag->setFlowerCount(flowerCount(facts, seat));
        flag->setVisible(true);
    }
}
