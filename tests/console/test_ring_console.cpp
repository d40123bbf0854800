// The ring seat's and the observer's game consoles outside play: the state
// lines and prompts, the buy-in, the answers to the questions and the
// observer's quit, on the real states of each client.
#include <memory>

#include "ConsoleFakes.h"
#include "ObserverFixture.h"
#include "RingFixture.h"
#include "console/GameConsoles.h"
#include "session/core/GameState.h"
#include "session/ring/PGS_BuyIn.h"

#include <sstream>

namespace {

using Lines = std::vector<std::string>;
using Strings = std::vector<std::string>;

// The client's console, attached as the game manager attaches it.
template <class Fixture>
class ConsoleOn : public Fixture {
protected:
    // Runs before the members and the base fixture are destroyed, so the console and the client it
    // leaves both still exist.
    ~ConsoleOn() override { detach(); }

    // Does nothing before the first start() or attach(), when either pointer may still be null.
    // The base depends on the template parameter, so its members are found only through `this`.
    void detach() {
        if (this->client && console) this->client->removeView(console.get());
    }
    template <class Console>
    Lines attach() {
        // The former console leaves the client before the reset deletes it. The lines returned are
        // those written by the construction and by being added as a view.
        detach();
        console.reset(new Console(&output));
        this->client->addView(console.get());
        return output.takeActions();
    }
    Lines type(const std::string& line) {
        output.takeActions();
        console->handleCommand(line);
        return output.takeActions();
    }
    // Reads the state at the time of the call, so when called after a command it names the state
    // the command led to.
    std::string stateLine() const {
        return "ChangState to -> " + this->client->getCurrentState()->toString();
    }
    std::string attachedLine() const {
        std::ostringstream text;
        // The address differs from one client to the next, so the expected text has to be built
        // from the live pointer.
        text << "Attached to gameclient " << static_cast<const void*>(this->client.get());
        return text.str();
    }

    RecordingOutput output;
    std::unique_ptr<GameConsole> console;
};

class RingConsoleTest : public ConsoleOn<RingFixture> {};

struct PromptCase {
    int32_t state;
    const char* prompt;  // "" for none
};

TEST_F(RingConsoleTest, AttachingPrintsTheClientTheStateAndItsPrompt) {
    for (const PromptCase& c : {PromptCase{STATE_BUY_IN, "Please enter your buyin..."},
                                PromptCase{STATE_ARE_YOU_READY, "Are you ready?[y/n/l]..."},
                                PromptCase{STATE_WAITING_GOON_ACK, "Go on?[y/n]..."},
                                PromptCase{STATE_IN_WAITING_LIST, ""}}) {
        // The console leaves its client before start() sets up the next state, so it writes
        // nothing about that change.
        detach();
        start(c.state);
        Lines expected = {attachedLine(), stateLine()};
        if (*c.prompt) expected.push_back(c.prompt);
        EXPECT_EQ(attach<RingPlayerConsole>(), expected) << c.state;
        EXPECT_TRUE(console->isAsynchronous());
        vtl::runPending();
        // The status is written by a posted call and is the client's own dump, not text made by
        // the console.
        EXPECT_EQ(output.status, client->dump()) << c.state;
    }
}

// The amount is read from the start of the line, past leading blanks and up to the first character
// that isn't a digit: " 500 chips" is 500. It's stored in the state, the client moves on and one
// 0x66 request carries it in field 2.
TEST_F(RingConsoleTest, AnAmountInTheBuyInJoinsTheWaitingList) {
    start(STATE_BUY_IN);
    attach<RingPlayerConsole>();
    takeRequests();
    const Lines written = type(" 500 chips");
    EXPECT_EQ(stateOf<PGS_BuyIn>(STATE_BUY_IN).getAmount(), 500);
    EXPECT_EQ(client->getStateId(), STATE_JOIN_WAITING_LIST);
    EXPECT_EQ(written, Lines{stateLine()});  // no prompt after the buy-in
    const Strings sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("0x0066 "), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("2:i64=500"), std::string::npos) << sent[0];
}

TEST_F(RingConsoleTest, ALineWithoutAnAmountFallsThroughToTheGamingCommands) {
    start(STATE_BUY_IN);
    attach<RingPlayerConsole>();
    takeRequests();
    // None of these begins with a number: "d 1B1" has digits only later and "-" is a sign without
    // digits. Nothing is printed, sent or changed, and the question stays open.
    for (const char* line : {"five hundred", "", "d 1B1", "-"}) EXPECT_EQ(type(line), Lines{}) << line;
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_TRUE(takeRequests().empty());
}

