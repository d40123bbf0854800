#pragma once
#include <cstdint>

class GameClient;

// The user's seat as a deal or a game sync names it (field 37).

inline bool isSeat(uint8_t seat) { return seat < 4; }

// "Warning!!!My Position error !"
void logWrongSeat();
// The round names a seat of the user but holds no hand for it.
void logMissingHand(uint8_t seat);

// Makes the seat the user's in the client's session info, when the client
// has one whose seat differs, and pushes the session info again.
void takeMySeat(GameClient& client, uint8_t seat);
