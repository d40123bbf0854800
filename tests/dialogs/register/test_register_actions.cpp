// The buy-in movies' "RegisterGame" actions reaching the current state's
// operation, and the outcome (box or hiding) each window acts on.
#include <functional>

#include "LobbyRequests.h"
#include "RegisterFixtures.h"
#include "dialogs/register/RegisterActions.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/LobbyRequest.h"

namespace {

using Amounts = std::vector<int64_t>;

// The amounts of the rebuy requests (field 5) sent so far.
Amounts rebuyAmounts(fakes::FakeHost& host) {
    // Reads only messages of type 0x6E and keeps their order, so comparing with a list checks the
    // number of requests as well as the amounts.
    Amounts amounts;
    for (const auto& sent : host.connections.connection.sent)
        if (sent.message->getType() == 0x6E) amounts.push_back(sent.message->getInt64(5));
    return amounts;
}

// One row of the tables below. The rows are brace lists without field names, so the order of the
// fields here is the order of the values there.
template <class Fixture>
struct ActionCase {
    // Also becomes the end of the test's name, so it has to be unique within its table and made of
    // letters, digits and underscores.
    const char* name;
    int32_t state;
    std::function<void(Fixture&)> before;  // may be empty
    Texts arguments;                        // {"exit"} for the exit action
    RegisterOutcome outcome;
    int32_t stateAfter;
    // An empty list is a check too: it demands that the action sent no rebuy request.
    Amounts rebuys;                         // rebuy requests sent
    std::function<void(Fixture&)> check;    // may be empty
};

// GoogleTest prints a parameter through this operator, and PrintToStringParamName() builds the
// test names from that print. It has to stay in the namespace of ActionCase to be found.
template <class Fixture>
std::ostream& operator<<(std::ostream& out, const ActionCase<Fixture>& c) {
    return out << c.name;
}

// The client in the case's state, its preparation, the action, then what
// the state did.
template <class Fixture>
void runCase(Fixture& f, const ActionCase<Fixture>& c) {
    f.start(c.state);
    // Calling an empty std::function throws, hence the test here and before the check.
    if (c.before) c.before(f);
    // Drops what the start and the preparation sent, so that only the action's own requests count.
    // In OkWhileAnAnswerIsPendingShowsNoBox the preparation sends 5; without this line that 5
    // would appear in the expected empty list.
    f.host.connections.connection.sent.clear();
    EXPECT_EQ(f.act(c.arguments), c.outcome);
    EXPECT_EQ(f.client->getStateId(), c.stateAfter);
    EXPECT_EQ(rebuyAmounts(f.host), c.rebuys);
    if (c.check) c.check(f);
}

// Declared ahead because the class derives from a template that already needs the case type.
// ActionCase names the fixture only by reference, so the incomplete type is enough.
class RingActions;
using RingCase = ActionCase<RingActions>;

class RingActions : public RingRegisterFixture, public ::testing::WithParamInterface<RingCase> {
public:
    // The exit word selects the exit function; any other list goes on whole, its first word
    // included. An empty list is tested first, so arguments[0] is never read from it.
    RegisterOutcome act(const Texts& arguments) {
        return !arguments.empty() && arguments[0] == kExitAction ? ringExit(client.get())
                                                                 : ringRegister(client.get(), arguments);
    }
    using RingRegisterFixture::client;
    using RingRegisterFixture::host;
    using RingRegisterFixture::session;
    using RingRegisterFixture::start;
    using RingRegisterFixture::takeRequests;
    // The using declarations above and this wrapper make protected fixture members public, since
    // runCase() and the check functions are not members of the class.
    template <class State>
    State& stateAs(int32_t id) {
        return stateOf<State>(id);
    }
};

// The single body for every row; what differs between the cases is in the table alone.
TEST_P(RingActions, ReachTheStateOperation) { runCase<RingActions>(*this, GetParam()); }

void closedSilently(RingActions& f) { EXPECT_EQ(f.session->getCloseReason(), 16); }
// The client must still be in the rest when this runs: the choice is dropped without leaving the
// state.
void rebuyChoiceCleared(RingActions& f) {
    EXPECT_FALSE(f.stateAs<PGS_RingGameRest>(STATE_RING_GAME_REST).isRebuyChosen());
}
void windowClosed(RingActions& f) { EXPECT_FALSE(f.client->isRebuyWindowOpen()); }
// A preparation, unlike its neighbours, which are checks run after the action.
void windowOpen(RingActions& f) { f.client->openRebuyWindow(); }
void nothingPosted(RingActions& f) { EXPECT_TRUE(lobbyRequests(f.host.dispatcher).empty()); }

// The amount is read from the start of the text: " 250abc" buys in with 250, while "abc" or a
// missing amount gives NotANumber and leaves the state alone. In state 36 an exit answers with -1
// and OK with the amount. OkBuysInWithTheLeadingNumber moves the client from state 0 to 1, yet its
// check still reads the amount from the buy-in state, so that state keeps it after being left.
INSTANTIATE_TEST_SUITE_P(
    Ring, RingActions,
    ::testing::Values(
        RingCase{"ExitCancelsTheBuyIn", 0, {}, {L"exit"}, RegisterOutcome::Nothing, 4, {}, closedSilently},
        RingCase{"ExitRefusesTheRebuy", 36, {}, {L"exit"}, RegisterOutcome::Nothing, 36, {-1}, {}},
        RingCase{"ExitDropsTheRestsChoice", 20,
                 [](RingActions& f) { f.stateAs<PGS_RingGameRest>(STATE_RING_GAME_REST).chooseRebuy(); },
                 {L"exit"}, RegisterOutcome::Nothing, 20, {}, rebuyChoiceCleared},
        RingCase{"ExitClosesTheRebuyWindow", 49, windowOpen, {L"exit"}, RegisterOutcome::Nothing, 49, {},
                 windowClosed},
        RingCase{"ExitElsewhereDoesNothing", 16, {}, {L"exit"}, RegisterOutcome::Nothing, 16, {}, {}},
        RingCase{"OkBuysInWithTheLeadingNumber", 0, {}, {L"OK", L" 250abc"}, RegisterOutcome::Nothing, 1, {},
                 [](RingActions& f) { EXPECT_EQ(f.stateAs<PGS_BuyIn>(STATE_BUY_IN).getAmount(), 250); }},
        RingCase{"OkWithLettersOnlyIsRefused", 0, {}, {L"OK", L"abc"}, RegisterOutcome::NotANumber, 0, {},
                 [](RingActions& f) { EXPECT_TRUE(f.takeRequests().empty()); }},
        RingCase{"OkWithoutAnAmountIsRefused", 0, {}, {L"OK"}, RegisterOutcome::NotANumber, 0, {}, {}},
        RingCase{"OkAnswersTheRebuyQuestion", 36, {}, {L"OK", L"300"}, RegisterOutcome::Nothing, 36, {300}, {}},
        RingCase{"OkWhileAnAnswerIsPendingIsRefused", 36,
                 [](RingActions& f) { f.stateAs<PGS_WaitingRebuy>(STATE_WAITING_REBUY).answerNoRebuy(); },
                 {L"OK", L"300"}, RegisterOutcome::Refused, 36, {}, {}},
        RingCase{"OkRebuysInTheRest", 20,
                 [](RingActions& f) { f.stateAs<PGS_RingGameRest>(STATE_RING_GAME_REST).chooseRebuy(); },
                 {L"OK", L"200"}, RegisterOutcome::Nothing, 20, {200}, rebuyChoiceCleared},
        RingCase{"OkInTheRestRefusedStillClearsTheChoice", 20,
                 [](RingActions& f) {
                     // Choosing the rebuy and then continuing leaves one request waiting. The OK
                     // with 200 is therefore refused and sends no amount, but the choice is
                     // cleared just as after a successful rebuy.
                     auto& rest = f.stateAs<PGS_RingGameRest>(STATE_RING_GAME_REST);
                     rest.chooseRebuy();
                     rest.continuePlaying();  // a request is pending
                 },
                 {L"OK", L"200"}, RegisterOutcome::Refused, 20, {}, rebuyChoiceCleared},
        RingCase{"OkRebuysInGame", 49, windowOpen, {L"OK", L"300"}, RegisterOutcome::Nothing, 49, {300},
                 windowClosed},
        RingCase{"OkElsewhereDoesNothing", 16, {}, {L"OK", L"300"}, RegisterOutcome::Nothing, 16, {}, {}},
        RingCase{"MyAccountAsksTheLobby", 16, {}, {L"MyAccount"}, RegisterOutcome::Nothing, 16, {},
                 [](RingActions& f) {
                     // The account request goes to the lobby through the dispatcher; the line
                     // below checks that the server hears nothing of it.
                     EXPECT_EQ(lobbyRequests(f.host.dispatcher), (std::vector<std::pair<int32_t, intptr_t>>{{4, 4}}));
                     EXPECT_TRUE(f.takeRequests().empty());
                 }},
        RingCase{"AnotherWordDoesNothingForARingSeat", 0, {}, {L"Register", L"5"}, RegisterOutcome::Nothing, 0, {},
                 nothingPosted},
        RingCase{"NoArgumentsIsAnEmptyAction", 0, {}, {}, RegisterOutcome::Nothing, 0, {}, {}},
        RingCase{"AnObserverDoesNothing", 0, [](RingActions& f) { f.session->setKind(2); },
                 {L"MyAccount"}, RegisterOutcome::Nothing, 0, {}, nothingPosted}),
    ::testing::PrintToStringParamName());

// Only the exit reports HideWindow, as there is no state left to act on; OK without a client
// reports Nothing, even with a valid amount. A TEST_F on this class must not call GetParam(),
// because it has no parameter.
TEST_F(RingActions, WithoutAClientTheWindowHides) {
    EXPECT_EQ(ringExit(nullptr), RegisterOutcome::HideWindow);
    EXPECT_EQ(ringRegister(nullptr, {L"OK", L"5"}), RegisterOutcome::Nothing);
}

class TourActions;
using TourCase = ActionCase<TourActions>;

class TourActions : public TourRegisterFixture, public ::testing::WithParamInterface<TourCase> {
public:
    // Splits the words like the ring's act(), but into the tournament's two functions.
    RegisterOutcome act(const Texts& arguments) {
        return !arguments.empty() && arguments[0] == kExitAction ? tourExit(client.get())
                                                                 : tourRegister(client.get(), arguments);
    }
    using TourRegisterFixture::client;
    using TourRegisterFixture::host;
    using TourRegisterFixture::record;
    using TourRegisterFixture::session;
    using TourRegisterFixture::start;
    using TourRegisterFixture::takeRequests;
};

TEST_P(TourActions, ReachTheStateOperation) { runCase<TourActions>(*this, GetParam()); }

// Compares the whole list, so a second registration would fail the check as well as a wrong text.
void registeredWith(TourActions& f, const std::wstring& text) {
    EXPECT_EQ(f.takeRequests(), std::vector<std::string>{TourFixture::registration(text, false)});
}
// The tournament's record has to allow the rebuy before the window is opened; the ring's
// windowOpen() needs no such step.
void tourWindowOpen(TourActions& f) {
    f.record->setRebuyEnabled(1);
    f.record->setRebuyOpen(true);
    f.client->openRebuyWindow();
}
void tourWindowClosed(TourActions& f) { EXPECT_FALSE(f.client->isRebuyWindowOpen()); }
// runCase() has already entered the buy-in with the old ticket kind, so the state is started again
// after the kind is set.
void ticketKindTwo(TourActions& f) {
    f.record->setTicketKind(2);
    f.start(STATE_BUY_IN);  // enters the ticket path
}

// Differs from the ring's table in several answers. In state 36 an exit sends 0, not -1, and an OK
// while an answer is pending gives Nothing, not Refused. A word other than OK and MyAccount acts
// here: it registers with a ticket if the record takes them, or answers the rebuy with its number,
// so {"Rebuy", "3"} sends 3, while a missing number or "x" sends 1. The rows that set the kind to
// 0 turn the session into a ring one, which both functions leave alone.
INSTANTIATE_TEST_SUITE_P(
    Tournament, TourActions,
    ::testing::Values(
        TourCase{"ExitAnswersTheRebuyWithZero", 36, {}, {L"exit"}, RegisterOutcome::Nothing, 36, {0}, {}},
        TourCase{"ExitLeavesTheBuyIn", 0, {}, {L"exit"}, RegisterOutcome::Nothing, 4, {},
                 [](TourActions& f) { EXPECT_EQ(f.session->getCloseReason(), 16); }},
        TourCase{"ExitClosesTheRebuyWindow", 49, tourWindowOpen, {L"exit"}, RegisterOutcome::Nothing, 49, {},
                 tourWindowClosed},
        TourCase{"ExitForARingSessionDoesNothing", 0, [](TourActions& f) { f.session->setKind(0); }, {L"exit"},
                 RegisterOutcome::Nothing, 0, {}, {}},
        TourCase{"OkRegistersWithTheTextEntered", 0, {}, {L"OK", L"1100", L"Lucky dragon"},
                 RegisterOutcome::Nothing, 2, {}, [](TourActions& f) { registeredWith(f, L"Lucky dragon"); }},
        TourCase{"OkWithoutATextRegistersWithAnEmptyOne", 0, {}, {L"OK", L"1100"}, RegisterOutcome::Nothing, 2, {},
                 [](TourActions& f) { registeredWith(f, L""); }},
        TourCase{"OkWithLettersOnlyIsRefused", 0, {}, {L"OK", L"abc", L"x"}, RegisterOutcome::NotANumber, 0, {},
                 {}},
        TourCase{"OkAnswersTheRebuyQuestion", 36, {}, {L"OK", L"5"}, RegisterOutcome::Nothing, 36, {5}, {}},
        TourCase{"OkWhileAnAnswerIsPendingShowsNoBox", 36,
                 [](TourActions& f) { f.act({L"OK", L"5"}); }, {L"OK", L"6"}, RegisterOutcome::Nothing, 36, {}, {}},
        TourCase{"OkRebuysInGame", 49, tourWindowOpen, {L"OK", L"300"}, RegisterOutcome::Nothing, 49, {300},
                 tourWindowClosed},
        TourCase{"OkForARingSessionDoesNothing", 0, [](TourActions& f) { f.session->setKind(0); },
                 {L"OK", L"300"}, RegisterOutcome::Nothing, 0, {}, {}},
        TourCase{"AnotherWordRegistersWithTheTicket", 0, ticketKindTwo, {L"Ticket"}, RegisterOutcome::Nothing, 2,
                 {}, {}},
        TourCase{"AnotherWordWithoutTicketsRegistersNot", 0, {}, {L"Ticket"}, RegisterOutcome::Nothing, 0, {}, {}},
        TourCase{"AnotherWordAnswersTheRebuyWithItsNumber", 36, {}, {L"Rebuy", L"3"}, RegisterOutcome::Nothing, 36,
                 {3}, {}},
        TourCase{"AnotherWordWithoutANumberRebuysOne", 36, {}, {L"Rebuy"}, RegisterOutcome::Nothing, 36, {1}, {}},
        TourCase{"AnotherWordWithLettersRebuysOne", 36, {}, {L"Rebuy", L"x"}, RegisterOutcome::Nothing, 36, {1}, {}},
        TourCase{"MyAccountAsksTheLobby", 17, {}, {L"MyAccount"}, RegisterOutcome::Nothing, 17, {},
                 [](TourActions& f) {
                     EXPECT_EQ(lobbyRequests(f.host.dispatcher), (std::vector<std::pair<int32_t, intptr_t>>{{4, 4}}));
                 }}),
    ::testing::PrintToStringParamName());

// The ring's function looks at the session and not at the window it serves: the other word that
// does nothing for a ring seat registers this tournament seat. The kind is set before start(), so
// entering the buy-in once is enough here.
TEST_F(TourActions, TheRingWindowRegistersATournamentSeatToo) {
    record->setTicketKind(1);
    start(STATE_BUY_IN);
    EXPECT_EQ(ringRegister(client.get(), {L"Ticket"}), RegisterOutcome::Nothing);
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
}

// The same contract as for the ring's functions: without a client the exit hides the window and
// any registering is ignored.
TEST_F(TourActions, WithoutAClientTheWindowHides) {
    EXPECT_EQ(tourExit(nullptr), RegisterOutcome::HideWindow);
    EXPECT_EQ(tourRegister(nullptr, {L"OK", L"5"}), RegisterOutcome::Nothing);
}

}  // namespace
