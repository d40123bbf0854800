#pragma once
#include <map>
#include <memory>

#include "table/tiles/TileDesc.h"
#include "table/view/TableBuilder.h"

class TableClientView;
class TileDescSet;
class tblAnimation;
class tblTile;

// Every tile on the table (the wall, the hands, the melds, the discards and
// the flowers) as a clickable tile object, one per descriptor key, kept for
// the view's life (in the tiles slot); the flight of a drawn tile from the
// wall to its hand (in the tile-move slot) and the wall sliding in during
// the opening script (in the wall slot).
class TilesBuilder : public TableBuilder {
public:
    static constexpr float kFlightDepth = -130.0f;
    // The wall slides in over this many pixels.
    static constexpr int kWallSlide = 100;

    using Tiles = std::map<TileKey, tblTile*>;

    explicit TilesBuilder(tlbView& view);
    ~TilesBuilder() override;

    void build(BuilderSlot slot) override;

    const Tiles& tiles() const { return tiles_; }
    tblTile* tile(const TileKey& key) const;
    // The tile that lands in the hand at the end of the last flight (null
    // before the first).
    tblTile* getMovingTile() const { return moving_; }
    // Null until first needed.
    tblAnimation* getTileMoveAnimation() const { return tileMove_.get(); }
    tblAnimation* getWallAnimation() const { return wall_.get(); }

private:
    void buildTiles();
    void buildTileMoveAnimation();
    void buildWallAnimation();
    void show(const TileDesc& desc);
    // A kept animation made ready for new keys: made on first need (and put
    // among the view's animations), finished, its listeners deleted.
    tblAnimation& freshAnimation(std::unique_ptr<tblAnimation>& animation, int frames);

    Tiles tiles_;
    tblTile* moving_ = nullptr;
    std::unique_ptr<tblAnimation> tileMove_;
    std::unique_ptr<tblAnimation> wall_;
};

// The tile descriptors of the table in the client's state: from the deal
// script while it runs, from the round model in play, from the game-over
// record after the hand. False when the table shows no tiles at all.
bool collectTableTiles(TableClientView& client, TileDescSet& out);
