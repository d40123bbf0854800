// How a game client view turns the updates of its client into window
// changes, boxes, lines for the user, the opening script, sounds and
// attention requests.
#include <cstdlib>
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
#include "windows/view/ViewLinks.h"

namespace {

constexpr int kAutoPlayDelayMs = 1000;
constexpr int kAutoPlaySpreadMs = 2000;
constexpr int kNewGameExtraMs = 10000;
constexpr int kTimeoutHead = 174;
constexpr int kBrokeNotice = 308;

// Gives the flags in lower-case hexadecimal with no 0x prefix: 26 becomes 1a.
std::string hex(uint32_t flags) {
    std::ostringstream text;
    text << std::hex << flags;
    return text.str();
}

// Decides by exclusion: a kind that is neither of the two tournament ones counts as ring play.
// Without a session, -1 is compared in place of a kind.
bool isRingKind(const GameClient& client) {
    const int32_t kind = client.getSession() ? client.getSession()->getKind() : -1;
    return kind != vtl::ActiveSession::TournamentSeat && kind != vtl::ActiveSession::TournamentObserver;
}

// The rebuy box: text, caption and seconds by the outcome.
struct RebuyBox {
    int text;
    int caption;
    int seconds;
};

// The asked flag splits the cases first, then failed; result is read only when asked is unset and
// failed is set. So asked unset, failed set and result 2 give text 316 under caption 305 for 10
// seconds, and a result outside 1 to 4 falls back to text 304.
RebuyBox rebuyBox(const RebuyAction& action) {
    if (action.asked) return action.failed ? RebuyBox{300, 301, 3} : RebuyBox{302, 303, 3};
    if (!action.failed) return {306, 307, 10};
    switch (action.result) {
    case 1: return {315, 305, 10};
    case 2: return {316, 305, 10};
    case 3: return {317, 305, 10};
    case 4: return {318, 305, 10};
    default: return {304, 305, 10};
    }
}

// Only 0, 2 and 3 have texts of their own; 1 shares 313 with every other count, so a count of 1 or
// 7 gives 313.
int timeoutTextId(int32_t retries) {
    switch (retries) {
    case 0: return 308;
    case 2: return 309;
    case 3: return 314;
    default: return 313;
    }
}

}  // namespace

// The state change is handled first, then the client's action, then the game step; the timer,
// captions, selection, redraw, sounds and attention follow and so see what the handlers left
// behind. The state is read once at the top, so startAutoPlayTimer gets the same value as
// onStateChanged even if a handler moves the client on.
void GameClientView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    GameClient* client = getGameClient();
    if (!client) return;
    const int32_t state = client->getStateId();
    if (flags & UPDATE_STATE) onStateChanged(state, client->getPreviousStateId());
    if (flags & UPDATE_CLIENT_ACTION) {
        const ClientActionPtr action = client->getClientAction();
        if (action) dispatchClientAction(*action);
    }
    if (flags & GM_UPDATE_STEP) {
        if (GameModel* model = getGameModel()) {
            const PlayerActionPtr last = model->getLastAction();
            if (last) onPlayerAction(last.get());
            // Only a player has a SeatPlay here, so an observer's display is left alone. This step
            // only takes the ting display away, once the own status is missing or lists no ting
            // options; it never puts it up.
            const SeatPlay* play = client->isPlayer() ? seatPlayOf(client) : nullptr;
            if (play && (!play->getMyStatus() || play->getMyStatus()->tingOptions.empty()))
                showTingOptions(false);
        }
    }
    startAutoPlayTimer(flags, state);
    if (flags & UPDATE_SESSION_INFO) {
        if (isTitlePanelShown()) titlePanel_->updateCaption();
        if (isRingKind(*client) && rankInfoMovie_) rankInfoMovie_->setPlayerItems();
    }
    validateSelection();
    // An update with flags 0 skips the flagged blocks above but still has to redraw, so markDirty
    // gets UPDATE_WITHOUT_FLAGS. The sound and attention calls below get the plain 0.
    markDirty(flags ? flags : UPDATE_WITHOUT_FLAGS);
    invalidateTable();
    feedSoundContext(flags);
    requestAttention(flags);
}

