#pragma once
// The top-level windows of a run as the host finds them, whoever made them:
// the module, the host's own message boxes, a test. The host knows the
// module's windows only by their toolkit class names and window ids, so it
// needs none of the module's code.
#include <string>
#include <vector>

class wxTopLevelWindow;
class wxWindow;

namespace devhost {

// The window, or its top-level window, is on its way to destruction.
bool isGoing(const wxWindow* window);

// Every top-level window not on its way to destruction, oldest first.
std::vector<wxTopLevelWindow*> openTopLevelWindows();
// Those of them shown on the screen.
std::vector<wxTopLevelWindow*> shownTopLevelWindows();

// The table window of the shown windows, the newest first: of class
// "tblTable", else the innermost window with the id "ID_MAHJONG_VIEW" (a
// layout's placeholder for the table holds the table with the same id). Null
// when none is shown.
wxWindow* findShownTableWindow();

// A frame of the game table: of class "QXMahjongFrame", or holding the table
// window.
bool isTableFrame(const wxWindow* window);

// `QXMahjongFrame "Table 7"`, with " (hidden)" when it is not shown.
std::string describeWindow(const wxTopLevelWindow* window);

}  // namespace devhost
