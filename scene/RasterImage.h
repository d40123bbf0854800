#pragma once
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// A decoded picture: what the scene asks of an image library. Decoding works
// on any thread; the bitmap used for drawing is made on first draw, which
// must happen on the GUI thread.
class RasterImage {
public:
    RasterImage() = default;
    RasterImage(const RasterImage&) = delete;
    RasterImage& operator=(const RasterImage&) = delete;
    RasterImage(RasterImage&&) = default;
    RasterImage& operator=(RasterImage&&) = default;
    ~RasterImage();

    // wxBITMAP_TYPE_ANY lets the decoder pick the format. A failed load
    // leaves the image as it was and returns false; nothing is shown to the
    // user. A picture whose header is impossible is refused (and logged)
    // before it is decoded.
    bool load(const std::string& path, wxBitmapType type = wxBITMAP_TYPE_ANY);
    bool loadMemory(const void* data, size_t size, wxBitmapType type = wxBITMAP_TYPE_ANY);
    // Takes a picture made in memory (the generated sheets, tests).
    void assign(const wxImage& image);

    bool isValid() const { return image_.IsOk(); }
    int width() const { return image_.IsOk() ? image_.GetWidth() : 0; }
    int height() const { return image_.IsOk() ? image_.GetHeight() : 0; }
    bool hasAlpha() const { return image_.IsOk() && image_.HasAlpha(); }
    const wxImage& image() const { return image_; }

    // Drops the alpha channel (and a mask): the picture becomes opaque.
    void removeAlpha();

    // Draws the whole picture with its top-left corner at (x, y), limited to
    // `clip`; pixels with alpha blend over what is there. Only the part inside
    // `clip` is touched, without changing the context's own clipping. Returns
    // false when there is nothing to draw.
    bool draw(wxDC& dc, int x, int y, const wxRect& clip) const;

private:
    void dropBitmap();
    bool prepareBitmap() const;

    wxImage image_;
    mutable wxBitmap bitmap_;
    mutable std::unique_ptr<wxMemoryDC> source_;
};

// Registers wx's image decoders once; safe to call from any thread.
void ensureImageHandlers();
