/*
 * Tells the registration movie about the client's game type or tournament in a single call with
 * positional arguments, and picks the window title's text id. sendGameTypeInfo and
 * sendTourTypeInfo first check the session, then have an argument builder make the list with an
 * empty first entry, put the login text there and pass the list to callMovie. They return the
 * display mode of the form sent, or kNoForm if nothing was sent. The builders read neither client
 * nor host; the choice of form comes in as parameters.
 */
#include "dialogs/register/RegisterMovieCalls.h"

#include "dialogs/register/RegisterFacts.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/tournament/TGS_BuyIn.h"
#include "table/bridge/MovieCall.h"
#include "vtl/UserInfo.h"

const wchar_t* const kGameTypeInfoCall = L"SetGameTypeInfo";
const wchar_t* const kTourTypeInfoCall = L"SetTourTypeInfo";

using namespace registerfacts;

namespace {

constexpr int32_t kRebuyCountdownSeconds = 45;
constexpr uint8_t kTenSeatTournament = 5;
constexpr uint8_t kRebuyKindSet = 2;
constexpr int kTournamentTitle = 400;
constexpr int kRingTitle = 401;
constexpr int kLaterTitle = 402;

// Falls back on the state class's own window length when the current state object is not a State,
// so the form still gets a number of seconds.
template <class State>
int32_t countdownOf(GameClient& client) {
    State* state = currentAs<State>(client);
    return state ? state->getCountdownTotal() : State::kWindowSeconds;
}

}  // namespace

// Token 12 and user 34 give "12:34".
std::wstring ringLoginText(int64_t token, int64_t userId) { return decimal(token) + L":" + decimal(userId); }

std::wstring tourLoginText(int64_t token) { return decimal(token); }

// Without user information the text is empty, and the callers still send their call with it.
std::wstring currentRingLoginText() {
    vtl::UserInfo* user = hostUserInfo();
    return user ? ringLoginText(user->getToken(), user->getUserId()) : std::wstring();
}

std::wstring currentTourLoginText() {
    vtl::UserInfo* user = hostUserInfo();
    return user ? tourLoginText(user->getToken()) : std::wstring();
}

std::vector<std::wstring> gameTypeInfoArguments(const vtl::GameTypeRecord* gameType, bool buyInForm,
                                                int32_t countdownSeconds) {
    const bool zhantuan = gameType && gameType->getZhantuanFlag() != 0;
    const std::wstring defaultBuyIn = gameType ? decimal(gameType->getDefaultBuyIn()) : L"0";
    // With the zhantuan flag set, its own id takes the place of the game type's, and the sixth
    // argument is "1" so that the movie can tell which id it got.
    const int32_t gameTypeId = !gameType ? 0 : zhantuan ? gameType->getZhantuanId() : gameType->getGameTypeID();
    // The first entry is the place kLoginArgument names; moving it would put the token at an index
    // that is not masked. The rebuy form ignores countdownSeconds and sends 45.
    return {std::wstring(),
            decimal(gameTypeId),
            buyInForm ? L"0" : L"1",
            decimal(buyInForm ? countdownSeconds : kRebuyCountdownSeconds),
            decimal(gameType ? gameType->getAccountId() : 0),
            zhantuan ? L"1" : L"0",
            defaultBuyIn,
            defaultBuyIn};
}

std::vector<std::wstring> tourTypeInfoArguments(const vtl::TournamentRecord& tournament,
                                                bool withGameType, bool registrationForm,
                                                int32_t countdownSeconds) {
    const std::wstring firstCost = withGameType ? decimal(tournament.getFirstCost()) : L"0";
    const std::wstring secondCost = withGameType ? decimal(tournament.getSecondCost()) : L"0";
    // Both forms share their positions but not their meaning: the fourth argument is "10" or "0"
    // here and "1" for a rebuy, the sixth is the entry or the rebuy account, and the seventh says
    // whether tickets are taken or whether the rebuy kind is 2.
    if (registrationForm)
        return {std::wstring(),
                decimal(tournament.getSeriesID()),
                decimal(tournament.getTourID()),
                tournament.getType() == kTenSeatTournament ? L"10" : L"0",
                decimal(countdownSeconds),
                decimal(tournament.getAccountId()),
                takesTickets(tournament.getTicketKind()) ? L"1" : L"0",
                firstCost,
                secondCost};
    return {std::wstring(),
            decimal(tournament.getSeriesID()),
            decimal(tournament.getTourID()),
            L"1",
            decimal(kRebuyCountdownSeconds),
            decimal(tournament.getRebuyAccount()),
            tournament.getRebuyKind() == kRebuyKindSet ? L"1" : L"0",
            firstCost,
            secondCost};
}

int sendGameTypeInfo(vtl::IFlashContainer* movie, GameClient* client) {
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session) return kNoForm;
    const int32_t kind = session->getKind();
    if (kind != vtl::ActiveSession::RingSeat && kind != vtl::ActiveSession::TournamentSeat) return kNoForm;
    // Needs a ring seat, so a tournament seat gets the rebuy form here even in the buy-in state.
    const bool buyInForm = kind == vtl::ActiveSession::RingSeat && client->getStateId() == STATE_BUY_IN;
    SafePtr<vtl::GameTypeRecord> gameType = session->getGameTypeRecord();
    std::vector<std::wstring> arguments =
        gameTypeInfoArguments(gameType.get(), buyInForm, buyInForm ? countdownOf<PGS_BuyIn>(*client) : 0);
    arguments[kLoginArgument] = currentRingLoginText();
    callMovie(movie, kGameTypeInfoCall, std::move(arguments));
    return buyInForm ? kModeBuyIn : kModeRebuy;
}

int sendTourTypeInfo(vtl::IFlashContainer* movie, GameClient* client) {
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session || session->getKind() != vtl::ActiveSession::TournamentSeat) return kNoForm;
    // Held for the rest of the function, because the argument builder takes the record by
    // reference.
    SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord();
    if (!tournament) return kNoForm;
    const int32_t state = client->getStateId();
    const bool registration = state == STATE_BUY_IN;
    // An open rebuy window counts in any state, but the buy-in state comes first and gives the
    // registration form.
    if (!registration && state != STATE_WAITING_REBUY && !client->isRebuyWindowOpen()) return kNoForm;
    std::vector<std::wstring> arguments =
        tourTypeInfoArguments(*tournament, static_cast<bool>(session->getGameTypeRecord()), registration,
                              registration ? countdownOf<TGS_BuyIn>(*client) : 0);
    arguments[kLoginArgument] = currentTourLoginText();
    callMovie(movie, kTourTypeInfoCall, std::move(arguments));
    return registration ? kModeRegistration : kModeRebuy;
}

int registerTitleTextId(GameClient& client) {
    const int32_t state = client.getStateId();
    if (state != STATE_BUY_IN && state != STATE_JOIN_WAITING_LIST && state != STATE_REGISTERING)
        return kLaterTitle;
    vtl::ActiveSession* session = client.getSession();
    // A missing session in these early states gets the ring title.
    return session && isTournamentKind(session->getKind()) ? kTournamentTitle : kRingTitle;
}
