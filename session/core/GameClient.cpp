/*
 * Runs one session as a state machine. handleMessage gives a message first to onMessage, which
 * deals with chat itself and lets other types through to the current state, and goes round again
 * when that state answers that it has switched. Decoded results come back through setters that
 * store the new value before they tell the hooks and the views. Chat and the quit flag share one
 * pattern: a request sets a waiting flag and starts a timer, a second request is refused while the
 * flag is set, and the reply or the timeout clears it.
 */
#include "session/core/GameClient.h"

#include "session/core/GameState.h"
#include "session/core/HostServices.h"
#include "session/core/ReplyTimer.h"
#include "session/core/ResultCodes.h"
#include "session/core/SessionRecords.h"
#include "session/core/SessionView.h"
#include "session/core/StateIds.h"
#include "model/FieldReader.h"
#include "model/HostAccess.h"
#include "model/MessageTypes.h"
#include "vtl/Log.h"
#include "vtl/UserInfo.h"

using vtl::ActiveSession;

namespace {

std::string textOrNull(const std::string& text, bool present) { return present ? text : "NULL"; }

std::string messageText(const vtl::Message& message) { return message.toString("\n"); }

}  // namespace

GameClient::GameClient(GameManager* owner, ActiveSession* session, int32_t mode)
    : mode_(mode), owner_(owner), sessionView_(new SessionView(*this)), session_(session) {
    if (session_) session_->addView(sessionView_.get());
}

// The round model is shared and may outlive the client, so it is detached first, while this object
// is still whole. The view and the timers go before the states, and current_ and previous_ are
// cleared because they point into states_ without owning anything.
GameClient::~GameClient() {
    if (gameModel_) gameModel_->detachOwner();
    sessionView_.reset();
    chatTimer_.reset();
    quitFlagTimer_.reset();
    current_ = nullptr;
    previous_ = nullptr;
    states_.clear();
}

void GameClient::onAllViewRemoved() {
    if (session_ && session_->getStateCode() == STATE_TO_BE_DESTROYED) releaseSession();
}

std::string GameClient::dump() const {
    std::string text = "GameClient " + objectIdentifier(this) + " , activesession = " +
                       (session_ ? sessionToString(*session_) : std::string("NULL")) + "\n";
    text += "\nSessionState ---> \n" +
            textOrNull(sessionInfo_ ? sessionInfo_->toString() : "", bool(sessionInfo_)) + "\n";
    text += "\nGame ---> \n" +
            textOrNull(gameModel_ ? gameModel_->toString() : "", bool(gameModel_)) + "\n";
    text += "\nGameEndInfo ---> \n" +
            textOrNull(gameOverRecord_ ? gameOverRecord_->toString() : "", bool(gameOverRecord_)) +
            "\n";
    text += "\nCurrentState = " + textOrNull(current_ ? current_->toString() : "", current_) + "\n";
    return text;
}

std::string GameClient::toString() const {
    return "GameClient " + objectIdentifier(this) + " , activesession = " +
           (session_ ? sessionToString(*session_) : std::string("NULL")) +
           ", state = " + textOrNull(current_ ? current_->toString() : "", current_) + "\n";
}

bool GameClient::canRebuy() { return false; }
void GameClient::openRebuyWindow() {}
void GameClient::closeRebuyWindow() {}
bool GameClient::isRebuyWindowOpen() { return false; }

bool GameClient::canChat(const std::wstring&) {
    // isPlayer is false without a session, so once this line is passed session_ can be used
    // unchecked. Observers, a client without a round model and one still waiting for a chat reply
    // are refused here.
    if (chatWait_ || !isPlayer() || !gameModel_ || !sessionInfo_) return false;
    return session_->getGameID() > 0;
}

bool GameClient::sendChat(const std::wstring& text, int32_t target) {
    if (!canChat(text)) {
        VTL_LOG(vtl::kLogInfo) << "You cannot chat !";
        return false;
    }
    if (text.empty()) return false;
    if (target < 0 || target > 3) target = 0;
    // The wait begins before the message is built, so the branch for a missing request has to undo
    // it. pendingChat_ keeps the text because onChatTimeout passes it to the views if no reply
    // comes.
    chatWait_ = true;
    pendingChat_ = new ChatAction(static_cast<uint8_t>(getMySeat()), static_cast<uint8_t>(target),
                                  text, 1);
    vtl::MessagePtr request = ChatAction::makeRequest(*pendingChat_, session_->getGameID());
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Waring!!! cannot create chat message!";
        stopWaitingForChat();  // no request went out: nothing to wait for
        return false;
    }
    sendToServer(*request, sessionInfo_->serverAddress);
    VTL_LOG(vtl::kLogInfo) << "Send chat action, begin wait, " << text;
    if (!chatTimer_) chatTimer_.reset(new ReplyTimer([this] { onChatTimeout(); }));
    chatTimer_->start(kReplyWaitMs);
    update(UPDATE_REFRESH);
    return true;
}

