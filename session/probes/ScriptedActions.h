#pragma once
// The development host's way to act for the user without windows: a line
// such as "discard 1B" runs the matching operation of the session's current
// state, as a click on the table or a button would.
#include <cstddef>
#include <string>

namespace vtl {
class ActiveSession;
}

enum ScriptedActionResult {
    SCRIPTED_UNKNOWN = -1,  // no such action, bad arguments, or no client
    SCRIPTED_REFUSED = 0,   // the state refused it (not its turn, not held ...)
    SCRIPTED_DONE = 1,
};

// Runs one action line for the client of `session`; `reason` says why when
// it is not done.
int runScriptedAction(const vtl::ActiveSession* session, const std::string& line, std::string& reason);

// The same as a plain C entry that the development host finds in the module
// library by name.
extern "C" __attribute__((visibility("default"))) int mahjong_scripted_action(const void* session,
                                                                              const char* line,
                                                                              char* reason,
                                                                              size_t reasonSize);
