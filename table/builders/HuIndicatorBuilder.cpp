/*
 * Plays the win displays at the seats of the winner and, on a discard, of the player who fed the
 * win. Two questions are kept apart: readWin tells who won, from the model or the record, and
 * isNewWin tells whether this frame brought the news. The first decides whether displays may stay,
 * the second whether play() starts them. Displays are kept by relative seat and owned by the view.
 */
#include "table/builders/HuIndicatorBuilder.h"

#include <memory>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/PlayerAction.h"
#include "scene/tblAnimation.h"
#include "session/core/StateIds.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/view/tlbView.h"
#include "table/widgets/tblHu.h"

namespace {

bool atTable(int seat) { return seat >= 0 && seat < kTableSeats; }

int relativeOrNone(int seat, int bottom) { return atTable(seat) ? relativeSeat(seat, bottom) : -1; }

// A new win in this frame: the game-over record came, or the round model
// applied a hu.
bool isNewWin(TableClientView& client) {
    const uint32_t flags = client.getDirtyFlags();
    // The record flag decides alone: if it is set and there is no record, the frame brings no new
    // win, even with a new step.
    if (flags & UPDATE_GAME_OVER_RECORD) return client.getGameOverRecord() != nullptr;
    if (!(flags & GM_UPDATE_STEP)) return false;
    const GameModel* model = client.getGameModel();
    return model && model->getLastAction() && model->getLastAction()->getType() == PAT_HU;
}

}  // namespace

WinFacts readWin(const GameModel* model, const GameOverRecord* record, int bottom) {
    WinFacts win;
    if (model && model->isWon() && atTable(model->getWinner())) {
        win.shown = true;
        win.winner = relativeSeat(model->getWinner(), bottom);
        win.selfDrawn = model->isSelfDrawnWin();
        win.discarder = relativeOrNone(model->getWinningTileOrigin(), bottom);
    }
    // Comes second so that it overwrites what the model gave; a record lacking either seat leaves
    // the model's answer standing.
    if (record && record->hasWinnerAndFirer()) {
        win.shown = true;
        win.winner = relativeSeat(record->HUPosition, bottom);
        win.selfDrawn = record->isSelfDrawn();
        win.discarder = relativeSeat(record->FirePosition, bottom);
    }
    return win;
}

tblHu* HuIndicatorBuilder::display(int relativeSeat) const {
    auto it = displays_.find(relativeSeat);
    return it == displays_.end() ? nullptr : it->second;
}

void HuIndicatorBuilder::build(BuilderSlot) {
    TableClientView* client = clientView();
    GameClient* game = client ? client->getGameClient() : nullptr;
    const bool newWin = client && isNewWin(*client);
    const WinFacts win =
        client ? readWin(client->getGameModel(), client->getGameOverRecord(), client->getMySeat()) : WinFacts();
    // With no win to show, or in the rest between ring games, running displays are ended rather
    // than left to play out.
    if (!game || !win.shown || (isRingMode(game) && stateIdOf(game) == STATE_RING_GAME_REST)) {
        for (const auto& entry : displays_) entry.second->getAnimation()->finish();
        return;
    }
    // One win can be announced twice, by the hu step and later by the game-over record. If the
    // first showing still runs, the second announcement must not restart it.
    bool running = false;
    for (const auto& entry : displays_) {
        if (!entry.second->getAnimation()->isRunning()) continue;
        entry.second->setVisible(true);
        running = true;
    }
    // A win on show plays to its end.
    if (running || !newWin) return;
    play(win.winner, win.selfDrawn ? tblHu::SELF_DRAWN : tblHu::WON_ON_DISCARD);
    // The discarder is -1 when no seat fed the win, and may equal the winner; either way only the
    // winner's display plays.
    if (win.discarder >= 0 && win.discarder != win.winner) play(win.discarder, tblHu::DISCARDER);
}

void HuIndicatorBuilder::play(int relativeSeat, int kind) {
    tblHu*& shown = displays_[relativeSeat];
    const bool made = !shown;
    if (made) {
        shown = view().adopt(std::make_unique<tblHu>());
        view().addAnimation(shown->getAnimation());
    }
    // A display made now has never been keyed, whatever its kind and seat.
    if (made || shown->getKind() != kind || shown->getRelativeSeat() != relativeSeat) {
        // Kind and seat are set before play() so that it works from the new values. A display that
        // already has both skips this and is only restarted below.
        shown->setKind(kind);
        shown->setRelativeSeat(relativeSeat);
        shown->invalidate();
        shown->play();
    }
    tblAnimation* animation = shown->getAnimation();
    // Ends any earlier run first, so the display starts from its beginning.
    animation->finish();
    animation->start();
    shown->setVisible(true);
}