void GameClient::onStateChanged(int32_t, int32_t) {}
void GameClient::onSessionUpdate(uint32_t) {}
void GameClient::onSessionInfoChanged(SessionInfo*) {}
void GameClient::onGameOverRecordChanged(GameOverRecord*) {}
void GameClient::onGameModelChanged(GameModel*) {}

int GameClient::onMessage(const vtl::Message& message, int match) {
    switch (message.getType()) {
    case MSG_CHAT: return onChatMessage(message, match);
    case MSG_QUIT_FLAG_REPLY: return onQuitFlagReply(message);
    default: return MSG_STATE_CHANGED;
    }
}

int GameClient::onChatMessage(const vtl::Message& message, int match) {
    if (match != 0) return MSG_SKIP;
    SafePtr<ChatAction> chat = ChatAction::fromMessage(message);
    if (!chat) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! cannot create chat action with " << objectIdentifier(&message)
                               << ", content = " << messageText(message);
        return MSG_DONE;
    }
    setClientAction(chat);
    // The player's own chat coming back is the reply that ends the wait. With the cast an origin
    // byte of 255 becomes -1, which is also what getMySeat gives without a session info.
    if (static_cast<int8_t>(chat->getOrigin()) == getMySeat()) {
        if (chatTimer_) chatTimer_->stop();
        stopWaitingForChat();
    }
    return MSG_DONE;
}

// A zero in byte 0 means the flag in byte 2 is taken over; the wait ends either way. The timer is
// not stopped, but if it fires while quitWait_ is false, onQuitFlagTimeout returns at once. The
// message then goes on to the current state.
int GameClient::onQuitFlagReply(const vtl::Message& message) {
    FieldReader in(message, "quit flag reply");
    if (in.byte(0) == 0 && sessionInfo_) sessionInfo_->myQuitFlag = in.byte(2);
    quitWait_ = false;
    update(UPDATE_SESSION_INFO);
    return MSG_STATE_CHANGED;
}

void GameClient::stopWaitingForChat() {
    chatWait_ = false;
    pendingChat_.reset();
}

void GameClient::onGameModelUpdate(uint32_t flags, GameModel* model, vtl::View* source) {
    update(flags, model, source);
}

void GameClient::addState(std::unique_ptr<GameState> state) {
    if (!state) return;
    // Operator [] makes an empty slot for a new id, and its null pointer changes nothing in the
    // two checks below. For an id already present the old state dies at the move, so current_ and
    // previous_ must let go of it first.
    auto& slot = states_[state->getId()];
    if (slot.get() == current_) current_ = nullptr;
    if (slot.get() == previous_) previous_ = nullptr;
    slot = std::move(state);
}

GameState* GameClient::getState(int32_t id) const {
    auto it = states_.find(id);
    if (it != states_.end()) return it->second.get();
    VTL_LOG(vtl::kLogError) << "No state of " << id << " in game client " << dump();
    return nullptr;
}

int32_t GameClient::getStateId() const { return current_ ? current_->getId() : -1; }
int32_t GameClient::getPreviousStateId() const { return previous_ ? previous_->getId() : -1; }

// An unknown id returns before anything is touched. The old state is left while it is still
// current_, and the new one is already current_ when prepare and onEnter run. Asking for the id
// that is already current runs the whole sequence too.
bool GameClient::changeState(int32_t id) {
    GameState* next = getState(id);
    if (!next) return false;
    VTL_LOG(vtl::kLogInfo) << "GameClient change state from " << (current_ ? current_->toString() : "NULL")
                           << " to " << next->toString() << ", game client = " << dump();
    if (current_) {
        current_->stopTimer();
        current_->onLeave(next);
    }
    previous_ = current_;
    current_ = next;
    ++stateChanges_;
    next->prepare();
    next->onEnter(previous_);
    onStateChanged(previous_ ? previous_->getId() : -1, id);
    update(UPDATE_STATE);
    return true;
}

bool GameClient::syncState() { return session_ && changeState(session_->getStateCode()); }

