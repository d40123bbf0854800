#include <string>
#include <vector>

#include "SoundContextFixture.h"
#include "model/Tile.h"
#include "session/core/StateIds.h"
#include "model/UpdateFlags.h"
#include "vtl/ActiveSession.h"

namespace {

using Calls = std::vector<std::string>;
using soundtest::SoundContextFixture;

class ActionSounds : public SoundContextFixture {
protected:
    ActionSounds() {
        dealRound();
        makeClient(vtl::ActiveSession::RingSeat, STATE_WAITING_SESSION);
        take();
    }
};

struct ActionCase {
    const char* name;
    int seat;
    int code;
    uint16_t tile;
    Calls calls;
    const char* missing;  // the action's text after "Cannot play sound for "; "" when not logged
};

void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

class ActionSound : public ActionSounds, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionSound, SpeaksWithTheActorsVoice) {
    const ActionCase& c = GetParam();
    act(c.seat, c.code, c.tile);
    EXPECT_EQ(take(), c.calls);
    EXPECT_EQ(soundtest::levelsOf(log, "Cannot play sound for ").size(), *c.missing ? 1u : 0u) << log.text();
    if (*c.missing) {
        EXPECT_EQ(soundtest::levelsOf(log, std::string("Cannot play sound for ") + c.missing), std::vector<int>{7});
    }
}

// Seat 0 has Gender 0 (voice 1), seat 1 Gender 1 (voice 2), seat 2 is
// empty and seat 3 has a Gender the server does not know (both voice 2).
// Tile 53 is of kind 13; kind 5 (tile 20) has no voice 2 in the folder.
INSTANTIATE_TEST_SUITE_P(
    Context, ActionSound,
    ::testing::Values(
        ActionCase{"DiscardBySeat0", 0, PAT_DISCARD_TILE, 53, {"play 4.9.0", "play 0.13.1"}, ""},
        ActionCase{"DiscardBySeat1", 1, PAT_DISCARD_TILE, 53, {"play 4.9.0", "play 0.13.2"}, ""},
        ActionCase{"DiscardByAnEmptySeat", 2, PAT_DISCARD_TILE, 53, {"play 4.9.0", "play 0.13.2"}, ""},
        ActionCase{"DiscardByAnUnknownGender", 3, PAT_DISCARD_TILE, 53, {"play 4.9.0", "play 0.13.2"}, ""},
        ActionCase{"DiscardBySeatOutsideTheTable", 9, PAT_DISCARD_TILE, 53, {"play 4.9.0", "play 0.13.2"}, ""},
        ActionCase{"DiscardWithoutAVoiceForItsTile", 1, PAT_DISCARD_TILE, 20, {"play 4.9.0"}, "P1"},
        ActionCase{"DiscardOfNoTile", 0, PAT_DISCARD_TILE, 0xFFFF, {"play 4.9.0"}, "P0"},
        ActionCase{"DiChi", 0, PAT_DICHI, 8, {"play 1.0.1"}, ""},
        ActionCase{"ZhongChi", 1, PAT_ZHONGCHI, 8, {"play 1.0.2"}, ""},
        ActionCase{"GaoChi", 0, PAT_GAOCHI, 8, {"play 1.0.1"}, ""},
        ActionCase{"Peng", 1, PAT_PENG, 8, {"play 1.1.2"}, ""},
        ActionCase{"SelfMingGang", 0, PAT_SELF_MINGGANG, 8, {"play 1.2.1"}, ""},
        ActionCase{"OtherMingGang", 3, PAT_OTHER_MINGGANG, 8, {"play 1.2.2"}, ""},
        ActionCase{"AnGang", 0, PAT_ANGANG, 8, {"play 1.2.1"}, ""},
        ActionCase{"TingSaysTingThenTheTile", 0, PAT_TING, 53, {"play 1.3.1", "play 0.13.1"}, ""},
        ActionCase{"TingWithoutAVoiceForItsTile", 1, PAT_TING, 20, {"play 1.3.2"}, "P1"},
        ActionCase{"MyAutoPlayStarts", 0, PAT_START_AUTOPLAY, 0, {"play 4.5.0"}, ""},
        ActionCase{"MyAutoPlayStops", 0, PAT_STOP_AUTOPLAY, 0, {"play 4.2.0"}, ""},
        ActionCase{"AnothersAutoPlayStarts", 1, PAT_START_AUTOPLAY, 0, {}, ""},
        ActionCase{"AnothersAutoPlayStops", 2, PAT_STOP_AUTOPLAY, 0, {}, ""},
        ActionCase{"AnOrdinaryDraw", 0, PAT_DRAW_TILE, 60, {}, ""},
        ActionCase{"Quit", 1, PAT_QUIT_GAME, 0, {}, ""},
        ActionCase{"GiveUp", 1, PAT_GIVEUP_OPTION, 0, {}, ""},
        ActionCase{"Code49", 1, 49, 0, {}, ""},
        ActionCase{"Code50", 1, 50, 0, {}, ""},
        ActionCase{"Code51", 1, 51, 0, {}, ""}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return std::string(info.param.name); });

TEST_F(ActionSounds, AutoPlayIsHeardOnlyForASeatedClient) {
    makeClient(vtl::ActiveSession::RingObserver, STATE_REQUEST_OBSERVE);
    take();
    act(0, PAT_START_AUTOPLAY);
    act(0, PAT_STOP_AUTOPLAY);
    EXPECT_EQ(take(), Calls{});
    EXPECT_FALSE(log.contains("Cannot play sound for "));
}

