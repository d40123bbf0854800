#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/gdicmn.h>

class GameClient;

// What the ticket panel writes on its background for a tournament entrant
// in the buy-in or registering state.
struct TicketFacts {
    int32_t tickets = -1;      // the buy-in state's count; below 0 while unknown
    uint8_t ticketKind = 0;    // the tournament's ticket byte
    int32_t secondsLeft = -1;  // the buy-in countdown; below 0 when none runs
};

// The facts of a tournament kind (seat or observer) with a game type and a
// tournament, in state 0 or 2; false for anything else (the panel then
// shows its background alone).
bool readTicketFacts(GameClient* client, TicketFacts& facts);

// Ticket bytes 0, 3 and 4: the user may also pay the buy-in.
inline bool paysWithoutTicket(uint8_t ticketKind) { return ticketKind == 0 || ticketKind == 3 || ticketKind == 4; }

// The two instruction lines' text ids by ticket count and ticket byte; 0
// for a line that is left out.
std::pair<int, int> ticketInstructionIds(int32_t tickets, uint8_t ticketKind);

struct TicketText {
    std::wstring text;
    wxPoint at;
    wxSize fontPixels;
    std::wstring face;
    bool bold = false;
};
// Every text the panel draws for the facts, in drawing order; the texts of
// the string table ("mahjong").
std::vector<TicketText> ticketPanelTexts(const TicketFacts& facts);
