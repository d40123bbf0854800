#pragma once
// A game client view on a client of the fake host, with the table, the
// rank-info movie and the panels it reaches standing in, the texts of
// ViewTestTexts and a manual clock. Headless: the views used here never show
// a window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeHost.h"
#include "TestClients.h"
#include "ViewFakes.h"
#include "ViewTestTexts.h"
#include "WindowsTestHost.h"
#include "model/SessionInfo.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "windows/view/ObserverViews.h"
#include "windows/view/PlayerViews.h"
#include "windows/view/TourPlayerView.h"

namespace windowstest {

// The player's behaviour without the window steps of a kind.
class HeadlessPlayerView : public PlayerView {};

// The resource waits pass without sleeping while it lives.
class NoResourceWaits {
public:
    NoResourceWaits();
    ~NoResourceWaits();
};

// A player's seat on a test client of the given kind and state.
class ViewFixture : public ::testing::Test {
protected:
    // mahjongFolder: the module's folder instead of the test texts.
    explicit ViewFixture(int32_t kind = vtl::ActiveSession::RingSeat, int32_t state = 16,
                         const std::string& mahjongFolder = std::string());
    ~ViewFixture() override;

    // A session record with ann, bob and cy at seats 0 to 2 and the user
    // at `mySeat`.
    SafePtr<SessionInfo> sessionInfo(int mySeat = 0);
    // The view attached to the client; the stand-ins registered with it.
    void attach(GameClientView& view);

    // Boxes shown so far (the list is cleared).
    std::vector<RecordingGlobalUI::Box> takeBoxes();
    // Every call made into the rank-info movie, by name, in order.
    std::vector<std::wstring> movieCalls() const;

    NoResourceWaits noWaits;
    WindowsHost host;
    ViewTexts texts;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<fakes::TestClient> client;
    fakes::RecordingView recorder{"recorder"};
    FakeTableWindow table;
    FakeRankInfo rank;
    FakeSystemPanel systemPanel;
    FakeTitlePanel titlePanel;
    HeadlessPlayerView view;
};

}  // namespace windowstest
