#include "SoundRecipes.h"

#include <cmath>

#include "table/sound/SoundKey.h"
#include "table/sound/SoundNames.h"

namespace soundgen {

namespace {

double semitones(double base, double steps) { return base * std::pow(2.0, steps / 12.0); }

// The speaking pitch of a voice: lower for the male voice.
double voicePitch(int32_t gender) { return gender == SOUND_MALE ? 130.0 : 220.0; }

// A tile's name: a syllable for its suit, one for its rank.
Notes tileVoice(int32_t kind, int32_t gender) {
    const double base = voicePitch(gender);
    const int32_t suit = kind / 9;
    const int32_t rank = kind % 9;
    return {{semitones(base, 3 * suit), 0.14, Wave::Voice},
            {0, 0.03},
            {semitones(base * 1.5, rank), 0.18, Wave::Voice, semitones(base * 1.5, rank - 1)}};
}

// A call: short, rising, then falling; the result voices of the round speak
// no words but sound won, even, lost or fed.
Notes actionVoice(int32_t subType, int32_t gender) {
    switch (subType) {
    case VOICE_I_WON:
        return {{523, 0.1}, {659, 0.1}, {784, 0.1}, {1046, 0.3, Wave::Bell}};
    case VOICE_I_KEPT_MY_CHIPS:
        return {{440, 0.15}, {0, 0.05}, {440, 0.25}};
    case VOICE_I_LOST_CHIPS:
        return {{392, 0.15, Wave::Saw}, {330, 0.15, Wave::Saw}, {262, 0.3, Wave::Saw}};
    case VOICE_I_FED_THE_WIN:
        return {{311, 0.2, Wave::Square}, {220, 0.35, Wave::Square}};
    default: {
        const double base = semitones(voicePitch(gender), 2 * subType);
        return {{base, 0.08, Wave::Voice},
                {base * 1.5, 0.08, Wave::Voice},
                {base * 2, 0.16, Wave::Voice, base * 1.25}};
    }
    }
}

// A FAN's announcement: two chimes, the first placed by the id's last
// "digit" in twelves, the second by the rest.
Notes fanVoice(int32_t id) {
    return {{semitones(440, id % 12), 0.16, Wave::Bell},
            {semitones(330, 2 * (id / 12)), 0.22, Wave::Bell}};
}

// A calm tune for the table, on a pentatonic scale.
Notes tableTune(int32_t index) {
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    Notes notes;
    uint32_t step = 17u + static_cast<uint32_t>(index) * 31u;
    for (int i = 0; i < 16; ++i) {
        step = step * 1103515245u + 12345u;
        const int degree = kScale[(step >> 16) % 8];
        notes.push_back({semitones(262, degree + 2 * index), 0.18, Wave::Sine, 0, 0.35});
    }
    return notes;
}

Notes effect(int32_t subType, int32_t gender) {
    switch (subType) {
    case EFFECT_TIME_UP:
        return {{220, 0.4, Wave::Square}};
    case EFFECT_AUTOPLAY_STOPPED:  // and waiting for the others' answers
        return {{880, 0.25, Wave::Sine, 440}};
    case EFFECT_WALL:
        return {{1, 0.03, Wave::Noise}, {0, 0.03}, {1, 0.03, Wave::Noise}, {0, 0.03},
                {1, 0.03, Wave::Noise}, {0, 0.03}, {1, 0.06, Wave::Noise}};
    case EFFECT_TICK:
        return {{1000, 0.03, Wave::Square}, {0, 0.2}};
    case EFFECT_AUTOPLAY_STARTED:
        return {{440, 0.25, Wave::Sine, 880}};
    case EFFECT_START:
        return {{523, 0.1}, {659, 0.1}, {784, 0.2}};
    case EFFECT_CLICK:
        return {{2000, 0.015, Wave::Square}};
    case EFFECT_DICE:
        return {{1, 0.02, Wave::Noise}, {0, 0.04}, {1, 0.02, Wave::Noise}, {0, 0.06},
                {1, 0.02, Wave::Noise}, {0, 0.08}, {1, 0.04, Wave::Noise}};
    case EFFECT_TILES:
        return {{180, 0.12, Wave::Sine, 90, 0.8}, {1, 0.03, Wave::Noise, 0, 0.3}};
    case EFFECT_FLOWER: {
        const double base = gender == SOUND_MALE ? 900 : 1200;
        return {{base, 0.12, Wave::Bell, base * 1.5}, {base * 1.5, 0.2, Wave::Bell}};
    }
    default:
        return {{semitones(300, subType), 0.2, Wave::Saw}};
    }
}

// A tournament notice: a two-tone bell.
Notes notice(int32_t subType) {
    return {{semitones(660, subType), 0.18, Wave::Bell}, {semitones(880, subType), 0.3, Wave::Bell}};
}

Notes transposed(Notes notes, int32_t steps) {
    for (Note& note : notes) {
        note.frequency = semitones(note.frequency, steps);
        note.glideTo = semitones(note.glideTo, steps);
    }
    return notes;
}

Notes firstVariant(int32_t type, int32_t subType, int32_t gender) {
    switch (type) {
    case SOUND_TILE_VOICE:
        return tileVoice(subType, gender);
    case SOUND_ACTION_VOICE:
        return actionVoice(subType, gender);
    case SOUND_FAN_VOICE:
        return fanVoice(subType);
    case SOUND_EFFECT:
        return effect(subType, gender);
    case SOUND_NOTICE:
        return notice(subType);
    default:
        return {{semitones(300, type + subType), 0.2, Wave::Square}};
    }
}

}  // namespace

Notes recipeFor(int32_t type, int32_t subType, int32_t gender, int32_t variant) {
    // The list's tunes differ by their place in it; the variants of any other
    // sound are the first one, higher by a semitone each.
    if (type == SOUND_LIST) return tableTune(variant);
    return transposed(firstVariant(type, subType, gender), variant);
}

}  // namespace soundgen
