#pragma once
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "vtl/Message.h"

class GameClient;

// Steps that the states shared by seats and observers take at the end of a
// round and when the session record comes again.

// The settlement of a game-over message (0x37) becomes the client's record,
// with a copy of its session info and the round's seat rotation; the record
// is written to the log at `logLevel`. Null, with a warning, when the message
// holds no valid settlement.
GameOverRecordPtr takeSettlement(GameClient& client, const vtl::Message& message, bool stage2Seen,
                                 int logLevel);

// The round ended without a settlement: a record of end kind 1 with a copy of
// the client's session info becomes the client's record, the round model is
// dropped and the views are told that the game is over.
void endRoundWithoutSettlement(GameClient& client);

// A session sync (0x8B) replaces the client's session info; with clearGameID
// the new info names no game.
void adoptSessionSync(GameClient& client, const vtl::Message& message, bool clearGameID);
