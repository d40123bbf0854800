/*
 * Decides which sounds a view's updates call for and plays them through the host's sound service.
 * update reads the flags and hands the changes to separate methods; a chosen path then goes
 * through play, which asks owner for the table frame and the service and stays silent without
 * them. Only action sounds are rate-limited, by the window kept in windowStart_ and count_.
 */
#include "table/sound/SoundContext.h"

#include "model/GameModel.h"
#include "model/UpdateFlags.h"
#include "session/core/GameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/TableClientView.h"
#include "table/script/ScriptSteps.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SoundKey.h"
#include "table/sound/SoundNames.h"
#include "table/sound/StateCountdown.h"
#include "vtl/ActiveSession.h"
#include "vtl/Log.h"
#include "vtl/SoundService.h"
#include "vtl/Timer.h"

namespace {

constexpr uint32_t kMaxActionSoundsPerWindow = 4;
constexpr double kSecondsPerTick = 0.001;  // host ticks are milliseconds
constexpr double kWindowSeconds = 1.0;

int32_t sessionKind(const GameClient& client) {
    const vtl::ActiveSession* session = client.getSession();
    return session ? session->getKind() : -1;
}

bool isSeatKind(int32_t kind) {
    return kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::TournamentSeat;
}

}  // namespace

vtl::SoundService* getSoundService(int flag) {
    auto* manager = vtl::invokeAs<vtl::ServiceManager>(vtl::kServiceManager);
    return manager ? manager->getServiceAs<vtl::SoundService>("SoundService", flag) : nullptr;
}

bool playSound(const std::wstring& path, wxWindow* window) {
    vtl::SoundService* service = getSoundService(1);
    return service && service->play(path, window);
}

SoundContext::SoundContext(TableClientView* view) : SoundContext(view, *getMahjongSoundResource()) {}

// Keeps a reference, so sounds has to outlive this context. The first rate window opens here.
SoundContext::SoundContext(TableClientView* view, const MahjongSoundResource& sounds)
    : view_(view), sounds_(sounds), windowStart_(vtl::Timer::getTicks()) {}

SoundContext::~SoundContext() {
    vtl::SoundService* service = nullptr;
    if (wxWindow* frame = owner(service)) service->stopAll(frame);
}

// Returns the frame and sets service together, or gives null for both, so a caller that has tested
// the frame may use service and view_ as well.
wxWindow* SoundContext::owner(vtl::SoundService*& service) const {
    // Without its frame the table has no owner to name, and a sound played
    // for no window could not be silenced when the table goes.
    wxWindow* frame = view_ ? view_->getGameFrame() : nullptr;
    service = frame ? getSoundService(1) : nullptr;
    return service ? frame : nullptr;
}

void SoundContext::play(const std::wstring& path) {
    vtl::SoundService* service = nullptr;
    wxWindow* frame = owner(service);
    // lookup gives an empty path for a sound it cannot offer, and that is passed over here.
    if (frame && !path.empty()) service->play(path, frame);
}

void SoundContext::play(int32_t type, int32_t subType, int32_t gender) {
    play(sounds_.lookup(type, subType, gender));
}

void SoundContext::playClickSound() { play(SOUND_EFFECT, EFFECT_CLICK, SOUND_COMMON); }

void SoundContext::onFrameShow(bool shown) {
    vtl::SoundService* service = nullptr;
    wxWindow* frame = owner(service);
    if (!frame) return;
    if (!shown) {
        // Stops the sounds even with sound switched off, as some begun earlier may still be
        // playing.
        service->stopAll(frame);
        return;
    }
    const std::vector<std::wstring>& list = sounds_.getSoundList();
    // The list is empty until the resources are loaded, so a frame shown before that sets none.
    if (view_->isSoundEnabled() && !list.empty()) service->setSoundList(list, frame);
}

void SoundContext::onFrameActivate(bool active) {
    vtl::SoundService* service = nullptr;
    wxWindow* frame = owner(service);
    if (!frame) return;
    // Deactivation is passed on whatever the sound setting, activation only while sound is on.
    if (!active) service->onOwnerDeactivated(frame);
    else if (view_->isSoundEnabled()) service->onOwnerActivated(frame);
}

// The clock is read only when all four slots are taken. With a window opened at 0 and sounds at
// 100, 200, 300 and 400, one at 900 is discarded, while one at 1200 opens a new window and counts
// as its first.
bool SoundContext::takeActionSlot() {
    if (count_ < kMaxActionSoundsPerWindow) {
        ++count_;
        return true;
    }
    const int64_t now = vtl::Timer::getTicks();
    if (static_cast<double>(now - windowStart_) * kSecondsPerTick < kWindowSeconds) {
        VTL_LOG(vtl::kLogInfo) << "Too many sound in 1 second, discard it !!!";
        return false;
    }
    windowStart_ = now;
    count_ = 1;
    return true;
}

void SoundContext::playLastAction() {
    GameModel* model = view_->getGameModel();
    SessionInfo* info = view_->getSessionInfo();
    if (!model || !info) return;
    const PlayerActionPtr action = model->getLastAction();  // held while it speaks
    // The object getPlayer returns may last only until this statement ends, so playActionSound
    // must not keep the raw pointer.
    if (action) playActionSound(*action, info->getPlayer(action->getSeat()).get());
}

void SoundContext::playSeatCountdown(uint32_t flags) {
    GameClient* client = view_->getGameClient();
    if (!client || !isSeatKind(sessionKind(*client))) return;
    // When a timer update and a tick come together, this branch is passed over and the round's
    // clock is used.
    if (!(flags & GM_UPDATE_TIMERS)) {
        const CountdownFigures clock = stateCountdown(*client);
        playCountdown(clock.total, clock.left);
        return;
    }
    // The round's clock counts for the user only while the user is to act.
    CountdownFigures clock;
    GameModel* model = view_->getGameModel();
    const PlayerStatusPtr active = model ? model->getActivePlayerStatus() : PlayerStatusPtr();
    if (active && active->seat == view_->getMySeat()) {
        clock.total = active->timerStart;
        clock.left = active->Timer;
    }
    // While another seat is to act, clock goes out just as it was constructed.
    playCountdown(clock.total, clock.left);
}

void SoundContext::update(uint32_t flags) {
    if (!view_ || !view_->isSoundEnabled()) return;
    // A slot is taken only for a step update, so ticks and notices never use one up.
    if ((flags & GM_UPDATE_STEP) && takeActionSlot()) playLastAction();
    if (flags & UPDATE_SCRIPT_STEP) playScriptSound();
    if (flags & (GM_UPDATE_TIMERS | UPDATE_TICK)) playSeatCountdown(flags);
    GameClient* client = view_->getGameClient();
    if ((flags & UPDATE_CLIENT_ACTION) && client) {
        const ClientActionPtr action = client->getClientAction();
        if (action) playClientActionSound(*action);
    }
    if ((flags & UPDATE_TOUR_NOTICE) && client &&
        sessionKind(*client) == vtl::ActiveSession::TournamentSeat) {
        // A client of another class gives null here, and the notice stays silent.
        const auto* tournament = dynamic_cast<const TournamentGameClient*>(client);
        const SafePtr<TourAction> notice = tournament ? tournament->getTourAction() : nullptr;
        if (notice) playNoticeSound(*notice);
    }
}
