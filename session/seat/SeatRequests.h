#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "session/core/SessionRecords.h"
#include "vtl/ActiveSession.h"
#include "vtl/Message.h"

class GameClient;

// Requests of the seated player's protocol and the session values they keep.

// Creates a request of that type through the host's message service, lets
// `fill` write its fields and sends it to the session's server. False, logged
// and nothing sent when the client has no session or no server record, the
// host gives no message, or the connection did not take it.
bool sendSessionRequest(GameClient& client, int16_t type,
                        const std::function<void(vtl::Message&)>& fill);

// The session's game-type record; null, logged with `purpose`, when the client
// has no session or the session no such record.
SafePtr<vtl::GameTypeRecord> requireGameType(const GameClient& client, const char* purpose);

// The id of the session's game-type record; 0 without one.
int32_t sessionGameTypeId(const GameClient& client);
int64_t sessionSessionId(const GameClient& client);

// Writes the session's chip amount and tells the session's views.
void setSessionChips(GameClient& client, int64_t chips);
int64_t sessionChips(const GameClient& client);
// Adds the server's rebuy amount to the session's chips; the sum stops at
// the ends of 64 bits.
void addSessionChips(GameClient& client, int64_t chips);
