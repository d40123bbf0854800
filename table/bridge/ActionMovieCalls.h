#pragma once
#include <cstdint>
#include <string>

class ActionMovieContext;

namespace vtl {
struct FlashCall;
}

// A call from the table's foreground movie: the ring game's rest and
// waiting-list controls and the lobby functions. Calls that do not fit the
// client's state, and unknown ones, do nothing.
void handleActionMovieCall(ActionMovieContext& movie, const vtl::FlashCall& call);

// The decimal number a text starts with (blanks and a sign allowed, as the
// movie writes them); 0 when it starts with none; held to the 32-bit range.
int32_t leadingNumber(const std::wstring& text);

// The lobby request that runs lobby function `number` (code 10) to "lobby";
// nothing when the host has no event dispatcher.
void postLobbyFunction(int32_t number);
