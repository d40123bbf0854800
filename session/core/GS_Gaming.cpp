/*
 * Runs a round in play: actions from the server are applied to the game model, at once or after
 * being held. Two windows, one after the game's start and one after a flower draw, queue game
 * actions and replay them in paced groups, while a HU action and the game over message wait on a
 * timer of their own. A watchdog restarted by each valid action leads to the exception state when
 * the server falls silent. Whatever is still held is replayed before the move to the game over
 * state.
 */
#include "session/core/GS_Gaming.h"

#include <algorithm>

#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "session/core/GameClient.h"
#include "session/core/PlayMessages.h"
#include "session/core/ResultCodes.h"
#include "session/core/RoundActions.h"
#include "session/core/RoundEnd.h"
#include "session/core/StateIds.h"
#include "vtl/Log.h"


namespace {

// Leaving for a state with an id from 64 to 79 stops the model's timers.
constexpr int kFirstExceptionState = 64;
constexpr int kLastExceptionState = 79;

bool isFlowerDraw(const PlayerAction& action) {
    return action.getType() == PAT_DRAW_TILE && action.getTileCode() >= kFirstFlowerCode;
}

// The game-init window replays an action with the draws right after it; the
// flower window everything up to the next flower draw.
bool isDraw(const PlayerAction& action) { return action.getType() == PAT_DRAW_TILE; }
// Ends a group just before the next flower draw, so each flower draw begins a new group.
bool isNotFlowerDraw(const PlayerAction& action) { return !isFlowerDraw(action); }

}  // namespace

GS_Gaming::GS_Gaming(GameClient& client, int32_t id)
    : GameState(client, id),
      clockTimer_([this](vtl::Timer&) { OnClockTick(); }, kClockTimerId),
      flower_(kFlowerTimerId, [this] { OnBuHuaEnd(); }),
      gameInit_(kGameInitTimerId, [this] { OnGameInitEnd(); }),
      delayHuTimer_([this](vtl::Timer&) { OnDelayHU(); }, kDelayHuTimerId) {}

GameModel* GS_Gaming::getModel() const { return getClient().getGameModel().get(); }

bool GS_Gaming::onNewAction(const PlayerActionPtr&) { return true; }
bool GS_Gaming::onActionApplied(const vtl::Message&) { return true; }

// The longer of the two limits, read as signed 16-bit numbers; 0 without a model.
int GS_Gaming::longestTimeLimit() const {
    const GameModel* model = getModel();
    if (!model) return 0;
    return std::max<int>(static_cast<int16_t>(model->getTurnTime()),
                         static_cast<int16_t>(model->getResponseTime()));
}

void GS_Gaming::startWatchdog(int extraSeconds) {
    // Limits of 15 and 10 seconds with 5 extra give (15 + 5) * 1000 = 20000 ms.
    startTimer((longestTimeLimit() + extraSeconds) * 1000, kWatchdogTag);
}

void GS_Gaming::stopModelTimers() {
    if (GameModel* model = getModel()) model->stopTimers();
}

// Drops held actions without replaying them. Callers that still need them must run
// applyEverythingHeld first.
void GS_Gaming::clearHeld() {
    flower_.close();
    gameInit_.close();
    delayHuTimer_.stop();
    pendingGameOverNtf_.reset();
    pendingHuMessage_.reset();
    pendingHuAction_.reset();
}

void GS_Gaming::prepare() {
    // Has to happen before onEnter, because it would close the game-init window opened there.
    clearHeld();
    clockTimer_.start(kClockMs, false);
    const GameModel* model = getModel();
    const bool beforeOpening = model && !model->isPastOpening();
    startWatchdog(beforeOpening ? kWatchdogBeforeOpening : kWatchdogAtEntry);
}

void GS_Gaming::onEnter(GameState* previous) {
    const GameModel* model = getModel();
    // Only a fresh start opens the window. Entering from another state, or with the opening
    // already past, lets actions through at once.
    if (previous && previous->getId() == STATE_GAME_INIT && model && !model->isPastOpening())
        gameInit_.open(kGameInitMs);
}

