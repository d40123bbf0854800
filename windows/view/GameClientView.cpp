/*
 * Ties one game client to its windows, selection, sound and opening script by passing work to the
 * view's parts. Client updates enter through onSyncUpdate and go to the routing part, while table
 * input enters through hoverTile and showTingOptions, which change the selection, validate it and
 * then ask for a repaint. Script changes are announced through the client's update. Construction
 * and destruction follow a strict order, because the sound context needs loaded resources and the
 * windows call back into the view while they are destroyed.
 */
#include "windows/view/GameClientView.h"

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "model/ClientAction.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"
#include "table/script/Script.h"
#include "table/script/ScriptEvents.h"
#include "vtl/Log.h"
#include "windows/view/UpdateRouting.h"
#include "windows/view/ViewLinks.h"
#include "windows/view/ViewStartup.h"

// Shared by all views of the process and never set back to false.
bool GameClientView::resourcesLoaded_ = false;

GameClientView::GameClientView()
    : vtl::View(false),
      frame_(std::make_unique<ViewFrame>(*this)),
      dialogs_(std::make_unique<ViewDialogs>(*this)),
      selection_(std::make_unique<TileSelection>()),
      autoPlay_(std::make_unique<ViewAutoPlay>(*this)),
      routing_(std::make_unique<UpdateRouting>(*this)) {
    Bind(EVT_SCRIPT_FINISHED, &GameClientView::onScriptFinishedEvent, this);
    // The sound context reads the sound resources, so it is made once the
    // first view has waited for their loader.
    if (!resourcesLoaded_) {
        // The flag is set only after the start-up returns, so if it throws, the next view runs it
        // again.
        runWindowStartup();
        resourcesLoaded_ = true;
    }
    // Until here playback_ is null, so nothing that runs earlier in construction may call
    // getScript, getSoundContext or feedSoundContext, which use it unchecked.
    playback_ = std::make_unique<ViewPlayback>(*this);
}

// The parts go in the order the windows need: the table window (with
// everything inside it, while the view it calls still exists), the sound
// context, the script, the buy-in windows, the automatic-play timer.
GameClientView::~GameClientView() {
    if (QXMahjongFrame* frame = frame_->get()) {
        VTL_LOG(vtl::kLogInfo) << "Delete Frame " << objectIdentifier(frame);
        destroyMahjongFrame();
        VTL_LOG(vtl::kLogInfo) << "Delete Frame OK.";
    }
    playback_->deleteSoundContext();
    playback_->deleteScript();
    dialogs_->destroyRegisterWindows();
    // From here isAutoPlay and the other automatic-play calls must not be made, since they use the
    // pointer unchecked. The remaining parts go afterwards, in reverse order of their declaration.
    autoPlay_.reset();
}

// Null both when no model is attached and when the model is not a GameClient, so callers need only
// one check.
GameClient* GameClientView::getGameClient() { return dynamic_cast<GameClient*>(getModel()); }

GameModel* GameClientView::getGameModel() {
    GameClient* client = getGameClient();
    return client ? client->getGameModel().get() : nullptr;
}

SessionInfo* GameClientView::getSessionInfo() {
    GameClient* client = getGameClient();
    return client ? client->getSessionInfo().get() : nullptr;
}

GameOverRecord* GameClientView::getGameOverRecord() {
    GameClient* client = getGameClient();
    return client ? client->getGameOverRecord().get() : nullptr;
}

void GameClientView::onAttachModel() {
    VTL_LOG(vtl::kLogInfo) << "Attached to gameclient " << objectIdentifier(getModel());
    // An accepted view asks for a state update at once, so it need not wait for the client's next
    // change. A refusing view takes itself off the model again.
    if (canAttach())
        update(UPDATE_STATE);
    else if (getModel())
        getModel()->removeView(this);
}

void GameClientView::onSyncUpdate(uint32_t flags, void*, vtl::View*) { routing_->route(flags); }

bool GameClientView::needsAttention(uint32_t flags) { return routing_->needsAttention(flags); }

// The base view has no commands; a derived view that has some overrides both this and
// doChatCommand.
bool GameClientView::isChatCommand(const std::wstring&) { return false; }
bool GameClientView::doChatCommand(const std::wstring&) { return false; }
bool GameClientView::canAttach() { return true; }
void GameClientView::onStateChanged(int32_t, int32_t) {}

void GameClientView::resetPendingChoice() { selection_->resetPendingChoice(); }

void GameClientView::resetSelection() { selection_->reset(); }

// Without a client both the selection and the pending choice are dropped. With one, only a
// selection that no longer fits the seat's play is reset, and the pending choice stays.
void GameClientView::validateSelection() {
    GameClient* client = getGameClient();
    if (!client) {
        resetSelection();
        resetPendingChoice();
        return;
    }
    if (!selection_->keepFitting(seatPlayOf(client))) resetSelection();
}

void GameClientView::hoverTile(uint16_t tile) {
    // When the selection reports false, nothing is redrawn and the sound context hears nothing.
    if (!selection_->hover(seatPlayOf(getGameClient()), tile)) return;
    // Validation comes before the repaint request, so a hover it rejects is gone before the table
    // is drawn.
    validateSelection();
    frame_->markDirty(UPDATE_HOVER_TILE);
    frame_->invalidateTable();
    feedSoundContext(UPDATE_HOVER_TILE);
}

