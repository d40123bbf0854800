#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "table/tiles/TileDesc.h"
#include "table/tiles/tblSimpleTile.h"
#include "table/widgets/tblButton.h"

class PlayerOption;

// One offered claim (chow, pung or kong), drawn as a button with the tiles
// of the meld it would make.
class tblOption : public tblButton {
public:
    static constexpr int kMaxShown = 5;
    static constexpr float kDepth = -109.0f;

    explicit tblOption(const PlayerOption& option);

    std::string className() const override { return "tblOption"; }
    // The tiles go under the button; its one picture is the background.
    void onCreate() override;
    // Placed by the number of options shown and its index among them.
    void update() override;
    void draw() override;
    void onClick() override;

    int32_t getActionCode() const { return actionCode_; }
    uint16_t getTile() const { return tile_; }
    int getCount() const { return count_; }
    int getIndex() const { return index_; }
    void setCount(int count) { count_ = count; }
    void setIndex(int index) { index_ = index; }
    tblSimpleTile& tile(int i) { return tiles_[i]; }

    // The four tiles the option shows (value -1 for none), by its action
    // code and tile: neighbours outside the tile codes stay empty.
    std::array<TileDesc, 4> meldTiles() const;

private:
    int32_t actionCode_;
    uint16_t tile_;
    int count_ = 1;
    int index_ = 0;
    std::array<tblSimpleTile, 4> tiles_;
};
