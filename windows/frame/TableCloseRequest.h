#pragma once

class wxTopLevelWindow;
class wxWindow;

// The table window a panel stands in (its top-level parent); null when the
// panel is in none.
wxTopLevelWindow* tableWindowOf(wxWindow* panel);

// What the exit buttons of the title and system panels do: a close request
// that can be vetoed, queued to the table window, whose close policy judges
// it after the current event. Nothing outside a table window.
void postTableCloseRequest(wxWindow* panel);
