/*
 * Puts a real table window around a RankHost and offers its panels to tests. The constructor
 * brings the client into its state, show() makes the window, and the accessors then cast the
 * view's panels, giving null for a missing or different one.
 */
#include "ColumnWindow.h"

#include <wx/app.h>

#include "FrameTestKit.h"
#include "windows/chat/QXChatPanel.h"
#include "windows/frame/QXMahjongPanel.h"
#include "windows/players/QXMahjongPlayerPanel.h"
#include "windows/rank/QXZorvRankPanel.h"
#include "windows/rank/RankInfoMovie.h"

namespace ranktest {

// Member order matters: the comma expression loads the layouts before rankHost makes the view, and
// the references then bind to rankHost's members.
ColumnWindow::ColumnWindow(int32_t kind, int32_t state, RankHost::ViewMaker makeView, int32_t tourId, int32_t seriesId)
    : layoutsLoaded_((frametest::loadLayouts(), true)),
      rankHost(kind, tourId, seriesId, RankHost::Resources::Built, std::move(makeView)),
      host(rankHost.host),
      lobby(rankHost.lobby),
      user(rankHost.user),
      session(rankHost.session),
      client(rankHost.client),
      view(rankHost.view) {
    rankHost.enterState(state);
}

ColumnWindow::~ColumnWindow() {
    if (view && view->getModel()) view->getModel()->removeView(view.get());
    view.reset();
    // Deletes the windows queued by the view's end while the host still stands.
    settle();
}

QXMahjongFrame* ColumnWindow::show() {
    view->showMahjongFrame(true);
    settle();
    return view->getMahjongFrame();
}

QXChatPanel* ColumnWindow::chat() const { return dynamic_cast<QXChatPanel*>(view->getChatPanel()); }

QXMahjongPlayerPanel* ColumnWindow::players() const {
    return dynamic_cast<QXMahjongPlayerPanel*>(view->getPlayerPanel());
}

QXZorvRankPanel* ColumnWindow::rank() const { return dynamic_cast<QXZorvRankPanel*>(view->getRankPanel()); }

RankInfoMovie* ColumnWindow::movie() const { return dynamic_cast<RankInfoMovie*>(view->getRankInfoMovie()); }

void ColumnWindow::settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

}  // namespace ranktest
