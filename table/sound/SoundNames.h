#pragma once
#include <cstdint>

// The SubTypes of the sounds the table plays, by Type.

// No sound: a SubType that no lookup is made for.
constexpr int32_t kNoSound = -1;

// Type 1: calls in the acting player's voice, and the round's result for
// the viewed seat in the common one.
enum ActionVoice : int32_t {
    VOICE_CHI = 0,
    VOICE_PENG = 1,
    VOICE_GANG = 2,
    VOICE_TING = 3,
    VOICE_HU_ON_DISCARD = 4,
    VOICE_HU_ON_MY_DISCARD = 5,  // the viewed seat fed the winning tile
    VOICE_HU_SELF_DRAWN = 6,
    VOICE_I_WON = 7,
    VOICE_I_KEPT_MY_CHIPS = 8,
    VOICE_I_LOST_CHIPS = 9,
    VOICE_I_FED_THE_WIN = 10,
};

// Type 4.
enum SoundEffect : int32_t {
    EFFECT_TIME_UP = 0,
    EFFECT_AUTOPLAY_STOPPED = 2,
    EFFECT_WAITING_FOR_ANSWERS = 2,
    EFFECT_WALL = 3,
    EFFECT_TICK = 4,
    EFFECT_AUTOPLAY_STARTED = 5,
    EFFECT_START = 6,
    EFFECT_CLICK = 7,
    EFFECT_DICE = 8,
    EFFECT_TILES = 9,    // a discard; the deal, turning and sorting the hands
    EFFECT_FLOWER = 10,  // a flower replaced, in the player's voice
};

// Type 5: tournament notices.
enum NoticeSound : int32_t {
    NOTICE_MOVED_IN = 0,  // a seat moved into its tournament
    NOTICE_TOURNAMENT_GOES_ON = 1,
    NOTICE_STAGE_REACHED = 2,  // the final table or a higher stage
    NOTICE_STAGE_LEFT = 3,
    NOTICE_FINISHED = 4,
    NOTICE_LAST_STAGE = 5,
    NOTICE_FINISHED_FIRST = 6,
    NOTICE_STAKES_ROSE = 7,
};