int32_t GameClient::setSessionState(int32_t code) { return session_ ? session_->setState(code) : -1; }

void GameClient::close(CloseReason reason, const std::wstring& text) {
    VTL_LOG(vtl::kLogInfo) << "GameClient close, reason = " << closeReasonCode(reason)
                           << ", gameclient = " << objectIdentifier(this) << ", " << dump();
    if (session_) closeSession(*session_, reason, text);
}

int GameClient::handleMessage(const vtl::Message& message, int match) {
    // A message may pass from state to state; more passes than there are
    // states means the states hand it round in a circle.
    const size_t maxPasses = states_.size() + 1;
    for (size_t pass = 1;; ++pass) {
        int result = onMessage(message, match);
        if (result != MSG_STATE_CHANGED) return result;
        GameState* state = current_;
        if (!state) return MSG_IGNORED;
        if (!state->accept(message, match)) {
            VTL_LOG(vtl::kLogInfo) << "Message not accepted, skipped, this = " << dump()
                                   << ", msg = " << messageText(message);
            return MSG_SKIP;
        }
        // The count is compared and not the state pointer, so a switch from a state to itself, or
        // away and back, still counts as a change. Without this check a state that wrongly answers
        // MSG_STATE_CHANGED would be given the same message again.
        const uint64_t changesBefore = stateChanges_;
        result = state->process(message);
        switch (result) {
        case MSG_INVALID:
            VTL_LOG(vtl::kLogInfo) << "Invalid Message, code = " << message.getType()
                                   << ", state = " << state->toString();
            VTL_LOG(vtl::kLogInfo) << " -- msg = " << messageText(message);
            if (session_) enterExceptionState(*session_);
            return MSG_INVALID;
        case MSG_SKIP:
            VTL_LOG(vtl::kLogInfo) << "Warning!!! You accepted but skipped msg " << messageText(message);
            return MSG_SKIP;
        case MSG_DONE: return MSG_DONE;
        case MSG_IGNORED:
            VTL_LOG(vtl::kLogInfo) << "Process message ignored " << messageText(message);
            return MSG_IGNORED;
        case MSG_STATE_CHANGED:
            if (stateChanges_ == changesBefore) {
                VTL_LOG(vtl::kLogInfo) << "Warning!!! " << state->toString()
                                       << " answered a state change without changing state, msg = "
                                       << messageText(message);
                return MSG_FAILED;
            }
            // With 3 states maxPasses is 4: passes 1 to 3 may each end in a switch and go on, and
            // a switch in pass 4 ends the loop with MSG_FAILED. The client stays in the state the
            // last switch led to.
            if (pass >= maxPasses) {
                VTL_LOG(vtl::kLogInfo) << "Warning!!! states keep passing on msg " << messageText(message);
                return MSG_FAILED;
            }
            continue;
        case MSG_FAILED:
            VTL_LOG(vtl::kLogInfo) << "Process message failed " << messageText(message);
            return MSG_FAILED;
        default:
            VTL_LOG(vtl::kLogInfo) << "Warning!!! You accepted but return " << result
                                   << ", msg = " << messageText(message);
            return result;
        }
    }
}

void GameClient::setClientAction(const ClientActionPtr& action) {
    clientAction_ = action;
    update(UPDATE_CLIENT_ACTION);
}

void GameClient::setSessionInfo(const SessionInfoPtr& info) {
    if (info == sessionInfo_) return;
    SessionInfoPtr old = sessionInfo_;
    sessionInfo_ = info;
    applySessionInfo(old.get());
}

// Without a session info both ids are written as 0. Each id is followed by its own update, so when
// GameIDChanged goes out the session still carries the old session id. Only a ring seat takes its
// text from the info.
void GameClient::applySessionInfo(SessionInfo* old) {
    if (session_) {
        session_->setGameID(sessionInfo_ ? sessionInfo_->GameID : 0);
        session_->update(ActiveSession::GameIDChanged);
        session_->setSessionID(sessionInfo_ ? sessionInfo_->SessionID : 0);
        session_->update(ActiveSession::SessionIDChanged);
        if (sessionInfo_ && session_->getKind() == ActiveSession::RingSeat)
            session_->setSessionText(sessionInfo_->sessionText);
    }
    onSessionInfoChanged(old);
    update(UPDATE_SESSION_INFO);
}

