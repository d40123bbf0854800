/*
 * Stores the outcome of a round in the client, either from the server's settlement or as a bare
 * record when none comes, and replaces its session info on a session sync.
 */
#include "session/core/RoundEnd.h"

#include "session/core/GameClient.h"
#include "session/core/RoundActions.h"
#include "vtl/Log.h"

GameOverRecordPtr takeSettlement(GameClient& client, const vtl::Message& message, bool stage2Seen,
                                 int logLevel) {
    GameOverRecordPtr record = GameOverRecord::fromMessage(message, stage2Seen);
    // Leaves before the client is touched, so an invalid settlement does not replace the record it
    // already has.
    if (!record || !record->isValid()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "Invalid gameendinfo !";
        return nullptr;
    }
    VTL_LOG(logLevel) << "GameEndInfo builded ---> \n " << record->toString();
    record->setSessionInfo(client.getSessionInfo());
    client.setGameOverRecord(record);
    // Without a round model the record keeps the seat rotation it was built with.
    if (const GameModelPtr& model = client.getGameModel()) record->setSeatRotation(model->getSeatRotation());
    return record;
}

void endRoundWithoutSettlement(GameClient& client) {
    GameOverRecordPtr record(new GameOverRecord());
    record->endKind = GameOverRecord::NoSettlement;
    record->setSessionInfo(client.getSessionInfo());
    client.setGameOverRecord(record);
    client.setGameModel(0, GameModelPtr());
    // Comes last, so that whoever reacts to the action finds the new record set and the round
    // model already dropped.
    client.setClientAction(ClientActionPtr(new GameOverAction()));
}

void adoptSessionSync(GameClient& client, const vtl::Message& message, bool clearGameID) {
    SessionInfoPtr info = SessionInfo::fromSessionSync(message);
    // A sync that yields no info is passed on as null; the check only guards the write to GameID.
    if (info && clearGameID) info->GameID = 0;
    client.setSessionInfo(info);
}
