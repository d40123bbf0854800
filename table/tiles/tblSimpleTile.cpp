/*
 * Draws a single tile by adding the pictures that tileImageItems() lists for its descriptor;
 * without loaded art it adds nothing.
 */
#include "table/tiles/tblSimpleTile.h"

#include "scene/RenderDriver.h"
#include "scene/RenderSystem.h"
#include "table/art/MahjongResource.h"
#include "table/art/WidgetArt.h"
#include "table/tiles/TileArt.h"

void tblSimpleTile::draw() {
    RenderSystem* system = getRenderSystem();
    // With no render system the tile is drawn as for a capable one.
    const bool capable = !system || system->isCapable();
    const MahjongResource* art = widgetArt();
    if (!art) return;
    for (const ImageItem& item : tileImageItems(desc_, art->descriptions(), capable)) addImage(item);
}

void tblSimpleTile::setDesc(const TileDesc& desc) {
    desc_ = desc;
    invalidate();
}
