#pragma once
#include <string>

class wxXmlNode;

// A font a layout gives a window (its "font" or "ownfont"), read as the
// toolkit's loader reads it and held to what reaches the screen: GTK gets the
// font as a style sheet, whose font weights are 100 to 900 in hundreds and
// in which a size of 100, 200 ... 900 points reads as a weight. Refused are
// a text the loader does not read as its number or name (it logs an error),
// a weight other than those, a size of 100 points or more (a relative size
// too, with the font it is relative to: the system font named, or the one
// the window inherits), an encoding the toolkit does not know by itself (it
// would ask the user in a dialog), and what the loader tells as given twice.
// Empty when the font is taken, else the refusal, named with the window's
// class and the line of the font's element at fault.
std::string layoutFontRefused(const wxXmlNode& window, const wxXmlNode& font, const std::string& property);

// Sizes in points a font of a layout may have: -1 (the default) or above 0
// and below this; a relative size above 0 and up to kMaxLayoutFontScale.
constexpr double kMaxLayoutFontPoints = 100;
constexpr double kMaxLayoutFontScale = 100;
