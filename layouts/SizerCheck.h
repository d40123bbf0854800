#pragma once
#include <string>

#include <wx/string.h>

// The sizers of the module's layouts are box sizers. Each check is empty
// when the toolkit takes the text, else why not.

// The orientation the loader makes a box of: horizontal for no text, else
// the names of the text together.
int boxOrientation(const wxString& text);

// A box's orientation: every name one the sizer loader knows, and together
// one orientation (the toolkit asserts on any other).
std::string boxOrientationFault(const wxString& text);

// The flags of an item in a box of that orientation, held to the loader's own
// checks, which it tells as errors and then leaves the flag out for: a name
// it knows, an alignment across the box only and one at most, no alignment
// with wxEXPAND.
std::string sizerFlagsFault(const wxString& text, int orientation);
