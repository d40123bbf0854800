#pragma once
#include <string>
#include <vector>

class GameClient;

// What the buy-in movies' "RegisterGame" call asks of the client's current
// state, one function per window and kind of action. The window then acts on
// the outcome (a box, or hiding itself).
enum class RegisterOutcome {
    Nothing,
    HideWindow,   // there is no client any more
    NotANumber,   // box 425: the amount is not a number
    Refused,      // box 428: the state refused the request
};

// The action word of an "exit" call.
extern const wchar_t* const kExitAction;

// The ring-game window. Exit: cancel the buy-in, refuse the rebuy, drop the
// rest's rebuy choice or close the in-game rebuy window, by state.
RegisterOutcome ringExit(GameClient* client);
// "OK" with the amount, "MyAccount", or any other word (a tournament's
// registration or rebuy answer).
RegisterOutcome ringRegister(GameClient* client, const std::vector<std::wstring>& arguments);

// The tournament window: exit answers the rebuy with 0, leaves the buy-in or
// closes the rebuy window; "OK" registers with the text entered (third
// argument) or rebuys.
RegisterOutcome tourExit(GameClient* client);
RegisterOutcome tourRegister(GameClient* client, const std::vector<std::wstring>& arguments);

// The lobby opens the user's account: LobbyRequest 4 with value 4.
void openMyAccount();
