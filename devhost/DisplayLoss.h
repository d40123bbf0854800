#pragma once
// A display that goes away under a run with windows: its X server ended, or
// closed the connection. Xlib then calls one handler, which must not return;
// GDK's own ended the process with exit code 1 and not a word (its note is a
// debug message). The host's tells it on stderr in one line,
//   mahjong-host: the display ":99" was lost
// the display named as the connection names it, after the run's own work
// for it, and ends the process with the code given. It ends at once: nothing
// of the toolkit, not even its clean-up, can run on without its display.
#include <functional>
#include <string>

namespace devhost {

// Installs the handler; call it once the toolkit has opened its display.
void watchDisplay(int exitCode);

// What the run does before it ends for a lost display (`what` reads "the
// display \":99\" was lost"); null: nothing. On the thread that found the
// display lost, the GUI thread.
void setDisplayLossWork(std::function<void(const std::string& what)> work);

}  // namespace devhost
