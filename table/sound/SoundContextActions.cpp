/*
 * Chooses the sound for a player's action and plays it for the table frame. The switch points
 * sound at the path for the action's type, and the end plays it or logs that there is none. A case
 * has to set sound or return, because sound is dereferenced after the switch.
 */
#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "model/SessionInfo.h"
#include "session/core/GameClient.h"
#include "table/TableClientView.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SoundContext.h"
#include "table/sound/SoundKey.h"
#include "table/sound/SoundNames.h"
#include "table/sound/SoundVoice.h"
#include "vtl/Log.h"

void SoundContext::playActionSound(const PlayerAction& action, const PlayerInfo* player) {
    GameClient* client = view_->getGameClient();
    if (!client) return;
    GameModel* model = view_->getGameModel();
    const int32_t voice = voiceOf(player);
    const int mySeat = view_->getMySeat();
    const std::wstring* sound = nullptr;
    switch (action.getType()) {
    case PAT_DISCARD_TILE:
        // This effect is requested first, ahead of the voice naming the tile.
        play(SOUND_EFFECT, EFFECT_TILES, SOUND_COMMON);
        sound = &sounds_.lookupTileVoice(action.getTileCode(), voice);
        break;
    case PAT_DICHI:
    case PAT_ZHONGCHI:
    case PAT_GAOCHI:
        sound = &sounds_.lookup(SOUND_ACTION_VOICE, VOICE_CHI, voice);
        break;
    case PAT_PENG:
        sound = &sounds_.lookup(SOUND_ACTION_VOICE, VOICE_PENG, voice);
        break;
    case PAT_SELF_MINGGANG:
    case PAT_OTHER_MINGGANG:
    case PAT_ANGANG:
        sound = &sounds_.lookup(SOUND_ACTION_VOICE, VOICE_GANG, voice);
        break;
    case PAT_TING:
        sound = &sounds_.lookupTileVoice(action.getTileCode(), voice);
        // Played here, ahead of the tile's voice, which waits in sound until after the switch.
        play(SOUND_ACTION_VOICE, VOICE_TING, voice);
        break;
    case PAT_HU: {
        if (!model || !isTableSeat(action.getSeat())) return;
        // A seat that is not known is nobody's: it fed no tile.
        const bool fedByMe = isTableSeat(mySeat) && static_cast<uint8_t>(mySeat) ==
                                                   static_cast<uint8_t>(model->getWinningTileOrigin());
        // A self-drawn win is tested first, so fedByMe counts only for a win on another's tile.
        // The seat check before the casts matters, since -1 becomes 255 as a uint8_t and could
        // match an unknown origin.
        const int32_t kind = model->isSelfDrawnWin() ? VOICE_HU_SELF_DRAWN
                             : fedByMe              ? VOICE_HU_ON_MY_DISCARD
                                                    : VOICE_HU_ON_DISCARD;
        sound = &sounds_.lookup(SOUND_ACTION_VOICE, kind, voice);
        break;
    }
    case PAT_START_AUTOPLAY:
    case PAT_STOP_AUTOPLAY: {
        // Only the viewed seat's own automatic play is heard.
        if (!model || !client->isPlayer() || action.getSeat() != mySeat) return;
        const bool started = action.getType() == PAT_START_AUTOPLAY;
        sound = &sounds_.lookup(SOUND_EFFECT, started ? EFFECT_AUTOPLAY_STARTED : EFFECT_AUTOPLAY_STOPPED,
                               SOUND_COMMON);
        break;
    }
    case PAT_DRAW_TILE: {
        // Only the draw that replaces a flower is heard.
        const TilePtr previous = model ? model->getPreviousActiveTile() : TilePtr();
        // Returns without a log entry, as an ordinary draw is meant to be silent. A tile counts as
        // a flower from kFirstFlowerCode upwards.
        if (!previous || previous->getCode() < kFirstFlowerCode) return;
        sound = &sounds_.lookup(SOUND_EFFECT, EFFECT_FLOWER, voice);
        break;
    }
    default:
        return;
    }
    // The path is empty when the resources are not loaded yet or hold no such sound.
    if (!sound->empty()) play(*sound);
    else VTL_LOG(vtl::kLogInfo) << "Cannot play sound for " << action.toString();
}
