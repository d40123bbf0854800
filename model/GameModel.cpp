/*
 * Keeps the state of a round and answers questions about it: seat lookups, turn and win tests,
 * clocks, visible tile counts and player options. An action enters through applyAction and works
 * on the model through its operations; those that succeed finish in setActive, which stores the
 * new turn state, restarts the clock, drops old options and sends one update. AP_, ATS_ and AT_
 * are the shared state that most turn tests read, so they must be set before a clock is started.
 */
#include "model/GameModel.h"

#include "model/TileNames.h"
#include "vtl/Log.h"

// Without an owner the session info stays unset until setSessionInfo, and dumpForRecovery returns
// an empty text.
GameModel::GameModel(GameModelOwner* owner) : owner_(owner) {
    if (owner_) sessionInfo_ = owner_->getSessionInfo();
}

GameModel::~GameModel() = default;

// After detachOwner the owner is null, and only the model's own side is updated.
void GameModel::update(uint32_t flags, void* data, vtl::View* source) {
    vtl::Model::update(flags, data, source);
    if (owner_) owner_->onGameModelUpdate(flags, this, source);
}

void GameModel::setSessionInfo(const SessionInfoPtr& info) {
    sessionInfo_ = info ? SessionInfoPtr(new SessionInfo(*info)) : SessionInfoPtr();
}

PlayerStatusPtr GameModel::getPlayerStatus(int seat) const {
    return seat >= 0 && seat < kSeats ? statuses_[seat] : PlayerStatusPtr();
}

HandPtr GameModel::getHand(int seat) const {
    return seat >= 0 && seat < kSeats ? hands_[seat] : HandPtr();
}

// AP_ is kNoSeat (255) after a discard or a win; the range check in getPlayerStatus turns that
// into null.
PlayerStatusPtr GameModel::getActivePlayerStatus() const { return getPlayerStatus(AP_); }

uint32_t GameModel::getVisibleCount(int kind) const {
    return kind >= 0 && kind < kVisibleKindCount ? visibleCount_[kind] : 0;
}

bool GameModel::isTurnOf(int seat) const {
    return AP_ == seat && (ATS_ == ATS_DRAWN || ATS_ == ATS_CLAIMED);
}

// Judged by seat 0 alone: the opening lasts while the state is ATS_DRAWN, that hand's free count
// is kMaxTiles and it has no discards. Without a hand at seat 0 the answer is false.
bool GameModel::isPastOpening() const {
    const HandPtr& first = hands_[0];
    if (!first) return false;
    return ATS_ != ATS_DRAWN || first->getFree() != Hand::kMaxTiles ||
           !first->getDiscards().empty();
}

uint8_t GameModel::getWinner() const {
    if (ATS_ != ATS_WON) return kNoSeat;
    for (int seat = 0; seat < kSeats; ++seat)
        if (hands_[seat] && hands_[seat]->getWinningTile()) return static_cast<uint8_t>(seat);
    return kNoSeat;
}

// With no winner, getHand(255) gives null and the result is -1. Otherwise getWinner has already
// found the winning tile, so it can be dereferenced.
int GameModel::getWinningTileOrigin() const {
    const HandPtr hand = getHand(getWinner());
    return hand ? hand->getWinningTile()->getOrigin() : -1;
}

// A tile's origin is a seat: if seat 2 wins on a tile of origin 2 it drew the tile itself, while
// origin 0 means it came from seat 0.
bool GameModel::isSelfDrawnWin() const {
    const uint8_t winner = getWinner();
    return winner != kNoSeat && getWinningTileOrigin() == winner;
}

// Kongs use ATS_REPLACEMENT too; the flower test on the active tile separates the two cases.
bool GameModel::isFlowerReplacementDue(int seat) const {
    return AP_ == seat && ATS_ == ATS_REPLACEMENT && AT_ && AT_->isFlower();
}

TilePtr GameModel::getDrawnTile(int seat) const {
    if (AP_ != seat) return TilePtr();
    if (ATS_ == ATS_DRAWN) return AT_;
    if (ATS_ == ATS_REPLACEMENT && AT_ && AT_->isFlower()) return AT_;
    return TilePtr();
}