// The category alone picks the handler, so one action reaches at most one. dynamic_cast gives null
// when the object's class does not match its category; the null tests at the head of handlers such
// as onRebuyAction catch that.
void GameClientView::dispatchClientAction(ClientAction& action) {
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

// Does nothing unless automatic play is on for this view or the bot is enabled, and the user is a
// player. A step or new options during play take precedence: when they come together with a new
// game, the short delay is used and the new-game test is not reached.
void GameClientView::startAutoPlayTimer(uint32_t flags, int32_t state) {
    GameClient* client = getGameClient();
    if (!(autoPlay_ || botEnabled_) || !client || !client->isPlayer()) return;
    // The remainder is 0 to 1999, so the wait is 1000 to 2999 ms. If rand gives 4500, the
    // remainder is 500 and the wait 1500 ms, or 11500 ms after a new game.
    const int delay = kAutoPlayDelayMs + std::rand() % kAutoPlaySpreadMs;
    if ((flags & (GM_UPDATE_STEP | GM_UPDATE_OPTIONS)) && state == STATE_GAMING) {
        autoPlayTimer_.start(delay, true);
        return;
    }
    const ClientAction* action = client->getClientAction().get();
    if ((flags & UPDATE_CLIENT_ACTION) && action &&
        action->getCategory() == CAT_NEWGAME && getMySeat() == 0)
        autoPlayTimer_.start(delay + kNewGameExtraMs, true);
}

// The tests run in order and some settle the answer at once: an end-of-game confirmation or the
// user's own draw returns its result, true or false, without looking at the flags tested further
// down.
bool GameClientView::needsAttention(uint32_t flags) {
    GameClient* client = getGameClient();
    const ClientAction* action = client ? client->getClientAction().get() : nullptr;
    if ((flags & UPDATE_CLIENT_ACTION) && action) {
        const int32_t category = action->getCategory();
        // A range test on the category numbers, both ends included: whoever renumbers the
        // categories or puts one between these two changes which actions call the user.
        if (category >= CAT_NEWGAME && category <= CAT_SYNC) return true;
        if (auto* confirm = dynamic_cast<const GameOverConfirmAction*>(action))
            return !confirm->getConfirm();
    }
    if (flags & UPDATE_TOUR_NOTICE) return true;
    const bool player = client && client->isPlayer();
    GameModel* model = player ? getGameModel() : nullptr;
    if ((flags & GM_UPDATE_STEP) && player) {
        const PlayerActionPtr last = model ? model->getLastAction() : PlayerActionPtr();
        const int seat = last ? getMySeat() : -1;
        // The seat stays -1 when there is no last action, so passing this range test also means
        // that last is set. It keeps a seat outside 0 to 3 from reaching getHand as well.
        if (seat >= 0 && seat < 4 && last->getType() == PAT_DRAW_TILE && last->getSeat() == seat) {
            const HandPtr hand = model->getHand(seat);
            // A player whose hand is already ting is not called for a drawn tile; this return also
            // leaves out the options test below.
            return hand && hand->getTingIdx() == Hand::kNotTing;
        }
    }
    if ((flags & GM_UPDATE_OPTIONS) && model) {
        const PlayerStatusPtr status = model->getPlayerStatus(getMySeat());
        if (status && status->hasOptions()) return true;
    }
    return false;
}

// The frame is dereferenced only after isMahjongFrameShown has agreed, so that test must stay
// ahead of the calls below. A window already in the foreground gets a log line and no request.
void GameClientView::requestAttention(uint32_t flags) {
    wxWindow* frame = frameWindow();
    if (!needsAttention(flags) || !isMahjongFrameShown()) return;
    AttentionService& attention = attentionService();
    if (attention.isForegroundWindow(*frame)) {
        vtl::Log(7) << "Need attention, flag = " << hex(flags) << ", but frame is foregroundwindow! ";
        return;
    }
    attention.requestAttention(*frame);
    vtl::Log(7) << "Need attention, flag = " << hex(flags) << "!";
}

void GameClientView::onRebuyAction(RebuyAction* action) {
    if (!action) return;
    const RebuyBox box = rebuyBox(*action);
    showTextBox(frameWindow(), box.text, box.caption, 1, box.seconds);
}

// The rank-info movie and the table window are served independently, so the message still reaches
// one when the other is absent.
void GameClientView::onChatAction(ChatAction* action) {
    GameClient* client = getGameClient();
    if (!action || !client) return;
    if (rankInfoMovie_) composeChatMessage(action, client, rankInfoMovie_->getContainer());
    if (tableWindow_) tableWindow_->showChat(*action, client);
}

// Only an action marked really new starts the opening script; any other new-game action leaves the
// current script running.
void GameClientView::onGameBegin(NewGameAction* action) {
    if (action && action->getReallyNew()) setScript(new DealScript(this));
}

void GameClientView::onGameOverAction() {
    SessionInfo* session = getSessionInfo();
    GameOverRecord* record = getGameOverRecord();
    if (!session || !record) return;
    static bool warned = false;
    // showBalance stands first so that it is tried at every game over. With the two tests swapped,
    // nothing would be shown again once the warning had been logged. The flag is static, hence one
    // warning for all views together.
    if (!showBalance(*this, session, record) && !warned) {
        warned = true;
        vtl::Log(7) << "Warning!!!No result window is registered; nothing is shown";
    }
}

// Composes two lines: a fixed head and a text picked by the action's autoretry count. Both the
// table window and the rank-info movie must exist, or nothing is written.
void GameClientView::onTimeoutAction(TimeoutAction* action) {
    GameClient* client = getGameClient();
    if (!action || !client || !mahjongFrame_ || !rankInfoMovie_) return;
    showTwoTextMessage(loadString("mahjong", kTimeoutHead),
                       loadString("mahjong", timeoutTextId(action->autoretry)), client,
                       rankInfoMovie_->getContainer());
}

void GameClientView::onSyncAction(SyncAction* action) {
    GameClient* client = getGameClient();
    if (client && rankInfoMovie_) composeSyncMessage(action, client, rankInfoMovie_->getContainer());
}

void GameClientView::onSystemMessageAction(SystemMessageAction* action) {
    GameClient* client = getGameClient();
    if (client && rankInfoMovie_)
        composeSystemMessage(action, client, rankInfoMovie_->getContainer());
}

// An unconfirmed action only brings up a box, text 311 when responding and 312 otherwise, and ends
// there. A confirmed one matters only at a tournament seat whose game-over record has a broke
// player: the client is then given a new tour action carrying kBrokeNotice. Tournament observers
// are left out by the session kind.
void GameClientView::onGameEnd(GameOverConfirmAction* action) {
    if (!action) return;
    if (!action->getConfirm()) {
        showTextBox(nullptr, action->getResponding() ? 311 : 312, 2, 1, -1);
        return;
    }
    GameClient* client = getGameClient();
    auto* tournament = dynamic_cast<TournamentGameClient*>(client);
    GameOverRecord* record = getGameOverRecord();
    if (tournament && tournament->getSession() &&
        tournament->getSession()->getKind() == vtl::ActiveSession::TournamentSeat && record &&
        record->hasBrokePlayer())
        tournament->setTourAction(SafePtr<TourAction>(new TourAction(kBrokeNotice, 0)));
}

void GameClientView::onAwardAction(AwardAction* action) {
    if (!action) return;
    // The notice's first field, then its eleventh.
    auto call = [action](vtl::IFlashContainer* movie) {
        if (!movie) return;
        FlashCall award;
        // The movie function takes its arguments by position, so secondText has to stay ahead of
        // firstText despite the names.
        award.name = L"onAwardNtf";
        award.arguments = {action->secondText, action->firstText};
        movie->CallFunction(&award);
    };
    if (tableWindow_) call(tableWindow_->getForegroundMovie());
    if (rankInfoMovie_ && getGameClient()) call(rankInfoMovie_->getContainer());
}

// Gets the last action of every step but acts on just two types, and only for the user's own seat,
// so the system panel does not follow other players' automatic play.
void GameClientView::onPlayerAction(PlayerAction* action) {
    if (!action) return;
    const int type = action->getType();
    if (type != PAT_START_AUTOPLAY && type != PAT_STOP_AUTOPLAY) return;
    GameClient* client = getGameClient();
    if (client && client->isPlayer() && action->getSeat() == getMySeat() && systemPanel_)
        systemPanel_->onAutoPlayChanged(type == PAT_START_AUTOPLAY);
}
