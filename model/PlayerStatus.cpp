/*
 * Decodes one seat record into a seat's state and answers questions about it. Both factories build
 * an object for the given seat and run the same reader, which unpacks the status byte and the
 * clock counters and, for fromMessage only, the offered options. The option queries work on the
 * lists filled there, so a status from fromGameOver starts with both lists empty.
 */
#include "model/PlayerStatus.h"

#include <sstream>

#include "model/FieldReader.h"
#include "model/PlayerAction.h"

namespace {

// Bits of a seat record's status byte.
constexpr uint8_t kAutoPlayBit = 0x01;
constexpr uint8_t kReasonBit = 0x02;
constexpr uint8_t kBit2 = 0x04;
constexpr uint8_t kBit3 = 0x08;

}  // namespace

PlayerStatus::PlayerStatus(int32_t seat) : seat(seat) {}

PlayerStatus::~PlayerStatus() = default;

// A limit of zero or less means no limit. With the limit at 10, a count of 10 still passes and 11
// does not.
bool PlayerStatus::canAutoPlay() const {
    return kAutoPlayLimit <= 0 || TimesOfAutoPlay <= kAutoPlayLimit;
}

bool PlayerStatus::hasHuOption() const {
    for (const PlayerOptionPtr& option : options)
        if (option->type == PAT_HU) return true;
    return false;
}

// Masking the low two bits drops the copy number, so codes 20 to 23 all match. The cast makes both
// sides unsigned 16-bit values before masking; without it a negative code would never equal a
// stored tile.
TingOptionPtr PlayerStatus::findTingOption(int16_t code) const {
    for (const TingOptionPtr& option : tingOptions)
        if ((option->tile & ~3) == (static_cast<uint16_t>(code) & ~3)) return option;
    return TingOptionPtr();
}

void PlayerStatus::setLastAction(PlayerAction* action) { lastAction_ = action; }

std::string PlayerStatus::toString() const {
    std::ostringstream out;
    out << "Timer = " << Timer << ", AP = " << (AP != 0) << ", APReason = " << APReason
        << ", TimesOfAutoPlay = " << TimesOfAutoPlay << ", TimeBudgetUsed = " << TimeBudgetUsed
        << ", QuitNextGame = " << (QuitNextGame != 0);
    return out.str();
}

void PlayerStatus::readSeatRecord(const vtl::Record& seatRecord, bool withOptions) {
    FieldReader in(seatRecord, withOptions ? "seat record" : "game-over seat record");
    const uint8_t flags = in.byte(0);
    AP = (flags & kAutoPlayBit) ? 1 : 0;
    // The quit-after-this-round flag has no bit of its own: it shares the
    // automatic-play bit.
    QuitNextGame = AP;
    APReason = (flags & kReasonBit) ? 1 : 2;
    bit3Flag = (flags & kBit3) ? 1 : 0;
    // 0x04 sets only this flag; 0x08 sets it and bit3Flag.
    bit2Or3Flag = (flags & (kBit2 | kBit3)) ? 1 : 0;
    TimesOfAutoPlay = in.byte(1);
    secondCounter = in.uint16(2);
    TimeBudget = in.uint16(3, kDefaultTimeBudget);
    TimeBudgetUsed = in.int16(4);
    if (!withOptions) return;
    options = playerOptionsFromMessage(in.records(11));
    tingOptions = tingOptionsFromMessage(in.records(12));
}

SafePtr<PlayerStatus> PlayerStatus::fromMessage(const vtl::Record& seatRecord, int32_t seat) {
    SafePtr<PlayerStatus> status(new PlayerStatus(seat));
    status->readSeatRecord(seatRecord, true);
    return status;
}

SafePtr<PlayerStatus> PlayerStatus::fromGameOver(const vtl::Record& seatRecord, int32_t seat) {
    SafePtr<PlayerStatus> status(new PlayerStatus(seat));
    status->readSeatRecord(seatRecord, false);
    return status;
}
