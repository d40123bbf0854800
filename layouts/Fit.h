#pragma once
#include <string>

#include <wx/gdicmn.h>

class wxXmlNode;

// A box sizer asks the window it lays out for the room its items need: along
// it the sum of their least sizes (kept to their proportions, as the toolkit
// reckons it), across it the largest, each with its border on the sides its
// flags name. A window that cannot give that room has the toolkit hand its
// items less than nothing, and GTK warns of list boxes of negative width and
// scroll bars shorter than their arrows.
//
// Empty when every sizer's items fit; else the first sizer, in document
// order, that asks more than its window holds, with its line. Read from the
// layout's own numbers (a window the layout gives no size to takes a pixel,
// a dialog unit a pixel too), so a sizer refused here needs at least that
// much; what the controls themselves need is added when the window is built
// (layouts/Frame.h). A frame holds a screen, whatever size the
// layout gives it (the toolkit fits a frame to its sizer); any other window
// holds the size the layout gives it, or its sizer's item gives it, and never
// more than a screen.
std::string layoutItemsBeyondWindow(const wxXmlNode& root, const wxSize& screen);

// The room a window of the module's can have: the main display's work area,
// or, without a display, what the largest coordinate allows.
wxSize layoutScreen();
