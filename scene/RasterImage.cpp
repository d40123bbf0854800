/*
 * Holds a picture as a wxImage and draws it through a bitmap converted from it. The image is the
 * master copy: code that changes it must call dropBitmap, or later draws would still show the old
 * pixels.
 */
#include "scene/RasterImage.h"

#include <mutex>

#include <wx/log.h>

#include "vtl/ImageFile.h"

void ensureImageHandlers() {
    static std::once_flag once;
    std::call_once(once, [] { wxInitAllImageHandlers(); });
}

RasterImage::~RasterImage() { dropBitmap(); }

// A failed load returns before assign, so the former picture stays in place.
bool RasterImage::load(const std::string& path, wxBitmapType type) {
    ensureImageHandlers();
    wxImage loaded;
    {
        wxLogNull quiet;  // a bad file is the caller's log line, never a dialog
        if (!vtl::loadImageFile(path, loaded, type)) return false;
    }
    assign(loaded);
    return true;
}

bool RasterImage::loadMemory(const void* data, size_t size, wxBitmapType type) {
    if (data == nullptr || size == 0) return false;
    ensureImageHandlers();
    wxImage loaded;
    {
        wxLogNull quiet;
        if (!vtl::loadImageData(data, size, "in memory", loaded, type)) return false;
    }
    assign(loaded);
    return true;
}

void RasterImage::assign(const wxImage& image) {
    dropBitmap();
    image_ = image;
}

void RasterImage::removeAlpha() {
    if (!image_.IsOk()) return;
    dropBitmap();
    if (image_.HasAlpha()) image_.ClearAlpha();
    // A mask would also leave pixels undrawn, so it goes along with the alpha channel.
    if (image_.HasMask()) image_.SetMask(false);
}

void RasterImage::dropBitmap() {
    // Deselected first, as a bitmap should not be released while a context still holds it.
    if (source_) source_->SelectObject(wxNullBitmap);
    source_.reset();
    bitmap_ = wxNullBitmap;
}

bool RasterImage::prepareBitmap() const {
    if (source_) return true;
    if (!image_.IsOk()) return false;
    // Converted at the first draw, so loading a picture needs no device context.
    bitmap_ = wxBitmap(image_);
    if (!bitmap_.IsOk()) return false;
    source_ = std::make_unique<wxMemoryDC>();
    source_->SelectObjectAsSource(bitmap_);
    return source_->IsOk();
}

bool RasterImage::draw(wxDC& dc, int x, int y, const wxRect& clip) const {
    wxRect visible = wxRect(x, y, width(), height()).Intersect(clip);
    // Tested before the conversion, so a picture that is never visible costs no bitmap.
    if (visible.IsEmpty()) return false;
    if (!prepareBitmap()) return false;
    // Blitting only the visible part keeps the target's clip region intact.
    return dc.Blit(visible.x, visible.y, visible.width, visible.height, source_.get(),
                   visible.x - x, visible.y - y, wxCOPY, true);
}
