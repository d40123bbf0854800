#pragma once
#include <cstdint>
#include <string>

#include "model/ClientAction.h"

// The client actions that mark the start and the end of a round.

// A round was loaded. Really new: 1 when it begins with its opening (a deal),
// 0 when a round in progress was loaded (resynchronised, or watched late).
class NewGameAction : public ClientAction {
public:
    explicit NewGameAction(uint8_t reallyNew)
        : ClientAction(kNoOrigin, CAT_NEWGAME), reallyNew_(reallyNew) {}
    uint8_t getReallyNew() const { return reallyNew_; }
    // "New Game (really new ? 1)"
    std::string toString() const override;

private:
    uint8_t reallyNew_;
};

// The client's game-over record is ready to show.
class GameOverAction : public ClientAction {
public:
    GameOverAction() : ClientAction(kNoOrigin, CAT_GAMEOVER) {}
    std::string toString() const override { return "Game Over!"; }
};

// The server's answer to the result: confirm set when it confirmed it;
// responding set when it answered at all.
class GameOverConfirmAction : public ClientAction {
public:
    GameOverConfirmAction(uint8_t confirm, uint8_t responding)
        : ClientAction(kNoOrigin, CAT_GAMEOVER_CONFIRM), confirm_(confirm), responding_(responding) {}
    uint8_t getConfirm() const { return confirm_; }
    uint8_t getResponding() const { return responding_; }
    // "Game Over Confirm, confirm = 1, responding = 0"
    std::string toString() const override;

private:
    uint8_t confirm_;
    uint8_t responding_;
};
