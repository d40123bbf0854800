/*
 * Implements the scripted client, states and views that the session tests run against. A test
 * state counts and notes a call, then hands it to the test's own function if one is set. States,
 * client and views can share one journal, so a test can compare the order of events across them.
 * The live-client count and the list of destroyed views are static and carry over from one test to
 * the next unless a test resets them.
 */
#include "TestClients.h"

#include "session/core/StateIds.h"

namespace fakes {

// Counts and notes before calling the handler, so when the handler changes state, "process 49"
// stands in the journal ahead of "leave 49 to 50".
int TestState::process(const vtl::Message& message) {
    ++processed;
    note("process " + std::to_string(getId()));
    return onProcess ? onProcess(*this, message) : MSG_DONE;
}

void TestState::onEnter(GameState* previous) {
    note("enter " + std::to_string(getId()) + " from " +
         std::to_string(previous ? previous->getId() : -1));
    if (onEntered) onEntered(*this);
}

void TestState::onLeave(GameState* next) {
    note("leave " + std::to_string(getId()) + " to " + std::to_string(next ? next->getId() : -1));
}

void TestState::prepare() { note("prepare " + std::to_string(getId())); }

// A test's rule replaces the base's decision entirely; the two are not combined.
bool TestState::accept(const vtl::Message& message, int match) {
    return onAccept ? onAccept(message, match) : GameState::accept(message, match);
}

void TestState::onTimeout(int32_t tag) {
    timeouts.push_back(tag);
    note("timeout " + std::to_string(getId()) + " tag " + std::to_string(tag));
}

void TestState::note(const std::string& what) {
    if (journal_) journal_->push_back(what);
}

int TestClient::alive = 0;

const std::vector<int32_t>& TestClient::defaultStates() {
    // Built on first use, so it is ready whenever the constructor's default argument asks for it.
    static const std::vector<int32_t> ids = {STATE_TO_BE_DESTROYED, STATE_IN_WAITING_LIST,
                                             STATE_GAME_INIT, STATE_GAMING, STATE_GAME_OVER};
    return ids;
}

TestClient::TestClient(GameManager* owner, vtl::ActiveSession* session,
                       const std::vector<int32_t>& stateIds, Journal* journal, int32_t mode)
    : GameClient(owner, session, mode), journal_(journal) {
    ++alive;
    for (int32_t id : stateIds) addState(std::unique_ptr<GameState>(new TestState(*this, id, journal)));
}

TestClient::~TestClient() { --alive; }

TestState* TestClient::state(int32_t id) const {
    // The cast is unchecked: states added to a test client have to derive from TestState if they
    // are fetched this way.
    return hasState(id) ? static_cast<TestState*>(getState(id)) : nullptr;
}

void TestClient::onStateChanged(int32_t previousId, int32_t newId) {
    if (journal_)
        journal_->push_back("changed " + std::to_string(previousId) + " to " + std::to_string(newId));
}

std::vector<std::string> RecordingView::destroyed;

RecordingView::~RecordingView() { destroyed.push_back(label); }

void RecordingView::onSyncUpdate(uint32_t f, void*, vtl::View*) {
    flags.push_back(f);
    if (journal_) journal_->push_back(label + " update " + std::to_string(f));
}

// Registers the one object in both roles.
RecordingViewFactory::RecordingViewFactory() {
    setGameViewFactory(this);
    setConsoleFactory(this);
}

RecordingViewFactory::~RecordingViewFactory() {
    // Clears the factories rather than restoring earlier ones, so two of these objects must not
    // overlap in life.
    setGameViewFactory(nullptr);
    setConsoleFactory(nullptr);
}

vtl::View* RecordingViewFactory::createGameView(int32_t kind) {
    return new RecordingView("game" + std::to_string(kind));
}

vtl::View* RecordingViewFactory::createConsoleView(int32_t kind) {
    return new RecordingView("console" + std::to_string(kind));
}

}  // namespace fakes
