/*
 * Draws the latest discard as a frame with a child tile on top; setDiscard() only stores the
 * values and requests the redraw.
 */
#include "table/tiles/tblDiscardTile.h"

#include "table/art/WidgetArt.h"
#include "table/layout/TableMetrics.h"

void tblDiscardTile::setDiscard(int16_t value, int32_t seat) {
    if (value == value_ && seat == seat_) return;
    value_ = value;
    seat_ = seat;
    invalidate();
}

void tblDiscardTile::draw() {
    // For a seat out of range the previous position stays.
    if (seat_ >= 0 && seat_ < kTableSeats) {
        const TablePoint& at = tableMetrics().latestDiscard[seat_];
        setPosition(at.x, at.y, kDepth);
    }
    ImageItem frame;
    if (widgetPicture(15, 11, 0, "3D_02T", frame)) addImage(frame);
    // The seat keeps its default 0, the only one with a face set for standing tiles.
    TileDesc shown;
    shown.value = value_;
    shown.style = STYLE_STANDING;
    child_.setDesc(shown);
    child_.setParent(this);
    child_.setPosition(0, 0, -1.0f);
    child_.renderPass();
}
