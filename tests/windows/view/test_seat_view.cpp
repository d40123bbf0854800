// The game client view of a seated player on a client whose in-game states
// are the real ones: hover, selection, ting options, automatic play, chat
// commands and the destructor. Headless: the view shows no window.
#include <string>
#include <vector>

#include "InPlayFixture.h"
#include "ViewFixture.h"
#include "session/core/OpeningScript.h"
#include "table/script/DealScript.h"
#include "table/script/ScriptEvents.h"

namespace {

using windowstest::FakeTableWindow;
using windowstest::HeadlessPlayerView;
using windowstest::RecordingEngine;
// Stands for no tile in both directions: the getters return it when nothing is hovered, and
// hoverTile takes it when the pointer leaves the tiles.
constexpr uint16_t kNone = 0xFFFF;
constexpr uint16_t kNotDealt = 1;  // 1B2: nobody holds it

// Puts a headless player view on a client whose states, messages and clock come from the base
// fixture. Tests drive it from two sides, by calling the view directly or by delivering messages
// to the client, and then read the view's dirty flags, the table's invalidation count and the log.
class SeatViewTest : public InPlayFixture {
protected:
    SeatViewTest() { infos.set("GlobalUI", &ui); }
    // The client belongs to the base class and outlives gameView, a member of this class, so the
    // view has to be taken off before it is destroyed. The client may be null in a test that
    // starts none.
    ~SeatViewTest() override {
        if (client) client->removeView(&gameView);
    }

    // The table window is set first, so that whatever the view does while it is being added
    // already finds its table. A failed ASSERT in here ends this helper only, not the test that
    // called it.
    void attach() {
        gameView.setTableWindow(&table);
        ASSERT_TRUE(client->addView(&gameView));
    }
    // In play, the user's turn, the view attached and nothing dirty.
    void playWithView(const DealSpec& spec = testing_round::standardDeal()) {
        // The order matters: attaching can itself mark the view dirty, and the tests compare exact
        // flags and counts, so both are reset last.
        play(spec);
        attach();
        gameView.clearDirty();
        table.invalidations = 0;
    }

