#pragma once

class wxCloseEvent;
class wxTopLevelWindow;

// The close request of a frame that its own buttons or its owner close: the
// mouse is let go, then the frame goes when the user may close it or the
// close cannot be refused (the toolkit shutting down); else it is refused.
void destroyOrVeto(wxTopLevelWindow& frame, wxCloseEvent& event, bool userMayClose = false);
