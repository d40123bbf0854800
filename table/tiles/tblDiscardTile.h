#pragma once
#include <cstdint>
#include <string>

#include "scene/tblObject.h"
#include "table/tiles/tblSimpleTile.h"

// The latest discard, shown enlarged in a frame beside the seat that made it.
class tblDiscardTile : public tblObject {
public:
    static constexpr float kDepth = -105.0f;

    std::string className() const override { return "tblDiscardTile"; }
    void draw() override;
    void onCreate() override {}
    void update() override {}

    // The discarded tile and the relative seat of the seat that made it;
    // redrawn when either changes.
    void setDiscard(int16_t value, int32_t seat);
    int16_t getValue() const { return value_; }
    int32_t getSeat() const { return seat_; }

    tblSimpleTile& getChild() { return child_; }

private:
    tblSimpleTile child_;
    int16_t value_ = -1;
    int32_t seat_ = 0;
};
