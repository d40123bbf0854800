#pragma once
// A tournament seat's client on the fake host with its view attached: a
// lobby that knows the tournament, its information model and the types of
// tournaments, the panels and the movie the view reaches standing in, a
// fixed time zone and a manual clock. The client starts in a state whose
// windows stay hidden; states the tests step through stand in as test states.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FakeHost.h"
#include "ViewFakes.h"
#include "ViewFixture.h"
#include "ViewTestTexts.h"
#include "WindowsTestHost.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "windows/view/TourPlayerView.h"

namespace windowstest {

// The lobby's tournament types, by (id, selector).
class TourTypeLobby : public fakes::FakeLobbyInfo {
public:
    std::map<std::pair<int32_t, int32_t>, SafePtr<vtl::TournamentState>> types;
    bool getTournamentType(SafePtr<vtl::TournamentState>& type, int32_t id, int32_t selector) override;
};

// The view tests' texts and the tournament seat's texts with their
// placeholders as written here.
std::string tourViewTestStrings();

// What kind of tournament the session's record names.
enum class TourKind { Scheduled, SitAndGo, Series };

// The server's tournament actions the view answers itself.
constexpr int32_t kRebuyOffer = 2;
constexpr int32_t kFinalTable = 50;
constexpr int32_t kRebuysClosed = 53;
constexpr int32_t kRebuyTime = 54;

class TourViewFixture : public ::testing::Test {
protected:
    static constexpr int32_t kTourId = 500;
    static constexpr int32_t kSeriesId = 9;
    static constexpr int32_t kHiddenState = 16;

    // resources: the module's folder instead of the test texts; windows: the
    // dialogs' stand-ins make windows.
    explicit TourViewFixture(const std::string& resources = std::string(), bool windows = false);
    ~TourViewFixture() override;

    // The state of that id is a test state from now on.
    void standIn(int32_t id);
    // The view attached, the stand-ins registered with it first.
    void attach();
    // Registers the stand-ins with the view again (a made table window
    // registers its own).
    void registerStandIns();
    // The session record names a tournament of that kind (a series entry:
    // of kSeriesId).
    void makeKind(TourKind kind);
    // The lobby's type record of the tournament (or of the series).
    SafePtr<vtl::TournamentState> addType(int32_t id, int32_t selector);
    // Delivers a server message in its text form; gives the result code.
    int deliver(const std::string& text);

    std::vector<RecordingGlobalUI::Box> takeBoxes();
    std::vector<std::pair<std::wstring, int>> takeTitleLines();
    // The "showMessage" calls made into the rank-info movie so far (the
    // record is cleared): the body of each.
    std::vector<std::wstring> takeSystemLines();

    NoResourceWaits noWaits;
    WindowsHost host;
    TempFolder textFolder;
    ViewTexts texts;
    InfoOverride infos;
    TourTypeLobby lobby;
    FixedTimeZone zone;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    FakeDialogs dialogs;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<vtl::TournamentRecord> record;
    SafePtr<vtl::TournamentState> tourState{new vtl::TournamentState};
    SafePtr<vtl::TournamentInfoModel> info;
    SafePtr<TournamentGameClient> client;
    FakeTableWindow table;
    FakeRankInfo rank;
    FakeTitlePanel title;
    FakeRankPanel rankPanel;
    TourPlayerView view;
};

}  // namespace windowstest
