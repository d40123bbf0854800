/*
 * Builds the descriptive texts of the new-game and game-over-confirm actions.
 */
#include "session/core/RoundActions.h"

namespace {
// Any non-zero byte prints as 1, so a flag of 2 also reads "1".
const char* bit(uint8_t value) { return value ? "1" : "0"; }
}  // namespace

std::string NewGameAction::toString() const {
    return std::string("New Game (really new ? ") + bit(reallyNew_) + ")";
}

std::string GameOverConfirmAction::toString() const {
    return std::string("Game Over Confirm, confirm = ") + bit(confirm_) +
           ", responding = " + bit(responding_);
}
