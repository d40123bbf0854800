/*
 * Cuts a drawn face to a rounded shape in one pass over the target, testing each pixel at its
 * centre.
 */
#include "ShapedPicture.h"

#include "BitmapCatalogue.h"

void paintShapedPicture(Canvas& picture, const Canvas& face, double radius) {
    const int w = picture.width(), h = picture.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = Canvas::insideRoundedRect(x + 0.5, y + 0.5, 0, 0, w, h, radius);
            // Full alpha replaces the face's partial edge coverage, so a pixel takes one source or
            // the other.
            picture.blendPixel(x, y, inside ? face.pixel(x, y).withAlpha(1.0f) : maskColour());
        }
}
