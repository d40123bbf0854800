/*
 * Plays the user's moves after a short random wait. startTimer, called for each client update,
 * arms the timer when there may be something to do, and onTimer then checks the seat afresh and
 * lets the engine play. A switch per view and one flag shared by all views decide whether the
 * timer is armed.
 */
#include "windows/view/ViewAutoPlay.h"

#include <cstdlib>

#include "model/ClientAction.h"
#include "model/UpdateFlags.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/SeatPlay.h"
#include "windows/view/AutoPlayEngine.h"
#include "windows/view/GameClientView.h"

namespace {

constexpr int kDelayMs = 1000;
constexpr int kSpreadMs = 2000;
constexpr int kNewGameExtraMs = 10000;

bool g_botEnabled = false;

}  // namespace

ViewAutoPlay::ViewAutoPlay(GameClientView& view) : view_(view), timer_({}, kTimerId) {
    // The handler keeps this object's address, so the object must not move while the timer can
    // fire.
    timer_.setHandler([this](vtl::Timer&) { onTimer(); });
}

void ViewAutoPlay::onTimer() {
    AutoPlayEngine* engine = getAIEngine();
    GameClient* client = view_.getGameClient();
    GameModel* model = view_.getGameModel();
    if (!engine || !client || !model || !client->isPlayer()) return;
    SeatPlay* play = seatPlayOf(client);
    if (play && (play->canAct() || play->canStopAutoPlay())) engine->play(*model, *play);
}

void ViewAutoPlay::set(bool on) {
    if (on == on_) return;
    if (on) {
        if (!getAIEngine()) return;
        // Plays at once if the seat can act; otherwise a move already due would wait for the next
        // update.
        onTimer();
    }
    on_ = on;
}

void ViewAutoPlay::startTimer(uint32_t flags, int32_t state) {
    GameClient* client = view_.getGameClient();
    if (!(on_ || g_botEnabled) || !client || !client->isPlayer()) return;
    // Gives 1000 to 2999 ms; a remainder of 250 means 1250 ms, or 11250 after a new game.
    const int delay = kDelayMs + std::rand() % kSpreadMs;
    if ((flags & (GM_UPDATE_STEP | GM_UPDATE_OPTIONS)) && state == STATE_GAMING) {
        timer_.start(delay, true);
        return;
    }
    const ClientAction* action = client->getClientAction().get();
    if ((flags & UPDATE_CLIENT_ACTION) && action && action->getCategory() == CAT_NEWGAME &&
        view_.getMySeat() == 0)
        timer_.start(delay + kNewGameExtraMs, true);
}

void setBotEnabled(bool on) {
    if (on && !getAIEngine()) return;
    g_botEnabled = on;
}

bool isBotEnabled() { return g_botEnabled; }
