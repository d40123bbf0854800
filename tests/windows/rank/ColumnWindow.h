#pragma once
// A table window made from the module's real layout and pictures for a test
// client of a kind and state, on the column's host (kept lobby models, a
// ranked user): the right-hand column's panels and the rank-info movie as
// the table panel wires them. Under Xvfb.
#include <memory>

#include "RankTestHost.h"
#include "windows/frame/QXMahjongFrame.h"

class QXChatPanel;
class QXMahjongPlayerPanel;
class QXZorvRankPanel;
class RankInfoMovie;

namespace ranktest {

class ColumnWindow {
public:
    // The view is made once the layouts are loaded (the first view of the
    // process loads them).
    ColumnWindow(int32_t kind, int32_t state, RankHost::ViewMaker makeView = {}, int32_t tourId = 12,
                 int32_t seriesId = 3);
    ~ColumnWindow();
    ColumnWindow(const ColumnWindow&) = delete;
    ColumnWindow& operator=(const ColumnWindow&) = delete;

    // The table window, made and shown with its panel attached.
    QXMahjongFrame* show();
    QXChatPanel* chat() const;
    QXMahjongPlayerPanel* players() const;
    QXZorvRankPanel* rank() const;
    RankInfoMovie* movie() const;
    // Lets the toolkit run what was posted and delete what was destroyed.
    static void settle();

private:
    bool layoutsLoaded_;

public:
    RankHost rankHost;
    windowstest::WindowsHost& host;
    KeptLobby& lobby;
    SafePtr<RankedUser>& user;
    SafePtr<vtl::ActiveSession>& session;
    SafePtr<fakes::TestClient>& client;
    std::unique_ptr<GameClientView>& view;
};

}  // namespace ranktest
