#pragma once
#include <cstdint>
#include <string>

#include "session/core/CloseReason.h"
#include "vtl/ActiveSession.h"

// The module's helpers over the host's session record.

// The in-game state codes 48..63.
inline bool isInGameState(int32_t code) { return code >= 48 && code <= 63; }

// "GameTypeID = 3, TourID = 0, SeriesID = 0, SessionID = 77, GameID = 9001",
// or "Not valid " when the record of the session's kind is missing.
std::string sessionToString(const vtl::ActiveSession& session);

// Moves the session to the exception state that fits its kind and state code
// after a message was found invalid; the client follows at once.
void enterExceptionState(vtl::ActiveSession& session);

// Writes the state code, close reason and close text and sends the state
// update even when the code was 4 already.
void closeSession(vtl::ActiveSession& session, CloseReason reason, const std::wstring& text);

// The server of the session's protocol: the tournament record's address when
// the session has a tournament record, else the ring-game record's. False
// when the session has neither.
bool getSessionServer(const vtl::ActiveSession& session, std::wstring& address);
