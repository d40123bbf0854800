/*
 * Shifts Gender up by one, because 0 already means SOUND_COMMON among the sound genders.
 */
#include "table/sound/SoundVoice.h"

#include "model/SessionInfo.h"
#include "table/sound/SoundKey.h"

int32_t voiceOf(const PlayerInfo* player) {
    if (player && (player->Gender == 0 || player->Gender == 1)) return player->Gender + 1;
    return SOUND_OTHER_VOICE;
}
