#pragma once
#include <optional>
#include <vector>

#include <wx/string.h>

// The style names the toolkit's layout loader knows for each class the
// module's windows are built from (its style and extra style alike): it ORs
// them, and a name it does not know is an error it logs, the window made
// without it.
bool isLayoutStyleName(const wxString& className, const wxString& name);

// The names of a style text, as the loader splits it (at "|" and spaces).
std::vector<wxString> layoutStyleNames(const wxString& text);

// A name of the sizer loader (its orientations and item flags) and its value;
// none for a name it does not know.
std::optional<int> sizerStyleValue(const wxString& name);
// What the sizer loader makes of a text of those names: the values of the
// names it knows, together (it tells the others and leaves them out).
int sizerStyleOf(const wxString& text);
