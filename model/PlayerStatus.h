#pragma once
#include <cstdint>
#include <string>

#include "model/PlayerOption.h"
#include "vtl/Record.h"
#include "vtl/SafeReferenced.h"

class PlayerAction;

// Module-wide constants of the seats' clocks and automatic play.
constexpr uint16_t kDefaultTimeBudget = 60;
constexpr int16_t kAutoPlayLimit = 10;

// One seated seat's standing in a round: automatic play, time budget, the
// options offered now, its clock and its last action.
class PlayerStatus : public vtl::SafeReferenced {
public:
    static constexpr int16_t kTimerStopped = -1;

    explicit PlayerStatus(int32_t seat);
    ~PlayerStatus() override;

    // From a seat record of the deal or game sync (with the offered options)
    // and of the game over (without them).
    static SafePtr<PlayerStatus> fromMessage(const vtl::Record& seatRecord, int32_t seat);
    static SafePtr<PlayerStatus> fromGameOver(const vtl::Record& seatRecord, int32_t seat);

    bool canAutoPlay() const;
    bool hasHuOption() const;
    // The first ting option whose discard has the kind of the code.
    TingOptionPtr findTingOption(int16_t code) const;
    bool hasOptions() const { return !options.empty() || !tingOptions.empty(); }

    void setLastAction(PlayerAction* action);
    const SafePtr<PlayerAction>& getLastAction() const { return lastAction_; }

    // "Timer = -1, AP = 0, APReason = 1, ..."
    std::string toString() const;

    int32_t seat;
    uint8_t AP = 0;
    int32_t APReason = 1;
    int16_t TimesOfAutoPlay = 0;
    uint16_t secondCounter = 0;  // seat record field 2, kept as received
    int16_t TimeBudgetUsed = 0;
    uint16_t TimeBudget = kDefaultTimeBudget;
    uint8_t QuitNextGame = 0;
    uint8_t bit3Flag = 0;
    uint8_t bit2Or3Flag = 0;
    PlayerOptionList options;
    TingOptionList tingOptions;
    int16_t Timer = kTimerStopped;      // seconds left; -1 = not running
    int16_t timerStart = kTimerStopped;  // the value the clock last started with

private:
    void readSeatRecord(const vtl::Record& seatRecord, bool withOptions);

    SafePtr<PlayerAction> lastAction_;
};

using PlayerStatusPtr = SafePtr<PlayerStatus>;
