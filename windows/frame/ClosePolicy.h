#pragma once
#include <cstdint>

class GameClient;

// What a close request of the table window means for the game in hand, by
// the client's session kind and current state.
enum class CloseVerdict {
    ToolkitDefault,  // the close cannot be vetoed, or there is no client: the frame goes
    CloseNow,        // ask the game manager to close the table at once
    Ignore,          // waiting and ready states: the table stays
    AskFirst,        // in a session or a game: the user confirms first
};

CloseVerdict judgeTableClose(bool canVeto, const GameClient* client);

// States 16 to 31 (waiting lists, waiting for a tournament, are-you-ready,
// unregistering, the rest between ring games), in which a close request is
// ignored and the exit buttons are disabled.
bool isCloseBlockedState(int32_t stateId);

// The exit buttons' rule: enabled only with a client whose state does not
// block closing.
bool canExitTable(const GameClient* client);
