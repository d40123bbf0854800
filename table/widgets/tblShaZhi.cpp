/*
 * Draws a die as the picture frame numbered by its current value.
 */
#include "table/widgets/tblShaZhi.h"

#include "table/art/WidgetArt.h"

void tblShaZhi::draw() {
    ImageItem item;
    if (widgetPicture(15, 36, value_, "3D_01T", item)) addImage(item);
}

void tblShaZhi::setValue(int value) {
    value_ = value;
    invalidate();
}
