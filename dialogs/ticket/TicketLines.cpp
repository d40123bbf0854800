/*
 * Works out what the ticket panel writes, apart from any drawing. readTicketFacts gathers the
 * facts from the client's session and buy-in state, and ticketPanelTexts turns them into
 * positioned texts, choosing the instruction lines through ticketInstructionIds. Unknown values
 * travel as negative numbers, so a caller should start from a fresh TicketFacts.
 */
#include "dialogs/ticket/TicketLines.h"

#include "dialogs/register/RegisterFacts.h"
#include "session/core/StateIds.h"
#include "session/tournament/TGS_BuyIn.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kInstructionFaceText = 4;
constexpr int kUnknownTicketsText = 658;
constexpr int kSecondsBeforeText = 410;
constexpr int kSecondsAfterText = 411;
const wchar_t* const kArial = L"Arial";
const wxSize kInstructionFont(6, 12);
const wxSize kFigureFont(6, 14);

std::wstring T(int id) { return loadString("mahjong", id); }

}  // namespace

// The facts are written only after the checks have passed, so false leaves them as they were. True
// doesn't promise a count: without a TGS_BuyIn the count and the countdown keep the caller's
// values.
bool readTicketFacts(GameClient* client, TicketFacts& facts) {
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session || !registerfacts::isTournamentKind(session->getKind())) return false;
    SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord();
    if (!tournament || !session->getGameTypeRecord()) return false;
    const int32_t state = client->getStateId();
    if (state != STATE_BUY_IN && state != STATE_REGISTERING) return false;
    facts.ticketKind = tournament->getTicketKind();
    // In the registering state the buy-in state keeps what it knew.
    if (auto* buyIn = dynamic_cast<TGS_BuyIn*>(client->getState(STATE_BUY_IN))) {
        facts.tickets = buyIn->getTickets();
        facts.secondsLeft = buyIn->getCountdownLeft();
    }
    return true;
}

// The unknown count is tested first, as it gives one line whatever the ticket byte. After that, 0
// tickets with byte 3 give 656 and 657, and 2 tickets with byte 1 give 652 and 653.
std::pair<int, int> ticketInstructionIds(int32_t tickets, uint8_t ticketKind) {
    if (tickets < 0) return {kUnknownTicketsText, 0};
    const bool pays = paysWithoutTicket(ticketKind);
    if (tickets == 0) return pays ? std::make_pair(656, 657) : std::make_pair(654, 655);
    return pays ? std::make_pair(650, 651) : std::make_pair(652, 653);
}

std::vector<TicketText> ticketPanelTexts(const TicketFacts& facts) {
    std::vector<TicketText> texts;
    const std::pair<int, int> lines = ticketInstructionIds(facts.tickets, facts.ticketKind);
    const std::wstring face = T(kInstructionFaceText);
    const std::wstring first = lines.first ? T(lines.first) : std::wstring();
    const std::wstring second = lines.second ? T(lines.second) : std::wstring();
    if (!first.empty()) texts.push_back({first, wxPoint(23, 46), kInstructionFont, face, false});
    if (!second.empty()) texts.push_back({second, wxPoint(23, 64), kInstructionFont, face, false});
    // An unknown count puts text 658 here as well as in the first instruction line.
    const std::wstring count = facts.tickets < 0 ? T(kUnknownTicketsText) : std::to_wstring(facts.tickets);
    texts.push_back({count, wxPoint(190, 109), kFigureFont, kArial, true});
    texts.push_back({L"1", wxPoint(190, 133), kFigureFont, kArial, true});
    // Zero seconds are still drawn; a negative value drops the three countdown texts together.
    if (facts.secondsLeft >= 0) {
        texts.push_back({T(kSecondsBeforeText), wxPoint(23, 177), kFigureFont, kArial, false});
        texts.push_back({std::to_wstring(facts.secondsLeft), wxPoint(63, 177), kFigureFont, kArial, false});
        texts.push_back({T(kSecondsAfterText), wxPoint(79, 177), kFigureFont, kArial, false});
    }
    return texts;
}
