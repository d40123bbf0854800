/*
 * Runs the seat's side of a round on top of GS_Gaming: it keeps my hand and status at hand,
 * follows requests that await a reply and describes the situation as text. Game actions and
 * non-game actions have separate waits. A wait can end through a matching action in onNewAction,
 * through a rejection in processRejection, or through expire when its timer has run out and no
 * further extension is due.
 */
#include "session/seat/AGS_Gaming.h"

#include <sstream>

#include "model/FieldReader.h"
#include "model/Rejection.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "session/core/StateRegistry.h"
#include "session/seat/SeatClientActions.h"
#include "vtl/Log.h"


namespace {

const StateRegistration kRegistration({vtl::ActiveSession::RingSeat,
                                       vtl::ActiveSession::TournamentSeat},
                                      STATE_GAMING, stateMaker<AGS_Gaming>());

// Offered options travel in fields 4 and 5 of an action or draw message; a
// message without them offers nothing new.
vtl::RecordList optionRecords(const vtl::Message& message, int field) {
    return message.has(field) ? FieldReader(message, "action").records(field) : vtl::RecordList();
}

}  // namespace

// The waits use different timer ids, 4 and 15, so both can run at once. Their callbacks capture
// this, which holds because the waits are members and end with the state.
AGS_Gaming::AGS_Gaming(GameClient& client, int32_t id)
    : GS_Gaming(client, id),
      actionWait_(kActionTimerId, [this] { OnTimeoutOfAction(); }),
      nonGameWait_(kNonGameTimerId, [this] { OnTimeoutOfNonGameAction(); }) {}

void AGS_Gaming::prepare() {
    actionWait_.end();
    nonGameWait_.end();
    const int32_t seat = getClient().getMySeat();
    const GameModel* model = getClient().getGameModel().get();
    // The range test works on the 32-bit value, because the cast alone would turn 256 into seat 0.
    // A seat out of range becomes kNoSeat.
    mySeat_ = seat >= 0 && seat < GameModel::kSeats ? static_cast<uint8_t>(seat) : kNoSeat;
    myHand_.reset();
    myStatus_.reset();
    // Without a model or a seat, the hand and status stay null, and toString checks for that
    // before it builds the prompt.
    if (model && mySeat_ != kNoSeat) {
        myHand_ = model->getHand(mySeat_);
        myStatus_ = model->getPlayerStatus(mySeat_);
    }
    GS_Gaming::prepare();
}

void AGS_Gaming::onLeave(GameState* next) {
    // The timers must not fire after the seat has left the round, or expire would send the views a
    // timeout action from a state that is no longer current.
    actionWait_.stopTimer();
    nonGameWait_.stopTimer();
    GS_Gaming::onLeave(next);
}

int AGS_Gaming::process(const vtl::Message& message) {
    if (message.getType() == MSG_REJECTION) return processRejection(message);
    return GS_Gaming::process(message);
}

int AGS_Gaming::processRejection(const vtl::Message& message) {
    const uint16_t error = FieldReader(message, "rejection").uint16(0);
    const int32_t code = rejectedActionCode(message);
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Rejected, errcode = " << error;
    const PlayerActionPtr& pending = actionWait_.getPending();
    const PlayerActionPtr& nonGame = nonGameWait_.getPending();
    // A wait ends only when its pending type equals the rejected code, and the game action is
    // tested first, so one rejection ends at most one wait. If a discard is pending and another
    // type is rejected, the discard goes on waiting and the rejection is just logged.
    if (pending && pending->getType() == code)
        actionWait_.end();
    else if (nonGame && nonGame->getType() == code)
        nonGameWait_.end();
    return MSG_DONE;
}

bool AGS_Gaming::onNewAction(const PlayerActionPtr& action) {
    const int code = action->getType();
    // These two types are not matched against pending requests, so both waits stay as they are.
    if (code == PAT_GIVEUP_OPTION || code == PAT_QUIT_GAME) return true;
    // The type of the received action picks the wait, so a non-game action cannot end the wait for
    // a game action.
    matchReply(isGameAction(code) ? actionWait_ : nonGameWait_, *action);
    return true;
}

