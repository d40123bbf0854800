#pragma once
#include <string>

#include "scene/tblObject.h"
#include "table/tiles/TileDesc.h"
#include "table/tiles/tblSimpleTile.h"

class TileHost;

// The depth of a tile of that order: -(100 * order) / 35, truncated.
float tileDepthOfOrder(int32_t order);

// A tile on the table that takes the mouse: hovering one of the user's own
// concealed tiles raises it, and a click on one discards it (or declares
// ting with it while the ting options are shown). Clicks on any other tile
// end in one of the logged refusals.
class tblTile : public tblWindow {
public:
    explicit tblTile(const TileDesc& desc, TileHost* host = nullptr) : child_(desc), host_(host) {}

    std::string className() const override { return "tblTile"; }
    void draw() override { child_.renderPass(); }
    void onCreate() override { child_.setParent(this); }
    // The child stands at the descriptor's place, as near as its order says.
    void update() override;
    void setMouseState(int state) override;

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    tblSimpleTile& getChild() { return child_; }
    const TileDesc& getDesc() const { return child_.getDesc(); }
    // The child takes the descriptor; the tile is redrawn.
    void setDesc(const TileDesc& desc);

    TileHost* getHost() const { return host_; }
    void setHost(TileHost* host) { host_ = host; }

    void onHover();
    void onClick();

private:
    bool selected_ = false;
    tblSimpleTile child_;
    TileHost* host_;
};
