// The seats' game consoles in play: the gaming commands on the real state of
// a dealt round, their refusals, and what a console writes when the client
// goes into play.
#include <memory>

#include "ConsoleFakes.h"
#include "InPlayFixture.h"
#include "console/GameConsoles.h"
#include "model/PlayerAction.h"

namespace {

using Lines = std::vector<std::string>;
using Strings = std::vector<std::string>;

constexpr uint16_t k8B = 28;  // not in the user's hand; 6B and 7B are
// The text form of the whole request, so a test that compares with it checks every field and not
// just the message type.
const char* const kDiscard1B = "0x0024 0:u16=0 2:i32=0 3:i64=9001 4:i32=0";

class GamingConsoleTest : public InPlayFixture {
public:
    explicit GamingConsoleTest(int32_t kind = vtl::ActiveSession::RingSeat) : InPlayFixture(kind) {}
    // Takes the console off the client before the member is destroyed; otherwise the client would
    // still list a deleted view. Either may be missing if a test stopped early.
    ~GamingConsoleTest() override {
        if (client && console) client->removeView(console.get());
    }

    template <class Console>
    void attach() {
        // The client must exist by now, so play() or start() comes first. Whatever the console
        // writes on being added is dropped, and tests see only what follows.
        console.reset(new Console(&output));
        client->addView(console.get());
        output.takeActions();
    }
    // Empties the output before the command as well as after it, so the result holds just the
    // lines this command wrote.
    Lines type(const std::string& line) {
        output.takeActions();
        console->handleCommand(line);
        return output.takeActions();
    }
    // In play, the user's discard echoed; seat 1 discards 8B offering a peng.
    void offerPeng() {
        play();
        // The order follows the play: seat 0 discards, seat 1 draws, then seat 1 discards the tile
        // on offer. Each delivery must report 1, or the offer would rest on a wrong state.
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        ASSERT_EQ(deliver(draw(1, testing_round::kHiddenWire)), 1);
        ASSERT_EQ(deliver(offering(action(1, PAT_DISCARD_TILE, k8B), {{PAT_PENG, k8B}})), 1);
        // Clears the requests made on the way, so a test counts only its own.
        takeRequests();
    }

    RecordingOutput output;
    std::unique_ptr<GameConsole> console;
};

struct GamingLine {
    const char* line;
    Lines written;
    size_t requests;
};

TEST_F(GamingConsoleTest, OnTheUsersTurnEachCommandTestsBeforeItActs) {
    play();
    attach<RingPlayerConsole>();
    // Two kinds of failure are told apart. A line that cannot be read, such as "d", "o x" or "Dx
    // 1B1", is dropped without a word; one that reads well but is not possible now, such as "D
    // 9W1", gets a refusal. Neither sends a request, and the command letter may be in either case.
    for (const GamingLine& c : {GamingLine{"d", {}, 0}, GamingLine{"D 9W1", {"Cannot discard this tile!"}, 0},
                                GamingLine{"Dx 1B1", {}, 0}, GamingLine{"O 0", {"Cannot accept this option!"}, 0},
                                GamingLine{"o x", {}, 0}, GamingLine{"o", {}, 0},
                                GamingLine{"T 0", {"Cannot accept this ting!"}, 0},
                                GamingLine{"t zero", {}, 0}, GamingLine{"G", {"Cannot giveup option!"}, 0},
                                GamingLine{"h", {"Cannot hu!"}, 0},
                                GamingLine{"S", {"Cannot stopAutoplay!"}, 0}, GamingLine{"x 1B1", {}, 0},
                                GamingLine{"", {}, 0}}) {
        EXPECT_EQ(type(c.line), c.written) << c.line;
        EXPECT_EQ(takeRequests().size(), c.requests) << c.line;
    }
    // A legal discard still works after all those lines, so none of them changed the state.
    EXPECT_EQ(type("d 1B1"), Lines{});
    EXPECT_EQ(takeRequests(), Strings{kDiscard1B});
    // The discard awaits its echo: nothing more may go.
    EXPECT_EQ(type("D 2B1"), Lines{"Cannot discard this tile!"});
}

TEST_F(GamingConsoleTest, AutoPlayStartsAndThenCannotStartAgain) {
    play();
    attach<TourPlayerConsole>();
    EXPECT_EQ(type("a"), Lines{});
    ASSERT_EQ(takeRequests().size(), 1u);
    // The request is under way but not answered, and that alone is enough to refuse the second
    // start.
    EXPECT_TRUE(gaming().isWaitingNonGame());
    EXPECT_EQ(type("A"), Lines{"Cannot autoplay!"});
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(GamingConsoleTest, AnOfferedOptionIsTakenByItsIndexOrGivenUp) {
    offerPeng();
    attach<RingPlayerConsole>();
    // Just one option is offered, so index 1 is out of range. The refusal must not use up the
    // offer, since index 0 is accepted next.
    EXPECT_EQ(type("O 1"), Lines{"Cannot accept this option!"});
    EXPECT_EQ(type("o 0"), Lines{});
    const Strings sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // request begins and leaves its other fields open.
    EXPECT_EQ(sent[0].rfind("0x0028 ", 0), 0u) << sent[0];  // the peng
}

TEST_F(GamingConsoleTest, GiveUpRefusesAnOfferedOptionWithG) {
    offerPeng();
    attach<TourPlayerConsole>();
    EXPECT_EQ(type("g"), Lines{});
    const Strings sent = takeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rfind("0x002E ", 0), 0u) << sent[0];  // giving the option up
}

TEST_F(GamingConsoleTest, EnteringPlayWritesTheStateLineAndNoPrompt) {
    start(STATE_GAME_INIT);
    // Attached before the deal, so the console is there to see the change of state.
    attach<RingPlayerConsole>();
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    ASSERT_EQ(client->getStateId(), STATE_GAMING);
    const Lines written = output.takeActions();
    // One write, though its text has several lines: an extra prompt would show up as a second
    // entry.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], "ChangState to -> " + client->getCurrentState()->toString());
    EXPECT_NE(written[0].find('\n'), std::string::npos) << "the in-play prompt runs over several lines";
}

class TourGamingConsoleTest : public GamingConsoleTest {
public:
    TourGamingConsoleTest() : GamingConsoleTest(vtl::ActiveSession::TournamentSeat) {}
};

TEST_F(TourGamingConsoleTest, OutsidePlayEveryLineIsIgnored) {
    start(STATE_GAME_INIT);
    attach<TourPlayerConsole>();
    // Before play even a well-formed command gets no refusal, unlike the impossible ones during
    // play.
    for (const char* line : {"d 1B1", "a", "h", "500", "y"}) EXPECT_EQ(type(line), Lines{}) << line;
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TourGamingConsoleTest, InPlayItDiscards) {
    play();
    attach<TourPlayerConsole>();
    // The tile's letter may be small too: the request equals the one for "d 1B1".
    EXPECT_EQ(type("D 1b1"), Lines{});
    EXPECT_EQ(takeRequests(), Strings{kDiscard1B});
}

}  // namespace
