#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/UpdateFlags.h"
#include "session/core/OpeningScript.h"
#include "table/TableClientView.h"
#include "vtl/ModelView.h"
#include "windows/view/TileSelection.h"
#include "windows/view/ViewAutoPlay.h"
#include "windows/view/ViewDialogs.h"
#include "windows/view/ViewFrame.h"
#include "windows/view/ViewPlayback.h"

class QXMahjongFrame;
class UpdateRouting;
class wxCommandEvent;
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
// It is made of parts with one job each: the table window with what is
// inside it (ViewFrame), the windows it opens beside the table
// (ViewDialogs), the hovered tile and the ting choices (TileSelection), the
// opening script and the sound context (ViewPlayback), automatic play
// (ViewAutoPlay) and the update dispatch (UpdateRouting).
//
// The table window holds its view by wxWeakRef (a view is trackable) and
// calls onFrameDestroyed from its destructor; the view also watches the
// destroy event of every window it makes, so a window the toolkit destroys
// is forgotten either way, with the panels and the table inside it.
class GameClientView : public vtl::View, public TableClientView, public OpeningScriptView {
public:
    static constexpr uint16_t kNoTile = TileSelection::kNoTile;
    static constexpr int kAutoPlayTimerId = ViewAutoPlay::kTimerId;
    static constexpr int kTingOptionFrameId = ViewDialogs::kTingOptionFrameId;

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
    void showMahjongFrame(bool show) { frame_->show(show); }
    void showPublicGameRegisterFrame(bool show) { dialogs_->showPublicGameRegister(show); }
    void showPublicGameRegister(bool show) { showPublicGameRegisterFrame(show); }
    void showTournamentRegisterFrame(bool show) { dialogs_->showTournamentRegister(show); }
    void showTournamentRegister(bool show) { showTournamentRegisterFrame(show); }
    // Makes the ting option window (hidden, flags cleared); never shows it.
    void showTingOptionFrame(bool show) { dialogs_->showTingOption(show); }
    bool isTingOptionFrameShown() const { return dialogs_->isTingOptionShown(); }
    bool isMahjongFrameShown() const { return frame_->isShown(); }
    bool isRankPanelShown() const { return frame_->isRankPanelShown(); }
    bool isPublicGameRegisterShown() const { return dialogs_->isPublicGameRegisterShown(); }
    bool isTournamentRegisterShown() const { return dialogs_->isTournamentRegisterShown(); }
    bool isTitlePanelShown() const { return frame_->isTitlePanelShown(); }

    // The opening script: the view owns the running one (none: no script).
    void setScript(std::unique_ptr<Script> script);
    void onScriptFinished();
    void notifyScriptStep() override;
    void clearDirty() override { frame_->clearDirty(); }

    void hoverTile(uint16_t tile) override;
    void showTingOptions(bool show) override;

    // Automatic play; it goes on only where an automatic-play engine exists.
    void setAutoPlay(bool on) { autoPlay_->set(on); }
    void onAutoPlayTimer() { autoPlay_->onTimer(); }
    bool isAutoPlay() const { return autoPlay_->isOn(); }
    const vtl::Timer& getAutoPlayTimer() const { return autoPlay_->getTimer(); }

    // The update asks for the user's attention.
    bool needsAttention(uint32_t flags);

