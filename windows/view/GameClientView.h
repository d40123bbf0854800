#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "session/core/OpeningScript.h"
#include "model/UpdateFlags.h"
#include "table/TableClientView.h"
#include "vtl/ModelView.h"
#include "vtl/Timer.h"

class AwardAction;
class ChatAction;
class ClientAction;
class GameOverConfirmAction;
class NewGameAction;
class PlayerAction;
class QXMahjongFrame;
class RankInfoTarget;
class RankPanelLink;
class RebuyAction;
class SyncAction;
class SystemMessageAction;
class SystemPanelLink;
class TimeoutAction;
class TingOptionWindow;
class TitlePanelLink;
class wxCommandEvent;
class wxPoint;
class wxSize;
class wxString;
class wxWindowDestroyEvent;

// The graphical view of one game client. The game manager makes one of the
// four kinds for a client that is to be shown and adds it to the client;
// the client's updates then reach it synchronously. The view owns the
// client's windows (the table window with everything in it, the buy-in
// windows), its sound context and the running opening script; every window
// of the client reaches the client and its records through it. The first
// view of the process loads the window layouts and waits for the art and
// sound loaders.
//
// The table window holds its view by wxWeakRef (a view is trackable) and
// calls onFrameDestroyed from its destructor; the view also watches the
// window's destroy event, so a window the toolkit destroys is forgotten
// either way, with the panels and the table inside it.
class GameClientView : public vtl::View, public TableClientView, public OpeningScriptView {
public:
    static constexpr uint16_t kNoTile = 0xFFFF;
    static constexpr int kAutoPlayTimerId = 1017;
    static constexpr int kTingOptionFrameId = 10729;

    GameClientView();
    ~GameClientView() override;

    // vtl::View
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;
    void onAttachModel() override;

    // The client the view observes (its model), with its round model,
    // session record and game-over record; each null without a client.
    GameClient* getGameClient() override;
    GameModel* getGameModel() override;
    SessionInfo* getSessionInfo() override;
    GameOverRecord* getGameOverRecord() override;
    // The seat shown as the user's: the derived views answer it.
    int getMySeat() override = 0;

    // Cursor policies of the table and of the system panel.
    void onTableSetCursor(wxSetCursorEvent& event) override;
    virtual void onSystemPanelSetCursor(wxSetCursorEvent& event);
    // Lines of the chat panel that are commands of the view, run instead of
    // being sent.
    virtual bool isChatCommand(const std::wstring& line);
    virtual bool doChatCommand(const std::wstring& line);
    // False makes the view leave the client it was added to.
    virtual bool canAttach();
    virtual void onStateChanged(int32_t currentId, int32_t previousId);
    // Drops a hover or ting display that no longer fits the hand.
    virtual void validateSelection();
    virtual void resetSelection();
    virtual void resetPendingChoice();

    // Windows, made on the first show; hiding never deletes.
    void showMahjongFrame(bool show);
    void showPublicGameRegisterFrame(bool show);
    void showPublicGameRegister(bool show) { showPublicGameRegisterFrame(show); }
    void showTournamentRegisterFrame(bool show);
    void showTournamentRegister(bool show) { showTournamentRegisterFrame(show); }
    // Makes the ting option window (hidden, flags cleared); never shows it.
    void showTingOptionFrame(bool show);
    bool isTingOptionFrameShown() const;
    bool isMahjongFrameShown() const;
    bool isRankPanelShown() const;
    bool isPublicGameRegisterShown() const;
    bool isTournamentRegisterShown() const;
    bool isTitlePanelShown() const;

    // The opening script: the view owns the running one.
    void setScript(Script* script);
    void onScriptFinished();
    void notifyScriptStep() override;
    void clearDirty() override;

    void hoverTile(uint16_t tile) override;
    void showTingOptions(bool show) override;

    // Automatic play; it goes on only where an automatic-play engine exists.
    void setAutoPlay(bool on);
    void onAutoPlayTimer();
    bool isAutoPlay() const { return autoPlay_; }
    const vtl::Timer& getAutoPlayTimer() const { return autoPlayTimer_; }

    // The update dispatch's pieces.
    bool needsAttention(uint32_t flags);
    void onRebuyAction(RebuyAction* action);
    void onChatAction(ChatAction* action);
    void onGameBegin(NewGameAction* action);
    void onGameOverAction();
    void onTimeoutAction(TimeoutAction* action);
    void onSyncAction(SyncAction* action);
    void onSystemMessageAction(SystemMessageAction* action);
    void onGameEnd(GameOverConfirmAction* action);
    void onAwardAction(AwardAction* action);
    void onPlayerAction(PlayerAction* action);