int GameModel::countHands() const {
    int count = 0;
    for (const HandPtr& hand : hands_) count += hand ? 1 : 0;
    return count;
}

TilePtr GameModel::findTile(int16_t code) const {
    // Hands that are not hidden are searched first, so a match there is preferred to one in a
    // hidden hand even at a lower seat.
    for (bool hidden : {false, true}) {
        for (const HandPtr& hand : hands_) {
            if (!hand || hand->isHidden() != hidden) continue;
            if (TilePtr tile = hand->findTile(code)) return tile;
        }
    }
    return TilePtr();
}

// The range test must come first because the later ones index by seat. Callers dereference
// statuses_[seat] and hands_[seat] once this gives true.
bool GameModel::checkOrigin(int seat) const {
    const char* problem = nullptr;
    if (seat < 0 || seat >= kSeats)
        problem = "Error origin ";
    else if (!statuses_[seat])
        problem = "No player at origin ";
    else if (!hands_[seat])
        problem = "No hand at origin ";
    if (!problem) return true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << problem << static_cast<char>(seat);
    return false;
}

// True also guarantees that AT_ and the seat's hand are not null, which the claim operations rely
// on.
bool GameModel::checkActiveTile(int seat, int16_t code) const {
    if (!checkOrigin(seat)) return false;
    if (!AT_) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "NULL active tile while chipenggang " << code;
        return false;
    }
    if (AT_->getCode() != code) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Error active tile while chipenggang " << code
                               << ", my active tile is " << AT_->getName();
        return false;
    }
    return true;
}

bool GameModel::checkTurn(int seat) const {
    if (seat == AP_) return true;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "It's not your turn, ap = " << static_cast<char>(AP_)
                           << ", you are " << static_cast<char>(seat);
    return false;
}

// All clocks stop first, so at most one runs afterwards. One starts only when the active seat must
// discard; a replacement draw or a lying discard starts none. tickTimers counts Timer down while
// timerStart keeps the full time.
void GameModel::startTurnClock(int16_t seconds) {
    for (const PlayerStatusPtr& status : statuses_)
        if (status) status->Timer = PlayerStatus::kTimerStopped;
    if ((ATS_ == ATS_DRAWN || ATS_ == ATS_CLAIMED) && AP_ < kSeats && statuses_[AP_]) {
        statuses_[AP_]->Timer = seconds;
        statuses_[AP_]->timerStart = seconds;
    }
}

// A null tile leaves AT_ and the previous active tile as they were. A discard, for example, passes
// seat 255 with ATS_DISCARDED, which changes the turn and leaves every clock stopped.
void GameModel::setActive(uint8_t ap, uint8_t ats, const TilePtr& tile) {
    uint32_t flags = GM_UPDATE_STEP;
    bool turnChanged = false;
    if (AP_ != ap) {
        AP_ = ap;
        turnChanged = true;
    }
    if (ATS_ != ats) {
        ATS_ = ats;
        turnChanged = true;
    }
    if (tile) {
        previousActiveTile_ = AT_;
        AT_ = tile;
    }
    flags |= GM_UPDATE_TIMERS;
    // Needs the new AP_ and ATS_, so it must follow the assignments above.
    startTurnClock(static_cast<int16_t>(turnTime_));
    // Offers made for the earlier state lapse here; setPlayerOptions therefore has to come after
    // the action that leads to the new offers.
    clearOptions();
    if (turnChanged) flags |= GM_UPDATE_TURN;
    update(flags);
}

bool GameModel::anySeatHasOptions() const {
    for (const PlayerStatusPtr& status : statuses_)
        if (status && status->hasOptions()) return true;
    return false;
}

void GameModel::announceClocks() {
    uint32_t flags = GM_UPDATE_TURN | GM_UPDATE_TIMERS;
    if (anySeatHasOptions()) flags |= GM_UPDATE_OPTIONS;
    update(flags);
}

// With a turn time of 15, the opening discard gets 25 seconds and later turns 15. Unlike
// setActive, this keeps the options on offer.
void GameModel::resetTimers() {
    const int margin = isPastOpening() ? 0 : kOpeningMargin;
    startTurnClock(static_cast<int16_t>(turnTime_ + margin));
    announceClocks();
}

