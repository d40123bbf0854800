#pragma once
#include <array>
#include <cstdint>

#include "session/core/GameState.h"
#include "session/core/SecondTimers.h"
#include "session/seat/AccountBalance.h"

// State 36 of either seat: between two games of a session the server asks
// the seats with too few chips to rebuy within a countdown; the user answers
// with an amount or with no rebuy. The ring and the tournament seat differ
// in what the request names, in the amount offered first and in how the
// question ends.
class RebuyQuestionState : public GameState {
public:
    static constexpr int kReplyMs = 5000;
    static constexpr int64_t kNoRebuy = -1;

    RebuyQuestionState(GameClient& client, int32_t id);
    ~RebuyQuestionState() override;

    // False while an answer is pending or when it could not go out.
    bool answerRebuy(int64_t amount);
    void answerNoRebuy();
    void refreshBalance();

    // My seat is asked to rebuy; false without a seat.
    bool isAskedToRebuy() const;
    bool isSeatAsked(int32_t seat) const;
    bool isAnswerPending() const { return answerPending_; }
    int32_t getCountdownTotal() const { return countdown_.total; }
    int32_t getCountdownLeft() const { return countdown_.left; }
    int64_t getAmount() const { return amount_; }
    int64_t getBalance() const { return account_.balance; }
    uint8_t getLastResult() const { return lastResult_; }

    void prepare() override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    // Messages that name the session, or none while the session has no id.
    bool accept(const vtl::Message& message, int match) override;

protected:
    // A rebuy result the server gives without a client action; it changes
    // nothing.
    static constexpr uint8_t kSilentResult = 2;

    // The rebuy request's fields for an amount (kNoRebuy: no rebuy).
    virtual void fillRebuyRequest(vtl::Message& request, int64_t amount) = 0;
    bool sendRebuyRequest(int64_t amount);
    void setAmount(int64_t amount) { amount_ = amount; }
    int processQuestion(const vtl::Message& message);
    int processResult(const vtl::Message& message);

private:
    void onAccountUpdate();

    std::array<bool, 4> asked_{};
    bool answerPending_ = false;
    AccountBalance account_;
    Countdown countdown_;
    int64_t amount_ = -1;
    uint8_t lastResult_ = 0;
};
