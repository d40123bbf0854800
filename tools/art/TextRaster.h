#pragma once
#include <memory>
#include <string>

#include "Canvas.h"

struct TextBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Draws text with FreeType into a canvas: the build has no display, so no
// toolkit font can be used. Text is plain ASCII.
class TextRaster {
public:
    enum Face { Bold, Narrow };

    TextRaster(const std::string& boldFontPath, const std::string& narrowFontPath);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool isOk() const;

    // The inked extent of the text at that pixel size, relative to the pen
    // start on the baseline.
    TextBox inkBox(Face face, const std::string& text, int pixels) const;
    void draw(Canvas& canvas, Face face, const std::string& text, int pixels, double x,
              double baseline, const Colour& colour) const;

    // The largest size from maxPixels down to minPixels whose ink (with the
    // outline) fits the box; 0 when none does.
    int fittingSize(Face face, const std::string& text, int maxPixels, int minPixels,
                    const TextBox& box, int outline = 0) const;

    // The largest size up to maxPixels whose ink fits the box, drawn centred
    // in it. An outline (when its width is above 0) is drawn around the
    // glyphs. Returns the size used.
    int drawCentred(Canvas& canvas, Face face, const std::string& text, int maxPixels,
                    const TextBox& box, const Colour& colour, int outline = 0,
                    const Colour& outlineColour = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
