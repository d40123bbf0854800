/*
 * Carries one client update through in a fixed order: state change, client action, game step, then
 * the automatic-play timer, captions, selection, redraw, sounds and attention. The flags only say
 * what to look at; the action, the last step and the options themselves are fetched from the
 * client and its model. dispatch hands the action to one handler by its category. The class stores
 * nothing but the view and reaches the windows through the view's frame, whose inner parts, such
 * as the table and the rank-info movie, are tested before use.
 */
#include "windows/view/UpdateRouting.h"

#include <sstream>

#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/SystemMessageAction.h"
#include "model/TourAction.h"
#include "session/core/GameClient.h"
#include "session/core/RoundActions.h"
#include "session/core/StateIds.h"
#include "session/core/SyncAction.h"
#include "session/seat/SeatClientActions.h"
#include "session/seat/SeatPlay.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/ITableWindow.h"
#include "table/script/DealScript.h"
#include "vtl/ActiveSession.h"
#include "vtl/FlashContainer.h"
#include "vtl/Log.h"
#include "windows/DialogFactory.h"
#include "windows/helpers/Attention.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/text/MessageComposer.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewFrame.h"
#include "windows/view/ViewLinks.h"

namespace {

constexpr int kTimeoutHead = 174;
constexpr int kBrokeNotice = 308;

// The text is bare lower-case hexadecimal for the log lines, so 255 comes out as ff.
std::string hex(uint32_t flags) {
    std::ostringstream text;
    text << std::hex << flags;
    return text.str();
}

// A kind added later counts as ring play unless it is excluded here too. With no session the
// comparison runs on -1.
bool isRingKind(const GameClient& client) {
    const int32_t kind = client.getSession() ? client.getSession()->getKind() : -1;
    return kind != vtl::ActiveSession::TournamentSeat && kind != vtl::ActiveSession::TournamentObserver;
}

// The rebuy box by the outcome.
StringBox rebuyBox(const RebuyAction& action) {
    // With asked set, the box stays 3 seconds and result is ignored; the other outcomes stay 10
    // seconds. For example, asked and failed give text 300 under caption 301, while failed alone
    // with result 4 gives text 318 under caption 305.
    if (action.asked) return action.failed ? StringBox{300, 301, 3} : StringBox{302, 303, 3};
    if (!action.failed) return {306, 307, 10};
    switch (action.result) {
    case 1: return {315, 305, 10};
    case 2: return {316, 305, 10};
    case 3: return {317, 305, 10};
    case 4: return {318, 305, 10};
    default: return {304, 305, 10};
    }
}

// There is no case for 1, so a first retry shares text 313 with counts above 3, while 0 gives 308,
// 2 gives 309 and 3 gives 314.
int timeoutTextId(int32_t retries) {
    switch (retries) {
    case 0: return 308;
    case 2: return 309;
    case 3: return 314;
    default: return 313;
    }
}

}  // namespace

// The order matters: handlers run before the selection check and the redraw, so the table is
// redrawn with their changes in place. Without a client not even the redraw happens. The state
// value is taken before any handler runs and is the one the timer is given.
void UpdateRouting::route(uint32_t flags) {
    GameClient* client = view_.getGameClient();
    if (!client) return;
    const int32_t state = client->getStateId();
    if (flags & UPDATE_STATE) view_.onStateChanged(state, client->getPreviousStateId());
    if (flags & UPDATE_CLIENT_ACTION) {
        const ClientActionPtr action = client->getClientAction();
        if (action) dispatch(*action);
    }
    if (flags & GM_UPDATE_STEP) {
        if (GameModel* model = view_.getGameModel()) {
            const PlayerActionPtr last = model->getLastAction();
            if (last) onPlayerAction(last.get());
            const SeatPlay* play = client->isPlayer() ? seatPlayOf(client) : nullptr;
            // A missing own status is treated like an empty list: both take the ting display away.
            // For an observer play is null and the display is not touched.
            if (play && (!play->getMyStatus() || play->getMyStatus()->tingOptions.empty()))
                view_.showTingOptions(false);
        }
    }
    view_.autoPlay_->startTimer(flags, state);
    ViewFrame& frame = *view_.frame_;
    if (flags & UPDATE_SESSION_INFO) {
        if (frame.isTitlePanelShown()) frame.inside.titlePanel->updateCaption();
        if (isRingKind(*client) && frame.inside.rankInfoMovie) frame.inside.rankInfoMovie->setPlayerItems();
    }
    view_.validateSelection();
    // Flags of 0 match none of the tests above, yet the table is still marked, with
    // UPDATE_WITHOUT_FLAGS in place of the 0.
    frame.markDirty(flags ? flags : UPDATE_WITHOUT_FLAGS);
    frame.invalidateTable();
    view_.feedSoundContext(flags);
    requestAttention(flags);
}

