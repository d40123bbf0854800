#pragma once
#include <cstdint>

class GameClient;
class SeatPlay;

// What the table's builders ask of the game client, each safe without one.

// The session's kind (0 ring seat, 1 tournament seat, 2 ring observer, 3
// tournament observer); -1 without a client or session.
int32_t sessionKindOf(const GameClient* client);
// The client's state id; -1 without a client or state.
int32_t stateIdOf(const GameClient* client);
// A ring seat or a tournament seat.
bool isSeatedPlayer(const GameClient* client);
// A ring seat or ring observer whose game type rests between games.
bool isRingMode(const GameClient* client);
// The seated player's play in a round (Gaming), or null in any other case.
SeatPlay* seatedPlay(const GameClient* client);
// The seated player in Gaming, not waiting for a reply, whose hand has
// declared ting: nothing on the table but the cancel-auto-play button takes
// a click then.
bool isTingLocked(const GameClient* client);
