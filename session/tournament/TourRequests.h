#pragma once
#include <cstdint>
#include <string>

#include "vtl/TournamentRecord.h"

class GameClient;

// The tournament seat's requests and the session values they keep. Every
// request goes to the session's server (the tournament record's, else the
// ring-game record's); each gives false, logged, when it did not go out.

// The session's tournament record; null without one.
SafePtr<vtl::TournamentRecord> tournamentRecordOf(const GameClient& client);
// The record's ids; 0 without a record.
int32_t sessionTourId(const GameClient& client);
int32_t sessionSeriesId(const GameClient& client);

// Registration request (0xC6) to register with the text and ticket flag.
bool sendRegistration(GameClient& client, const std::wstring& text, bool ticket);
// Registration request (0xC6) to withdraw the registration.
bool sendUnregistration(GameClient& client);
// A request whose field 0 is the id (tournament and series sync, tournament
// state).
bool sendIdRequest(GameClient& client, int16_t type, int32_t id);
// The buy-in query (0xA0) with the record's SeriesID and TourID.
bool sendBuyInQuery(GameClient& client);

// Writes the session's entry number and tells the session's views.
void setSessionEntryNumber(GameClient& client, int16_t entryNumber);
// The registration is gone: the session's numbers and chips become -1.
void resetTournamentValues(GameClient& client);

// The lobby's record of the tournament takes the server's rebuy count; its
// rebuy is open when `open` and the count is below the tournament's maximum.
// A tournament the lobby does not know is logged.
void storeTournamentRebuys(int32_t tourId, int16_t rebuysDone, bool open);
