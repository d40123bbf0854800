/*
 * Builds a table's caption and window title from the client's session records. composeTableCaption
 * takes the name from tableName, where the session's kind decides which record supplies it, and
 * adds the session text when there is any. A missing session or record yields an empty string.
 */
#include "windows/frame/TableCaption.h"

#include "session/core/GameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/ActiveSession.h"
#include "vtl/Text.h"

namespace {

// A client that is not a TournamentGameClient, or that lacks the information or its record, gives
// an empty name.
std::wstring tournamentInformationName(GameClient& client) {
    auto* tournament = dynamic_cast<TournamentGameClient*>(&client);
    const SafePtr<vtl::TournamentInfoModel> info = tournament ? tournament->getTournamentInfo() : nullptr;
    const SafePtr<vtl::TournamentInfoRecord> record = info ? info->getRecord() : nullptr;
    return record ? record->getName() : std::wstring();
}

}  // namespace

std::wstring tableName(GameClient& client) {
    vtl::ActiveSession* session = client.getSession();
    if (!session) return std::wstring();
    switch (session->getKind()) {
    case vtl::ActiveSession::TournamentSeat:
    case vtl::ActiveSession::TournamentObserver: {
        const SafePtr<vtl::TournamentRecord> record = session->getTournamentRecord();
        const std::wstring name = record ? record->getName() : std::wstring();
        // Only a seat keeps tournament information to fall back on.
        if (name.empty() && session->getKind() == vtl::ActiveSession::TournamentSeat)
            return tournamentInformationName(client);
        return name;
    }
    case vtl::ActiveSession::RingSeat:
    case vtl::ActiveSession::RingObserver: {
        // A tournament record's own game type comes first.
        const SafePtr<vtl::GameTypeRecord> gameType = session->getGameTypeRecord();
        return gameType ? gameType->getName() : std::wstring();
    }
    default: return std::wstring();
    }
}

TableCaption composeTableCaption(GameClient& client) {
    TableCaption composed;
    // The server's names, each kept on the caption's one line.
    const std::wstring name = vtl::oneEntry(tableName(client));
    const SessionInfoPtr info = client.getSessionInfo();
    const std::wstring extra = info ? vtl::oneEntry(info->sessionText) : std::wstring();
    // Name "A" with text "B" gives the caption "A, B" and the title " A B"; without text they are
    // "A" and " A". The title keeps its leading space even when the name is empty.
    composed.caption = extra.empty() ? name : name + L", " + extra;
    composed.title = L" " + name + (extra.empty() ? std::wstring() : L" " + extra);
    return composed;
}
