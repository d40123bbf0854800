#pragma once
// Pictures of the windows shown, saved as PNG: each window draws itself into
// the picture, so a window covered by another, or partly off the screen,
// still shows whole in a picture of its own.
#include <string>
#include <vector>

class wxImage;
class wxTopLevelWindow;

namespace devhost {

// The grey of the picture where no window lies (each of red, green, blue).
constexpr unsigned char kScreenGrey = 48;

// The picture of a shown top-level window as its widgets draw it now.
// False with the reason when it is not shown or cannot be drawn here.
bool drawWindow(wxTopLevelWindow* window, wxImage& picture, std::string& why);

// Saves into `file` every shown top-level window at its place on the
// screen, the newest over the older, in the smallest rectangle that holds
// them; and each shown table frame alone into "<file>-table.png" (the second
// "-table2.png" ...), "<file>" without its ".png". `written` gets the files
// written, in that order; `why` the reason when nothing was shown or a
// picture could not be drawn or written. The screen is what the displays
// show: a window off every display is in its table picture only.
enum class ShotResult { Saved, NothingShown, Failed };
ShotResult saveScreenshot(const std::string& file, std::vector<std::string>& written,
                          std::string& why);

// "shot.png" -> "shot-table.png", "shot-table2.png" ... for table frame n (from 1).
std::string tableShotName(const std::string& file, int n);

}  // namespace devhost
