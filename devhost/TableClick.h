#pragma once
// A left click on the table window, as the mouse would make it.
#include <string>

namespace devhost {

// Moves to (x, y) of the table window ("ID_MAHJONG_VIEW") and presses and
// releases the left button there. False with the reason when no table window
// is open.
bool clickTable(int x, int y, std::string& why);

}  // namespace devhost
