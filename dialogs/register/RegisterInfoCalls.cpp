/*
 * Builds the list of movie calls that describe a client's buy-in, registration or rebuy, without
 * making them. registerInfoCalls picks ringInfo or tourInfo by the session's kind; these choose a
 * case by the client's state, read the numbers from the state object and the record, and append
 * calls through the Calls helper. The list keeps the order of appending. The display mode and
 * redraw flag travel beside it and keep their defaults unless a branch sets them.
 */
#include "dialogs/register/RegisterInfoCalls.h"

#include <string>

#include "dialogs/register/RegisterFacts.h"
#include "dialogs/register/RegisterMovieCalls.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/Saturating.h"

using namespace registerfacts;

namespace {

constexpr uint8_t kRebuyKindPlain = 0;
constexpr uint8_t kRebuyKindTicket = 2;
constexpr int32_t kRingRebuySeconds = 30;

// Appends to the RegisterInfo it was given and returns itself, so chained calls land in the order
// written. It holds a reference only, so the RegisterInfo must outlive it.
class Calls {
public:
    explicit Calls(RegisterInfo& info) : info_(info) {}
    Calls& operator()(const wchar_t* name, std::vector<std::wstring> arguments = {}) {
        info_.calls.push_back({name, std::move(arguments), std::wstring()});
        return *this;
    }
    // The amount as money or as points, by the account.
    Calls& amount(int32_t account, const std::wstring& value) {
        return (*this)(account == kMoneyAccount ? L"setMoneyInfo" : L"setGamePointInfo", {value, value, L""});
    }
    Calls& displayByAccount(int32_t account) {
        return (*this)(L"setDisplayType", {account == kMoneyAccount ? L"4" : L"1"});
    }
    Calls& ids(const vtl::TournamentRecord& record) {
        return (*this)(L"SetID", {decimal(record.getSeriesID()), decimal(record.getTourID())});
    }
    Calls& rebuyNumbers(const vtl::TournamentRecord& record) {
        return (*this)(L"SetRebuy", {decimal(record.getFirstRebuyNumber()), decimal(record.getSecondRebuyNumber())});
    }

private:
    RegisterInfo& info_;
};

// A missing game type is told as account 0. Where currentAs gives null, no call is added and the
// display mode stays unchanged.
void ringInfo(GameClient& client, const vtl::GameTypeRecord* gameType, RegisterInfo& info) {
    const int32_t account = gameType ? gameType->getAccountId() : 0;
    Calls calls(info);
    switch (client.getStateId()) {
    case STATE_BUY_IN:
        if (auto* buyIn = currentAs<PGS_BuyIn>(client)) {
            calls(L"setChipType", {decimal(account)}).displayByAccount(account).amount(account, decimal(buyIn->getAmount()));
            calls(L"SetTimer", {decimal(buyIn->getCountdownTotal())});
            info.displayMode = kModeBuyIn;
        }
        return;
    case STATE_WAITING_REBUY:
        if (auto* rebuy = currentAs<RebuyQuestionState>(client)) {
            calls(L"setChipType", {decimal(account)}).displayByAccount(account).amount(account, decimal(rebuy->getAmount()));
            // A ring rebuy sends this fixed time, while tourRebuy reads the total from the state
            // object.
            calls(L"SetTimer", {decimal(kRingRebuySeconds)});
            info.displayMode = kModeRebuy;
        }
        return;
    default:
        // The in-game rebuy has nothing to tell this movie.
        if (client.isRebuyWindowOpen()) info.redraw = false;
        return;
    }
}

void tourBuyIn(TGS_BuyIn& buyIn, const vtl::TournamentRecord& record, RegisterInfo& info) {
    const int32_t account = record.getAccountId();
    const std::wstring countdown = decimal(buyIn.getCountdownTotal());
    Calls calls(info);
    info.displayMode = kModeRegistration;
    calls(L"setChipType", {decimal(account)});
    // The two costs go out as one sum: 100 and 10 are told as 110, in both amount arguments and as
    // money whatever the account. This case ends here, with the redraw off, before the choice of
    // display type below.
    if (record.getType() != 0 && record.getTicketKind() != 0) {
        const std::wstring cost = decimal(vtl::saturatingAdd(record.getFirstCost(), record.getSecondCost()));
        calls(L"setDisplayType", {L"3"})(L"setMoneyInfo", {cost, cost, L""}).ids(record);
        calls(L"SetTimer", {countdown})(L"RefreshEnd");
        info.redraw = false;
        return;
    }
    const std::wstring amount = decimal(buyIn.getEntryAmount());
    const bool ticketFlag = record.getTicketFlag() > 0;
    // The order of these tests matters. A record with a positive ticket flag whose kind takes
    // tickets fails the first test and stops at the second, so it shows "111" with an amount, not
    // "2" without one. On a money account that takes no tickets, the flag changes "4" to "222".
    if (account == kMoneyAccount && !takesTickets(record.getTicketKind()))
        calls(L"setDisplayType", {ticketFlag ? L"222" : L"4"})(L"setMoneyInfo", {amount, amount, L""});
    else if (ticketFlag)
        calls(L"setDisplayType", {L"111"})(L"setGamePointInfo", {amount, amount, L""});
    else if (takesTickets(record.getTicketKind()))
        calls(L"setDisplayType", {L"2"});
    else
        calls(L"setDisplayType", {L"1"})(L"setGamePointInfo", {amount, amount, L""});
    calls.ids(record)(L"SetTimer", {countdown})(L"RefreshEnd");
}

// The mode and the start chips are set for every rebuy kind; only kinds 0 and 2 add more, each
// ending with RefreshEnd.
void tourRebuy(RebuyQuestionState& rebuy, const vtl::TournamentRecord& record, RegisterInfo& info) {
    const int32_t account = record.getAccountId();
    const std::wstring countdown = decimal(rebuy.getCountdownTotal());
    Calls calls(info);
    info.displayMode = kModeRebuy;
    calls(L"setStartChip", {decimal(record.getFirstRebuyValue())});
    if (record.getRebuyKind() == kRebuyKindPlain) {
        const std::wstring chips = decimal(record.getSecondRebuyValue());
        calls(L"setChipType", {decimal(account)}).displayByAccount(account);
        calls(L"setGamePointInfo", {chips, chips, L""})(L"SetTimer", {countdown}).rebuyNumbers(record);
        calls(L"RefreshEnd");
    } else if (record.getRebuyKind() == kRebuyKindTicket) {
        calls(L"setDisplayType", {L"2"}).rebuyNumbers(record).ids(record)(L"SetTimer", {countdown})(L"RefreshEnd");
    }
}

void tourInfo(GameClient& client, const vtl::TournamentRecord* record, RegisterInfo& info) {
    const int32_t state = client.getStateId();
    if (!record) {
        // With no record at buy-in there is nothing new to show, so the redraw is turned off;
        // other states keep the default.
        if (state == STATE_BUY_IN) info.redraw = false;
        return;
    }
    if (state == STATE_BUY_IN) {
        if (auto* buyIn = currentAs<TGS_BuyIn>(client)) tourBuyIn(*buyIn, *record, info);
        return;
    }
    if (state == STATE_WAITING_REBUY) {
        if (auto* rebuy = currentAs<RebuyQuestionState>(client)) tourRebuy(*rebuy, *record, info);
        return;
    }
    // Reached only outside the two states above, for a rebuy window opened meanwhile. The display
    // mode is not set here, so the panel keeps the one it has.
    if (!client.isRebuyWindowOpen()) return;
    const wchar_t* display = record->getTicketFlag() > 0           ? L"111"
                             : takesTickets(record->getTicketKind()) ? L"2"
                                                                     : L"1";
    const std::wstring cost = decimal(record->getFirstCost());
    Calls calls(info);
    calls(L"setDisplayType", {display})(L"setChipType", {decimal(record->getAccountId())});
    calls(L"setGamePointInfo", {cost, cost, L""});
}

}  // namespace

RegisterInfo registerInfoCalls(GameClient* client) {
    RegisterInfo info;
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    // Without a client or session the result is the default: no calls, mode -1, redraw on. Other
    // session kinds end the same way.
    if (!session) return info;
    // A SafePtr returned by the getter lives until the whole call ends, so the raw record pointer
    // stays valid inside. It may be null, which both functions accept.
    if (session->getKind() == vtl::ActiveSession::RingSeat)
        ringInfo(*client, session->getGameTypeRecord().get(), info);
    else if (session->getKind() == vtl::ActiveSession::TournamentSeat)
        tourInfo(*client, session->getTournamentRecord().get(), info);
    return info;
}
