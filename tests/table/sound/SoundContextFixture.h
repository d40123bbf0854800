#pragma once
// A sound context on a small stand-in of its graphical view, a sound
// service that records what it is asked, the fake host of the session
// tests, a manual clock, and a sound folder whose files are named by their
// key ("sound/k_4_9_0.wav" is Type 4, SubType 9, Gender 0).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "FakeHost.h"
#include "SoundTestHelpers.h"
#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "model/UpdateFlags.h"
#include "round_fixture.h"
#include "table/TableClientView.h"
#include "table/sound/SoundContext.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "vtl/ModelView.h"
#include "vtl/SoundService.h"

namespace soundtest {

// Records each call as "<what> <type>.<subType>.<gender>" for the files of
// the fixture's folder ("play 4.9.0", "loop 4.4.0", "stop all", "list
// 3.0.0 3.1.0", ...), with " (other owner)" when the owner is not the
// table frame.
class RecordingSound : public vtl::SoundService {
public:
    bool play(const std::wstring& path, wxWindow* owner) override;
    bool playLoop(const std::wstring& path, wxWindow* owner) override;
    void stop(const std::wstring& path, wxWindow* owner) override;
    void stopAll(wxWindow* owner) override;
    void setSoundList(const std::vector<std::wstring>& paths, wxWindow* owner) override;
    void onOwnerActivated(wxWindow* owner) override;
    void onOwnerDeactivated(wxWindow* owner) override;
    bool isDeviceReady() override { return true; }

    std::vector<std::string> take();

    wxWindow* frame = nullptr;
    std::vector<std::string> calls;

private:
    void record(std::string what, wxWindow* owner);
};

// Host object 0x401 while it lives: the recording sound service, and the
// fake host's other services.
class SoundServices : public vtl::ServiceManager {
public:
    SoundServices();
    ~SoundServices() override;
    vtl::Service* getService(const std::string& name, int flag) override;

    RecordingSound sound;
    bool withSound = true;

private:
    vtl::ServiceManager* previous_;
};

// What the sound context reads of its view, set by the test. Attached to a
// client it passes every update on to the context, as the view does.
class StandInView : public vtl::View, public TableClientView {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override {
        if (context) context->update(flags);
    }

    GameClient* getGameClient() override { return client; }
    GameModel* getGameModel() override { return model; }
    SessionInfo* getSessionInfo() override { return info; }
    GameOverRecord* getGameOverRecord() override { return record; }
    int getMySeat() override { return mySeat; }
    void onTableSetCursor(wxSetCursorEvent&) override {}
    void clearDirty() override {}
    void hoverTile(uint16_t) override {}
    void showTingOptions(bool) override {}
    void notifyScriptStep() override {
        if (context) context->update(UPDATE_SCRIPT_STEP);
    }
    Script* getScript() const override { return script; }
    uint32_t getDirtyFlags() const override { return 0; }
    uint16_t getHoveredTile() const override { return 0xFFFF; }
    uint16_t getPreviousTile() const override { return 0xFFFF; }
    bool areTingOptionsShown() const override { return false; }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override { autoGang = ziMoOnly = false; }
    bool isSoundEnabled() const override { return soundEnabled; }
    SoundContext* getSoundContext() override { return context; }
    void setTableWindow(ITableWindow*) override {}
    ITableWindow* getTableWindow() const override { return nullptr; }
    wxWindow* getGameFrame() const override { return frame; }
    void setRankGameInfo(int, int, int) override {}
    wxEvtHandler* getScriptEventTarget() override { return &scriptEvents; }

    GameClient* client = nullptr;
    GameModel* model = nullptr;
    SessionInfo* info = nullptr;
    GameOverRecord* record = nullptr;
    int mySeat = 0;
    Script* script = nullptr;
    wxWindow* frame = nullptr;
    bool soundEnabled = true;
    SoundContext* context = nullptr;
    wxEvtHandler scriptEvents;
};

// A last action of any code for the round model, which changes nothing.
class StandInAction : public PlayerAction {
public:
    StandInAction(int seat, int type, uint16_t tile = 0) : PlayerAction(seat, type, tile) {}
    int apply(GameModel&) const override { return NotRecorded; }
    int compare(const PlayerAction&) const override { return NotComparable; }
};

class SoundContextFixture : public ::testing::Test {
protected:
    SoundContextFixture();
    ~SoundContextFixture() override;

    // The sound folder: every sound the context plays, but the tile voice of
    // kind 5 in the other voice; the table's list when asked for.
    void writeSounds(bool withList = true);
    // A new context on the view (the old one goes first).
    void makeContext();
    // A dealt round (the user is seat 0, the dealer, to discard) and the
    // session's players: seat 0 Gender 0, seat 1 Gender 1, seat 2 empty,
    // seat 3 Gender 7.
    void dealRound();
    // A client of that session kind in that state, set as the view's.
    void makeClient(int32_t kind, int32_t stateCode);
    // The round model's last action becomes (seat, code, tile), and the view
    // hears of the new step.
    void act(int seat, int code, uint16_t tile = 0);

    std::vector<std::string> take() { return services.sound.take(); }

    fakes::FakeHost host;
    SoundServices services;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    tabletest::TempFolder dir;
    std::unique_ptr<MahjongSoundResource> sounds;
    wxFrame* frame = nullptr;
    StandInView view;
    std::unique_ptr<SoundContext> context;
    SafePtr<SessionInfo> info;
    testing_round::RecordingOwner owner;
    SafePtr<GameModel> model;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<GameClient> client;
};

}  // namespace soundtest
