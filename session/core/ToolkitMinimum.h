#pragma once
#include <wx/gdicmn.h>

class wxWindow;

// The least size the toolkit's own widget of a window can be drawn in, as
// GTK reckons it (not what the toolkit's port asked of it, nor its rough
// guess of a list box's size, both of which can be less): a widget given
// less has GTK warn of negative content and scroll bars shorter than their
// arrows. wxDefaultSize when it cannot be asked (another port, no widget).
wxSize toolkitMinimumOf(wxWindow& window);
