#pragma once
// The user's mouse on the windows: a left click on the table window, as the
// mouse would make it, and a press of a named button.
#include <string>

namespace devhost {

// Moves to (x, y) of the shown table window (the newest; see
// findShownTableWindow) and presses and releases the left button there. False
// with the reason when no table window is shown.
bool clickTable(int x, int y, std::string& why);

// Presses the button that the layout names `name` (its window name) in the
// newest shown window holding one, as the user's click on it would: the
// window's enabled and shown states are brought up to date first, and a
// button that is hidden or disabled is not pressed. `where` describes the
// window pressed in; false with the reason when nothing was pressed.
bool pressButton(const std::string& name, std::string& where, std::string& why);

}  // namespace devhost