    // What registers itself with the view from inside the table window.
    void setTitlePanel(TitlePanelLink* panel) { frame_->inside.titlePanel = panel; }
    void setSystemPanel(SystemPanelLink* panel) { frame_->inside.systemPanel = panel; }
    void setRankPanel(RankPanelLink* panel) { frame_->inside.rankPanel = panel; }
    void setPlayerPanel(wxWindow* panel) { frame_->inside.playerPanel = panel; }
    void setChatPanel(wxWindow* panel) { frame_->inside.chatPanel = panel; }
    void setRankInfoMovie(RankInfoTarget* movie) { frame_->inside.rankInfoMovie = movie; }
    TitlePanelLink* getTitlePanel() const { return frame_->inside.titlePanel; }
    SystemPanelLink* getSystemPanel() const { return frame_->inside.systemPanel; }
    RankPanelLink* getRankPanel() const { return frame_->inside.rankPanel; }
    wxWindow* getPlayerPanel() const { return frame_->inside.playerPanel; }
    wxWindow* getChatPanel() const { return frame_->inside.chatPanel; }
    // Null while the table window or its movie does not exist.
    RankInfoTarget* getRankInfoMovie() const { return frame_->inside.rankInfoMovie; }

    QXMahjongFrame* getMahjongFrame() const { return frame_->get(); }
    TingOptionWindow* getTingOptionFrame() const { return dialogs_->getTingOption(); }
    wxWindow* getPublicGameRegisterFrame() const { return dialogs_->getPublicGameRegister(); }
    wxWindow* getTournamentRegisterFrame() const { return dialogs_->getTournamentRegister(); }
    // The table window is going: the view forgets it and everything inside it
    // (the table, the panels, the movie, the ting option window). Any other
    // window is ignored.
    void onFrameDestroyed(wxWindow* frame);
    // Forgets a window the view made once the toolkit destroys it; the parts
    // call it for every window they make.
    void watchDestruction(wxWindow* window);

    // TableClientView
    Script* getScript() const override { return playback_->getScript(); }
    uint32_t getDirtyFlags() const override { return frame_->getDirtyFlags(); }
    uint16_t getHoveredTile() const override { return selection_->getHoveredTile(); }
    uint16_t getPreviousTile() const override { return selection_->getPreviousTile(); }
    bool areTingOptionsShown() const override { return selection_->areTingOptionsShown(); }
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const override {
        dialogs_->getTingFlags(autoGang, ziMoOnly);
    }
    bool isSoundEnabled() const override { return playback_->isSoundEnabled(); }
    SoundContext* getSoundContext() override { return playback_->getSoundContext(); }
    void setTableWindow(ITableWindow* window) override { frame_->inside.table = window; }
    ITableWindow* getTableWindow() const override { return frame_->inside.table; }
    wxWindow* getGameFrame() const override { return frameWindow(); }
    void setRankGameInfo(int first, int second, int third) override;
    wxEvtHandler* getScriptEventTarget() override { return this; }

    // OpeningScriptView
    bool isOpeningScriptRunning() const override { return getScript() != nullptr; }

    int32_t getPendingChoice(int index) const { return selection_->getPendingChoice(index); }

    // The states in which the client waits for the server (the wait cursor).
    static bool isBusySessionState(int32_t id);
    // The one-time start-up of the windows has run in this process.
    static bool areResourcesLoaded() { return resourcesLoaded_; }

protected:
    // Every update's flags go to the sound context through here.
    void feedSoundContext(uint32_t flags) { playback_->feedSoundContext(flags); }
    // The table window as a parent of boxes and windows; null without one.
    wxWindow* frameWindow() const { return frame_->window(); }

private:
    friend class UpdateRouting;
    friend class ViewDialogs;

    void onScriptFinishedEvent(wxCommandEvent& event);
    void onFrameDestroyEvent(wxWindowDestroyEvent& event);
    void destroyMahjongFrame();

    std::unique_ptr<ViewFrame> frame_;
    std::unique_ptr<ViewDialogs> dialogs_;
    std::unique_ptr<TileSelection> selection_;
    std::unique_ptr<ViewAutoPlay> autoPlay_;
    std::unique_ptr<UpdateRouting> routing_;
    // Made once the first view has waited for the sound resources.
    std::unique_ptr<ViewPlayback> playback_;

    static bool resourcesLoaded_;
};

// The client of a view that may be gone (a weak reference's get()).
inline GameClient* clientOfView(GameClientView* view) { return view ? view->getGameClient() : nullptr; }
