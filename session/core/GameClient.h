#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/ChatAction.h"
#include "model/ClientAction.h"
#include "model/GameModel.h"
#include "model/GameModelOwner.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "model/UpdateFlags.h"
#include "session/core/CloseReason.h"
#include "vtl/ActiveSession.h"
#include "vtl/Message.h"
#include "vtl/ModelView.h"

class GameManager;
class GameState;
class ReplyTimer;
class SessionView;

// The controller of one active session of the user, and the model its views
// observe. It owns the session's states and follows the session's state code
// from one to the next; it holds what the states decoded (session record,
// round model, game-over records, the item to show next) and announces every
// change to its views with update flags. Only its kinds are ever made.
class GameClient : public vtl::Model, public GameModelOwner {
public:
    // Modes given by the kinds.
    enum Mode : int32_t {
        MODE_RING_SEAT = 0,
        MODE_TOURNAMENT_SEAT = 2,
        MODE_RING_OBSERVER = 3,
        MODE_TOURNAMENT_OBSERVER = 5,
    };
    static constexpr int kReplyWaitMs = 3000;

    GameClient(GameManager* owner, vtl::ActiveSession* session, int32_t mode);
    ~GameClient() override = 0;

    // The kinds' extension points, in this order.
    // The last view went: a session in state 4 asks the host to drop it.
    void onAllViewRemoved() override;
    // The text written when the client goes into a log line.
    virtual std::string dump() const;
    virtual std::string toString() const;
    virtual bool canRebuy();
    virtual void openRebuyWindow();
    virtual void closeRebuyWindow();
    virtual bool isRebuyWindowOpen();
    virtual bool canChat(const std::wstring& text);
    // target: a seat 0..3; any other value becomes 0.
    virtual bool sendChat(const std::wstring& text, int32_t target);
    virtual void onStateChanged(int32_t previousId, int32_t newId);
    virtual void onSessionUpdate(uint32_t flags);
    virtual void onSessionInfoChanged(SessionInfo* old);
    virtual void onGameOverRecordChanged(GameOverRecord* old);
    virtual void onGameModelChanged(GameModel* old);
    // The hook that runs before the current state sees a message; 3 passes
    // the message on to the state.
    virtual int onMessage(const vtl::Message& message, int match);

    // GameModelOwner
    SessionInfoPtr getSessionInfo() const override { return sessionInfo_; }
    void onGameModelUpdate(uint32_t flags, GameModel* model, vtl::View* source) override;

    // States. A second state with the same id replaces the first.
    void addState(std::unique_ptr<GameState> state);
    GameState* getState(int32_t id) const;  // null (logged) when none
    bool hasState(int32_t id) const { return states_.count(id) != 0; }
    GameState* getCurrentState() const { return current_; }
    GameState* getPreviousState() const { return previous_; }
    int32_t getStateId() const;          // -1 without a current state
    int32_t getPreviousStateId() const;  // -1 without a previous state
    // Leaves the current state (stopping its timer), prepares and enters the
    // new one, notifies the views. False (logged) for an unknown id.
    bool changeState(int32_t id);
    bool syncState();
    // Writes the session's state code; a new code switches the state before
    // this returns. Gives the previous code.
    int32_t setSessionState(int32_t code);
    // Ends the session: state code 4 with the reason and the text.
    void close(CloseReason reason, const std::wstring& text);

    // Message handling after the manager's routing.
    int handleMessage(const vtl::Message& message, int match);

    // What the states decoded.
    void setClientAction(const ClientActionPtr& action);
    const ClientActionPtr& getClientAction() const { return clientAction_; }
    void setSessionInfo(const SessionInfoPtr& info);
    // Pushes the session info's ids into the session record; old is what it
    // replaced (or the current one pushed again).
    void applySessionInfo(SessionInfo* old);
    void setGameModel(int64_t gameID, const SafePtr<GameModel>& model);
    const SafePtr<GameModel>& getGameModel() const { return gameModel_; }
    void setGameOverRecord(const GameOverRecordPtr& record);
    const GameOverRecordPtr& getGameOverRecord() const { return gameOverRecord_; }
    // Every record a newer one replaced, oldest first.
    const std::vector<GameOverRecordPtr>& getRecordHistory() const { return recordHistory_; }

    // The session.
    vtl::ActiveSession* getSession() const { return session_.get(); }
    GameManager* getOwner() const { return owner_; }
    int32_t getMode() const { return mode_; }
    void releaseSession();
    bool isPlayer() const;      // a seat, ring or tournament
    bool isTournament() const;  // a seat or observer of a tournament

    // Seats and players of the session info.
    int32_t getMySeat() const;
    int32_t findSeat(const std::wstring& name) const;
    PlayerInfoPtr getPlayerByName(const std::wstring& name) const;
    PlayerInfoPtr getPlayerInfo(int32_t seat) const;

    // Chat and quit flag with their reply waits.
    bool isChatWaiting() const { return chatWait_; }
    const SafePtr<ChatAction>& getPendingChat() const { return pendingChat_; }
    bool isQuitFlagWaiting() const { return quitWait_; }
    bool canSetQuitFlag() const;
    bool setQuitFlag(int32_t flag);
    void onChatTimeout();
    void onQuitFlagTimeout();

private:
    int onChatMessage(const vtl::Message& message, int match);
    int onQuitFlagReply(const vtl::Message& message);
    void stopWaitingForChat();
    std::wstring quitFlagServer() const;

    int32_t mode_;
    GameManager* owner_;
    GameState* current_ = nullptr;
    GameState* previous_ = nullptr;
    std::map<int32_t, std::unique_ptr<GameState>> states_;
    ClientActionPtr clientAction_;
    SessionInfoPtr sessionInfo_;
    GameOverRecordPtr gameOverRecord_;
    SafePtr<GameModel> gameModel_;
    std::vector<GameOverRecordPtr> recordHistory_;
    std::unique_ptr<SessionView> sessionView_;
    SafePtr<vtl::ActiveSession> session_;
    bool chatWait_ = false;
    SafePtr<ChatAction> pendingChat_;
    std::unique_ptr<ReplyTimer> chatTimer_;
    std::unique_ptr<ReplyTimer> quitFlagTimer_;
    bool quitWait_ = false;
    uint64_t stateChanges_ = 0;  // switches so far; tells a real state change from a false 3
};

using GameClientPtr = SafePtr<GameClient>;
