/*
 * Checks what an answer to the quit question does when it arrives late. SetUp() fires the movie's
 * quit command and keeps the callback of the message box it raised. The tests then change the
 * session, table or frame where needed, call onResult() themselves, and look at the requests sent
 * and at the game frame.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "BridgeFixture.h"
#include "session/core/StateIds.h"

namespace {

// The quit question asked from the table's movie while the user rests, and
// its answer arriving later, when the table may have changed or gone.
class RingGameQuit : public BridgeFixture {
protected:
    void SetUp() override {
        // Never shown here, so a visible frame in a test can only come from the answer.
        gameFrame = new wxFrame(nullptr, wxID_ANY, "game");
        tableView.gameFrame = gameFrame;
        enter(STATE_RING_GAME_REST);
        table.rebuild();
        ASSERT_TRUE(movie().fire(L"ringGameQuit"));
        ASSERT_EQ(host.infos.globalUI.boxes.size(), 1u);
        answer = host.infos.globalUI.boxes.front().callback;
        host.infos.globalUI.boxes.clear();
    }
    void TearDown() override {
        if (gameFrame) gameFrame->Destroy();
        wxYield();
    }

    wxFrame* gameFrame = nullptr;
    SafePtr<vtl::MessageBoxCallback> answer;
};

TEST_F(RingGameQuit, TheFirstButtonLeavesTheTable) {
    answer->onResult(1);
    EXPECT_EQ(takeRequests().size(), 1u);
    EXPECT_FALSE(gameFrame->IsShown());
}

TEST_F(RingGameQuit, AnyOtherAnswerBringsTheGameFrameBack) {
    answer->onResult(2);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(gameFrame->IsShown());
}

TEST_F(RingGameQuit, TheFirstButtonAfterTheRestEndedOnlyShowsTheFrame) {
    client->setSessionState(STATE_IN_WAITING_LIST);
    // Drops whatever the state change may have sent, so that only requests caused by the answer
    // are counted.
    takeRequests();
    answer->onResult(1);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(gameFrame->IsShown());
}

TEST_F(RingGameQuit, AnAnswerAfterTheTableWentDoesNothing) {
    tableView.show(nullptr);
    log.clear();
    answer->onResult(1);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(gameFrame->IsShown());
    EXPECT_TRUE(log.contains("came after its table went")) << log.text();
}

TEST_F(RingGameQuit, AnAnswerAfterTheFrameWentTouchesNoWindow) {
    gameFrame->Destroy();
    wxYield();
    // Tells TearDown() that the frame is already gone, or it would destroy it twice.
    gameFrame = nullptr;
    answer->onResult(2);
    EXPECT_TRUE(takeRequests().empty());
}

}  // namespace
