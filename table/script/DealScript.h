#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/Deck.h"
#include "table/script/Script.h"

class GameModel;

// The opening of a round: the wall appears, the dice roll, the tiles are
// dealt four at a time, the hands are turned down and sorted, and the
// flowers are replaced. The table is drawn from this script's picture while
// it runs.
class DealScript : public Script {
public:
    static constexpr int32_t kKind = 1;
    static constexpr int kSeats = 4;
    // The tiles of the script's wall before the deal takes from it.
    static constexpr int kWallTiles = 144;
    using Tiles = std::vector<int16_t>;

    // Reads the view's round model for the wall's reserved count.
    explicit DealScript(TableClientView* view);

    // The script's own wall: Front 0, Rear kWallTiles - 1, the round's Reserved.
    const SafePtr<Deck>& getDeck() const { return deck_; }
    // By absolute seat; empty for a seat outside 0..3.
    const Tiles& getHand(int seat) const;
    const Tiles& getFlowers(int seat) const;
    bool areHandsFaceDown() const { return handsFaceDown_; }
    bool isWallShown() const { return wallShown_; }
    bool hasDealBegun() const { return dealBegun_; }

    // What the steps do.
    void showWall() { wallShown_ = true; }
    void dealTiles(int seat, const Tiles& tiles);
    void hideHands() { handsFaceDown_ = true; }
    void sortHands();
    void replaceFlower(int seat, int16_t replacement, int16_t flower);

protected:
    void build(Timeline& timeline) override;

private:
    SafePtr<Deck> deck_;
    std::array<Tiles, kSeats> hands_;
    std::array<Tiles, kSeats> flowers_;
    bool handsFaceDown_ = false;
    bool wallShown_ = false;
    bool dealBegun_ = false;
};

// The deal's timeline for a round model (times in milliseconds).
void buildDealTimeline(const GameModel& model, Script::Timeline& timeline);
