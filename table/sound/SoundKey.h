#pragma once
#include <cstdint>

// What the sound resources hold, by Type.
enum SoundType : int32_t {
    SOUND_TILE_VOICE = 0,    // SubType: the tile's kind
    SOUND_ACTION_VOICE = 1,  // claims, ting, wins and the round's result
    SOUND_FAN_VOICE = 2,     // SubType: the FAN id
    SOUND_LIST = 3,          // the table's list for the sound service
    SOUND_EFFECT = 4,
    SOUND_NOTICE = 5,        // tournament notices
};

// Gender of a sound: effects and notices are common, voices speak in one of two.
enum SoundGender : int32_t {
    SOUND_COMMON = 0,
    SOUND_MALE = 1,
    SOUND_OTHER_VOICE = 2,
};

// A sound's key packs Gender, Type and SubType above four bits of variant
// number, so each part has its own range; a value outside it would give the
// key of another sound.
constexpr int32_t kSoundTypeLimit = 15;
constexpr int32_t kSoundSubTypeLimit = 255;
constexpr int32_t kSoundGenderLimit = 2;
constexpr int32_t kSoundVariantLimit = 16;

constexpr bool soundKeyFits(int32_t type, int32_t subType, int32_t gender) {
    return type >= 0 && type <= kSoundTypeLimit && subType >= 0 && subType <= kSoundSubTypeLimit &&
           gender >= 0 && gender <= kSoundGenderLimit;
}

// The key of variant 0; variant v lies at key + v. Only for parts that fit.
constexpr int32_t soundKey(int32_t type, int32_t subType, int32_t gender) {
    return ((((gender << 4) | type) << 8) | subType) << 4;
}
