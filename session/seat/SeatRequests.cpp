/*
 * Sends the seated player's requests and gives access to the session values around them. A request
 * passes through three steps: find the session's server, create the message, then let the caller
 * fill it and send it. The readers fall back to 0 when the client has no session, while the
 * writers and requireGameType log a warning.
 */
#include "session/seat/SeatRequests.h"

#include <cstdio>

#include "model/HostAccess.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/SessionRecords.h"
#include "vtl/Log.h"
#include "vtl/Saturating.h"

using vtl::ActiveSession;

namespace {

std::string typeText(int16_t type) {
    char text[16];
    // The cast to uint16_t stops sign extension: a type with the bits 0x8001 is negative as
    // int16_t and would otherwise print as 0xFFFF8001.
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(static_cast<uint16_t>(type)));
    return text;
}

}  // namespace

bool sendSessionRequest(GameClient& client, int16_t type,
                        const std::function<void(vtl::Message&)>& fill) {
    ActiveSession* session = client.getSession();
    std::wstring server;
    // The server is looked up before the message is created, so a missing session or server costs
    // no message and `fill` is not called.
    if (!session || !getSessionServer(*session, server)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no server for request " << typeText(type) << " of session "
                               << (session ? sessionToString(*session) : std::string("NULL"));
        return false;
    }
    vtl::MessagePtr request = createHostMessage(type);
    if (!request) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "cannot create request " << typeText(type);
        return false;
    }
    // `fill` runs before this function returns and at most once, so it may capture the caller's
    // locals by reference.
    fill(*request);
    return sendToServer(*request, server);
}

SafePtr<vtl::GameTypeRecord> requireGameType(const GameClient& client, const char* purpose) {
    ActiveSession* session = client.getSession();
    SafePtr<vtl::GameTypeRecord> record = session ? session->getGameTypeRecord()
                                                  : SafePtr<vtl::GameTypeRecord>();
    // A missing session and a session without a record both end here; the logged session text
    // tells them apart.
    if (!record)
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no game type record for " << purpose << ", session = "
                               << (session ? sessionToString(*session) : std::string("NULL"));
    return record;
}

int32_t sessionGameTypeId(const GameClient& client) {
    return client.getSession() ? client.getSession()->getGameTypeId() : 0;
}

int64_t sessionSessionId(const GameClient& client) {
    return client.getSession() ? client.getSession()->getSessionID() : 0;
}

void setSessionChips(GameClient& client, int64_t chips) {
    ActiveSession* session = client.getSession();
    if (!session) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "no session for the chip amount " << chips;
        return;
    }
    session->setChipAmount(chips);
    // The update follows the write so that a view reading the amount on this notice gets the new
    // one.
    session->update(ActiveSession::ValuesChanged);
}

int64_t sessionChips(const GameClient& client) {
    return client.getSession() ? client.getSession()->getChipAmount() : 0;
}

void addSessionChips(GameClient& client, int64_t chips) {
    // Without a session the sum starts from 0, and setSessionChips then logs it and drops it. With
    // one, adding 1 to the largest 64-bit value leaves it unchanged instead of wrapping to a
    // negative amount.
    setSessionChips(client, vtl::saturatingAdd(sessionChips(client), chips));
}
