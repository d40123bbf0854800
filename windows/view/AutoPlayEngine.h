#pragma once

class GameModel;
class SeatPlay;

// The automatic-play engine: given the round model and the seat's play, it
// makes the user's move. This program has none, so
// automatic play can be switched off but never on.
class AutoPlayEngine {
public:
    virtual ~AutoPlayEngine() = default;
    virtual void play(GameModel& model, SeatPlay& seat) = 0;
};

// Null while no engine is installed (always, in this program).
AutoPlayEngine* getAIEngine();
// Installs an engine (null removes it); the caller keeps ownership.
void setAIEngine(AutoPlayEngine* engine);
