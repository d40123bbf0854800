#pragma once
#include <wx/gdicmn.h>

class wxWindow;

// The least size the toolkit's own widget of a window can be drawn in, as
// GTK reckons it (not what the toolkit's port asked of it, nor its rough
// guess of a list box's size, both of which can be less): a widget given
// less has GTK warn of negative content and scroll bars shorter than their
// arrows. wxDefaultSize when it cannot be asked (another port, no widget).
wxSize toolkitMinimumOf(wxWindow& window);

// What of that least size the widget draws around its one child (a button's
// border round its picture or label): the least size less the child's.
// The whole least size when the widget holds no child; wxDefaultSize when it
// cannot be asked.
wxSize toolkitFrameOf(wxWindow& window);

// Has GTK draw the window's own widget without its theme's padding and least
// sizes (the content's own least size stays): a control that a layout places
// at a size the theme thinks too small for it is drawn in that size. False
// when it cannot be asked.
bool dropThemePadding(wxWindow& window);
