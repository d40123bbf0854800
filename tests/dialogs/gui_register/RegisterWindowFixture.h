#pragma once
// The registration windows under Xvfb: a seat's real client on the windows'
// fake host with the module's built resource folder (layouts, bitmaps,
// texts, the movie's placeholder), a user whose session token is known and
// whose accounts a test answers, and the views that make the windows.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>

#include "FrameTestKit.h"
#include "LobbyRequests.h"
#include "RingFixture.h"
#include "SyntheticMouse.h"
#include "WindowsTestHost.h"
#include "session/core/StateIds.h"
#include "session/ring/RingGameClient.h"
#include "session/tournament/TournamentGameClient.h"
#include "table/loading/ResourceWait.h"
#include "vtl/Clock.h"
#include "vtl/FlashStandIn.h"
#include "vtl/Log.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/view/PlayerViews.h"
#include "windows/view/TourPlayerView.h"

namespace registertest {

constexpr int64_t kToken = 4242424242LL;
const std::string kTokenText = "4242424242";

class TokenUser : public AccountUserInfo {
public:
    int64_t getToken() override { return kToken; }
    int64_t getUserId() override { return 77; }
};

inline void settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

inline void click(wxWindow* inside, int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(inside);
    inside->GetEventHandler()->ProcessEvent(event);
}

// Whether the window manager would draw a border and caption.
inline bool isDecorated(wxWindow* frame) {
    using Query = int (*)(void*);
    auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_window_get_decorated"));
    EXPECT_NE(query, nullptr);
    return query && query(frame->GetHandle());
}

inline std::wstring text(int id) { return loadString("mahjong", id); }

class RegisterWindowFixture : public ::testing::Test {
protected:
    RegisterWindowFixture() {
        setResourceWaitSleeper([](int) {});
        host.folders.setFolder("mahjong", windowstest::builtResources());
        host.infos.user = token;
    }
    ~RegisterWindowFixture() override {
        if (client) client->removeAllViews();
        settle();
        setResourceWaitSleeper(nullptr);
    }

    // A seat of that kind in that state, a client for it, and the view on it.
    void seat(int32_t kind, int32_t state) {
        session = fakes::makeSession(kind, state, 7, kind == vtl::ActiveSession::TournamentSeat ? 500 : 0);
        SafePtr<vtl::GameTypeRecord> gameType = session->getGameTypeRecord();
        gameType->setName(L"Quick 4");
        gameType->setAccountId(2);
        gameType->setDefaultBuyIn(400);
        if (SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord()) {
            tournament->setAccountId(5);
            tournament->setFirstCost(1000);
            tournament->setSecondCost(100);
            host.infos.lobby.tournaments[500] = tournament;
        }
        if (kind == vtl::ActiveSession::TournamentSeat)
            client = new TournamentGameClient(nullptr, session.get());
        else
            client = new RingGameClient(nullptr, session.get());
        client->syncState();
    }
    // The newest registration movie.
    static vtl::FlashStandIn* registerMovie() { return vtl::findFlashStandIn(L"GameRegister.swf"); }
    std::vector<windowstest::RecordingGlobalUI::Box> takeBoxes() {
        std::vector<windowstest::RecordingGlobalUI::Box> boxes;
        boxes.swap(host.ui.boxes);
        return boxes;
    }
    // The requests sent of that type.
    std::vector<SafePtr<vtl::Message>> sent(int16_t type) const {
        std::vector<SafePtr<vtl::Message>> out;
        for (const auto& s : host.connections.connection.sent)
            if (s.message->getType() == type) out.push_back(s.message);
        return out;
    }
    // (code, value) of the lobby requests posted.
    std::vector<std::pair<int32_t, intptr_t>> lobbyRequests() const { return ::lobbyRequests(host.dispatcher); }

private:
    // Before the host: the first view of the process loads the layouts with
    // a host of its own.
    bool layoutsLoaded_ = (frametest::loadLayouts(), true);

protected:
    windowstest::WindowsHost host;
    SafePtr<TokenUser> token{new TokenUser};
    vtl::ManualClock clock;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<GameClient> client;
};

}  // namespace registertest
