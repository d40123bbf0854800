#pragma once
// The graphical view the table plays for, over one game client: the table's
// own interface to its view, with what a game window would decide left to
// plain fields.
#include <cstdint>

#include <wx/window.h>

#include "session/core/GameClient.h"
#include "table/TableClientView.h"
#include "vtl/ModelView.h"

namespace tabletest {

// What the table reaches of its graphical view. It is a view of the client
// it shows, as the game windows' views are.
class FakeGameView : public vtl::View, public TableClientView {
public:
    ~FakeGameView() override;
    // Attaches to the client (null detaches).
    void show(GameClient* client);

    GameClient* getGameClient() override { return client_.get(); }
    GameModel* getGameModel() override;
    SessionInfo* getSessionInfo() override;
    GameOverRecord* getGameOverRecord() override;
    int getMySeat() override { return mySeat; }
    void onTableSetCursor(wxSetCursorEvent& event) override;
    void clearDirty() override {
        dirtyFlags = 0;
        ++clearDirtyCount;
    }
    void hoverTile(uint16_t tile) override { hovered = tile; }
    void showTingOptions(bool show) override { tingOptionsShown = show; }
    void notifyScriptStep() override {}
    Script* getScript() const override { return script; }
    uint32_t getDirtyFlags() const override { return dirtyFlags; }
    uint16_t getHoveredTile() const override { return hovered; }
    uint16_t getPreviousTile() const override { return 0xFFFF; }
    bool areTingOptionsShown() const override { return tingOptionsShown; }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override { autoGang = ziMoOnly = false; }
    bool isSoundEnabled() const override { return false; }
    SoundContext* getSoundContext() override { return nullptr; }
    void setTableWindow(ITableWindow* window) override { tableWindow = window; }
    ITableWindow* getTableWindow() const override { return tableWindow; }
    wxWindow* getGameFrame() const override { return gameFrame; }
    void setRankGameInfo(int, int, int) override {}
    wxEvtHandler* getScriptEventTarget() override { return this; }

    // A running opening script: only its presence counts to the table.
    void runScript(bool running);

    int mySeat = 0;
    uint32_t dirtyFlags = 0;
    int clearDirtyCount = 0;
    uint16_t hovered = 0xFFFF;
    bool tingOptionsShown = false;
    Script* script = nullptr;
    ITableWindow* tableWindow = nullptr;
    wxWindow* gameFrame = nullptr;
    int cursorRequests = 0;

private:
    SafePtr<GameClient> client_;
};

}  // namespace tabletest
