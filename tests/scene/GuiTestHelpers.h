/*
 * Draws into an off-screen bitmap and checks the pixels that result. A test fills a Canvas, draws
 * through dc(), takes a copy with pixels() and hands it to pixelIs, which names the colour found
 * on a mismatch. Include gtest first, as the result type comes from it.
 */
#pragma once
#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

// A picture in memory of one colour, with an alpha channel when alpha < 255.
inline wxImage solidImage(int width, int height, unsigned char r, unsigned char g, unsigned char b,
                          unsigned char alpha = 255) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    if (alpha != 255) {
        image.InitAlpha();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.SetAlpha(x, y, alpha);
    }
    return image;
}

// A bitmap with a memory context drawing into it.
class Canvas {
public:
    Canvas(int width, int height) : bitmap_(width, height, 24), dc_(bitmap_) {}
    wxMemoryDC& dc() { return dc_; }
    void fill(const wxColour& colour) {
        // Clear obeys the clipping region, so one left set would keep part of the old picture.
        dc_.DestroyClippingRegion();
        dc_.SetBackground(wxBrush(colour));
        dc_.Clear();
    }
    // What the bitmap holds now (the context is set up again afterwards).
    wxImage pixels() {
        // wxWidgets wants a bitmap out of its context before it is read.
        dc_.SelectObject(wxNullBitmap);
        wxImage image = bitmap_.ConvertToImage();
        dc_.SelectObject(bitmap_);
        return image;
    }

private:
    // Declared before dc_, which is built on it and has to be destroyed first.
    wxBitmap bitmap_;
    wxMemoryDC dc_;
};

// The tolerance is inclusive for each channel: 128 expected with 2 accepts 126 to 130.
inline bool near(const wxImage& image, int x, int y, int r, int g, int b, int tolerance = 2) {
    return std::abs(image.GetRed(x, y) - r) <= tolerance &&
           std::abs(image.GetGreen(x, y) - g) <= tolerance &&
           std::abs(image.GetBlue(x, y) - b) <= tolerance;
}

inline ::testing::AssertionResult pixelIs(const wxImage& image, int x, int y, int r, int g, int b,
                                          int tolerance = 2) {
    if (near(image, x, y, r, g, b, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << x << "," << y << " is " << int(image.GetRed(x, y)) << ","
           << int(image.GetGreen(x, y)) << "," << int(image.GetBlue(x, y)) << ", expected " << r
           << "," << g << "," << b;
}
