#pragma once
// A left click on the table window, as the mouse would make it.
#include <string>

namespace devhost {

// Moves to (x, y) of the shown table window (the newest; see
// findShownTableWindow) and presses and releases the left button there. False
// with the reason when no table window is shown.
bool clickTable(int x, int y, std::string& why);

}  // namespace devhost
