/*
 * Turns typed lines into actions on a game client and writes its state changes to the console. A
 * synchronous update reaches onUpdate, where writeStateChange prints the state and the ring and
 * observer kinds add a text picked by state id; an asynchronous one rewrites the status list. A
 * ring console first tries a line as the answer its current state expects, then falls back to the
 * gaming commands, which look up the first word in a table, test the act and perform it. The
 * consoles store neither client nor state, but look them up again for a line or an update.
 */
#include "console/GameConsoles.h"

#include <sstream>

#include "console/ConsoleNumbers.h"
#include "model/UpdateFlags.h"
#include "session/core/CloseReason.h"
#include "session/core/GameClient.h"
#include "session/core/GameState.h"
#include "session/core/StateIds.h"
#include "session/observer/ObserverGameClient.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_BuyIn.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "session/seat/SeatPlay.h"
#include "vtl/Text.h"

namespace {

// What the console writes after a state change, by state id.
const char* ringPrompt(int32_t stateId) {
    switch (stateId) {
    case STATE_BUY_IN: return "Please enter your buyin...";
    case STATE_ARE_YOU_READY: return "Are you ready?[y/n/l]...";
    case STATE_WAITING_GOON_ACK: return "Go on?[y/n]...";
    default: return nullptr;
    }
}

// Null for a state without a note; the observer console then writes just the state line.
const char* observerNote(int32_t stateId) {
    switch (stateId) {
    case STATE_REQUEST_OBSERVE: return "Requesting ...";
    case STATE_GAME_INIT: return "Game initing ...";
    case STATE_GAMING: return "Starting game ...";
    case STATE_GAME_OVER: return "Game over...";
    default: return nullptr;
    }
}

// One command of a seat in play: a test, the act it allows, and the text
// written when the test fails.
struct GamingCommand {
    enum Argument { NONE, TILE, INDEX };
    char letter;  // the command word, in either case
    // Tells doGamingCommand how to read the second word; test and act get an empty tile or index 0
    // for what the command does not use.
    Argument argument;
    bool (*test)(const SeatPlay&, const std::string& tile, int index);
    // Called with the same arguments once test has accepted them.
    bool (*act)(SeatPlay&, const std::string& tile, int index);
    const char* refusal;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointers
// above; what they need must come in as parameters.
const GamingCommand kGamingCommands[] = {
    {'D', GamingCommand::TILE,
     [](const SeatPlay& s, const std::string& tile, int) { return s.canDiscardByName(tile); },
     [](SeatPlay& s, const std::string& tile, int) { return s.discardByName(tile); },
     "Cannot discard this tile!"},
    {'O', GamingCommand::INDEX, [](const SeatPlay& s, const std::string&, int i) { return s.hasOption(i); },
     [](SeatPlay& s, const std::string&, int i) { return s.chooseOptionAt(i); }, "Cannot accept this option!"},
    {'T', GamingCommand::INDEX,
     [](const SeatPlay& s, const std::string&, int i) { return s.hasTingOption(i); },
     [](SeatPlay& s, const std::string&, int i) { return s.tingAt(i, 0, 0); }, "Cannot accept this ting!"},
    {'G', GamingCommand::NONE, [](const SeatPlay& s, const std::string&, int) { return s.hasOptions(); },
     [](SeatPlay& s, const std::string&, int) { return s.giveUp(); }, "Cannot giveup option!"},
    {'H', GamingCommand::NONE, [](const SeatPlay& s, const std::string&, int) { return s.canHu(); },
     [](SeatPlay& s, const std::string&, int) { return s.hu(); }, "Cannot hu!"},
    {'A', GamingCommand::NONE, [](const SeatPlay& s, const std::string&, int) { return s.canStartAutoPlay(); },
     [](SeatPlay& s, const std::string&, int) { return s.startAutoPlay(); }, "Cannot autoplay!"},
    {'S', GamingCommand::NONE, [](const SeatPlay& s, const std::string&, int) { return s.canStopAutoPlay(); },
     [](SeatPlay& s, const std::string&, int) { return s.stopAutoPlay(); }, "Cannot stopAutoplay!"},
};

// The word must be one character long, so "dd" finds nothing. The table stores upper case, and 'D'
// - 'A' + 'a' gives 'd', so both "D" and "d" match.
const GamingCommand* findGamingCommand(const std::string& word) {
    if (word.size() != 1) return nullptr;
    for (const GamingCommand& command : kGamingCommands)
        if (word[0] == command.letter || word[0] == command.letter - 'A' + 'a') return &command;
    return nullptr;
}

}  // namespace

GameConsole::GameConsole(ConsoleOutput* output) : ConsoleView(output) { setAsynchronous(true); }

// Null without a model as well as for a model that is no GameClient, so callers test the result.
GameClient* GameConsole::getClient() const { return dynamic_cast<GameClient*>(getModel()); }

GameState* GameConsole::currentState() const {
    GameClient* client = getClient();
    return client ? client->getCurrentState() : nullptr;
}

void GameConsole::onSyncUpdate(uint32_t flags, void*, vtl::View*) { onUpdate(flags); }

void GameConsole::onAsynUpdate(uint32_t flags) { printModel(flags); }

void GameConsole::onAttachModel() {
    std::ostringstream text;
    text << "Attached to gameclient " << static_cast<const void*>(getClient());
    appendAction(text.str());
    // UPDATE_STATE is the bit writeStateChange looks for; without it the state the client was
    // already in would not be written.
    update(UPDATE_STATE);
}

void GameConsole::printModel(uint32_t) {
    if (GameClient* client = getClient()) appendStatus(client->dump());
}

// Without the state bit the result is null even if the client has a state, so the observer console
// adds no note on other updates.
GameState* GameConsole::writeStateChange(uint32_t flags) {
    if (!(flags & UPDATE_STATE)) return nullptr;
    GameState* state = currentState();
    if (state) appendAction("ChangState to -> " + state->toString());
    return state;
}

void TourPlayerConsole::onUpdate(uint32_t flags) { writeStateChange(flags); }

void TourPlayerConsole::handleCommand(const std::string& line) {
    GameClient* client = getClient();
    if (client && client->getStateId() == STATE_GAMING) doGamingCommand(line);
}

// Splits the line at blanks: "o 2" finds the 'O' row, reads index 2, asks hasOption(2) and then
// calls chooseOptionAt(2). An unknown command or a missing or unreadable argument is dropped
// silently; the refusal is written just when the test itself fails.
void TourPlayerConsole::doGamingCommand(const std::string& line) {
    SeatPlay* play = seatPlayOf(getClient());
    if (!play) return;
    const std::vector<std::string> words = vtl::parseString(line, ' ');
    if (words.empty()) return;
    const GamingCommand* command = findGamingCommand(words[0]);
    if (!command) return;
    std::string tile;
    int32_t index = 0;
    if (command->argument == GamingCommand::TILE) {
        if (words.size() < 2) return;
        tile = words[1];
    } else if (command->argument == GamingCommand::INDEX) {
        // The number is not checked against a range here; that is left to the row's test.
        if (words.size() < 2 || !readLeadingInt32(words[1], index)) return;
    }
    if (!command->test(*play, tile, index)) return appendAction(command->refusal);
    command->act(*play, tile, index);
}

void RingPlayerConsole::onUpdate(uint32_t flags) {
    // Called first, so that the prompt below follows the state line.
    TourPlayerConsole::onUpdate(flags);
    if (!(flags & UPDATE_STATE)) return;
    if (GameState* state = currentState())
        if (const char* prompt = ringPrompt(state->getId())) appendAction(prompt);
}

// A line the state's answer did not take goes on to the gaming commands, which act in STATE_GAMING
// alone, so a wrong answer to a question is dropped. The flag also keeps a taken answer from being
// read again as a command, even if it has moved the client into play.
void RingPlayerConsole::handleCommand(const std::string& line) {
    bool handled = false;
    if (GameState* state = currentState()) {
        switch (state->getId()) {
        case STATE_BUY_IN: handled = enterBuyIn(line); break;
        case STATE_ARE_YOU_READY: handled = answerReady(line); break;
        case STATE_WAITING_GOON_ACK: handled = answerGoOn(line); break;
        default: break;
        }
    }
    if (!handled) TourPlayerConsole::handleCommand(line);
}

// Needs both a PGS_BuyIn state and a readable number. The amount is passed on as read, with no
// limit checked here.
bool RingPlayerConsole::enterBuyIn(const std::string& line) {
    auto* buyIn = dynamic_cast<PGS_BuyIn*>(currentState());
    int64_t amount = 0;
    if (!buyIn || !readLeadingInt64(line, amount)) return false;
    buyIn->buyIn(amount);
    return true;
}

// Just the first character counts, and in lower case: "yes" answers ready, while "Y" is not
// handled.
bool RingPlayerConsole::answerReady(const std::string& line) {
    auto* question = dynamic_cast<PGS_AreYouReady*>(currentState());
    if (!question || line.empty()) return false;
    switch (line[0]) {
    case 'y': question->answerReady(); return true;
    case 'n': question->answerNotReady(true); return true;
    case 'l': question->answerNotReady(false); return true;
    default: return false;
    }
}

bool RingPlayerConsole::answerGoOn(const std::string& line) {
    auto* question = dynamic_cast<PGS_WaitingGoonAck*>(currentState());
    if (!question || line.empty()) return false;
    switch (line[0]) {
    case 'y': question->answerGoOn(); return true;
    case 'n': question->answerRefuse(); return true;
    default: return false;
    }
}

void ObserverConsole::onUpdate(uint32_t flags) {
    if (GameState* state = writeStateChange(flags))
        if (const char* note = observerNote(state->getId())) appendAction(note);
}

void ObserverConsole::handleCommand(const std::string& line) {
    // The whole line is compared, blanks and case included, so "quit " does nothing.
    if (line != "quit") return;
    auto* observer = dynamic_cast<ObserverGameClient*>(getClient());
    if (!observer) return;
    observer->stopObserving();
    observer->close(CloseReason::Left, L"");
}