    // What registers itself with the view from inside the table window.
    void setTitlePanel(TitlePanelLink* panel) { titlePanel_ = panel; }
    void setSystemPanel(SystemPanelLink* panel) { systemPanel_ = panel; }
    void setRankPanel(RankPanelLink* panel) { rankPanel_ = panel; }
    void setPlayerPanel(wxWindow* panel) { playerPanel_ = panel; }
    void setChatPanel(wxWindow* panel) { chatPanel_ = panel; }
    void setRankInfoMovie(RankInfoTarget* movie) { rankInfoMovie_ = movie; }
    TitlePanelLink* getTitlePanel() const { return titlePanel_; }
    SystemPanelLink* getSystemPanel() const { return systemPanel_; }
    RankPanelLink* getRankPanel() const { return rankPanel_; }
    wxWindow* getPlayerPanel() const { return playerPanel_; }
    wxWindow* getChatPanel() const { return chatPanel_; }
    // Null while the table window or its movie does not exist.
    RankInfoTarget* getRankInfoMovie() const { return rankInfoMovie_; }

    QXMahjongFrame* getMahjongFrame() const { return mahjongFrame_; }
    TingOptionWindow* getTingOptionFrame() const { return tingOptionFrame_; }
    wxWindow* getPublicGameRegisterFrame() const { return publicGameRegisterFrame_; }
    wxWindow* getTournamentRegisterFrame() const { return tournamentRegisterFrame_; }
    // The table window is going: the view forgets it and everything inside it
    // (the table, the panels, the movie, the ting option window). Any other
    // window is ignored.
    void onFrameDestroyed(wxWindow* frame);

    // TableClientView
    Script* getScript() const override { return script_; }
    uint32_t getDirtyFlags() const override { return dirtyFlags_; }
    uint16_t getHoveredTile() const override { return hoveredTile_; }
    uint16_t getPreviousTile() const override { return previousTile_; }
    bool areTingOptionsShown() const override { return tingOptionsShown_; }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override;
    bool isSoundEnabled() const override { return soundEnabled_ != 0; }
    SoundContext* getSoundContext() override { return soundContext_; }
    void setTableWindow(ITableWindow* window) override { tableWindow_ = window; }
    ITableWindow* getTableWindow() const override { return tableWindow_; }
    wxWindow* getGameFrame() const override;
    void setRankGameInfo(int first, int second, int third) override;
    wxEvtHandler* getScriptEventTarget() override { return this; }

    // OpeningScriptView
    bool isOpeningScriptRunning() const override { return script_ != nullptr; }

    int32_t getPendingChoice(int index) const { return pendingChoice_.at(index); }

    // The states in which the client waits for the server (the wait cursor).
    static bool isBusySessionState(int32_t id);
    // The one-time start-up of the windows has run in this process.
    static bool areResourcesLoaded() { return resourcesLoaded_; }

protected:
    // Every update's flags go to the sound context through here.
    void feedSoundContext(uint32_t flags);
    // The table window as a parent of boxes and windows; null without one.
    wxWindow* frameWindow() const;

private:
    void onScriptFinishedEvent(wxCommandEvent& event);
    void onFrameDestroyEvent(wxWindowDestroyEvent& event);
    void dispatchClientAction(ClientAction& action);
    void startAutoPlayTimer(uint32_t flags, int32_t stateId);
    void requestAttention(uint32_t flags);
    void markDirty(uint32_t flags);
    void invalidateTable();
    void letEnginePlay();
    // Watches the destroy event of a window the view made.
    void watchDestruction(wxWindow* window);
    void destroyMahjongFrame();
    using RegisterFrameMaker = wxWindow* (*)(GameClientView&, wxWindow*, int, const wxString&,
                                             const wxPoint&, const wxSize&, long);
    // A buy-in window: shown or hidden, made on its first show.
    void showRegisterFrame(bool show, wxWindow*& frame, RegisterFrameMaker make, int width,
                           int height, const char* what, bool& warned);
    static void destroyTopLevel(wxWindow*& window);

    uint32_t dirtyFlags_ = 0;
    SoundContext* soundContext_ = nullptr;
    uint8_t soundEnabled_ = 1;
    uint16_t hoveredTile_ = kNoTile;
    uint16_t previousTile_ = kNoTile;
    std::array<int32_t, 2> pendingChoice_{{-1, -1}};
    bool tingOptionsShown_ = false;
    bool autoPlay_ = false;
    vtl::Timer autoPlayTimer_;
    Script* script_ = nullptr;
    QXMahjongFrame* mahjongFrame_ = nullptr;
    ITableWindow* tableWindow_ = nullptr;
    RankPanelLink* rankPanel_ = nullptr;
    wxWindow* playerPanel_ = nullptr;
    SystemPanelLink* systemPanel_ = nullptr;
    wxWindow* chatPanel_ = nullptr;
    TitlePanelLink* titlePanel_ = nullptr;
    TingOptionWindow* tingOptionFrame_ = nullptr;
    wxWindow* publicGameRegisterFrame_ = nullptr;
    wxWindow* tournamentRegisterFrame_ = nullptr;
    RankInfoTarget* rankInfoMovie_ = nullptr;

    static bool resourcesLoaded_;
    static bool botEnabled_;
    friend void setBotEnabled(bool on);
    friend bool isBotEnabled();
};

// The client of a view that may be gone (a weak reference's get()).
inline GameClient* clientOfView(GameClientView* view) { return view ? view->getGameClient() : nullptr; }

// Automatic play for every view; it goes on only where an automatic-play
// engine exists, and off always.
void setBotEnabled(bool on);
bool isBotEnabled();
