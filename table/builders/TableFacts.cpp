/*
 * Takes one snapshot of the view, its client and its models, and answers questions about the
 * session and the state from it. The answers do not follow later changes, so a builder reads the
 * facts again for each build.
 */
#include "table/builders/TableFacts.h"

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/layout/Seats.h"
#include "vtl/ActiveSession.h"

bool TableFacts::isTournamentSession() const {
    return kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver;
}

SafePtr<vtl::GameTypeRecord> TableFacts::gameType() const {
    return session ? session->getGameTypeRecord() : SafePtr<vtl::GameTypeRecord>();
}

bool TableFacts::isMoneyGame() const {
    SafePtr<vtl::GameTypeRecord> type = gameType();
    // The type is empty without a session, so it is tested before the account is read, and no
    // session means no money game.
    return type && type->getAccountId() == 2;
}

bool TableFacts::isInRound() const { return state == STATE_GAMING || state == STATE_GAMING_EXCEPTION; }

bool TableFacts::isAfterHand() const {
    return state == STATE_GAME_OVER || state == STATE_REST || state == STATE_WAITING_GOON_ACK ||
           state == STATE_WAITING_REBUY;
}

int TableFacts::relative(int seat) const { return relativeSeat(seat, mySeat); }

TableFacts readTableFacts(TableClientView* view) {
    TableFacts facts;
    facts.view = view;
    if (!view) return facts;
    facts.client = view->getGameClient();
    facts.model = view->getGameModel();
    facts.record = view->getGameOverRecord();
    facts.mySeat = view->getMySeat();
    // The model, record and seat are already read here, so a view without a client still delivers
    // them, while kind and state stay -1.
    if (!facts.client) return facts;
    facts.session = facts.client->getSession();
    facts.kind = sessionKindOf(facts.client);
    facts.state = stateIdOf(facts.client);
    // A tournament observer leaves this null, which is why isTournamentSession goes by the kind
    // and isTournamentSeat by the pointer.
    if (facts.kind == vtl::ActiveSession::TournamentSeat)
        facts.tournament = dynamic_cast<TournamentGameClient*>(facts.client);
    return facts;
}
