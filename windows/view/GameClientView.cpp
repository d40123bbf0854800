#include "windows/view/GameClientView.h"

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/event.h>

#include "model/ClientAction.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"
#include "table/ITableWindow.h"
#include "table/script/Script.h"
#include "table/script/ScriptEvents.h"
#include "table/sound/SoundContext.h"
#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/view/AutoPlayEngine.h"
#include "windows/view/GamingAccess.h"
#include "windows/view/ViewLinks.h"
#include "windows/view/ViewStartup.h"

bool GameClientView::resourcesLoaded_ = false;
bool GameClientView::botEnabled_ = false;

GameClientView::GameClientView() : vtl::View(false), autoPlayTimer_({}, kAutoPlayTimerId) {
    autoPlayTimer_.setHandler([this](vtl::Timer&) { onAutoPlayTimer(); });
    Bind(EVT_SCRIPT_FINISHED, &GameClientView::onScriptFinishedEvent, this);
    // The sound context reads the sound resources, so it is made once the
    // first view has waited for their loader.
    if (!resourcesLoaded_) {
        runWindowStartup();
        resourcesLoaded_ = true;
    }
    soundContext_ = new SoundContext(this);
}

GameClientView::~GameClientView() {
    if (mahjongFrame_) {
        vtl::Log(7) << "Delete Frame " << objectIdentifier(mahjongFrame_);
        destroyMahjongFrame();
        vtl::Log(7) << "Delete Frame OK.";
    }
    if (soundContext_) {
        vtl::Log(7) << "Delete SoundContext " << objectIdentifier(soundContext_);
        delete soundContext_;
        soundContext_ = nullptr;
        vtl::Log(7) << "Delete SoundContext OK.";
    }
    if (script_) {
        vtl::Log(7) << "Delete Script " << objectIdentifier(script_);
        delete script_;
        script_ = nullptr;
        vtl::Log(7) << "Delete Script OK.";
    }
    destroyTopLevel(publicGameRegisterFrame_);
    destroyTopLevel(tournamentRegisterFrame_);
    autoPlayTimer_.stop();
}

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
    vtl::Log(7) << "Attached to gameclient " << objectIdentifier(getModel());
    if (canAttach())
        update(UPDATE_STATE);
    else if (getModel())
        getModel()->removeView(this);
}

bool GameClientView::isChatCommand(const std::wstring&) { return false; }
bool GameClientView::doChatCommand(const std::wstring&) { return false; }
bool GameClientView::canAttach() { return true; }
void GameClientView::onStateChanged(int32_t, int32_t) {}

void GameClientView::resetPendingChoice() { pendingChoice_ = {{-1, -1}}; }

void GameClientView::resetSelection() {
    hoveredTile_ = kNoTile;
    previousTile_ = kNoTile;
    tingOptionsShown_ = false;
}

void GameClientView::validateSelection() {
    GameClient* client = getGameClient();
    if (!client) {
        resetSelection();
        resetPendingChoice();
        return;
    }
    const SeatPlay* play = seatPlayOf(client);
    const Hand* hand = play ? play->getMyHand().get() : nullptr;
    const PlayerStatus* status = play ? play->getMyStatus().get() : nullptr;
    if (!hand || !status) {
        resetSelection();
        return;
    }
    if (!holdsFreeTile(*hand, hoveredTile_)) hoveredTile_ = kNoTile;
    if (!holdsFreeTile(*hand, previousTile_)) previousTile_ = kNoTile;
    if (tingOptionsShown_ && status->tingOptions.empty()) tingOptionsShown_ = false;
}

void GameClientView::hoverTile(uint16_t tile) {
    GameClient* client = getGameClient();
    const SeatPlay* play = seatPlayOf(client);
    const Hand* hand = play ? play->getMyHand().get() : nullptr;
    if (!hand) return;
    if (tile != kNoTile && !holdsFreeTile(*hand, tile)) return;
    if (tile == hoveredTile_) return;
    previousTile_ = hoveredTile_;
    hoveredTile_ = tile;
    if (!holdsFreeTile(*hand, previousTile_)) previousTile_ = kNoTile;
    validateSelection();
    markDirty(UPDATE_HOVER_TILE);
    invalidateTable();
    feedSoundContext(UPDATE_HOVER_TILE);
}

void GameClientView::showTingOptions(bool show) {
    if (!show) {
        if (!tingOptionsShown_) return;
        tingOptionsShown_ = false;
        showTingOptionFrame(false);
    } else {
        if (tingOptionsShown_) return;
        GameClient* client = getGameClient();
        const SeatPlay* play = client && client->isPlayer() ? seatPlayOf(client) : nullptr;
        const PlayerStatus* status = play ? play->getMyStatus().get() : nullptr;
        if (!status || status->tingOptions.empty()) return;
        tingOptionsShown_ = true;
        showTingOptionFrame(true);
    }
    validateSelection();
    markDirty(UPDATE_TING_DISPLAY);
    invalidateTable();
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
        wait = script_ || isBusySessionState(client->getStateId()) || (play && play->isWaiting());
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

void GameClientView::setScript(Script* script) {
    delete script_;
    script_ = script;
    if (script_) script_->start();
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::onScriptFinished() {
    delete script_;
    script_ = nullptr;
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::onScriptFinishedEvent(wxCommandEvent& event) {
    // A script replaced meanwhile has been deleted already: its late event
    // must not end the script that runs now.
    if (scriptOf(event) && scriptOf(event) != script_) return;
    onScriptFinished();
}

void GameClientView::notifyScriptStep() {
    if (GameClient* client = getGameClient()) client->update(UPDATE_SCRIPT_STEP);
}

void GameClientView::clearDirty() { dirtyFlags_ = 0; }

void GameClientView::markDirty(uint32_t flags) { dirtyFlags_ |= flags; }

void GameClientView::invalidateTable() {
    if (tableWindow_) tableWindow_->invalidate();
}

void GameClientView::feedSoundContext(uint32_t flags) {
    if (soundContext_) soundContext_->update(flags);
}

void GameClientView::getTingFlags(bool& autoGang, bool& ziMoOnly) const {
    const bool shown = isTingOptionFrameShown();
    autoGang = shown && tingOptionFrame_->getAutoGang();
    ziMoOnly = shown && tingOptionFrame_->getZiMoOnly();
}

void GameClientView::setRankGameInfo(int first, int second, int third) {
    if (rankInfoMovie_) rankInfoMovie_->setGameInfo(first, second, third);
}

void GameClientView::letEnginePlay() {
    AutoPlayEngine* engine = getAIEngine();
    GameClient* client = getGameClient();
    GameModel* model = getGameModel();
    if (!engine || !client || !model || !client->isPlayer()) return;
    SeatPlay* play = seatPlayOf(client);
    if (play && (play->canAct() || play->canStopAutoPlay())) engine->play(*model, *play);
}

void GameClientView::setAutoPlay(bool on) {
    if (on == autoPlay_) return;
    if (on) {
        if (!getAIEngine()) return;
        letEnginePlay();
    }
    autoPlay_ = on;
}

void GameClientView::onAutoPlayTimer() { letEnginePlay(); }

void setBotEnabled(bool on) {
    if (on && !getAIEngine()) return;
    GameClientView::botEnabled_ = on;
}

bool isBotEnabled() { return GameClientView::botEnabled_; }
