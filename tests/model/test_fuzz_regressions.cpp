// Server messages the fuzzers found that once broke the round model.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/Hand.h"
#include "round_messages.h"

using namespace testing_round;

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// A game sync whose discards repeat one tile used to count that kind as seen
// more often than it exists.
TEST(ModelFuzzRegression, RepeatedDiscardsCountAKindFourTimesAtMost) {
    DealSpec deal;
    deal.type = 0x38;
    SeatSpec seat = hiddenSeat(0, 16);
    seat.discards.assign(13, 0);  // 1B1 thirteen times
    deal.seats = {seat, hiddenSeat(1, 16), hiddenSeat(2, 16), hiddenSeat(3, 16)};
    GameModelPtr model = GameModel::fromMessage(*deal.message(), nullptr);
    model->recountVisibleTiles();
    EXPECT_EQ(4u, model->getVisibleCount(0));
}

// Flag bytes may give a hand more melds, or melds and free tiles together
// more, than a hand holds; such a hand used to be built with a measure over 17.
TEST(ModelFuzzRegression, AHandBeyondWhatAHandHoldsIsRefused) {
    struct Case {
        const char* what;
        size_t melds;      // in slots 0, 1, ...
        size_t meldSize;   // tiles of each
        size_t freeTiles;
        bool built;
    };
    const Case cases[] = {
        {"three one-tile melds and 13 free, as the fuzzer sent", 3, 1, 13, false},
        {"six pungs", 6, 3, 0, false},
        {"four pungs and six free", 4, 3, 6, false},
        {"five pungs and two free make 17", 5, 3, 2, true},
        {"four pungs and five free make 17", 4, 3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vtl::Bytes tiles, flags;
        for (size_t i = 0; i < c.melds; ++i) {
            for (size_t k = 0; k < c.meldSize; ++k) {
                tiles.push_back(static_cast<uint8_t>(4 * i + k));
                flags.push_back(makeTileFlag(0, TileGroup::Peng, static_cast<uint8_t>(i)));
            }
        }
        for (size_t i = 0; i < c.freeTiles; ++i) {
            tiles.push_back(static_cast<uint8_t>(40 + 4 * i));
            flags.push_back(makeTileFlag(0, 0, kGroupIndexFree));
        }
        HandPtr hand = Hand::create(0, tiles, flags, {}, {}, Hand::kNotTing);
        EXPECT_EQ(c.built, static_cast<bool>(hand));
        if (hand) {
            EXPECT_LE(hand->getMeasure(), hand->getMaxTiles());
        }
    }
}

// Chip amounts of a game over near the 64-bit limits used to overflow when
// added up.
TEST(ModelFuzzRegression, SettlementAmountsNearTheLimitsDoNotWrap) {
    GameOverRecord record;
    record.chips = {kMax, 5, 0, 7};
    record.winChips = {kMax, kMin, kMin, -7};
    EXPECT_EQ(std::vector<uint8_t>({1, 3}), record.getBrokePlayers());
    EXPECT_EQ(kMax, record.getWinChips());  // no winner: everything lost, summed

    SessionInfoPtr info(new SessionInfo());
    PlayerInfoPtr player(new PlayerInfo());
    player->Name = L"ann";
    player->InitChips = kMax;
    info->setPlayer(0, player);
    record.setSessionInfo(info);
    EXPECT_NE(std::string::npos, record.printRecord().find(std::to_string(kMax)));
}

}  // namespace