void AGS_Gaming::matchReply(ActionWait& wait, const PlayerAction& received) {
    const PlayerActionPtr pending = wait.getPending();
    if (!pending) return;
    // An echo or an overriding action is a proper reply. OtherAction is logged as an invalid reply
    // but ends the wait too, so the seat does not stay blocked. With any other result the wait
    // goes on.
    switch (pending->compare(received)) {
    case PlayerAction::Echo:
    case PlayerAction::Overridden:
        VTL_LOG(vtl::kLogError) << "Receive action reply, end wait, " << pending->toString();
        wait.end();
        break;
    case PlayerAction::OtherAction:
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid reply of " << pending->toString() << ", reply is "
                               << received.toString();
        wait.end();
        break;
    default: break;
    }
}

bool AGS_Gaming::onActionApplied(const vtl::Message& message) {
    GameModel* model = getModel();
    if (!model) return false;
    // A message without fields 4 and 5 passes on two empty lists.
    return model->setPlayerOptions(mySeat_, playerOptionsFromMessage(optionRecords(message, 4)),
                                   tingOptionsFromMessage(optionRecords(message, 5)));
}

// Passing true ties the warnings of a game action to the short interval; a non-game action may
// warn at any interval.
void AGS_Gaming::OnTimeoutOfAction() { expire(actionWait_, "Action", true); }

void AGS_Gaming::OnTimeoutOfNonGameAction() { expire(nonGameWait_, "NonGameAction", false); }

void AGS_Gaming::expire(ActionWait& wait, const char* kind, bool warnOnlyShortWaits) {
    const PlayerActionPtr pending = wait.getPending();
    if (!pending) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! TimeoutOf" << kind << ", but no pending" << kind << "!";
        return;
    }
    const bool mayWarn = !warnOnlyShortWaits || wait.getInterval() == kShortReplyMs;
    // With an interval of 5000 ms and 0 or 1 tries, a game action is extended and the views get
    // kRetryAutoretry. At 2 tries, or with another interval, it is given up and they get
    // kGiveUpAutoretry.
    if (wait.getTries() < 2 && mayWarn) {
        VTL_LOG(vtl::kLogInfo) << "TimeoutOf" << kind << " and warn, pending" << kind << " = "
                               << pending->toString();
        wait.extend();
        getClient().setClientAction(ClientActionPtr(new TimeoutAction(kRetryAutoretry)));
        return;
    }
    VTL_LOG(vtl::kLogInfo) << "TimeoutOf" << kind << " and giveup, pending" << kind << " = "
                           << pending->toString();
    // The wait ends before the views are told, so a view that reacts to the action no longer meets
    // the old request.
    wait.end();
    getClient().setClientAction(ClientActionPtr(new TimeoutAction(kGiveUpAutoretry)));
}

std::string AGS_Gaming::toString() const {
    std::string text = GameState::toString();
    if (!getModel()) return text + "No game!!!";
    if (isWaiting()) {
        const PlayerActionPtr& pending = actionWait_.getPending();
        if (pending) return text + "\nWait for confirm of action ---> " + pending->toString();
        return text + "\nWait for no action ! That's impossible!";
    }
    // promptText dereferences both pointers without a test, so this check has to come first.
    if (!myStatus_ || !myHand_) return text;
    return text + promptText();
}

std::string AGS_Gaming::promptText() const {
    std::ostringstream out;
    const int timer = myStatus_->Timer;
    // The three blocks are independent: a status with both options and ting options prints both
    // lists, each numbered from 0, with the same seconds left.
    if (canDiscard()) {
        out << "\nIs your turn ! " << timer << " seconds left to decide ...\n"
            << "You can discard these tiles (D 1W(discard 1wan)) ...\n";
        for (const TilePtr& tile : myHand_->getFreeTiles()) out << tile->toText() << " ";
        out << "\n";
    }
    if (!myStatus_->options.empty()) {
        out << "\nYou have options ! " << timer << " seconds left to decide ...\n"
            << "You can choose these options (O 1(choose option 1) , G(giveup) ) ...\n";
        for (size_t i = 0; i < myStatus_->options.size(); ++i)
            out << "Option " << i << " -> " << myStatus_->options[i]->toString() << "\n";
        out << "\n";
    }
    if (!myStatus_->tingOptions.empty()) {
        out << "\nYou can ting ! " << timer << " seconds left to decide ...\n"
            << "You can choose these ting methods (O 1(choose ting 1) , G(giveup)) ...\n";
        for (size_t i = 0; i < myStatus_->tingOptions.size(); ++i)
            out << "Ting " << i << " -> " << myStatus_->tingOptions[i]->toString() << "\n";
        out << "\n";
    }
    return out.str();
}
