#pragma once
#include <string>

class GameOverRecord;

// The result window's title: the session's name, two blanks, the two seats
// of the round number with texts 629 and 630, the game id, ")" and text
// 631; text 631 alone without the record or its session.
std::wstring resultWindowTitle(const GameOverRecord* record);
