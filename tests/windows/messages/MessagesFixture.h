#pragma once
// A client of any kind on the windows' fake host, whose string table answers
// "T<id>" for every id the session end and join messages use, so that a test
// reads which texts were put together.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestClients.h"
#include "WindowsTestHost.h"
#include "model/SessionInfo.h"
#include "table/loading/ResourceWait.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace messagestest {

inline std::string plainTexts() {
    std::string table;
    for (int id = 1; id <= 120; ++id) table += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
    return table;
}

class MessagesFixture : public ::testing::Test {
protected:
    explicit MessagesFixture(int32_t kind) : session(fakes::makeSession(kind, 0, 7, 500)) {
        setResourceWaitSleeper([](int) {});
        folder.write("strings.txt", plainTexts());
        host.folders.setFolder("mahjong", folder.path());
        session->setSessionID(12345);
        SafePtr<vtl::GameTypeRecord> gameType = session->getGameTypeRecord();
        gameType->setName(L"Quick 4");
        if (SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord())
            tournament->setName(L"Sunday Cup");
    }
    ~MessagesFixture() override { setResourceWaitSleeper(nullptr); }

    // A session record named "table 5".
    static SafePtr<SessionInfo> namedSession() {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->sessionText = L"table 5";
        info->SessionID = 12345;  // the client pushes it into the session record
        return info;
    }
    std::vector<windowstest::RecordingGlobalUI::Box> takeBoxes() {
        std::vector<windowstest::RecordingGlobalUI::Box> boxes;
        boxes.swap(host.ui.boxes);
        return boxes;
    }

    windowstest::WindowsHost host;
    windowstest::TempFolder folder;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
};

}  // namespace messagestest
