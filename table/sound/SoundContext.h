#pragma once
#include <cstdint>
#include <string>

#include "vtl/SafeReferenced.h"

class ClientAction;
class MahjongSoundResource;
class PlayerAction;
class PlayerInfo;
class TableClientView;
class TourAction;
class wxScriptEvent;
class wxWindow;

namespace vtl {
class SoundService;
}

// The sounds of one graphical view: the acting player's voice for each
// action, the opening script's effects, the countdown ticks, the round's
// result and the tournament's notices, played through the host's sound
// service for the view's table frame. Action sounds are limited to four in
// a window of one second.
class SoundContext {
public:
    // Plays the module's sound resources.
    explicit SoundContext(TableClientView* view);
    SoundContext(TableClientView* view, const MahjongSoundResource& sounds);
    // Stops every sound of the table frame.
    ~SoundContext();
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    // The view's update flags, for every update it receives.
    void update(uint32_t flags);
    // A table button was clicked.
    void playClickSound();
    // The table frame was shown or hidden, activated or deactivated.
    void onFrameShow(bool shown);
    void onFrameActivate(bool active);

private:
    bool takeActionSlot();
    void playLastAction();
    // The round's clock of the user (GM_UPDATE_TIMERS), else the current
    // state's countdown.
    void playSeatCountdown(uint32_t flags);
    void playActionSound(const PlayerAction& action, const PlayerInfo* player);
    void playScriptSound();
    void playCountdown(int32_t total, int32_t left);
    void playClientActionSound(const ClientAction& action);
    void playNoticeSound(const TourAction& notice);
    // The result voice of the round for the viewed seat; SubType, or -1.
    int32_t resultVoice() const;

    // The table frame, when the view has one and the host a sound service.
    wxWindow* owner(vtl::SoundService*& service) const;
    void play(int32_t type, int32_t subType, int32_t gender);
    void play(const std::wstring& path);

    TableClientView* view_;  // not owned
    const MahjongSoundResource& sounds_;
    int64_t windowStart_;    // host ticks of the rate-limit window's start
    uint32_t count_ = 0;     // action sounds in that window
    // The script step heard last: the view reports a step again when the
    // script starts or ends, and a step is heard once.
    SafePtr<wxScriptEvent> lastStep_;
};

// The host's sound service (flag 1 in every call), or null.
vtl::SoundService* getSoundService(int flag);
// False without a sound service; else what the service answers.
bool playSound(const std::wstring& path, wxWindow* window);
