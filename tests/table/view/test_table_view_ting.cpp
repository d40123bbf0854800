/*
 * Checks what the table view lets the user hit once their own hand is ting. SetUp plays a deal
 * with seat 0 in that state, shows the client in a fake view and lays out a tile box and a cancel
 * box. The tests probe the same tile point, (25,25), without and with a hu request pending.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../scene/SceneTestHelpers.h"
#include "InPlayFixture.h"
#include "TableFakes.h"
#include "table/view/tlbView.h"

namespace {

using tabletest::BoxWindow;
using tabletest::FakeGameView;

// The user, seated and dealt, declared ting in an earlier round of play.
class TingLockTest : public InPlayFixture {
protected:
    void SetUp() override {
        DealSpec spec = testing_round::standardDeal();
        spec.seats[0].tingIdx = 0;
        spec.seats[0].options = {{45, k1B}};  // a hu, whose request awaits its echo
        play(spec);
        ASSERT_NE(gaming().getMyHand()->getTingIdx(), Hand::kNotTing);
        tableView.show(client.get());
        table = std::make_unique<tlbView>(&tableView);
        tile = add({0, 0, 50, 50});
        cancel = add({100, 100, 150, 130});
        table->setCancelAutoPlayButton(cancel);
    }
    void TearDown() override {
        // The table view points to tableView, so it goes before the client is detached.
        table.reset();
        tableView.show(nullptr);
    }
    BoxWindow* add(ItemRect rect) {
        BoxWindow* box = table->adopt(std::make_unique<BoxWindow>(rect));
        table->addHitObject(box);
        box->renderPass();
        return box;
    }

    CurrentRenderer renderer;
    FakeGameView tableView;
    std::unique_ptr<tlbView> table;
    BoxWindow* tile = nullptr;
    BoxWindow* cancel = nullptr;
};

TEST_F(TingLockTest, AfterMyTingOnlyTheCancelAutoPlayButtonIsHit) {
    EXPECT_EQ(table->hitTest(25, 25), nullptr);
    EXPECT_EQ(table->hitTest(120, 110), cancel);
}

TEST_F(TingLockTest, WhileMyActionAwaitsItsReplyTheTableTakesClicksAgain) {
    // The request stays unanswered, which keeps the game waiting during the hit test.
    ASSERT_TRUE(gaming().hu()) << log.text();
    ASSERT_TRUE(gaming().isWaiting());
    EXPECT_EQ(table->hitTest(25, 25), tile);
}

}  // namespace