// The game id goes into the session info and the session first, so views find it there when the
// model change is announced. Passing the model already held returns early, before gameID is looked
// at.
void GameClient::setGameModel(int64_t gameID, const SafePtr<GameModel>& model) {
    if (model == gameModel_) return;
    if (sessionInfo_) {
        sessionInfo_->GameID = gameID;
        applySessionInfo(sessionInfo_.get());
    }
    SafePtr<GameModel> old = gameModel_;
    if (old) old->detachOwner();
    gameModel_ = model;
    if (gameModel_) gameModel_->setSessionInfo(sessionInfo_);
    onGameModelChanged(old.get());
    update(UPDATE_GAME_MODEL);
}

void GameClient::setGameOverRecord(const GameOverRecordPtr& record) {
    if (record == gameOverRecord_) return;
    GameOverRecordPtr old = gameOverRecord_;
    gameOverRecord_ = record;
    // A record replaced by null goes into the history too; when no record was held, nothing is
    // added.
    if (old) recordHistory_.push_back(old);
    if (gameOverRecord_ && gameModel_) gameModel_->setGameOverRecord(gameOverRecord_);
    onGameOverRecordChanged(old.get());
    update(UPDATE_GAME_OVER_RECORD);
}

void GameClient::releaseSession() {
    if (vtl::UserInfo* user = hostUserInfo()) user->releaseSession(session_.get());
}

bool GameClient::isPlayer() const {
    const int32_t kind = session_ ? session_->getKind() : -1;
    return kind == ActiveSession::RingSeat || kind == ActiveSession::TournamentSeat;
}

bool GameClient::isTournament() const {
    const int32_t kind = session_ ? session_->getKind() : -1;
    return kind == ActiveSession::TournamentSeat || kind == ActiveSession::TournamentObserver;
}

int32_t GameClient::getMySeat() const { return sessionInfo_ ? sessionInfo_->getMyIndex() : -1; }

int32_t GameClient::findSeat(const std::wstring& name) const {
    return sessionInfo_ ? sessionInfo_->findSeat(name) : -1;
}

PlayerInfoPtr GameClient::getPlayerByName(const std::wstring& name) const {
    return sessionInfo_ ? sessionInfo_->getPlayerByName(name) : PlayerInfoPtr();
}

PlayerInfoPtr GameClient::getPlayerInfo(int32_t seat) const {
    return sessionInfo_ ? sessionInfo_->getPlayer(seat) : PlayerInfoPtr();
}

// Also guards setQuitFlag, which uses sessionInfo_ and, through quitFlagServer, session_ without
// checking them again. The flag can be set only while gaming or in the gaming exception, and not
// while a reply is awaited.
bool GameClient::canSetQuitFlag() const {
    if (!sessionInfo_ || quitWait_ || !session_) return false;
    const int32_t code = session_->getStateCode();
    return code == STATE_GAMING || code == STATE_GAMING_EXCEPTION;
}

std::wstring GameClient::quitFlagServer() const {
    std::wstring address;
    getSessionServer(*session_, address);
    return address;
}

bool GameClient::setQuitFlag(int32_t flag) {
    if (!canSetQuitFlag()) return false;
    // Nothing is sent for a flag already in force; true then means the wish is met, not that a
    // request went out.
    if (flag == sessionInfo_->myQuitFlag) return true;
    vtl::MessagePtr request = createHostMessage(MSG_QUIT_FLAG_REQUEST);
    if (!request) {
        // Nothing went out, so no reply will come: do not wait for one.
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "cannot create quit flag message!";
        return false;
    }
    // The wait begins only now that the request exists. myQuitFlag keeps its old value until
    // onQuitFlagReply takes over the new one, so a lost reply leaves it unchanged.
    quitWait_ = true;
    request->setInt64(0, sessionInfo_->SessionID);
    request->setInt32(1, flag);
    sendToServer(*request, quitFlagServer());
    if (!quitFlagTimer_) quitFlagTimer_.reset(new ReplyTimer([this] { onQuitFlagTimeout(); }));
    quitFlagTimer_->start(kReplyWaitMs);
    update(UPDATE_REFRESH);
    return true;
}

void GameClient::onChatTimeout() {
    if (!chatWait_) return;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Chat timeout !";
    // Cleared before the update below, so a view that asks canChat during it is not refused
    // because of this wait. The pending chat then goes to the views just as a received one would.
    chatWait_ = false;
    if (pendingChat_) setClientAction(pendingChat_);
    pendingChat_.reset();
}

void GameClient::onQuitFlagTimeout() {
    if (!quitWait_) return;
    VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "QuitFlag timeout !";
    quitWait_ = false;
    update(UPDATE_SESSION_INFO);
}
