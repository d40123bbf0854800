#pragma once
// The playing seat's table: the real in-game states of a seat's client and
// the button builders on them.
#include <memory>

#include "ButtonTable.h"
#include "InPlayFixture.h"

class SeatButtons : public WithButtonTable<InPlayFixture> {
public:
    static constexpr uint16_t k8B = 28;  // discarded by seat 1; the user holds 6B and 7B

    // In play; seat 1 discards 8B offering the user these.
    void offered(const std::vector<OptionSpec>& options) {
        play();
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        ASSERT_EQ(deliver(draw(1, testing_round::kHiddenWire)), 1);
        ASSERT_EQ(deliver(offering(action(1, PAT_DISCARD_TILE, k8B), options)), 1);
        takeRequests();
    }
    // In play, the user to discard, offered a ting on 2B (waiting on 5B and
    // 8B) and these options.
    void tingOffered(const std::vector<OptionSpec>& options = {}) {
        play();
        ASSERT_EQ(deliver(offering(action(0, PAT_DISCARD_TILE, k1B), options,
                                   {{k2B, {16, 28}, {1, 3}, {3, 2}}})),
                  1);
        takeRequests();
    }
};
