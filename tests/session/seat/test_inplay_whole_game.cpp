// One game followed from its start to the confirmed result, with a round
// resynchronisation on the way.
#include "InPlayFixture.h"

using Strings = std::vector<std::string>;

namespace {

constexpr uint16_t k8B = 28, k7W = 96;
constexpr uint16_t kHidden = testing_round::kHiddenWire;

// The round as the server sends it again: the user holds 16 tiles after a
// chow; seat 2 must discard.
DealSpec resentRound() {
    std::vector<uint8_t> tiles = testing_round::dealerTiles();
    tiles.erase(tiles.begin(), tiles.begin() + 2);  // 1B1 and 2B1 gone
    DealSpec spec = testing_round::standardDeal();
    spec.seats[0] = testing_round::visibleSeat(0, tiles);
    spec.seats[0].discards = {0, 4};
    spec.seats[2] = testing_round::hiddenSeat(2, 17);  // it has drawn
    spec.ap = 2;
    return spec;
}

}  // namespace

class InPlayWholeGameTest : public InPlayFixture {};

TEST_F(InPlayWholeGameTest, FromTheStartToTheConfirmedResult) {
    start(STATE_WAITING_GAME);
    ASSERT_EQ(deliver("0x0083 0:u8=11 5:i64=9001 7:u8=1"), 1);
    ASSERT_EQ(client->getStateId(), STATE_GAME_INIT);
    ASSERT_EQ(deliver(dealMessage(testing_round::standardDeal())), 1);
    EXPECT_EQ(actions.take(), Strings{"New Game (really new ? 1)"});
    clock.advance(GS_Gaming::kGameInitMs);

    // The user discards and the server echoes it.
    ASSERT_TRUE(gaming().discard(k1B));
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
    // Seat 1 discards 8B, which the user chows.
    ASSERT_EQ(deliver(draw(1, kHidden)), 1);
    ASSERT_EQ(deliver(offering(action(1, PAT_DISCARD_TILE, k8B), {{PAT_DICHI, k8B}})), 1);
    ASSERT_TRUE(gaming().canAct());
    ASSERT_TRUE(gaming().chooseOptionAt(0));
    ASSERT_EQ(deliver(action(0, PAT_DICHI, k8B)), 1);
    EXPECT_FALSE(gaming().isWaiting());
    EXPECT_EQ(model().getHand(0)->getGroups().size(), 1u);
    ASSERT_TRUE(gaming().discard(k2B));
    ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k2B)), 1);
    EXPECT_EQ(takeRequests(), (Strings{"0x0024 0:u16=0 2:i32=0 3:i64=9001 4:i32=0",
                                       "0x0025 0:u16=28 2:i32=0 3:i64=9001 4:i32=0",
                                       "0x0024 0:u16=4 2:i32=0 3:i64=9001 4:i32=0"}));

    // The echo comes twice: the client has lost track and asks for the round.
    EXPECT_EQ(deliver(action(0, PAT_DISCARD_TILE, k2B)), -1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING_EXCEPTION);
    EXPECT_EQ(takeRequests(), Strings{"0x0031 3:i64=9001"});
    ASSERT_EQ(deliver(dealMessage(resentRound(), 0, 0x38)), 1);
    EXPECT_EQ(client->getStateId(), STATE_GAMING);

    // Seat 2 discards 7W, seat 3 wins on it; the round ends before the win
    // has been shown, and the win is shown all the same.
    ASSERT_EQ(deliver(action(2, PAT_DISCARD_TILE, k7W)), 1) << log.text();
    ASSERT_EQ(deliver(action(3, PAT_HU, k7W)), 1);
    GameModelPtr round = client->getGameModel();
    clock.advance(100);
    ASSERT_EQ(deliver("0x001E 0:u8=2"), 1);
    EXPECT_TRUE(round->isWon());
    EXPECT_EQ(round->getWinner(), 3);
    ASSERT_EQ(client->getStateId(), STATE_GAME_OVER);
    ASSERT_EQ(deliver("0x0037 22:u8=3 23:u8=2 24:i16=96"), 1);
    EXPECT_EQ(client->getGameOverRecord()->endKind, GameOverRecord::Announced);
    ASSERT_EQ(deliver("0x0083 0:u8=12"), 1);
    ASSERT_EQ(deliver("0x006B"), 1);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_GOON_ACK);
    EXPECT_EQ(client->getGameOverRecord()->confirmed, 1);

    const Strings seen = actions.take();
    EXPECT_EQ(Strings(seen.end() - 2, seen.end()),
              (Strings{"Game Over!", "Game Over Confirm, confirm = 1, responding = 1"}));
    EXPECT_TRUE(takeRequests().empty());
}
