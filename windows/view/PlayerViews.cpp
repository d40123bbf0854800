/*
 * Ties the user's own seat to the session record, switches automatic play by chat phrases, and on
 * an update sets a ring seat's two windows from the client's state. The windows are settled before
 * the shared view handling runs. Without a client the update ends at once.
 */
#include "windows/view/PlayerViews.h"

#include "model/SessionInfo.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_RingGameRest.h"
#include "session/seat/RebuyQuestionState.h"
#include "vtl/Log.h"

namespace {

const std::wstring kAutoPlayOn = L"rescue us, kindly hand us a droid";
const std::wstring kBotsOn = L"rescue us, kindly hand us droid";
const std::wstring kAutoPlayOff = L"kill the bot";
const std::wstring kBotsOff = L"kill the bots";

// What the ring seat's table window does in a state.
enum class Table { Show, Hide, Keep };

Table ringTable(int32_t state) {
    // Tested before the ranges, so the window stays as it is whatever number this state has.
    if (state == STATE_TO_BE_DESTROYED) return Table::Keep;
    if (state >= 0 && state < STATE_IN_WAITING_LIST) return Table::Hide;
    return Table::Show;
}

bool ringBuyInShown(GameClient& client, int32_t state) {
    switch (state) {
    case STATE_BUY_IN: return true;
    case STATE_RING_GAME_REST: {
        auto* rest = dynamic_cast<PGS_RingGameRest*>(client.getCurrentState());
        // A state object of another class counts as no choice made, so the window is hidden here;
        // in STATE_WAITING_REBUY the same failed cast shows it.
        return rest && rest->isRebuyChosen();
    }
    case STATE_WAITING_REBUY: {
        auto* rebuy = dynamic_cast<RebuyQuestionState*>(client.getCurrentState());
        return !(rebuy && rebuy->isAskedToRebuy());
    }
    default: return client.isRebuyWindowOpen();
    }
}

}  // namespace

int PlayerView::getMySeat() {
    SessionInfo* session = getSessionInfo();
    if (!session) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!No sessionstate, but you request myidx!";
        return -1;
    }
    return session->getMyIndex();
}

bool PlayerView::isChatCommand(const std::wstring& line) {
    return line == kAutoPlayOn || line == kBotsOn || line == kAutoPlayOff || line == kBotsOff;
}

bool PlayerView::doChatCommand(const std::wstring& line) {
    // The four phrases differ, so at most one of these tests runs its switch.
    if (line == kAutoPlayOn) setAutoPlay(true);
    if (line == kBotsOn) setBotEnabled(true);
    if (line == kAutoPlayOff) setAutoPlay(false);
    if (line == kBotsOff) setBotEnabled(false);
    return true;
}

void RingPlayerView::onSyncUpdate(uint32_t flags, void* data, vtl::View* source) {
    GameClient* client = getGameClient();
    if (!client) return;
    const int32_t state = client->getStateId();
    const Table table = ringTable(state);
    if (table != Table::Keep) showMahjongFrame(table == Table::Show);
    showPublicGameRegisterFrame(ringBuyInShown(*client, state));
    GameClientView::onSyncUpdate(flags, data, source);
}
