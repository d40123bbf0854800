/*
 * Turns strings into pixels with FreeType and sizes them to fit boxes. One loop, forEachGlyph,
 * lays the characters out along the pen; inkBox gathers its glyphs into a bounding box and draw
 * blends them into a canvas, so measuring and drawing agree. fittingSize repeats inkBox at falling
 * sizes, and drawCentred uses all of these to place a word. Ask isOk before the first text call,
 * because the other methods do not test the faces.
 */
#include "TextRaster.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

struct TextRaster::Impl {
    FT_Library library = nullptr;
    FT_Face faces[2] = {nullptr, nullptr};

    ~Impl() {
        // Faces go before the library: FT_Done_FreeType also destroys the faces it still owns, so
        // the other order would release them twice.
        for (FT_Face f : faces)
            if (f) FT_Done_Face(f);
        if (library) FT_Done_FreeType(library);
    }

    // Calls glyph(bitmap, left, top) for each character at the pen position.
    template <class F>
    void forEachGlyph(Face face, const std::string& text, int pixels, F glyph) const {
        FT_Face f = faces[face];
        FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixels));
        double pen = 0;
        FT_UInt previous = 0;
        for (unsigned char ch : text) {
            const FT_UInt index = FT_Get_Char_Index(f, ch);
            if (previous && index && FT_HAS_KERNING(f)) {
                FT_Vector k;
                // Kerning and advance come in 64ths of a pixel: an advance of 672 moves the pen by
                // 10.5. The fraction stays in pen and is rounded only when drawing.
                if (FT_Get_Kerning(f, previous, index, FT_KERNING_DEFAULT, &k) == 0)
                    pen += k.x / 64.0;
            }
            if (FT_Load_Glyph(f, index, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot slot = f->glyph;
            // bitmap_top counts upwards from the baseline while the canvas counts down, hence the
            // minus sign.
            glyph(slot->bitmap, pen + slot->bitmap_left, -static_cast<double>(slot->bitmap_top));
            pen += slot->advance.x / 64.0;
            previous = index;
        }
    }
};

TextRaster::TextRaster(const std::string& boldPath, const std::string& narrowPath)
    : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        return;
    }
    const std::string paths[2] = {boldPath, narrowPath};
    for (int i = 0; i < 2; ++i)
        if (FT_New_Face(impl_->library, paths[i].c_str(), 0, &impl_->faces[i]) != 0)
            impl_->faces[i] = nullptr;
}

TextRaster::~TextRaster() = default;

bool TextRaster::isOk() const { return impl_->faces[0] && impl_->faces[1]; }

TextBox TextRaster::inkBox(Face face, const std::string& text, int pixels) const {
    TextBox box{1e9, 1e9, -1e9, -1e9};
    impl_->forEachGlyph(face, text, pixels, [&](const FT_Bitmap& bm, double left, double top) {
        if (bm.width == 0 || bm.rows == 0) return;
        box.left = std::min(box.left, left);
        box.top = std::min(box.top, top);
        box.right = std::max(box.right, left + bm.width);
        box.bottom = std::max(box.bottom, top + bm.rows);
    });
    // Blank text leaves the start values as they were, left 1e9 and right -1e9, and gives an empty
    // box instead.
    if (box.left > box.right) return {};
    return box;
}

void TextRaster::draw(Canvas& canvas, Face face, const std::string& text, int pixels, double x,
                      double baseline, const Colour& colour) const {
    const int ox = static_cast<int>(std::lround(x));
    const int oy = static_cast<int>(std::lround(baseline));
    impl_->forEachGlyph(face, text, pixels, [&](const FT_Bitmap& bm, double left, double top) {
        const int gx = ox + static_cast<int>(std::lround(left));
        const int gy = oy + static_cast<int>(std::lround(top));
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                const unsigned char v = bm.buffer[row * bm.pitch + col];
                if (v) canvas.blendPixel(gx + col, gy + row, colour, v / 255.0f);
            }
    });
}

int TextRaster::fittingSize(Face face, const std::string& text, int maxPixels, int minPixels,
                            const TextBox& box, int outline) const {
    for (int pixels = maxPixels; pixels >= minPixels && pixels > 0; --pixels) {
        const TextBox ink = inkBox(face, text, pixels);
        // The outline widens the ink on both sides: with outline 2, a 40 by 20 box takes ink up to
        // 36 by 16.
        if (ink.width() + 2 * outline <= box.width() && ink.height() + 2 * outline <= box.height())
            return pixels;
    }
    return 0;
}

int TextRaster::drawCentred(Canvas& canvas, Face face, const std::string& text, int maxPixels,
                            const TextBox& box, const Colour& colour, int outline,
                            const Colour& outlineColour) const {
    int pixels = fittingSize(face, text, maxPixels, 6, box, outline);
    // Nothing fitted, so the word is drawn at 6 pixels and may spill over the box.
    if (pixels == 0) pixels = 6;
    const TextBox ink = inkBox(face, text, pixels);
    // For a box from 0 to 40 and ink from 2 to 22, x is 10 - 2 = 8 and the ink lands on 10 to 30.
    const double x = std::round(box.left + (box.width() - ink.width()) / 2 - ink.left);
    const double y = std::round(box.top + (box.height() - ink.height()) / 2 - ink.top);
    // Stamps the word around its place before the fill covers the middle. The + 1 shapes the
    // corners: width 1 keeps all 8 neighbours, width 2 keeps (2,1) as 5 <= 5 but drops (2,2) as 8
    // > 5.
    for (int dy = -outline; dy <= outline; ++dy)
        for (int dx = -outline; dx <= outline; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= outline * outline + 1)
                draw(canvas, face, text, pixels, x + dx, y + dy, outlineColour);
    draw(canvas, face, text, pixels, x, y, colour);
    return pixels;
}
