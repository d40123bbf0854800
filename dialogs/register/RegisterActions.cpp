/*
 * Turns the words a buy-in movie sends into requests to the client's current state. Register calls
 * first go through commonRegisterSteps, which lets only "OK" with a valid amount pass;
 * ringRegister and tourRegister then choose by state id, as the exit functions do at once. For
 * "OK" and exit the ring functions turn tournament clients away, and the tournament functions turn
 * away the others. The outcome tells the window whether to show a box or hide.
 */
#include "dialogs/register/RegisterActions.h"

#include <cstdint>

#include "dialogs/register/RegisterAmount.h"
#include "dialogs/register/RegisterFacts.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/seat/RebuyQuestionState.h"
#include "session/seat/PlayerGameClient.h"
#include "session/tournament/TGS_BuyIn.h"
#include "session/tournament/TGS_WaitingRebuy.h"
#include "windows/helpers/WindowHelpers.h"

const wchar_t* const kExitAction = L"exit";

using namespace registerfacts;

namespace {

const wchar_t* const kConfirm = L"OK";
const wchar_t* const kMyAccount = L"MyAccount";
constexpr int32_t kLobbyAccountCode = 4;
constexpr int32_t kLobbyMyAccount = 4;
constexpr int64_t kTourExitRebuy = 0;
constexpr int64_t kDefaultRebuyAnswer = 1;

// Kinds whose register actions do something: the two seats.
bool isSeat(int32_t kind) {
    return kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::TournamentSeat;
}

// A missing argument reads as empty text, so an "OK" without an amount ends as NotANumber.
std::wstring argumentAt(const std::vector<std::wstring>& arguments, size_t index) {
    return index < arguments.size() ? arguments[index] : std::wstring();
}

RegisterOutcome refusedUnless(bool done) { return done ? RegisterOutcome::Nothing : RegisterOutcome::Refused; }

// The in-game rebuy window's confirmation: the request, then the window
// closes whatever the request gave.
bool rebuyInGame(GameClient& client, int64_t amount) {
    // A client that is not a PlayerGameClient sends nothing and counts as a failed request.
    auto* seat = dynamic_cast<PlayerGameClient*>(&client);
    const bool sent = seat && seat->requestRebuy(amount);
    client.closeRebuyWindow();
    return sent;
}

// The state id picks the case and currentAs checks the object behind it; if the two disagree, the
// answer is Refused instead of a call on the wrong class.
RegisterOutcome ringConfirm(GameClient& client, int64_t amount) {
    switch (client.getStateId()) {
    case STATE_BUY_IN: {
        auto* buyIn = currentAs<PGS_BuyIn>(client);
        return refusedUnless(buyIn && buyIn->buyIn(amount));
    }
    case STATE_WAITING_REBUY: {
        auto* rebuy = currentAs<RebuyQuestionState>(client);
        return refusedUnless(rebuy && rebuy->answerRebuy(amount));
    }
    case STATE_RING_GAME_REST: {
        auto* rest = currentAs<PGS_RingGameRest>(client);
        if (!rest) return RegisterOutcome::Refused;
        // The result is kept for the outcome, because the rebuy choice is dropped whether or not
        // the request went out.
        const bool sent = rest->requestRebuy(amount);
        rest->clearRebuyChoice();
        return refusedUnless(sent);
    }
    default:
        // In other states "OK" has a meaning only while the in-game rebuy window is open.
        if (!client.isRebuyWindowOpen()) return RegisterOutcome::Nothing;
        return refusedUnless(rebuyInGame(client, amount));
    }
}

// Any word but "OK", "MyAccount" and "exit", for a tournament seat: the
// ticket registration, or the rebuy answer with the number given.
RegisterOutcome tourOtherAction(GameClient& client, const std::vector<std::wstring>& arguments) {
    if (!isTournamentKind(kindOf(client))) return RegisterOutcome::Nothing;
    switch (client.getStateId()) {
    case STATE_BUY_IN:
        if (auto* buyIn = currentAs<TGS_BuyIn>(client)) buyIn->registerWithTicket();
        break;
    case STATE_WAITING_REBUY:
        if (auto* rebuy = currentAs<TGS_WaitingRebuy>(client)) {
            int64_t count = kDefaultRebuyAnswer;
            // A missing or unreadable number becomes 1: a second argument "3" answers 3, while
            // "abc" or none answers 1.
            if (!parseAmount(argumentAt(arguments, 1), count)) count = kDefaultRebuyAnswer;
            rebuy->answerRebuy(count);
        }
        break;
    default: break;
    }
    return RegisterOutcome::Nothing;
}

// The steps both windows share before their own "OK": the kinds that act,
// "MyAccount", and the amount. False when the action ends there.
bool commonRegisterSteps(GameClient* client, const std::vector<std::wstring>& arguments,
                         RegisterOutcome& outcome, int64_t& amount) {
    // Set before the first return, as the callers pass the variable uninitialised and return it
    // when this gives false.
    outcome = RegisterOutcome::Nothing;
    // Observers stop here, and so does a client without a session, whose kind is -1.
    if (!client || !isSeat(kindOf(*client))) return false;
    const std::wstring action = argumentAt(arguments, 0);
    if (action == kMyAccount) {
        openMyAccount();
        return false;
    }
    // "exit" is not singled out here and would count as any other word, so the caller has to send
    // it to an exit function.
    if (action != kConfirm) {
        outcome = tourOtherAction(*client, arguments);
        return false;
    }
    // {"OK", " 250abc"} goes on with 250; {"OK", "abc"} ends here.
    if (!parseAmount(argumentAt(arguments, 1), amount)) {
        outcome = RegisterOutcome::NotANumber;
        return false;
    }
    return true;
}

}  // namespace

