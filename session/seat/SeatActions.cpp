// The tests and acts of the seated player's in-game state, and the requests
// they send.
#include "model/TileNames.h"
#include "session/seat/AGS_Gaming.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "vtl/Log.h"


namespace {

// Compares addresses, not contents, so an equal copy of an entry does not count as held.
template <class List, class Item>
bool holds(const List& list, const Item* item) {
    for (const auto& entry : list)
        if (entry.get() == item) return true;
    return false;
}

bool inRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

// ---- tests ----

bool AGS_Gaming::isMyTurn() const {
    const GameModel* model = getModel();
    return model && model->isTurnOf(mySeat_);
}

// Without a hand the seat counts as not having declared.
bool AGS_Gaming::hasDeclaredTing() const {
    return myHand_ && myHand_->getTingIdx() != Hand::kNotTing;
}

// The two offers tests look only at the status; hasOptions() and the ting tests below also require
// that no reply is awaited.
bool AGS_Gaming::offersOptions() const { return myStatus_ && !myStatus_->options.empty(); }

bool AGS_Gaming::offersTingOptions() const { return myStatus_ && !myStatus_->tingOptions.empty(); }

bool AGS_Gaming::canDiscard() const { return !isWaiting() && isMyTurn(); }

bool AGS_Gaming::canDiscardTile(int16_t code) const {
    // The first test that fails gives the logged reason. The order matters: the hand must be known
    // to exist before hasDeclaredTing() can speak for it and before hasKind() and notHeldReason()
    // read it.
    std::string reason;
    if (isWaiting())
        reason = " because of waiting !";
    else if (!isMyTurn())
        reason = " because not your turn !";
    else if (!myHand_)
        reason = " because of no hand !";
    else if (hasDeclaredTing())
        reason = " because of ting !";
    else if (!myHand_->hasKind(code))
        reason = notHeldReason();
    else
        return true;
    VTL_LOG(vtl::kLogInfo) << "You cannot discard " << tileName(code) << reason;
    return false;
}

std::string AGS_Gaming::notHeldReason() const {
    return " because of you did not have the tile, hand = " + myHand_->toString();
}

bool AGS_Gaming::canDiscardNamed(int16_t code) const {
    // Once canDiscardTile() has passed, myHand_ is set, which the next test relies on.
    if (code == kTileInvalid || !canDiscardTile(code)) return false;
    // A name may stand for a copy of the kind that the hand lacks: only a
    // free tile of the hand itself goes into the request.
    if (myHand_->hasTile(code)) return true;
    VTL_LOG(vtl::kLogInfo) << "You cannot discard " << tileName(code) << notHeldReason();
    return false;
}

bool AGS_Gaming::canDiscardByName(const std::string& name) const {
    // Testing the wait first answers false without the log line that canDiscardTile() would write.
    return !isWaiting() && canDiscardNamed(tileCode(name));
}

bool AGS_Gaming::canHu() const { return !isWaiting() && myStatus_ && myStatus_->hasHuOption(); }

bool AGS_Gaming::hasOptions() const { return !isWaiting() && offersOptions(); }

bool AGS_Gaming::hasOption(int index) const {
    return hasOptions() && inRange(index, myStatus_->options.size());
}

bool AGS_Gaming::hasNonHuOption(int index) const {
    if (!hasOption(index)) return false;
    // The index counts the options without hu, so a hu option takes one place away: of three
    // options including a hu, 0 and 1 pass and 2 fails.
    const bool last = static_cast<size_t>(index) + 1 == myStatus_->options.size();
    return !(last && myStatus_->hasHuOption());
}

bool AGS_Gaming::isMyOption(const PlayerOption* option) const {
    return hasOptions() && holds(myStatus_->options, option);
}

bool AGS_Gaming::hasTingOption(int index) const {
    return !isWaiting() && offersTingOptions() && inRange(index, myStatus_->tingOptions.size());
}

bool AGS_Gaming::isMyTingOption(const TingOption* option) const {
    return !isWaiting() && offersTingOptions() && holds(myStatus_->tingOptions, option);
}

bool AGS_Gaming::canTingWith(int16_t code) const {
    return !isWaiting() && offersTingOptions() && myStatus_->findTingOption(code);
}

bool AGS_Gaming::canStartAutoPlay() const {
    // Only a pending non-game request blocks this, not a game action waiting for its echo.
    return !isInGameInit() && !isWaitingNonGame() && myStatus_ && myHand_ && !myStatus_->AP &&
           !hasDeclaredTing();
}

bool AGS_Gaming::canStopAutoPlay() const {
    return !isWaitingNonGame() && myStatus_ && myHand_ && myStatus_->AP &&
           myStatus_->canAutoPlay() && !hasDeclaredTing();
}

bool AGS_Gaming::canAct() const {
    if (isWaiting() || hasDeclaredTing()) return false;
    // hasNonHuOption(0) is true when at least one option is not hu; a lone hu is covered by
    // canHu(). Neither needs the seat to be on turn.
    return isMyTurn() || canHu() || offersTingOptions() || hasNonHuOption(0);
}

// ---- acts ----

bool AGS_Gaming::discard(int16_t code) {
    if (!canDiscardTile(code)) return false;
    // The new action is owned by the PlayerActionPtr parameter from here on, so a failed send
    // releases it.
    return sendAction(new DiscardAction(mySeat_, static_cast<uint16_t>(code)));
}

bool AGS_Gaming::discardByName(const std::string& name) {
    const int16_t code = tileCode(name);
    // Stricter than discard(), which accepts a code when the hand has its kind; a name must match
    // a tile that the hand itself holds.
    if (isWaiting() || !canDiscardNamed(code)) return false;
    return discard(code);
}

bool AGS_Gaming::chooseOption(const PlayerOption* option) {
    if (!isMyOption(option)) return false;
    // The option is read only now, after isMyOption() has found it among the current ones.
    PlayerActionPtr action = PlayerAction::createFromOption(*option, mySeat_);
    if (!action) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create action for option " << option->toString();
        return false;
    }
    return sendAction(action);
}

