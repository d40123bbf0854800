#pragma once
#include <string>

#include "scene/tblObject.h"
#include "table/tiles/TileDesc.h"

// One tile drawn from the image sheets as its descriptor says.
class tblSimpleTile : public tblObject {
public:
    explicit tblSimpleTile(const TileDesc& desc = TileDesc()) : desc_(desc) {}

    std::string className() const override { return "tblSimpleTile"; }
    void draw() override;
    void onCreate() override {}
    void update() override {}

    // Copies the descriptor in and marks the tile and its parents dirty.
    void setDesc(const TileDesc& desc);
    const TileDesc& getDesc() const { return desc_; }

private:
    TileDesc desc_;
};
