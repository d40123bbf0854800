/*
 * Holds the registration and ticket handling that several tournament states need. The caller owns
 * the ticket count and passes it by reference; -1 in it means that the answer is still due.
 */
#include "session/tournament/TourSteps.h"

#include "model/FieldReader.h"
#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/StateIds.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TourRequests.h"
#include "session/tournament/TournamentGameClient.h"

namespace {
constexpr uint8_t kFirstTicketKind = 1;
constexpr uint8_t kLastTicketKind = 4;
}  // namespace

uint8_t takeRegistrationReply(GameState& state, const vtl::Message& message) {
    FieldReader in(message, "registration reply");
    const uint8_t result = in.byte(0);
    GameClient& client = state.getClient();
    TournamentGameClient* tournament = tournamentClientOf(client);
    if (result == REGISTRATION_DONE) {
        setSessionEntryNumber(client, in.int16(9));
        // The entry number and the new state are set before notice 300 goes out to the views.
        state.setSessionState(STATE_WAITING_TOURNAMENT);
        if (tournament) tournament->notify(NOTICE_REGISTERED, 0);
    } else if (tournament) {
        tournament->notify(NOTICE_REGISTRATION_FAILED, result);
    }
    return result;
}

void queryTickets(GameClient& client, int32_t& tickets) {
    const int32_t before = tickets;
    tickets = -1;
    if (!sendBuyInQuery(client)) tickets = 0;
    // Compares with the value before the call, so a count going from 5 to -1 refreshes the views,
    // while a repeated query that stays at -1 does not.
    if (tickets != before) client.update(UPDATE_REFRESH);
}

void takeTickets(GameClient& client, const vtl::Message& message, int32_t& tickets) {
    tickets = FieldReader(message, "buy-in query answer").int32(4);
    client.update(UPDATE_REFRESH);
}

bool takesTickets(const GameClient& client) {
    SafePtr<vtl::TournamentRecord> record = tournamentRecordOf(client);
    // A missing record counts as kind 0, which lies outside 1..4, so such a session takes no
    // tickets.
    const uint8_t kind = record ? record->getTicketKind() : 0;
    return kind >= kFirstTicketKind && kind <= kLastTicketKind;
}
