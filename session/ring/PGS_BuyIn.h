#pragma once
#include <cstdint>
#include <memory>

#include "session/seat/AccountBalance.h"
#include "session/core/GameState.h"
#include "session/core/RelayView.h"
#include "session/core/SecondTimers.h"

// State 0: the user has 30 s to choose the chips to bring to the table; the
// state shows the account balance and the lobby's waiting figure meanwhile.
class PGS_BuyIn : public GameState {
public:
    static constexpr int kWindowMs = 30000;
    static constexpr int32_t kWindowSeconds = 30;

    PGS_BuyIn(GameClient& client, int32_t id);
    ~PGS_BuyIn() override;

    // Only while current: the amount is kept and the join follows. Not checked
    // against the balance: the server answers it.
    bool buyIn(int64_t amount);
    void cancel();
    void refreshBalance();
    void setBalance(int64_t balance);

    int64_t getAmount() const { return amount_; }
    int64_t getBalance() const { return account_.balance; }
    int32_t getCountdownTotal() const { return countdown_.total; }
    int32_t getCountdownLeft() const { return countdown_.left; }
    int16_t getWaitingFigure() const { return waitingFigure_; }
    uint8_t getJoinResult() const { return joinResult_; }
    int32_t getRequestedSerial() const { return account_.requestedSerial; }

    // What the join state hands back on returning here.
    void setAmount(int64_t amount) { amount_ = amount; }
    void setJoinResult(uint8_t result) { joinResult_ = result; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

private:
    void onAccountUpdate();
    void onGameTypeUpdate();
    void deleteViews();

    int64_t amount_ = -1;
    AccountBalance account_;
    uint8_t joinResult_ = 0;
    std::unique_ptr<BuyInGameTypeView> gameTypeView_;
    Countdown countdown_;
    int16_t waitingFigure_ = 0;
};
