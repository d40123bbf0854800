#pragma once
// The graphical view as the table sees it, for tests: it shows one client
// and keeps the flags the table reads; what the table asks of it is noted.
#include <cstdint>
#include <vector>

#include "model/GameModel.h"
#include "session/core/GameClient.h"
#include "table/TableClientView.h"
#include "table/script/Script.h"

class FakeClientView : public TableClientView {
public:
    explicit FakeClientView(GameClient* client = nullptr) : client(client) {}

    GameClient* getGameClient() override { return client; }
    GameModel* getGameModel() override { return client ? client->getGameModel().get() : nullptr; }
    SessionInfo* getSessionInfo() override { return client ? client->getSessionInfo().get() : nullptr; }
    GameOverRecord* getGameOverRecord() override {
        return client ? client->getGameOverRecord().get() : nullptr;
    }
    int getMySeat() override { return client ? client->getMySeat() : -1; }
    void onTableSetCursor(wxSetCursorEvent&) override {}
    void clearDirty() override { dirtyFlags = 0; }
    void hoverTile(uint16_t tile) override {
        previousTile = hoveredTile;
        hoveredTile = tile;
    }
    void showTingOptions(bool show) override {
        tingCalls.push_back(show);
        tingShown = show;
    }
    void notifyScriptStep() override {}
    Script* getScript() const override { return script; }
    uint32_t getDirtyFlags() const override { return dirtyFlags; }
    uint16_t getHoveredTile() const override { return hoveredTile; }
    uint16_t getPreviousTile() const override { return previousTile; }
    bool areTingOptionsShown() const override { return tingShown; }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override {
        autoGang = tingAutoGang;
        ziMoOnly = tingZiMoOnly;
    }
    bool isSoundEnabled() const override { return false; }
    SoundContext* getSoundContext() override { return nullptr; }
    void setTableWindow(ITableWindow* w) override { window = w; }
    ITableWindow* getTableWindow() const override { return window; }
    wxWindow* getGameFrame() const override { return nullptr; }
    void setRankGameInfo(int first, int second, int third) override {
        rankInfos.push_back({first, second, third});
    }
    wxEvtHandler* getScriptEventTarget() override { return nullptr; }

    GameClient* client;
    Script* script = nullptr;
    uint32_t dirtyFlags = 0;
    uint16_t hoveredTile = 0xFFFF;
    uint16_t previousTile = 0xFFFF;
    bool tingShown = false;
    bool tingAutoGang = false;
    bool tingZiMoOnly = false;
    std::vector<bool> tingCalls;
    ITableWindow* window = nullptr;
    struct RankInfo {
        int first, second, third;
    };
    std::vector<RankInfo> rankInfos;
};

// A script that is only there: the table treats the opening as running.
class StandingScript : public Script {
public:
    explicit StandingScript(TableClientView* view) : Script(view, 1) {}

protected:
    void build(Timeline&) override {}
};