struct AnswerCase {
    int32_t state;
    const char* line;
    const char* answer;  // the field of the answer sent; "" for none
};

// Only the very first character counts, in lower case, so "yes please" answers and " y" doesn't.
// The code sent depends on the question: "n" is 2 when asked to be ready but 3 when asked to go
// on, where "l" has no meaning.
TEST_F(RingConsoleTest, TheFirstLetterAnswersTheQuestion) {
    for (const AnswerCase& c :
         {AnswerCase{STATE_ARE_YOU_READY, "y", "2:u8=1"}, AnswerCase{STATE_ARE_YOU_READY, "yes please", "2:u8=1"},
          AnswerCase{STATE_ARE_YOU_READY, "n", "2:u8=2"}, AnswerCase{STATE_ARE_YOU_READY, "l", "2:u8=3"},
          AnswerCase{STATE_ARE_YOU_READY, "Y", ""}, AnswerCase{STATE_ARE_YOU_READY, "", ""},
          AnswerCase{STATE_ARE_YOU_READY, " y", ""}, AnswerCase{STATE_WAITING_GOON_ACK, "yes", "2:u8=1"},
          AnswerCase{STATE_WAITING_GOON_ACK, "no", "2:u8=3"}, AnswerCase{STATE_WAITING_GOON_ACK, "l", ""},
          AnswerCase{STATE_WAITING_GOON_ACK, "N", ""}}) {
        detach();
        start(c.state);
        attach<RingPlayerConsole>();
        takeRequests();
        type(c.line);
        const Strings sent = takeRequests();
        if (!*c.answer) {
            EXPECT_TRUE(sent.empty()) << c.state << " '" << c.line << "'";
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.state << " '" << c.line << "'";
        // The request must begin with the answer's type; the answer code is then looked for
        // anywhere in its fields.
        EXPECT_EQ(sent[0].rfind("0x006C ", 0), 0u) << sent[0];
        EXPECT_NE(sent[0].find(c.answer), std::string::npos) << c.line << ": " << sent[0];
    }
}

TEST_F(RingConsoleTest, ASecondAnswerIsRefusedByTheStateWithoutText) {
    start(STATE_ARE_YOU_READY);
    attach<RingPlayerConsole>();
    takeRequests();
    type("y");
    EXPECT_EQ(takeRequests().size(), 1u);
    // The client still is in the state that asked, so the line reaches it again, but the state
    // takes one answer only. The console prints nothing about the refusal.
    EXPECT_EQ(type("n"), Lines{});
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(RingConsoleTest, AConsoleLeavesItsClientWhenDeleted) {
    start(STATE_BUY_IN);
    attach<RingPlayerConsole>();
    // Deleted while still attached: the destructor itself has to take the console off the client's
    // views.
    console.reset();
    EXPECT_EQ(client->getViews().size(), 1u);  // the fixture's own view stays
    vtl::runPending();                         // a posted status rewrite finds no console
}

class ObserverConsoleTest : public ConsoleOn<ObserverFixture> {};

// Each delivered message moves the client one state on, and the console writes the new state line
// followed by that state's prompt. The return value of 1 means that the client consumed the
// message.
TEST_F(ObserverConsoleTest, EachStepOfTheObservationIsTold) {
    start(STATE_REQUEST_OBSERVE);
    EXPECT_EQ(attach<ObserverConsole>(), (Lines{attachedLine(), stateLine(), "Requesting ..."}));
    ASSERT_EQ(deliver("0x00C9 0:u8=0"), 1);
    EXPECT_EQ(output.takeActions(), (Lines{stateLine(), "Game initing ..."}));
    ASSERT_EQ(deliver("deal"), 1);
    EXPECT_EQ(output.takeActions(), (Lines{stateLine(), "Starting game ..."}));
    vtl::runPending();
    EXPECT_EQ(output.status, client->dump());
}

// The whole line is compared, so other case, a leading blank or further words leave the
// observation running.
TEST_F(ObserverConsoleTest, OnlyTheExactLineQuitStopsObserving) {
    start(STATE_GAME_INIT);
    attach<ObserverConsole>();
    for (const char* line : {"QUIT", " quit", "quit now", "q", ""}) {
        type(line);
        EXPECT_TRUE(takeRequests().empty()) << line;
        EXPECT_EQ(client->getStateId(), STATE_GAME_INIT) << line;
    }
    const Lines written = type("quit");
    // One stop request goes out, the session closes as left by the user, and the final state
    // brings its line without a prompt.
    EXPECT_EQ(takeRequests(), Strings{stop(1)});
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), closeReasonCode(CloseReason::Left));
    EXPECT_EQ(written, Lines{stateLine()});
}

}  // namespace
