#pragma once
#include <cstdint>
#include <string>

#include "model/Hand.h"
#include "model/PlayerOption.h"
#include "model/PlayerStatus.h"
#include "session/seat/ActionWait.h"
#include "session/seat/SeatPlay.h"
#include "session/core/GS_Gaming.h"

// The seated player's state 49: everything the user does during a round,
// offered to the table, the windows and the console as the seat's play.
// Each move comes as a test and an act; an act checks again, sends the
// request and waits for the server's echo of the same action, and while it
// waits no other game action is allowed. The echo arrives as an ordinary
// action message and is applied like any other.
class AGS_Gaming : public GS_Gaming, public SeatPlay {
public:
    static constexpr int kActionTimerId = 4;
    static constexpr int kNonGameTimerId = 15;
    static constexpr int kShortReplyMs = 5000;
    static constexpr int kReplyMarginSeconds = 3;
    static constexpr int32_t kRetryAutoretry = 3;
    static constexpr int32_t kGiveUpAutoretry = 2;
    static constexpr uint8_t kNoSeat = 255;

    AGS_Gaming(GameClient& client, int32_t id);

    int process(const vtl::Message& message) override;
    void onLeave(GameState* next) override;
    void prepare() override;
    std::string toString() const override;
    bool onNewAction(const PlayerActionPtr& action) override;
    bool onActionApplied(const vtl::Message& message) override;

    // SeatPlay: what the table and the views read.
    bool isWaiting() const override { return actionWait_.isWaiting(); }
    bool isWaitingNonGame() const override { return nonGameWait_.isWaiting(); }
    const HandPtr& getMyHand() const override { return myHand_; }
    const PlayerStatusPtr& getMyStatus() const override { return myStatus_; }
    uint8_t getMySeat() const { return mySeat_; }
    const ActionWait& getActionWait() const { return actionWait_; }
    const ActionWait& getNonGameWait() const { return nonGameWait_; }

    // Tests: true when the move may be offered.
    bool canDiscard() const override;
    bool canDiscardTile(int16_t code) const;
    bool canDiscardByName(const std::string& name) const override;
    bool canHu() const override;
    bool hasOptions() const override;
    bool hasOption(int index) const override;
    bool hasNonHuOption(int index) const;
    bool isMyOption(const PlayerOption* option) const;
    bool hasTingOption(int index) const override;
    bool isMyTingOption(const TingOption* option) const;
    bool canTingWith(int16_t code) const override;
    bool canStartAutoPlay() const override;
    bool canStopAutoPlay() const override;
    bool canAct() const override;

    // Acts: true when the request went out.
    bool discard(int16_t code) override;
    bool discardByName(const std::string& name) override;
    bool chooseOption(const PlayerOption* option);
    bool chooseOptionAt(int index) override;
    bool chooseNonHuOption(int index) override;
    bool hu() override;
    bool giveUp() override;
    bool ting(const TingOption* option, uint8_t autoGang, uint8_t ziMoOnly);
    bool tingAt(int index, uint8_t autoGang, uint8_t ziMoOnly) override;
    bool tingWithTile(int16_t code, uint8_t autoGang, uint8_t ziMoOnly) override;
    bool startAutoPlay() override;
    bool stopAutoPlay() override;

    void OnTimeoutOfAction();
    void OnTimeoutOfNonGameAction();

private:
    bool isMyTurn() const;
    bool hasDeclaredTing() const;
    bool offersOptions() const;
    bool offersTingOptions() const;
    // The discard checks, and the hand holds that very tile as a free tile.
    bool canDiscardNamed(int16_t code) const;
    std::string notHeldReason() const;

    // Builds the request and sends it to the game server; false (logged)
    // when it cannot be made or did not go out.
    bool sendRequest(const PlayerAction& action);
    bool sendAction(const PlayerActionPtr& action);
    bool sendNonGameAction(const PlayerActionPtr& action);
    int replyWaitMs(const PlayerAction& action) const;

    // kind: "Action" or "NonGameAction", as the log lines name the wait.
    void expire(ActionWait& wait, const char* kind, bool warnOnlyShortWaits);
    // Ends the wait when the received action answers it.
    void matchReply(ActionWait& wait, const PlayerAction& received);
    int processRejection(const vtl::Message& message);

    std::string promptText() const;

    uint8_t mySeat_ = kNoSeat;
    HandPtr myHand_;
    PlayerStatusPtr myStatus_;
    ActionWait actionWait_;
    ActionWait nonGameWait_;
};
