#pragma once
#include <string>

class Hand;
class PlayerInfo;
class PlayerStatus;

// One seat of the hands section of the game log ("Player[0]={" ... "}"):
// "Player[n]=NULL" when there is neither a player nor a hand. chips is the
// text written after "\tChip=" when there is a player ("N/A" without one).
std::string seatHandsText(int seat, const PlayerInfo* player, const std::string& chips,
                          const Hand* hand);

// One seat of a dump: "P<n> ---> <status>", a line end, the hand's dump when
// there is a hand, a line end.
std::string seatStatusText(int seat, const PlayerStatus& status, const Hand* hand);
