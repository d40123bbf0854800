#pragma once
#include <cstdint>

#include "table/descs/TileDescSet.h"

class DealScript;
class GameModel;
class GameOverRecord;

// Every tile of the table for one frame. `selectedCode` is the hovered hand
// tile (-1 for none), `tingChoice` whether the user is choosing a ting
// discard, `bottom` the seat the table is drawn from.

// While a hand is played: the wall after the deal, then each seat.
TileDescSet collectTilesGaming(const GameModel& model, int16_t selectedCode, bool tingChoice,
                               int bottom);
// After it: every hand lies face up, the winner's winning tile in its drawn slot.
TileDescSet collectTilesGameOver(const GameOverRecord& record, int16_t selectedCode,
                                 bool tingChoice, int bottom);
// While the opening script deals: the script's own wall and hands.
TileDescSet collectTilesScript(const GameModel& model, const DealScript& script, int bottom);
