/*
 * Shared steps that replace the client's record, model and session info at a round's end or on a
 * sync.
 */
#include "session/RoundEnd.h"

#include "session/GameClient.h"
#include "session/RoundActions.h"

void attachSessionInfo(GameOverRecord& record, const SessionInfoPtr& info) {
    record.setSessionInfo(info);
}

void endRoundWithoutSettlement(GameClient& client) {
    GameOverRecordPtr record(new GameOverRecord());
    record->endKind = GameOverRecord::NoSettlement;
    attachSessionInfo(*record, client.getSessionInfo());
    client.setGameOverRecord(record);
    client.setGameModel(0, GameModelPtr());
    // Sent last, so that the views find the record set and the model gone.
    client.setClientAction(ClientActionPtr(new GameOverAction()));
}

void adoptSessionSync(GameClient& client, const vtl::Message& message, bool clearGameID) {
    SessionInfoPtr info = SessionInfo::fromSessionSync(message);
    if (info && clearGameID) info->GameID = 0;
    // An empty result is passed on too, replacing the earlier info.
    client.setSessionInfo(info);
}
