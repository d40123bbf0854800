#pragma once
#include <cstdint>
#include <memory>

#include "session/core/GameClient.h"
#include "session/seat/AccountBalance.h"
#include "vtl/Timer.h"

class RebuyReplyTimer;
class RebuyWindowTimer;

// The common base of the two seated kinds of client. It keeps the balance of
// the user's account in the game's currency, offers the rebuy during a game
// (a request with a reply wait, inside a window in which the user may send
// it), and takes the award notification, the in-game rebuy result and the
// rebuy question (outside the rebuy and game-over states) before any state.
class PlayerGameClient : public GameClient {
public:
    static constexpr int kRebuyReplyMs = 5000;
    static constexpr int kRebuyWindowMs = 45000;
    // What a rebuy request sent during play carries, and its result answers with.
    static constexpr int32_t kInGameRebuyCode = 0x737;

    PlayerGameClient(GameManager* owner, vtl::ActiveSession* session, int32_t mode);
    ~PlayerGameClient() override;

    bool canRebuy() override;  // in Gaming or Rest
    void openRebuyWindow() override;
    void closeRebuyWindow() override;
    bool isRebuyWindowOpen() override { return rebuyWindowOpen_; }
    void onStateChanged(int32_t previousId, int32_t newId) override;
    int onMessage(const vtl::Message& message, int match) override;

    // -1 while unknown.
    virtual int64_t getAccountBalance() { return account_.balance; }
    // False, nothing sent, while a rebuy is pending or none is possible.
    virtual bool requestRebuy(int64_t amount);
    virtual void refreshAccount();
    virtual bool canRefreshAccount() { return true; }

    bool isRebuyPending() const { return rebuyPending_; }
    bool isRebuyWindowTimerRunning() const;

    void onRebuyTimeout();
    void onRebuyWindowTimeout();
    void onAccountUpdate();

protected:
    // The in-game rebuy wait: pending, with its reply timer running. Kinds
    // whose rebuy request differs share it.
    void beginRebuyWait();
    void endRebuyWait();
    // What the in-game rebuy request names: the game type of a ring seat.
    virtual void fillRebuyTarget(vtl::Message& request);

private:
    int onRebuyResult(const vtl::Message& message, int match);
    int onRebuyQuestion(const vtl::Message& message, int match);

    AccountBalance account_;
    std::unique_ptr<RebuyReplyTimer> replyTimer_;
    std::unique_ptr<RebuyWindowTimer> windowTimer_;
    bool rebuyWindowOpen_ = false;
    bool rebuyPending_ = false;
};