    // Declaration order is a rule here. The texts and the UI are built from the folders, infos
    // holds a pointer to the UI, and gameView one to the table; members are destroyed in reverse,
    // so each user goes before what it points to.
    windowstest::NoResourceWaits noWaits;
    windowstest::ModuleFolders folders;
    windowstest::ViewTexts texts{folders};
    windowstest::RecordingGlobalUI ui{folders};
    windowstest::InfoOverride infos;
    FakeTableWindow table;
    HeadlessPlayerView gameView;
};

TEST_F(SeatViewTest, Hover) {
    const struct {
        const char* what;
        std::vector<uint16_t> hovers;  // the last one is the one looked at
        uint16_t hovered, previous;
        // Whether the last hover alone alters the selection; if so, the view must set flag 0x2000
        // and invalidate the table exactly once.
        bool changed;
    } cases[] = {
        {"a held tile", {k1B}, k1B, kNone, true},
        {"a second tile", {k1B, k2B}, k2B, k1B, true},
        {"the same tile again", {k1B, k2B, k2B}, k2B, k1B, false},
        {"a tile not held", {k1B, kNotDealt}, k1B, kNone, false},
        {"no tile after one", {k1B, kNone}, kNone, k1B, true},
        {"no tile after none", {kNone}, kNone, kNone, false},
    };
    playWithView();
    for (const auto& c : cases) {
        // Each case begins without a selection, so the rows do not depend on their order.
        gameView.resetSelection();
        // Plays all hovers but the last. For 1B, 2B, 2B the loop leaves 2B hovered and 1B
        // previous; the flags are then cleared, and the third hover must change nothing, not even
        // shift 2B into the previous place.
        for (size_t i = 0; i + 1 < c.hovers.size(); ++i) gameView.hoverTile(c.hovers[i]);
        gameView.clearDirty();
        table.invalidations = 0;
        gameView.hoverTile(c.hovers.back());
        EXPECT_EQ(c.hovered, gameView.getHoveredTile()) << c.what;
        EXPECT_EQ(c.previous, gameView.getPreviousTile()) << c.what;
        EXPECT_EQ(c.changed ? 0x2000u : 0u, gameView.getDirtyFlags()) << c.what;
        EXPECT_EQ(c.changed ? 1 : 0, table.invalidations) << c.what;
    }
}

TEST_F(SeatViewTest, HoverOutsidePlayChangesNothing) {
    start(STATE_WAITING_GAME);
    attach();
    gameView.clearDirty();
    table.invalidations = 0;
    // The tile is a valid one; it is the waiting state that makes the view ignore it, without a
    // redraw.
    gameView.hoverTile(k1B);
    EXPECT_EQ(kNone, gameView.getHoveredTile());
    EXPECT_EQ(0u, gameView.getDirtyFlags());
    EXPECT_EQ(0, table.invalidations);
}

TEST_F(SeatViewTest, ATileThatLeavesTheHandIsNoLongerHoveredOrPrevious) {
    playWithView();
    gameView.hoverTile(k1B);
    gameView.hoverTile(k2B);
    ASSERT_EQ(k1B, gameView.getPreviousTile());
    // Only the tile that left the hand is forgotten: 1B was the previous one and becomes none,
    // while the hovered 2B is untouched.
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    EXPECT_EQ(kNone, gameView.getPreviousTile());
    EXPECT_EQ(k2B, gameView.getHoveredTile());
    // Seat 1 has to draw before it can discard.
    ASSERT_EQ(deliver(draw(1, testing_round::kHiddenWire)), 1);
    ASSERT_EQ(deliver(action(1, PAT_DISCARD_TILE, 28)), 1);
    // Seat 1's discard was the last: 2B stays hovered as long as it is held.
    EXPECT_EQ(k2B, gameView.getHoveredTile());
}

TEST_F(SeatViewTest, LeavingPlayClearsTheSelection) {
    playWithView();
    gameView.hoverTile(k1B);
    gameView.hoverTile(k2B);
    client->changeState(STATE_GAME_OVER);
    EXPECT_EQ(kNone, gameView.getHoveredTile());
    EXPECT_EQ(kNone, gameView.getPreviousTile());
    EXPECT_FALSE(gameView.areTingOptionsShown());
}

TEST_F(SeatViewTest, TingOptionsStayHiddenWithoutTingChoices) {
    playWithView();
    // The standard deal offers no ting choices, so the request is refused without a flag or a
    // redraw.
    gameView.showTingOptions(true);
    EXPECT_FALSE(gameView.areTingOptionsShown());
    EXPECT_EQ(0u, gameView.getDirtyFlags());
    gameView.showTingOptions(false);  // nothing was shown
    EXPECT_EQ(0u, gameView.getDirtyFlags());
    EXPECT_EQ(0, table.invalidations);
}

TEST_F(SeatViewTest, TingOptionsStayHiddenOutsidePlay) {
    start(STATE_WAITING_GAME);
    attach();
    gameView.showTingOptions(true);
    EXPECT_FALSE(gameView.areTingOptionsShown());
    // Both start as true, so that the false afterwards proves that getTingFlags writes its outputs
    // even outside play.
    bool autoGang = true, ziMoOnly = true;
    gameView.getTingFlags(autoGang, ziMoOnly);
    EXPECT_FALSE(autoGang);
    EXPECT_FALSE(ziMoOnly);
}

TEST_F(SeatViewTest, BusyStates) {
    // The complete list for ids -1 to 80: the loop also checks that every other id in that range
    // is not busy, so a new busy state needs an entry here.
    const std::vector<int32_t> busy = {1, 2, 3, 19, 33, 34, 48, 64, 65, 66, 67};
    for (int32_t id = -1; id <= 80; ++id) {
        const bool expected = std::find(busy.begin(), busy.end(), id) != busy.end();
        EXPECT_EQ(expected, GameClientView::isBusySessionState(id)) << id;
    }
}

TEST_F(SeatViewTest, AutomaticPlayStaysOffWithoutAnEngine) {
    playWithView();
    gameView.setAutoPlay(true);
    EXPECT_FALSE(gameView.isAutoPlay());
    // The line is still accepted as a command; only its effect is missing, as no engine is there
    // to play.
    EXPECT_TRUE(gameView.doChatCommand(L"rescue us, kindly hand us a droid"));
    EXPECT_FALSE(gameView.isAutoPlay());
    // Without the "a" the line is about the switch for all views, hence the check of isBotEnabled
    // and not of this view.
    EXPECT_TRUE(gameView.doChatCommand(L"rescue us, kindly hand us droid"));
    EXPECT_FALSE(isBotEnabled());
}

TEST_F(SeatViewTest, AnEnginePlaysAtOnceAndOnItsTimer) {
    // Creating the engine is what makes automatic play possible in this test; it counts the moves
    // it is asked for.
    RecordingEngine engine;
    playWithView();
    // The immediate move below depends on it being the user's turn when automatic play is switched
    // on.
    ASSERT_TRUE(gaming().canAct());
    gameView.setAutoPlay(true);
    EXPECT_TRUE(gameView.isAutoPlay());
    EXPECT_EQ(1, engine.moves);
    gameView.setAutoPlay(true);  // already on
    EXPECT_EQ(1, engine.moves);
    client->update(GM_UPDATE_OPTIONS);
    ASSERT_TRUE(gameView.getAutoPlayTimer().isRunning());
    // Three seconds are enough for the timer started by the options update to fire, which brings
    // the second move.
    clock.advance(3000);
    EXPECT_EQ(2, engine.moves);
    EXPECT_TRUE(gameView.doChatCommand(L"kill the bot"));
    EXPECT_FALSE(gameView.isAutoPlay());
}

TEST_F(SeatViewTest, BotsForEveryViewWithAnEngine) {
    RecordingEngine engine;
    playWithView();
    setBotEnabled(true);
    EXPECT_TRUE(isBotEnabled());
    // This view was never told to play automatically; the common switch alone makes a step start
    // its timer.
    client->update(GM_UPDATE_STEP);
    EXPECT_TRUE(gameView.getAutoPlayTimer().isRunning());
    EXPECT_TRUE(gameView.doChatCommand(L"kill the bots"));
    EXPECT_FALSE(isBotEnabled());
}

TEST_F(SeatViewTest, PlayerChatCommands) {
    playWithView();
    const struct {
        const wchar_t* line;
        // The match is exact: a capital letter or a trailing space already makes the line ordinary
        // chat.
        bool command;
    } cases[] = {
        {L"rescue us, kindly hand us a droid", true},
        {L"rescue us, kindly hand us droid", true},
        {L"kill the bot", true},
        {L"kill the bots", true},
        {L"Kill the bot", false},
        {L"kill the bot ", false},
        {L"observe west", false},
        {L"hello", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.command, gameView.isChatCommand(c.line));
        EXPECT_TRUE(gameView.doChatCommand(c.line));  // a player's line is never sent from here
    }
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(SeatViewTest, MySeatComesFromTheSessionRecord) {
    playWithView();
    EXPECT_EQ(0, gameView.getMySeat());
    client->setSessionInfo(SafePtr<SessionInfo>());
    // Cleared so that the warning found below can only come from the next call.
    log.clear();
    EXPECT_EQ(-1, gameView.getMySeat());
    EXPECT_TRUE(log.contains("Warning!!!No sessionstate, but you request myidx!"));
}

TEST_F(SeatViewTest, ANewGameStartsTheDealScript) {
    start(STATE_GAME_INIT);
    // The view must be attached before the deal arrives, since the script starts in answer to that
    // update.
    attach();
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    ASSERT_NE(nullptr, gameView.getScript());
    EXPECT_NE(nullptr, dynamic_cast<DealScript*>(gameView.getScript()));
    EXPECT_TRUE(gameView.isOpeningScriptRunning());
    EXPECT_TRUE(isOpeningScriptRunning(*client));
}

TEST_F(SeatViewTest, TheFinishedEventEndsOnlyTheRunningScript) {
    start(STATE_GAME_INIT);
    attach();
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    Script* running = gameView.getScript();
    ASSERT_NE(nullptr, running);

    // A late event of a script that was replaced meanwhile.
    wxCommandEvent stale(EVT_SCRIPT_FINISHED);
    // The address of the event serves only as a pointer different from the running script's. It
    // points to no Script, so the handler has to compare it before using it.
    setScriptOf(stale, reinterpret_cast<Script*>(&stale));
    gameView.ProcessEvent(stale);
    EXPECT_EQ(running, gameView.getScript());

    // Taken to empty the recorded flags, so that the comparison below sees only what the finished
    // event causes.
    const std::vector<uint32_t> before = takeFlags();
    wxCommandEvent finished(EVT_SCRIPT_FINISHED);
    setScriptOf(finished, running);
    gameView.ProcessEvent(finished);
    EXPECT_EQ(nullptr, gameView.getScript());
    // The end of the script reaches the client's views as one update with flag 0x8000.
    EXPECT_EQ(std::vector<uint32_t>{0x8000}, takeFlags());
}

TEST_F(SeatViewTest, TheDestructorLogsWhatItDeletes) {
    start(STATE_GAME_INIT);
    {
        HeadlessPlayerView scripted;
        ASSERT_TRUE(client->addView(&scripted));
        ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
        ASSERT_NE(nullptr, scripted.getScript());
        // Drops what attaching and dealing logged; the view is destroyed at the end of this block,
        // and its destructor writes the lines examined below.
        log.clear();
        client->removeView(&scripted);
    }
    std::vector<std::string> lines;
    for (const std::string& record : log.records())
        if (record.find("Delete ") != std::string::npos) lines.push_back(record);
    // Two pairs, in this order: the sound context is gone completely before the script is deleted.
    ASSERT_EQ(4u, lines.size()) << log.text();
    EXPECT_NE(std::string::npos, lines[0].find("Delete SoundContext 0x"));
    EXPECT_NE(std::string::npos, lines[1].find("Delete SoundContext OK."));
    EXPECT_NE(std::string::npos, lines[2].find("Delete Script 0x"));
    EXPECT_NE(std::string::npos, lines[3].find("Delete Script OK."));
    // Never shown, so never made: no frame to delete.
    EXPECT_FALSE(log.contains("Delete Frame"));
}

}  // namespace