void GameClientView::showTingOptions(bool show) {
    if (!show) {
        // Asking for the state already in force returns early, here and in the other branch, and
        // so causes no repaint.
        if (!selection_->areTingOptionsShown()) return;
        selection_->setTingOptionsShown(false);
        showTingOptionFrame(false);
    } else {
        if (selection_->areTingOptionsShown()) return;
        GameClient* client = getGameClient();
        const SeatPlay* play = client && client->isPlayer() ? seatPlayOf(client) : nullptr;
        const PlayerStatus* status = play ? play->getMyStatus().get() : nullptr;
        // The options open only for a player, not an observer, whose status lists at least one of
        // them; otherwise the call changes nothing.
        if (!status || status->tingOptions.empty()) return;
        selection_->setTingOptionsShown(true);
        showTingOptionFrame(true);
    }
    validateSelection();
    frame_->markDirty(UPDATE_TING_DISPLAY);
    frame_->invalidateTable();
}

bool GameClientView::isBusySessionState(int32_t id) {
    switch (id) {
    case STATE_JOIN_WAITING_LIST:
    case STATE_REGISTERING:
    case STATE_REQUEST_OBSERVE:
    case STATE_UNREGISTERING:
    case STATE_WAITING_SESSION:
    case STATE_WAITING_GAME:
    case STATE_GAME_INIT:
    case STATE_WAITING_LIST_EXCEPTION:
    case STATE_SESSION_EXCEPTION:
    case STATE_GAMING_EXCEPTION:
    case STATE_TOURNAMENT_EXCEPTION: return true;
    default: return false;
    }
}

void GameClientView::onTableSetCursor(wxSetCursorEvent& event) {
    GameClient* client = getGameClient();
    bool wait = false;
    if (client) {
        const SeatPlay* play = client->isPlayer() ? seatPlayOf(client) : nullptr;
        // Any one of three reasons is enough for the wait cursor: a running script, a busy client
        // state, or a player's seat that is waiting. Without a client the standard cursor is set.
        wait = getScript() || isBusySessionState(client->getStateId()) || (play && play->isWaiting());
    }
    event.SetCursor(wait ? *wxHOURGLASS_CURSOR : *wxSTANDARD_CURSOR);
}

void GameClientView::onSystemPanelSetCursor(wxSetCursorEvent& event) {
    GameClient* client = getGameClient();
    const SeatPlay* play = client && client->isPlayer() ? seatPlayOf(client) : nullptr;
    if (play && play->isWaitingNonGame())
        event.SetCursor(*wxHOURGLASS_CURSOR);
    else
        event.Skip();
}

void GameClientView::setScript(std::unique_ptr<Script> script) {
    playback_->setScript(std::move(script));
    // The update goes through the client, not straight to this view, so it takes the same path as
    // every other client update. The new script is already in place by then.
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::onScriptFinished() {
    // The script is ended before the update goes out, so whoever handles the update runs after the
    // end.
    playback_->endScript();
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::onScriptFinishedEvent(wxCommandEvent& event) {
    // A script replaced meanwhile has been deleted already: its late event
    // must not end the script that runs now.
    if (scriptOf(event) && scriptOf(event) != getScript()) return;
    // An event that names no script passes the check above and ends whichever script is running.
    onScriptFinished();
}

void GameClientView::notifyScriptStep() {
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::setRankGameInfo(int first, int second, int third) {
    // Without a movie the three numbers are dropped, not kept for a later one.
    if (RankInfoTarget* movie = getRankInfoMovie()) movie->setGameInfo(first, second, third);
}

void GameClientView::watchDestruction(wxWindow* window) {
    // The binding goes by itself when the view goes first.
    if (window) window->Bind(wxEVT_DESTROY, &GameClientView::onFrameDestroyEvent, this);
}

void GameClientView::onFrameDestroyEvent(wxWindowDestroyEvent& event) {
    // Skipping lets other handlers of the destroy event run too.
    event.Skip();
    wxWindow* window = event.GetWindow();
    if (!window) return;
    // Destroy events travel up from child windows, so the window in the event need not be the
    // watched one and has to be compared.
    if (window == frameWindow()) {
        VTL_LOG(vtl::kLogInfo) << "Frame " << objectIdentifier(window) << " destroyed, its view forgets it";
        onFrameDestroyed(window);
    }
    dialogs_->forget(window);
}

void GameClientView::onFrameDestroyed(wxWindow* frame) {
    // The ting option window is forgotten only if this really was the view's frame. A second call
    // for the same frame, such as the one from its destructor, therefore does nothing.
    if (frame_->forget(frame)) dialogs_->forgetTingOption();
}

void GameClientView::destroyMahjongFrame() {
    // The pointer is fetched first because the next call makes the view forget the frame. The
    // caller must make sure that a frame exists.
    wxWindow* frame = frameWindow();
    onFrameDestroyed(frame);
    // The table, the panels and the child windows go now, while the view
    // they call still exists; the empty frame goes when the loop is idle.
    frame->DestroyChildren();
    frame->Destroy();
}