// Each cast must name the class that goes with its category. On a mismatch the handler receives
// null, and handlers such as onGameBegin and onAwardAction then do nothing.
void UpdateRouting::dispatch(ClientAction& action) {
    switch (action.getCategory()) {
    case CAT_REBUY: return onRebuyAction(dynamic_cast<RebuyAction*>(&action));
    case CAT_CHAT: return onChatAction(dynamic_cast<ChatAction*>(&action));
    case CAT_NEWGAME: return onGameBegin(dynamic_cast<NewGameAction*>(&action));
    case CAT_GAMEOVER: return onGameOverAction();
    case CAT_TIMEOUT: return onTimeoutAction(dynamic_cast<TimeoutAction*>(&action));
    case CAT_SYNC: return onSyncAction(dynamic_cast<SyncAction*>(&action));
    case CAT_SYSMSG: return onSystemMessageAction(dynamic_cast<SystemMessageAction*>(&action));
    case CAT_GAMEOVER_CONFIRM: return onGameEnd(dynamic_cast<GameOverConfirmAction*>(&action));
    case CAT_AWARD: return onAwardAction(dynamic_cast<AwardAction*>(&action));
    default: return;  // acknowledgements, waiting, tournament lists, 11..14
    }
}

// Answers from the first test that settles the matter. A confirmed end of game returns false even
// if the same update carries a tournament notice, since that return comes before the notice test.
bool UpdateRouting::needsAttention(uint32_t flags) {
    GameClient* client = view_.getGameClient();
    const ClientAction* action = client ? client->getClientAction().get() : nullptr;
    if ((flags & UPDATE_CLIENT_ACTION) && action) {
        const int32_t category = action->getCategory();
        // Relies on the numeric order of the categories: all values from CAT_NEWGAME through
        // CAT_SYNC count, so their order cannot be changed freely.
        if (category >= CAT_NEWGAME && category <= CAT_SYNC) return true;
        if (auto* confirm = dynamic_cast<const GameOverConfirmAction*>(action))
            return !confirm->getConfirm();
    }
    if (flags & UPDATE_TOUR_NOTICE) return true;
    const bool player = client && client->isPlayer();
    // An observer gets no model here, so the options test further down is skipped for him.
    GameModel* model = player ? view_.getGameModel() : nullptr;
    if ((flags & GM_UPDATE_STEP) && player) {
        const PlayerActionPtr last = model ? model->getLastAction() : PlayerActionPtr();
        const int seat = last ? view_.getMySeat() : -1;
        // Here seat is at least 0 only if there is a last action, which is what allows last to be
        // read in the same condition. The draw must also be the user's own; other seats' draws
        // fall through to the options test.
        if (seat >= 0 && seat < 4 && last->getType() == PAT_DRAW_TILE && last->getSeat() == seat) {
            const HandPtr hand = model->getHand(seat);
            return hand && hand->getTingIdx() == Hand::kNotTing;
        }
    }
    if ((flags & GM_UPDATE_OPTIONS) && model) {
        const PlayerStatusPtr status = model->getPlayerStatus(view_.getMySeat());
        if (status && status->hasOptions()) return true;
    }
    return false;
}

// needsAttention is asked first and the shown state second; only when both agree is the frame
// pointer dereferenced. A window in the foreground is merely logged, as the user is already there.
void UpdateRouting::requestAttention(uint32_t flags) {
    wxWindow* frame = view_.frameWindow();
    if (!needsAttention(flags) || !view_.isMahjongFrameShown()) return;
    AttentionService& attention = attentionService();
    if (attention.isForegroundWindow(*frame)) {
        VTL_LOG(vtl::kLogInfo) << "Need attention, flag = " << hex(flags) << ", but frame is foregroundwindow! ";
        return;
    }
    attention.requestAttention(*frame);
    VTL_LOG(vtl::kLogInfo) << "Need attention, flag = " << hex(flags) << "!";
}

void UpdateRouting::onRebuyAction(RebuyAction* action) {
    if (!action) return;
    showTextBox(view_.frameWindow(), rebuyBox(*action));
}

