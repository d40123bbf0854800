#pragma once

// Results of processing a server message (a state's process, a client's
// handleMessage, the manager's answer to the host).
enum MessageResult : int {
    MSG_INVALID = -1,        // invalid here: the session enters its exception state
    MSG_SKIP = 0,            // accepted but skipped, or not for this client
    MSG_DONE = 1,
    MSG_IGNORED = 2,
    MSG_STATE_CHANGED = 3,   // the same message goes to the new current state
    MSG_FAILED = 4,
};