// After a flower the next draw replaces it: the drawer's voice says so.
TEST_F(ActionSounds, ADrawAfterAFlowerIsAReplacement) {
    model->setActive(1, ATS_REPLACEMENT, Tile::create(137));
    model->setActive(1, ATS_DRAWN, Tile::create(61));
    act(1, PAT_DRAW_TILE, 61);
    act(0, PAT_DRAW_TILE, 62);  // the previous active tile is still the flower
    EXPECT_EQ(take(), (Calls{"play 4.10.2", "play 4.10.1"}));
    model->setActive(0, ATS_DRAWN, Tile::create(63));  // now tile 61 came before
    act(0, PAT_DRAW_TILE, 63);
    EXPECT_EQ(take(), Calls{});
}

TEST_F(ActionSounds, AWinSaysHowItWasWon) {
    ASSERT_TRUE(model->hu(0, 53));  // the dealer wins on the tile drawn
    for (int viewed : {0, 2, -1}) {
        view.mySeat = viewed;
        act(0, PAT_HU, 53);
        EXPECT_EQ(take(), Calls{"play 1.6.1"}) << viewed;
    }
}

TEST_F(ActionSounds, AWinOnADiscardSaysWhoFedIt) {
    ASSERT_TRUE(model->discardTile(0, 53));
    ASSERT_TRUE(model->hu(1, 53));
    ASSERT_EQ(model->getWinningTileOrigin(), 0);
    struct Case { int viewed; Calls calls; };
    for (const Case& c : {Case{0, {"play 1.5.2"}}, Case{2, {"play 1.4.2"}}, Case{1, {"play 1.4.2"}},
                          Case{-1, {"play 1.4.2"}} /* nobody's seat fed nothing */}) {
        view.mySeat = c.viewed;
        act(1, PAT_HU, 53);
        EXPECT_EQ(take(), c.calls) << c.viewed;
    }
}

// An unknown viewed seat (-1) is no seat: as an unsigned byte it would be
// taken for the origin of a winning tile that has none.
TEST_F(ActionSounds, AWinWithoutAWinnerIsNobodysDiscard) {
    ASSERT_EQ(model->getWinningTileOrigin(), -1);
    view.mySeat = -1;
    act(2, PAT_HU, 53);
    EXPECT_EQ(take(), Calls{"play 1.4.2"});
    act(7, PAT_HU, 53);  // a seat outside the table wins nothing
    view.model = nullptr;
    act(2, PAT_HU, 53);
    EXPECT_EQ(take(), Calls{});
}

TEST_F(ActionSounds, NothingIsHeardWithoutWhatTheContextReads) {
    struct Case { const char* what; GameClient* client; GameModel* model; SessionInfo* info; wxWindow* frame; bool enabled; bool service; };
    GameClient* c = client.get();
    GameModel* m = model.get();
    SessionInfo* i = info.get();
    for (const Case& k : {Case{"no client", nullptr, m, i, frame, true, true},
                          Case{"no round model", c, nullptr, i, frame, true, true},
                          Case{"no session info", c, m, nullptr, frame, true, true},
                          Case{"no table frame", c, m, i, nullptr, true, true},
                          Case{"the view's sound off", c, m, i, frame, false, true},
                          Case{"no sound service", c, m, i, frame, true, false}}) {
        view.client = k.client;
        view.model = k.model;
        view.info = k.info;
        view.frame = k.frame;
        view.soundEnabled = k.enabled;
        services.withSound = k.service;
        model->addAction(PlayerActionPtr(new soundtest::StandInAction(0, PAT_DISCARD_TILE, 53)));
        clock.advance(1000);  // a window of its own each time
        context->update(GM_UPDATE_STEP);
        EXPECT_EQ(take(), Calls{}) << k.what;
    }
    view.client = c;
    view.model = m;
    view.info = i;
    view.frame = frame;
    view.soundEnabled = true;
    services.withSound = true;
    context->update(GM_UPDATE_STEP);
    EXPECT_EQ(take(), (Calls{"play 4.9.0", "play 0.13.1"}));
}

// At most four action sounds in a window of one second; a new window opens
// only when a fifth finds the window a second old.
TEST_F(ActionSounds, FourActionSoundsASecond) {
    const Calls discard = {"play 4.9.0", "play 0.13.1"};
    struct Step { int64_t at; bool heard; };
    const std::vector<Step> steps = {
        {0, true},    {100, true}, {200, true}, {400, true},  // four in the first window
        {450, false},                                           // the fifth is dropped
        {1200, true},                                           // a new window from 1200
        {1300, true}, {1400, true}, {2100, true},              // counted 2, 3, 4 in it
        {2150, false},                                          // 2150 - 1200 < 1 s
        {2200, true},                                           // exactly 1 s: a new window
    };
    int64_t now = 0;
    for (const Step& s : steps) {
        clock.advance(s.at - now);
        now = s.at;
        log.clear();
        act(0, PAT_DISCARD_TILE, 53);
        EXPECT_EQ(take(), s.heard ? discard : Calls{}) << "at " << s.at;
        EXPECT_EQ(log.contains("Too many sound in 1 second, discard it !!!"), !s.heard) << "at " << s.at;
    }
}

TEST_F(ActionSounds, TheRateLimitCountsOnlyActionSounds) {
    for (int i = 0; i < 4; ++i) act(0, PAT_QUIT_GAME);  // silent, but action sounds all the same
    for (int i = 0; i < 6; ++i) context->playClickSound();
    context->update(UPDATE_SCRIPT_STEP);  // no script runs
    act(0, PAT_DISCARD_TILE, 53);
    EXPECT_EQ(take(), Calls(6, "play 4.7.0"));
    EXPECT_EQ(soundtest::levelsOf(log, "Too many sound in 1 second, discard it !!!"), std::vector<int>{7});
}

}  // namespace