void UpdateRouting::onChatAction(ChatAction* action) {
    GameClient* client = view_.getGameClient();
    if (!action || !client) return;
    const FrameInside& inside = view_.frame_->inside;
    if (inside.rankInfoMovie) composeChatMessage(action, client, inside.rankInfoMovie->getContainer());
    if (inside.table) inside.table->showChat(*action, client);
}

void UpdateRouting::onGameBegin(NewGameAction* action) {
    // The script is handed over through a unique_ptr, so the view owns it from here on; the script
    // in turn gets a pointer to the view.
    if (action && action->getReallyNew()) view_.setScript(std::make_unique<DealScript>(&view_));
}

void UpdateRouting::onGameOverAction() {
    SessionInfo* session = view_.getSessionInfo();
    GameOverRecord* record = view_.getGameOverRecord();
    if (!session || !record) return;
    static bool warned = false;
    // The call to showBalance must remain the left operand: && stops at the first false, so with
    // warned in front the result window would not be tried again after the first warning.
    if (!showBalance(view_, session, record) && !warned) {
        warned = true;
        VTL_LOG(vtl::kLogInfo) << "Warning!!!No result window is registered; nothing is shown";
    }
}

// The movie pointer is fetched before the tests but used only after them; without a table window
// nothing is written even if the movie is there.
void UpdateRouting::onTimeoutAction(TimeoutAction* action) {
    GameClient* client = view_.getGameClient();
    RankInfoTarget* movie = view_.frame_->inside.rankInfoMovie;
    if (!action || !client || !view_.frame_->get() || !movie) return;
    showTwoTextMessage(loadString("mahjong", kTimeoutHead),
                       loadString("mahjong", timeoutTextId(action->autoretry)), client,
                       movie->getContainer());
}

void UpdateRouting::onSyncAction(SyncAction* action) {
    GameClient* client = view_.getGameClient();
    RankInfoTarget* movie = view_.frame_->inside.rankInfoMovie;
    if (client && movie) composeSyncMessage(action, client, movie->getContainer());
}

void UpdateRouting::onSystemMessageAction(SystemMessageAction* action) {
    GameClient* client = view_.getGameClient();
    RankInfoTarget* movie = view_.frame_->inside.rankInfoMovie;
    if (client && movie) composeSystemMessage(action, client, movie->getContainer());
}

// Splits on the confirmation: before it, a box without a parent window; after it, possibly a tour
// action on the tournament client. That second part needs a tournament client, a session of the
// seat kind and a record with a broke player, all at once.
void UpdateRouting::onGameEnd(GameOverConfirmAction* action) {
    if (!action) return;
    if (!action->getConfirm()) {
        showTextBox(nullptr, action->getResponding() ? 311 : 312, 2, 1, -1);
        return;
    }
    GameClient* client = view_.getGameClient();
    auto* tournament = dynamic_cast<TournamentGameClient*>(client);
    GameOverRecord* record = view_.getGameOverRecord();
    if (tournament && tournament->getSession() &&
        tournament->getSession()->getKind() == vtl::ActiveSession::TournamentSeat && record &&
        record->hasBrokePlayer())
        tournament->setTourAction(SafePtr<TourAction>(new TourAction(kBrokeNotice, 0)));
}

void UpdateRouting::onAwardAction(AwardAction* action) {
    if (!action) return;
    // The notice's first field, then its eleventh.
    auto call = [action](vtl::IFlashContainer* movie) {
        // The table's foreground movie may be missing even when the table exists, so the pointer
        // is tested here for both callers.
        if (!movie) return;
        FlashCall award;
        award.name = L"onAwardNtf";
        award.arguments = {action->secondText, action->firstText};
        movie->CallFunction(&award);
    };
    const FrameInside& inside = view_.frame_->inside;
    if (inside.table) call(inside.table->getForegroundMovie());
    if (inside.rankInfoMovie && view_.getGameClient()) call(inside.rankInfoMovie->getContainer());
}

// Passes on whether the user's own automatic play started or stopped: true for the start type,
// false for the stop type. Other action types and other seats are dropped.
void UpdateRouting::onPlayerAction(PlayerAction* action) {
    if (!action) return;
    const int type = action->getType();
    if (type != PAT_START_AUTOPLAY && type != PAT_STOP_AUTOPLAY) return;
    GameClient* client = view_.getGameClient();
    SystemPanelLink* panel = view_.frame_->inside.systemPanel;
    if (client && client->isPlayer() && action->getSeat() == view_.getMySeat() && panel)
        panel->onAutoPlayChanged(type == PAT_START_AUTOPLAY);
}
