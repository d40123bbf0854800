/*
 * Keeps an observer's bottom seat on the same player while seats move. The names at the four seats
 * are remembered from one session record to the next; on a new record the followed name is looked
 * up in it, and then the new names replace the old. Chat commands change the followed seat
 * directly, so the next record follows whoever was remembered there.
 */
#include "windows/view/ObserverViews.h"

#include "model/SessionInfo.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "vtl/ActiveSession.h"
#include "vtl/Log.h"

namespace {

const std::wstring kObserveCommands[ObserverView::kSeats] = {
    L"observe east", L"observe south", L"observe west", L"observe north"};

int commandSeat(const std::wstring& line) {
    for (int seat = 0; seat < ObserverView::kSeats; ++seat)
        if (line == kObserveCommands[seat]) return seat;
    return -1;
}

std::wstring nameAt(const SessionInfo& session, int seat) {
    PlayerInfoPtr player = session.getPlayer(seat);
    return player ? player->Name : std::wstring();
}

}  // namespace

void ObserverView::onAttachModel() {
    VTL_LOG(vtl::kLogError) << "Attached to gameclient " << objectIdentifier(getModel());
    GameClient* client = getGameClient();
    if (SessionInfo* session = getSessionInfo()) {
        // A seat from the host outside 0..3 would index past the names.
        const int32_t seat = client->getSession() ? client->getSession()->getObservedSeat() : 0;
        observedSeat_ = seat >= 0 && seat < kSeats ? seat : 0;
        // Gives the first followedSeat call names to look for; with all of them empty it would
        // fall back to seat 0.
        rememberSeats(*session);
    }
    update(UPDATE_STATE | UPDATE_SESSION_INFO);
}

void ObserverView::onSyncUpdate(uint32_t flags, void* data, vtl::View* source) {
    GameClient* client = getGameClient();
    if (!client) return;
    const int32_t state = client->getStateId();
    // States from 0 up to the waiting list hide the table and the rest, negative ones included,
    // show it; a client about to be destroyed leaves it as it is.
    if (state != STATE_TO_BE_DESTROYED)
        showMahjongFrame(!(state >= 0 && state < STATE_IN_WAITING_LIST));
    SessionInfo* session = getSessionInfo();
    if ((flags & UPDATE_SESSION_INFO) && session) {
        // Must come before rememberSeats, since the old names tell whom to find.
        observedSeat_ = followedSeat(*session);
        rememberSeats(*session);
    }
    GameClientView::onSyncUpdate(flags, data, source);
}

int ObserverView::followedSeat(const SessionInfo& session) const {
    const std::wstring& followed = seatNames_[observedSeat_];
    if (!followed.empty()) {
        const int seat = session.findSeat(followed);
        return seat > 0 ? seat : 0;
    }
    // An empty seat: turn with the table as far as the first known player
    // moved.
    for (int known = 0; known < kSeats; ++known) {
        if (seatNames_[known].empty()) continue;
        const int now = session.findSeat(seatNames_[known]);
        // With seat 2 followed and empty, a player remembered at 0 and now at 3 gives (2 + 3 - 0 +
        // 4) % 4 = 1; adding kSeats keeps the sum from going negative.
        return now < 0 ? 0 : (observedSeat_ + now - known + kSeats) % kSeats;
    }
    return 0;
}

void ObserverView::rememberSeats(const SessionInfo& session) {
    for (int seat = 0; seat < kSeats; ++seat) seatNames_[seat] = nameAt(session, seat);
}

bool ObserverView::isChatCommand(const std::wstring& line) { return commandSeat(line) >= 0; }

bool ObserverView::doChatCommand(const std::wstring& line) {
    const int seat = commandSeat(line);
    if (seat < 0) return false;
    observedSeat_ = seat;
    update(UPDATE_TING_DISPLAY);
    return true;
}
