/*
 * Builds the tournament seat's requests and keeps the session and lobby records in step with the
 * server's answers. The ids in the requests come from the session's tournament record at the
 * moment of sending, so a change of record changes what later requests name. The value setters do
 * nothing without a session.
 */
#include "session/tournament/TourRequests.h"

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/seat/SeatRequests.h"
#include "session/tournament/TourMessages.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"

using vtl::ActiveSession;

namespace {
constexpr int16_t kReset = -1;

// Common part of both registration requests; apply is 1 to register and 2 to withdraw. Fields 3
// and 4 are left to the caller, and a withdrawal sends neither.
void fillIds(const GameClient& client, vtl::Message& request, int apply) {
    request.setInt32(0, apply);
    request.setInt32(1, sessionSeriesId(client));
    request.setInt32(2, sessionTourId(client));
    request.setInt32(5, 0);
}
}  // namespace

SafePtr<vtl::TournamentRecord> tournamentRecordOf(const GameClient& client) {
    ActiveSession* session = client.getSession();
    return session ? session->getTournamentRecord() : SafePtr<vtl::TournamentRecord>();
}

int32_t sessionTourId(const GameClient& client) {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(client);
    // A request built without a record therefore carries id 0 and is not held back here.
    return record ? record->getTourID() : 0;
}

int32_t sessionSeriesId(const GameClient& client) {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(client);
    return record ? record->getSeriesID() : 0;
}

bool sendRegistration(GameClient& client, const std::wstring& text, bool ticket) {
    return sendSessionRequest(client, MSG_REGISTRATION_REQUEST, [&](vtl::Message& request) {
        fillIds(client, request, APPLY_REGISTER);
        request.setWString(3, text);
        request.setInt64(4, ticket ? 1 : 0);
    });
}

bool sendUnregistration(GameClient& client) {
    return sendSessionRequest(client, MSG_REGISTRATION_REQUEST, [&](vtl::Message& request) {
        fillIds(client, request, APPLY_UNREGISTER);
    });
}

bool sendIdRequest(GameClient& client, int16_t type, int32_t id) {
    return sendSessionRequest(client, type, [&](vtl::Message& request) { request.setInt32(0, id); });
}

bool sendBuyInQuery(GameClient& client) {
    return sendSessionRequest(client, MSG_BUY_IN_QUERY, [&](vtl::Message& request) {
        request.setInt32(0, sessionSeriesId(client));
        request.setInt32(1, sessionTourId(client));
    });
}

void setSessionEntryNumber(GameClient& client, int16_t entryNumber) {
    ActiveSession* session = client.getSession();
    if (!session) return;
    session->setEntryNumber(entryNumber);
    session->update(ActiveSession::ValuesChanged);
}

void resetTournamentValues(GameClient& client) {
    ActiveSession* session = client.getSession();
    if (!session) return;
    session->setEntryNumber(kReset);
    session->setRank(kReset);
    session->setStanding(kReset);
    session->setChipAmount(kReset);
    // One update follows the four writes, so the views are told of them together.
    session->update(ActiveSession::ValuesChanged);
}

void storeTournamentRebuys(int32_t tourId, int16_t rebuysDone, bool open) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    SafePtr<vtl::TournamentRecord> record = lobby ? lobby->getTournament(tourId)
                                                  : SafePtr<vtl::TournamentRecord>();
    if (!record) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no tournament record of " << tourId << " for its rebuys";
        return;
    }
    record->setRebuysDone(rebuysDone);
    // The server's flag alone does not open the rebuy. With a maximum of 3 and open set, 2 rebuys
    // done leave it open and 3 close it; a maximum of 0 keeps it closed for any count from 0 up.
    record->setRebuyOpen(open && rebuysDone < static_cast<int16_t>(record->getMaxRebuys()));
}