void openMyAccount() { postLobbyRequest("lobby", kLobbyAccountCode, kLobbyMyAccount); }

RegisterOutcome ringExit(GameClient* client) {
    if (!client) return RegisterOutcome::HideWindow;
    // A client without a session has kind -1, which is no tournament, so it goes on to the choice
    // by state.
    if (isTournamentKind(kindOf(*client))) return RegisterOutcome::Nothing;
    switch (client->getStateId()) {
    case STATE_BUY_IN:
        if (auto* buyIn = currentAs<PGS_BuyIn>(*client)) buyIn->cancel();
        break;
    case STATE_WAITING_REBUY:
        if (auto* rebuy = currentAs<RebuyQuestionState>(*client)) rebuy->answerNoRebuy();
        break;
    case STATE_RING_GAME_REST:
        if (auto* rest = currentAs<PGS_RingGameRest>(*client)) rest->clearRebuyChoice();
        break;
    default:
        if (client->isRebuyWindowOpen()) client->closeRebuyWindow();
        break;
    }
    return RegisterOutcome::Nothing;
}

RegisterOutcome ringRegister(GameClient* client, const std::vector<std::wstring>& arguments) {
    RegisterOutcome outcome;
    int64_t amount = 0;
    if (!commonRegisterSteps(client, arguments, outcome, amount)) return outcome;
    // The shared steps accept both kinds of seat, so a tournament seat's "OK" gets this far and
    // ends without touching its state.
    if (isTournamentKind(kindOf(*client))) return RegisterOutcome::Nothing;
    return ringConfirm(*client, amount);
}

RegisterOutcome tourExit(GameClient* client) {
    if (!client) return RegisterOutcome::HideWindow;
    // Here a client without a session ends, unlike in ringExit, while a tournament observer goes
    // on.
    if (!isTournamentKind(kindOf(*client))) return RegisterOutcome::Nothing;
    switch (client->getStateId()) {
    case STATE_WAITING_REBUY:
        if (auto* rebuy = currentAs<TGS_WaitingRebuy>(*client)) rebuy->answerRebuy(kTourExitRebuy);
        break;
    // Leaving a tournament's buy-in closes the whole client, where the ring game only cancels the
    // buy-in state.
    case STATE_BUY_IN: client->close(CloseReason::Left, std::wstring()); break;
    default:
        if (client->isRebuyWindowOpen()) client->closeRebuyWindow();
        break;
    }
    return RegisterOutcome::Nothing;
}

RegisterOutcome tourRegister(GameClient* client, const std::vector<std::wstring>& arguments) {
    RegisterOutcome outcome;
    int64_t amount = 0;
    if (!commonRegisterSteps(client, arguments, outcome, amount)) return outcome;
    if (!isTournamentKind(kindOf(*client))) return RegisterOutcome::Nothing;
    switch (client->getStateId()) {
    case STATE_BUY_IN: {
        auto* buyIn = currentAs<TGS_BuyIn>(*client);
        // Registers with the text of the third argument, empty if missing. The amount is not used,
        // yet it had to be a number to get here.
        return refusedUnless(buyIn && buyIn->registerWith(argumentAt(arguments, 2)));
    }
    case STATE_WAITING_REBUY:
        // The answer's result is not shown: the question's own notices follow.
        if (auto* rebuy = currentAs<TGS_WaitingRebuy>(*client)) rebuy->answerRebuy(amount);
        return RegisterOutcome::Nothing;
    default:
        // The result is dropped, so a failed request brings no refusal box here, unlike in the
        // ring window.
        if (client->isRebuyWindowOpen()) rebuyInGame(*client, amount);
        return RegisterOutcome::Nothing;
    }
}
