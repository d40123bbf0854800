#pragma once
#include <cstdint>

class GameClient;
class TournamentStatus;

namespace vtl {
class TournamentState;
}

// The rules that the tournament buttons and displays of the table share.

// Leaving is offered at this stage of the tournament (its final-table kind
// is 2).
bool isFinalTableKindTwo(const vtl::TournamentState& state);

// The tournament information is worth showing between hands: the status
// byte of the state record is 50, or the user's tournament goes on at the
// final table or at a later stage.
bool showsTournamentInfo(bool hasStatusByte, uint8_t statusByte, const TournamentStatus& status);