void GameModel::addVisible(int kind, int count) {
    // Kinds without a counter are dropped, so callers can pass a kind without checking its range.
    if (kind < 0 || kind >= kVisibleKindCount) return;
    // Four copies of a kind at most, even when the server repeats a tile.
    const uint32_t seen = visibleCount_[kind] + static_cast<uint32_t>(count);
    visibleCount_[kind] = seen > 4 ? 4 : seen;
}

// Rebuilds the counts from discards and melds instead of adding to them. It also restarts the
// clock without the opening margin, so a margin given earlier by resetTimers is lost.
void GameModel::recountVisibleTiles() {
    startTurnClock(static_cast<int16_t>(turnTime_));
    visibleCount_.fill(0);
    for (const HandPtr& hand : hands_) {
        if (!hand) continue;
        for (const TilePtr& tile : hand->getDiscards()) addVisible(tile->getKind(), 1);
        for (const TileGroupPtr& group : hand->getGroups()) {
            // Concealed kongs are left out, in line with anGang, which adds nothing to the counts.
            if (group->getType() == TileGroup::AnGang) continue;
            for (const TilePtr& tile : group->tiles()) addVisible(tile->getKind(), 1);
        }
    }
    announceClocks();
}

bool GameModel::setPlayerOptions(int seat, const PlayerOptionList& options,
                                 const TingOptionList& tingOptions) {
    if (!checkOrigin(seat)) return false;
    // Nothing to offer counts as success; options already stored stay and no update is sent.
    if (options.empty() && tingOptions.empty()) return true;
    PlayerStatus& status = *statuses_[seat];
    status.options = options;
    status.tingOptions = tingOptions;
    uint32_t flags = GM_UPDATE_OPTIONS;
    // The active seat keeps its turn clock. After a discard AP_ is 255, so any seat given options
    // gets the response time.
    if (seat != AP_) {
        status.Timer = static_cast<int16_t>(responseTime_);
        status.timerStart = static_cast<int16_t>(responseTime_);
        flags |= GM_UPDATE_TIMERS;
    }
    update(flags);
    return true;
}

// Sends no update itself; setActive sends one after calling it.
void GameModel::clearOptions() {
    for (const PlayerStatusPtr& status : statuses_) {
        if (!status) continue;
        status->options.clear();
        status->tingOptions.clear();
    }
}

void GameModel::tickTimers() {
    bool running = false;
    for (const PlayerStatusPtr& status : statuses_) {
        // A negative Timer is not running. A Timer of 1 goes to 0 and then to -1, each with an
        // update, and is skipped from then on.
        if (!status || status->Timer < 0) continue;
        --status->Timer;
        running = true;
    }
    if (running) update(GM_UPDATE_TIMERS);
}

void GameModel::stopTimers() {
    for (const PlayerStatusPtr& status : statuses_)
        if (status) status->Timer = PlayerStatus::kTimerStopped;
    update(GM_UPDATE_TIMERS);
}

bool GameModel::setAutoPlay(int seat, uint8_t on) {
    if (!checkOrigin(seat)) return false;
    // An unchanged setting succeeds without an update.
    if (statuses_[seat]->AP != on) {
        statuses_[seat]->AP = on;
        update(GM_UPDATE_STEP);
    }
    return true;
}

bool GameModel::startAutoPlay(int seat) { return setAutoPlay(seat, 1); }

bool GameModel::stopAutoPlay(int seat) { return setAutoPlay(seat, 0); }

bool GameModel::addAction(const PlayerActionPtr& action) { return applyAction(action); }

bool GameModel::applyAction(const PlayerActionPtr& action) {
    if (!action) return false;
    PlayerActionPtr previous = lastAction_;
    // Stored before apply so that views updated during it already see this action as the last one;
    // a refusal puts the previous one back.
    lastAction_ = action;
    const int result = action->apply(*this);
    if (result == PlayerAction::Refused) {
        lastAction_ = previous;
        return false;
    }
    // A result that is neither Refused nor Applied keeps the action as the last one but leaves it
    // out of the history.
    if (result == PlayerAction::Applied) history_.push_back(action);
    if (!checkOrigin(action->getSeat())) return false;
    statuses_[action->getSeat()]->setLastAction(action.get());
    return true;
}
