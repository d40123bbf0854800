/*
 * Plays the sound of a script step when that step becomes the current one. effectOf() turns the
 * step's type into an effect, and lastStep_ keeps repeated calls during the same step from playing
 * it again. Effects are common except the flower, which takes the voice of the player in the
 * step's seat.
 */
#include "model/SessionInfo.h"
#include "table/TableClientView.h"
#include "table/script/Script.h"
#include "table/script/ScriptSteps.h"
#include "table/sound/SoundContext.h"
#include "table/sound/SoundKey.h"
#include "table/sound/SoundNames.h"
#include "table/sound/SoundVoice.h"

namespace {

int32_t effectOf(int32_t stepType) {
    switch (stepType) {
    case STEP_START:
        return EFFECT_START;
    case STEP_SHOW_WALL:
        return EFFECT_WALL;
    case STEP_DICE:
        return EFFECT_DICE;
    case STEP_DEAL:
    case STEP_HIDE_HANDS:
    case STEP_SORT_HANDS:
        return EFFECT_TILES;
    case STEP_BUHUA:
        return EFFECT_FLOWER;
    default:
        return kNoSound;
    }
}

}  // namespace

void SoundContext::playScriptSound() {
    const Script* script = view_->getScript();
    const ScriptStepPtr step = script ? script->getCurrentStep() : ScriptStepPtr();
    if (!step || step == lastStep_) return;
    // Stored before the effect is chosen, so a step without a sound, or a flower without session
    // info, is also finished with after one call.
    lastStep_ = step;
    const int32_t effect = effectOf(step->getType());
    if (effect == kNoSound) return;
    if (effect != EFFECT_FLOWER) {
        play(SOUND_EFFECT, effect, SOUND_COMMON);
        return;
    }
    // The flower is replaced in the voice of the seat that lays it out.
    const SessionInfo* info = view_->getSessionInfo();
    const auto* buhua = dynamic_cast<const BuhuaStep*>(step.get());
    if (!view_->getGameModel() || !info || !buhua) return;
    play(SOUND_EFFECT, EFFECT_FLOWER, voiceOf(info->getPlayer(buhua->getSeat()).get()));
}
