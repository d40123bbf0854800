#pragma once
// A dealt round in memory with a recording view and a recording owner.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameModel.h"
#include "round_messages.h"
#include "vtl/ModelView.h"

namespace testing_round {

// Every update flag word a view was sent, in order.
class RecordingView : public vtl::View {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override { flags_.push_back(flags); }
    std::vector<uint32_t> take() {
        std::vector<uint32_t> out;
        out.swap(flags_);
        return out;
    }

private:
    std::vector<uint32_t> flags_;
};

// The owner side: its session record and the updates passed on to it.
class RecordingOwner : public GameModelOwner {
public:
    SessionInfoPtr getSessionInfo() const override { return session; }
    void onGameModelUpdate(uint32_t flags, GameModel* model, vtl::View*) override {
        updates.push_back({flags, model});
    }
    struct Update {
        uint32_t flags;
        GameModel* model;
    };
    SessionInfoPtr session;
    std::vector<Update> updates;
};

// Seat 0 (the user, the dealer) holds 17 known tiles; seats 1 to 3 are hidden
// with 16, seat 1 with a pung of NN claimed from seat 2 and one discard.
inline const std::vector<uint8_t>& dealerTiles() {
    static const std::vector<uint8_t> tiles = {0,  4,  8,  12, 16,  20,  24,  40, 44,
                                               52, 53, 72, 76, 80, 108, 112, 116};
    return tiles;
}

inline SeatSpec seatWithPung() {
    SeatSpec s = hiddenSeat(1, 13);
    for (uint8_t code : {120, 121, 122}) {
        s.tiles.push_back(code);
        s.flags.push_back(makeTileFlag(code == 122 ? 2 : 1, TileGroup::Peng, 0));
    }
    s.discards = {124};
    return s;
}

inline DealSpec standardDeal() {
    DealSpec deal;
    deal.seats = {visibleSeat(0, dealerTiles()), seatWithPung(), hiddenSeat(2, 16),
                  hiddenSeat(3, 16)};
    return deal;
}

class RoundFixture : public ::testing::Test {
protected:
    void deal(const DealSpec& fields = standardDeal()) {
        model = GameModel::fromMessage(*fields.message(), &owner);
        ASSERT_TRUE(model);
        model->addView(&view);
    }
    bool act(const PlayerActionPtr& action) { return model->addAction(action); }
    bool act(uint8_t seat, int16_t code, uint16_t tile) {
        return act(PlayerAction::fromMessage(*actionMessage(seat, code, tile, 0)));
    }
    bool draw(uint8_t seat, uint16_t tile, uint8_t fromTail = 0) {
        return act(PlayerAction::fromMessage(*drawMessage(seat, tile, fromTail, 0)));
    }
    ~RoundFixture() override {
        if (model) model->removeAllViews();
    }

    RecordingOwner owner;
    RecordingView view;
    GameModelPtr model;
};

}  // namespace testing_round