bool AGS_Gaming::chooseOptionAt(int index) {
    // The range test must come first, since it guards the indexing.
    return hasOption(index) && chooseOption(myStatus_->options[index].get());
}

bool AGS_Gaming::chooseNonHuOption(int index) {
    if (!hasNonHuOption(index)) return false;
    // position counts only the options that are not hu. With hu, A, B and index 1, hu is skipped,
    // A takes 0 and B takes 1, so B is chosen.
    int position = 0;
    for (const PlayerOptionPtr& option : myStatus_->options) {
        if (option->type == PAT_HU) continue;
        if (position++ == index) return chooseOption(option.get());
    }
    return false;
}

bool AGS_Gaming::hu() {
    if (!canHu()) return false;
    for (const PlayerOptionPtr& option : myStatus_->options)
        if (option->type == PAT_HU) return chooseOption(option.get());
    return false;
}

bool AGS_Gaming::giveUp() {
    if (!hasOptions()) return false;
    // Giving up starts no reply wait, so the emptied list is what stops a second give-up or a late
    // choice from going out.
    myStatus_->options.clear();
    if (GameModel* model = getModel()) model->update(UPDATE_REFRESH);
    return sendAction(new GiveUpOptionAction(mySeat_));
}

bool AGS_Gaming::ting(const TingOption* option, uint8_t autoGang, uint8_t ziMoOnly) {
    // The hand is needed as well, because the action is built from the option and the hand
    // together.
    if (!isMyTingOption(option) || !myHand_) return false;
    PlayerActionPtr action = TingAction::fromOption(*option, mySeat_, *myHand_, autoGang, ziMoOnly);
    if (!action) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create action for ting " << option->toString();
        return false;
    }
    return sendAction(action);
}

bool AGS_Gaming::tingAt(int index, uint8_t autoGang, uint8_t ziMoOnly) {
    return hasTingOption(index) && ting(myStatus_->tingOptions[index].get(), autoGang, ziMoOnly);
}

bool AGS_Gaming::tingWithTile(int16_t code, uint8_t autoGang, uint8_t ziMoOnly) {
    // This also guarantees that findTingOption() finds an entry for the log line below. Unlike
    // ting(), the action is built from the tile code alone, without the hand.
    if (!canTingWith(code)) return false;
    PlayerActionPtr action =
        TingAction::create(mySeat_, static_cast<uint16_t>(code), autoGang, ziMoOnly);
    if (!action) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create action for ting "
                               << myStatus_->findTingOption(code)->toString();
        return false;
    }
    return sendAction(action);
}

bool AGS_Gaming::startAutoPlay() {
    // The request gets its own wait, apart from the one for game actions.
    return canStartAutoPlay() && sendNonGameAction(new StartAutoPlayAction(mySeat_));
}

bool AGS_Gaming::stopAutoPlay() {
    return canStopAutoPlay() && sendNonGameAction(new StopAutoPlayAction(mySeat_));
}

// ---- requests ----

bool AGS_Gaming::sendRequest(const PlayerAction& action) {
    const SessionInfoPtr info = getClient().getSessionInfo();
    vtl::MessagePtr request;
    if (info) request = PlayerAction::makeRequest(action, info->GameID);
    // The request stays empty without session info or when none could be made for the action. Past
    // this test info is set, which the send below depends on.
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Cannot create message for action " << action.toString();
        return false;
    }
    return sendToServer(*request, info->serverAddress);
}

int AGS_Gaming::replyWaitMs(const PlayerAction& action) const {
    const int code = action.getType();
    if (code == PAT_DISCARD_TILE || code == PAT_TING || code == PAT_ANGANG) return kShortReplyMs;
    const GameModel* model = getModel();
    // The response time counts in seconds: 10 gives 10000 ms plus the margin, and without a model
    // the margin alone remains.
    const int response = model ? static_cast<int16_t>(model->getResponseTime()) : 0;
    return (response + kReplyMarginSeconds) * 1000;
}

bool AGS_Gaming::sendAction(const PlayerActionPtr& action) {
    // The wait begins only after the request has gone out, so a failed send leaves nothing
    // pending.
    if (!sendRequest(*action)) return false;
    const int code = action->getType();
    // These two are sent without waiting for an echo, so no timer runs and nothing is kept as
    // pending.
    if (code == PAT_GIVEUP_OPTION || code == PAT_QUIT_GAME) return true;
    VTL_LOG(vtl::kLogInfo) << "Send Action, begin wait, " << action->toString();
    actionWait_.begin(action, replyWaitMs(*action));
    getClient().update(UPDATE_REFRESH);
    return true;
}

bool AGS_Gaming::sendNonGameAction(const PlayerActionPtr& action) {
    if (!sendRequest(*action)) return false;
    VTL_LOG(vtl::kLogInfo) << "Send NonGameAction, begin wait, " << action->toString();
    // A separate wait keeps this request from replacing a game action still pending in
    // actionWait_. Its length is the short one whatever the response time.
    nonGameWait_.begin(action, kShortReplyMs);
    getClient().update(UPDATE_REFRESH);
    return true;
}
