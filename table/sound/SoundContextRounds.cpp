/*
 * Picks the sounds for countdown ticks, for the end of a game and for tournament notices. The
 * helpers and resultVoice() only choose a SubType, with kNoSound meaning silence; the calling
 * method then passes it to play() or does nothing. The sounds here are looked up as SOUND_COMMON,
 * so no player's voice is needed.
 */
#include "model/ClientAction.h"
#include "model/GameOverRecord.h"
#include "model/TourAction.h"
#include "session/core/GameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "session/tournament/TournamentRecords.h"
#include "table/TableClientView.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SoundContext.h"
#include "table/sound/SoundKey.h"
#include "table/sound/SoundNames.h"
#include "table/sound/SoundVoice.h"
#include "vtl/SoundService.h"
#include "vtl/TournamentInfo.h"

namespace {

constexpr int32_t kShortCountdown = 10;  // below this many seconds the ticks start at 3
constexpr int32_t kShortTickLimit = 3;
constexpr int32_t kLongTickLimit = 5;

// Zero counts as kept: 0 gives VOICE_I_KEPT_MY_CHIPS, -1 gives VOICE_I_LOST_CHIPS.
int32_t chipsVoice(int64_t chips) { return chips < 0 ? VOICE_I_LOST_CHIPS : VOICE_I_KEPT_MY_CHIPS; }

// The tournament client of a seated player, or null.
const TournamentGameClient* tournamentSeat(const GameClient& client) {
    if (!client.isTournament() || !client.isPlayer()) return nullptr;
    return dynamic_cast<const TournamentGameClient*>(&client);
}

// A null info or record gives false, so notice type 1 then stays silent.
bool tournamentRecordIsOfType1(const TournamentGameClient& client) {
    const SafePtr<vtl::TournamentInfoModel>& info = client.getTournamentInfo();
    return info && info->getRecord() && info->getRecord()->getType() == 1;
}

int32_t noticeSound(const GameClient& client, int32_t type) {
    switch (type) {
    case 1: {
        const TournamentGameClient* seat = tournamentSeat(client);
        return seat && tournamentRecordIsOfType1(*seat) ? NOTICE_MOVED_IN : kNoSound;
    }
    case 2:
        return NOTICE_TOURNAMENT_GOES_ON;
    case 3: {
        const TournamentGameClient* seat = tournamentSeat(client);
        // The sound depends on the seat's own finish code, so a client that is not a seated
        // tournament player hears nothing.
        if (!seat) return kNoSound;
        return seat->getStatus().finishCode == 1 ? NOTICE_FINISHED_FIRST : NOTICE_FINISHED;
    }
    case 10: case 15: case 20: case 40: case 100:
        return NOTICE_STAGE_REACHED;
    case 11: case 16: case 21: case 41: case 51:
        return NOTICE_STAGE_LEFT;
    case 50:
        return NOTICE_LAST_STAGE;
    case 304: case 305: case 306:
        return NOTICE_STAKES_ROSE;
    default:
        return kNoSound;
    }
}

}  // namespace

// Loops the tick over the last seconds: a total of 8 gives the limit 3, a total of 10 already
// gives 5. With total 10, a left of 6 stops the loop, 5 to 1 run it, and 0 stops it and plays the
// time-up sound.
void SoundContext::playCountdown(int32_t total, int32_t left) {
    const int32_t limit = total < kShortCountdown ? kShortTickLimit : kLongTickLimit;
    const std::wstring& tick = sounds_.lookup(SOUND_EFFECT, EFFECT_TICK, SOUND_COMMON);
    vtl::SoundService* service = nullptr;
    wxWindow* frame = owner(service);
    if (left > 0 && left <= limit) {
        if (frame && !tick.empty()) service->playLoop(tick, frame);
        return;
    }
    // Reached above the limit, at 0 and for a negative left, so figures of -1 also silence a
    // running loop without a time-up sound.
    if (frame) service->stop(tick, frame);
    if (left == 0) play(SOUND_EFFECT, EFFECT_TIME_UP, SOUND_COMMON);
}

int32_t SoundContext::resultVoice() const {
    const GameOverRecord* record = view_->getGameOverRecord();
    if (!record || record->endKind == GameOverRecord::NoSettlement) return kNoSound;
    const int seat = view_->getMySeat();
    // winChips is indexed by seat, so the range check has to come before the read; a view without
    // a table seat hears nothing.
    if (record->isNoWinner())
        return isTableSeat(seat) ? chipsVoice(record->winChips[seat]) : kNoSound;
    // The chips are not consulted after a self-drawn win: whoever is not the winner hears the
    // loss.
    if (record->isSelfDrawn()) return record->HUPosition == seat ? VOICE_I_WON : VOICE_I_LOST_CHIPS;
    if (!record->isWonOnDiscard()) return kNoSound;
    // Winner and feeder are settled before the chips, so chipsVoice() speaks only for the seats
    // that had no part in the win.
    if (record->HUPosition == seat) return VOICE_I_WON;
    if (record->FirePosition == seat) return VOICE_I_FED_THE_WIN;
    return isTableSeat(seat) ? chipsVoice(record->winChips[seat]) : kNoSound;
}

void SoundContext::playClientActionSound(const ClientAction& action) {
    switch (action.getCategory()) {
    case CAT_GAMEOVER: {
        const int32_t voice = resultVoice();
        if (voice != kNoSound) play(SOUND_ACTION_VOICE, voice, SOUND_COMMON);
        break;
    }
    case CAT_WAITINGACK:
        play(SOUND_EFFECT, EFFECT_WAITING_FOR_ANSWERS, SOUND_COMMON);
        break;
    default:
        break;
    }
}

void SoundContext::playNoticeSound(const TourAction& notice) {
    const GameClient* client = view_->getGameClient();
    if (!client) return;
    const int32_t sound = noticeSound(*client, notice.getType());
    if (sound != kNoSound) play(SOUND_NOTICE, sound, SOUND_COMMON);
}