void GS_Gaming::onLeave(GameState* next) {
    if (next && next->getId() >= kFirstExceptionState && next->getId() <= kLastExceptionState)
        stopModelTimers();
    clockTimer_.stop();
    // Only the timers stop here; the entries stay in the windows until clearHeld drops them.
    flower_.stopTimer();
    gameInit_.stopTimer();
    delayHuTimer_.stop();
}

void GS_Gaming::onTimeout(int32_t tag) {
    if (tag == kWatchdogTag) setSessionState(STATE_GAMING_EXCEPTION);
}

int GS_Gaming::process(const vtl::Message& message) {
    switch (message.getType()) {
    case MSG_ACTION:
    case MSG_DRAW: return processAction(message);
    case MSG_GAME_END_NOTICE: return processGameEndNotice(message);
    case MSG_GAME_OVER: return processGameOverNtf(message);
    case MSG_SESSION_NOTICE: return processSessionNotice(message);
    case MSG_DEAL: return MSG_IGNORED;
    default: return MSG_INVALID;
    }
}

int GS_Gaming::processAction(const vtl::Message& message) {
    PlayerActionPtr action = PlayerAction::fromMessage(message);
    if (!action) return MSG_INVALID;
    VTL_LOG(vtl::kLogInfo) << "NewAction builded --- > \n " << action->toString();
    // Restarted even for an action that is then held, since its arrival alone shows that the
    // server is still sending.
    startWatchdog(kWatchdogAfterAction);
    if (!getModel()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No game for action " << action->toString();
        return MSG_INVALID;
    }
    const int code = action->getType();
    // Actions that are not game actions bypass the windows and the HU delay.
    if (!isGameAction(code)) return apply(action, message);
    // The window stays open between paced groups, so an action arriving during the replay queues
    // behind the older ones instead of overtaking them.
    if (flower_.isOpen()) {
        VTL_LOG(vtl::kLogInfo) << "InBuhua, so the gameaction is pended.";
        flower_.hold(action, message);
        return MSG_DONE;
    }
    if (gameInit_.isOpen()) {
        VTL_LOG(vtl::kLogInfo) << "InGameInit, so the gameaction is pended.";
        gameInit_.hold(action, message);
        return MSG_DONE;
    }
    if (code == PAT_HU) {
        VTL_LOG(vtl::kLogInfo) << "HUAction, pending it";
        pendingHuAction_ = action;
        pendingHuMessage_ = new vtl::Message(message);
        delayHuTimer_.start(kDelayHuMs, false);
        return MSG_DONE;
    }
    // The flower draw itself is applied now; the game actions after it are held.
    if (isFlowerDraw(*action)) flower_.open(kFlowerMs);
    return apply(action, message);
}

// Stops at the first step that refuses, so an action rejected by onNewAction never reaches the
// model.
int GS_Gaming::apply(const PlayerActionPtr& action, const vtl::Message& message) {
    if (!onNewAction(action)) return MSG_INVALID;
    if (!getModel()->addAction(action)) return MSG_INVALID;
    if (!onActionApplied(message)) return MSG_INVALID;
    return MSG_DONE;
}

// Results are ignored because the message was already answered with MSG_DONE when it was held. The
// model is looked up again, as it may have been dropped in the meantime.
void GS_Gaming::replay(const PlayerActionPtr& action, const vtl::Message& message) {
    GameModel* model = getModel();
    if (!model) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No game for held action " << action->toString();
        return;
    }
    onNewAction(action);
    model->addAction(action);
    onActionApplied(message);
}

int GS_Gaming::processGameEndNotice(const vtl::Message& message) {
    const uint8_t stage = FieldReader(message, "game end notice").byte(0);
    if (stage != GAME_ENDED_UNSETTLED && stage != GAME_ENDED_SETTLING) return MSG_DONE;
    // Must precede the state change: the next prepare would discard what is held.
    applyEverythingHeld();
    stopModelTimers();
    setSessionState(STATE_GAME_OVER);
    return MSG_STATE_CHANGED;
}

int GS_Gaming::processGameOverNtf(const vtl::Message& message) {
    pendingGameOverNtf_ = new vtl::Message(message);
    // A pending HU comes first: OnDelayHU replays it and then starts the timer again for this
    // message.
    if (!pendingHuAction_) {
        VTL_LOG(vtl::kLogInfo) << "Start timer for gameover ntf itself, because hu action is done. ";
        delayHuTimer_.start(kDelayHuMs, false);
    } else {
        VTL_LOG(vtl::kLogInfo) << "Need not start timer for gameover ntf, because hu action is pending. ";
    }
    return MSG_DONE;
}

