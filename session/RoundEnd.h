#pragma once
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "vtl/Message.h"

class GameClient;

// Steps that the states shared by seats and observers take at the end of a
// round and when the session record comes again.

// The record keeps its own copy of the session info (none releases it), so
// that it never changes with the client's current one.
void attachSessionInfo(GameOverRecord& record, const SessionInfoPtr& info);

// The round ended without a settlement: a record of end kind 1 with a copy of
// the client's session info becomes the client's record, the round model is
// dropped and the views are told that the game is over.
void endRoundWithoutSettlement(GameClient& client);

// A session sync (0x8B) replaces the client's session info; with clearGameID
// the new info names no game.
void adoptSessionSync(GameClient& client, const vtl::Message& message, bool clearGameID);
