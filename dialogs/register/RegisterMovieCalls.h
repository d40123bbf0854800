#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vtl/FlashContainer.h"

class GameClient;
namespace vtl {
class GameTypeRecord;
class TournamentRecord;
}  // namespace vtl

// What the two buy-in windows tell the registration movie ("GameRegister.swf")
// about the client's game type or tournament, and the heading each form
// leaves. The first argument of either call is the user's login text, which
// carries the session token: its container masks it in every text form.

// Display modes of the buy-in panels.
enum RegisterDisplayMode : int {
    kModeBuyIn = 0,         // ring: the buy-in heading; tournament: the plain buy-in picture
    kModeTicket = 1,        // the ticket picture, until the first refresh
    kModeRegistration = 2,  // ring: the tournament-ticket picture; tournament: the registration heading
    kModeRebuy = 3,         // the rebuy heading
};
// No call was made: the display mode stays as it was.
constexpr int kNoForm = -1;

extern const wchar_t* const kGameTypeInfoCall;  // "SetGameTypeInfo"
extern const wchar_t* const kTourTypeInfoCall;  // "SetTourTypeInfo"
// The function and argument index that carry the session token.
constexpr size_t kLoginArgument = 0;

// "<token>:<user id>" for the ring window, the token alone for the tournament's.
std::wstring ringLoginText(int64_t token, int64_t userId);
std::wstring tourLoginText(int64_t token);
// The login text from the host's user information now ("" without one).
std::wstring currentRingLoginText();
std::wstring currentTourLoginText();

// The eight "SetGameTypeInfo" arguments with an empty login text: the buy-in
// form or the rebuy form of the game type (none: "0" for the default).
std::vector<std::wstring> gameTypeInfoArguments(const vtl::GameTypeRecord* gameType, bool buyInForm,
                                                int32_t countdownSeconds);
// The nine "SetTourTypeInfo" arguments with an empty login text.
std::vector<std::wstring> tourTypeInfoArguments(const vtl::TournamentRecord& tournament,
                                                bool withGameType, bool registrationForm,
                                                int32_t countdownSeconds);

// The ring window's refresh: for a ring or tournament seat, "SetGameTypeInfo"
// into the movie (when there is one) with the login text filled in; gives
// the display mode of the form, or kNoForm for any other client.
int sendGameTypeInfo(vtl::IFlashContainer* movie, GameClient* client);
// The tournament window's refresh: "SetTourTypeInfo" for a tournament seat
// with a tournament record in the buy-in state, the rebuy question or with
// its rebuy window open; kNoForm otherwise.
int sendTourTypeInfo(vtl::IFlashContainer* movie, GameClient* client);

// The buy-in windows' title by the client's state and session kind: 400 for
// a tournament in the states before a table (0, 1, 2), 401 for a ring game
// there, 402 in every other state.
int registerTitleTextId(GameClient& client);