int GS_Gaming::processSessionNotice(const vtl::Message& message) {
    if (FieldReader(message, "session notice").byte(0) != NOTICE_SESSION_OVER) return MSG_INVALID;
    GameClient& client = getClient();
    stopModelTimers();
    // Copies the client's session info into the record, so it must run before that info is cleared
    // below.
    endRoundWithoutSettlement(client);
    client.setSessionInfo(SessionInfoPtr());
    client.setGameOverRecord(GameOverRecordPtr());
    // A tournament client goes on to wait for a session, while any other client is closed.
    if (client.isTournament())
        setSessionState(STATE_WAITING_SESSION);
    else
        client.close(CloseReason::SessionOver, std::wstring());
    return MSG_DONE;
}

void GS_Gaming::OnDelayHU() {
    if (pendingHuAction_) {
        VTL_LOG(vtl::kLogInfo) << "OnDelayHU, process hu action. ";
        PlayerActionPtr action = pendingHuAction_;
        vtl::MessagePtr message = pendingHuMessage_;
        // Cleared before the replay, so that code called from it no longer sees a pending HU.
        pendingHuAction_.reset();
        pendingHuMessage_.reset();
        if (message) {
            VTL_LOG(vtl::kLogInfo) << "HU!!!";
            replay(action, *message);
        }
        if (pendingGameOverNtf_) {
            VTL_LOG(vtl::kLogInfo) << "Start timer for pendingGameOverNtf.";
            delayHuTimer_.start(kDelayHuMs, false);
        }
        return;
    }
    VTL_LOG(vtl::kLogInfo) << "OnDelayHU, process gameover ntf. ";
    // Holds its own reference, so the message outlives a clearHeld during the state change.
    vtl::MessagePtr notice = pendingGameOverNtf_;
    applyEverythingHeld();
    setSessionState(STATE_GAME_OVER);
    // The message is handed to the state that is now current. If this state were still current,
    // processGameOverNtf would just put it on hold again.
    if (notice && !isCurrent()) getClient().handleMessage(*notice, 0);
}

void GS_Gaming::applyEverythingHeld() {
    // A HU is only held while both windows are closed, so any entries in them arrived after it and
    // follow it here.
    if (pendingHuAction_ && pendingHuMessage_) replay(pendingHuAction_, *pendingHuMessage_);
    pendingHuAction_.reset();
    pendingHuMessage_.reset();
    for (ActionWindow* window : {&gameInit_, &flower_}) {
        while (!window->empty()) {
            ActionWindow::Entry entry = window->takeFront();
            replay(entry.action, *entry.message);
        }
        window->close();
    }
}

// Replays one group per timer run: the first entry, then those after it for which `together`
// holds. With isDraw, the entries draw, draw, discard, draw go as (draw, draw), then after paceMs
// (discard, draw), and the window closes in that second run. An empty window closes at once.
void GS_Gaming::replayWindow(ActionWindow& window, bool (*together)(const PlayerAction&),
                             int paceMs, const char* endText) {
    if (!window.empty()) {
        do {
            // Taken out before it is replayed, so the loop condition looks at the entry that
            // follows.
            ActionWindow::Entry entry = window.takeFront();
            replay(entry.action, *entry.message);
        } while (!window.empty() && together(*window.front().action));
    }
    if (!window.empty()) {
        window.rearm(paceMs);
        return;
    }
    window.close();
    VTL_LOG(vtl::kLogInfo) << endText;
}

void GS_Gaming::OnGameInitEnd() {
    replayWindow(gameInit_, isDraw, kGameInitPaceMs, "GameInit End!");
}

void GS_Gaming::OnBuHuaEnd() {
    replayWindow(flower_, isNotFlowerDraw, kFlowerPaceMs, "BuHua End!");
}

void GS_Gaming::OnClockTick() {
    // Ticks that come while there is no model do nothing.
    if (GameModel* model = getModel()) model->tickTimers();
}
