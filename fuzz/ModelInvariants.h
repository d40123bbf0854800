#pragma once
// What outside input must never do to the model: counts beyond the tables
// they index, hands holding more than a hand can hold, counters that no
// longer match the tiles they count. A break aborts with a description.
#include <cstdint>
#include <vector>

class GameModel;
class GameOverRecord;
class Hand;

namespace fuzz {

void checkHand(const Hand& hand);
void checkModel(const GameModel& model);
void checkGameOver(const GameOverRecord& record);

// Every tile code the round's hands hold, for the generator to lean to.
std::vector<int16_t> tilesOf(const GameModel& model);

}  // namespace fuzz
