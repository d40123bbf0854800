/*
 * Fills the one seat back object from facts read afresh on each build. A session record is picked
 * first, a changed round number is passed on, and then the frames and the two amount texts are set
 * from that session, the tournament and the round model or record. Without any of these the values
 * fall back to 0.
 */
#include "table/builders/SeatBackBuilder.h"

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/builders/KeptObjects.h"
#include "table/builders/TableFacts.h"
#include "table/widgets/AmountText.h"
#include "table/widgets/InfoPanels.h"

const SessionInfo* SeatBackBuilder::shownSession(const TableFacts& facts) {
    if (facts.model) return facts.model->getSessionInfo().get();
    return facts.record ? facts.record->sessionInfo.get() : nullptr;
}

std::wstring SeatBackBuilder::amountText(const TableFacts& facts, int64_t value) {
    // The order of the tests decides the format: without a client there is no session to ask, so
    // the amount counts as money, and a tournament session is written as whole chips before its
    // game type is looked at.
    if (!facts.client) return moneyText(value, 0);
    // Tournament chips are whole numbers of 32 bits.
    if (facts.isTournamentSession()) return std::to_wstring(static_cast<int32_t>(value));
    if (facts.isMoneyGame()) return moneyText(value, 0);
    return ::amountText(value);
}

void SeatBackBuilder::build(BuilderSlot slot) {
    if (slot != BuilderSlot::SeatBack) return;
    keep(view(), back_);
    const TableFacts facts = readTableFacts(clientView());
    const SessionInfo* session = shownSession(facts);
    if (facts.client && clientView()->getGameFrame() && session) passRoundNumber(*session);

    const int round = session ? session->RoundNo : 0;
    // RoundNo 6 gives frames 1 and 2; RoundNo 17 gives 0 and 1, since the first frame wraps after
    // 16 rounds.
    back_->setFrames((round / 4) % 4, round % 4);

    int64_t base = session ? session->Base : 0;
    if (base == 0 && facts.tournament) base = facts.tournament->getLastBase();
    int64_t roundAmount = 0;
    if (facts.model)
        roundAmount = facts.model->getRoundAmount();
    else if (facts.record)
        roundAmount = facts.record->roundAmount;

    // Equal texts need no redraw.
    const std::wstring baseText = amountText(facts, base);
    if (baseText != back_->getInfo()) back_->setInfo(baseText);
    back_->setName(amountText(facts, roundAmount));
    back_->setVisible(true);
}

void SeatBackBuilder::passRoundNumber(const SessionInfo& session) {
    if (session.RoundNo == view().getCachedRoundNumber()) return;
    const bool noValues =
        session.furtherByte1 == SessionInfo::kNoRoundValue && session.furtherByte2 == SessionInfo::kNoRoundValue;
    if (!noValues) clientView()->setRankGameInfo(session.RoundNo, session.furtherByte1, session.furtherByte2);
    // The number is cached even when both bytes held no value, so a round number is handled once
    // and not again on each build.
    view().setCachedRoundNumber(session.RoundNo);
}
