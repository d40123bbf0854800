#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "session/core/GameState.h"
#include "session/core/RelayView.h"
#include "session/core/SecondTimers.h"
#include "vtl/TournamentInfo.h"

// The buy-in state's views: on the host's user information (the account of
// the tournament) and on the tournament type's lobby record.
using TourAccountView = RelayView;
using TourTypeView = RelayView;

// State 0 of a tournament seat: offers the buy-in for 30 seconds with a
// countdown. A tournament that takes tickets asks the server how many the
// user has (the ticket path); otherwise, or when the user leaves that path,
// the paid buy-in shows the entry amount and the user's balance. The buy-in
// and registration windows call the operations below.
class TGS_BuyIn : public GameState {
public:
    static constexpr int kWindowMs = 30000;
    static constexpr int32_t kWindowSeconds = 30;
    static constexpr int32_t kWindowTag = 0;

    TGS_BuyIn(GameClient& client, int32_t id);
    ~TGS_BuyIn() override;

    // Registers with the ticket: only while current and in ticket mode.
    bool registerWithTicket();
    // Registers with the text the user entered: only while current.
    bool registerWith(const std::wstring& text);
    void queryBuyIn();
    void refreshBalance();
    // Leaves ticket mode and starts the paid buy-in (only while current).
    void beginBuyIn();

    int64_t getEntryAmount() const { return entryAmount_; }
    const std::wstring& getRegisterText() const { return registerText_; }
    int64_t getBalance() const { return balance_; }
    int32_t getAccountSerial() const { return accountSerial_; }
    uint8_t getReplyCode() const { return replyCode_; }
    int32_t getCountdownTotal() const { return countdown_.total; }
    int32_t getCountdownLeft() const { return countdown_.left; }
    int32_t getTypeValue() const { return typeValue_; }
    int32_t getTickets() const { return tickets_; }
    bool isTicketMode() const { return ticketMode_; }

    void prepare() override;
    void onEnter(GameState* previous) override;
    void onLeave(GameState* next) override;
    void onTimeout(int32_t tag) override;
    int process(const vtl::Message& message) override;

private:
    void startWindow();
    void onAccountUpdate();
    void refreshTypeValue();
    // The tournament type's lobby record; false when the lobby has none.
    bool findTournamentType(SafePtr<vtl::TournamentState>& type) const;
    int32_t accountId() const;
    void deleteViews();
    int processRegistrationReply(const vtl::Message& message);

    int64_t entryAmount_ = -1;
    std::wstring registerText_;
    int64_t balance_ = -1;
    int32_t accountSerial_ = -1;
    uint8_t replyCode_ = 0;
    std::unique_ptr<TourAccountView> accountView_;
    std::unique_ptr<TourTypeView> typeView_;
    Countdown countdown_;
    int32_t typeValue_ = 0;
    int32_t tickets_ = -1;
    bool ticketMode_ = false;
};
