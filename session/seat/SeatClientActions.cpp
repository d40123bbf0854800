#include "session/seat/SeatClientActions.h"

namespace {

// The seat as the base text form writes an origin: one character.
std::string seatText(uint8_t origin) { return std::string("P") + static_cast<char>(origin); }

}  // namespace

std::string ReadyAction::toString() const {
    return seatText(getOrigin()) + (ready_ ? " is ready. " : " refused. ");
}

std::string TimeoutAction::toString() const {
    return "Timeout , autoretry =" + std::to_string(static_cast<int16_t>(autoretry));
}

std::string RebuyAction::toString() const {
    return seatText(getOrigin()) + (failed ? " rebuy failed. " : " rebuy ok. ");
}
