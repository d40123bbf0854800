#pragma once

namespace vtl {

// True when the toolkit runs a graphical application, whose display is open:
// only then may a window be made. A headless run has none, and a window made
// there would end the process inside the toolkit.
bool toolkitHasDisplay();

// toolkitHasDisplay(), and when it is false one log line, the first time in
// the process, naming what is not made (`what`, e.g. "table window").
bool windowsAllowed(const char* what);

}  // namespace vtl
