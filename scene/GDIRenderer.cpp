/*
 * Paints a frame in two stages: collectFrame asks the tracker which items and rectangles changed,
 * then renderFrame redraws those items in a back buffer and copies the changed region to the
 * target. The drawing and both blits are clipped to that region, so pixels outside it keep what
 * earlier frames left there. Images and fonts are looked up in GDIRenderSystem by name at each
 * draw, and an item whose entry is missing is skipped. Nodes join through addNode, and the
 * destructor undoes that link from this side.
 */
#include "scene/GDIRenderer.h"

#include <wx/region.h>

#include "scene/GDIRenderNode.h"
#include "scene/GDIRenderSystem.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/Timer.h"

namespace {

// The low byte is red: 0x102030 gives red 0x30, green 0x20 and blue 0x10. Bits above the lowest 24
// are ignored.
wxColour toColour(uint32_t colour) {
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Right and bottom are exclusive, so {10, 20, 110, 70} becomes 100 wide and 50 high.
wxRect toWxRect(const ItemRect& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

GDIRenderer::GDIRenderer(wxWindow* window, int width, int height)
    : Renderer(window, width, height), tracker_(width, height) {}

GDIRenderer::~GDIRenderer() {
    // The nodes and the render system hold plain pointers to this renderer, so both must drop them
    // before it is gone.
    for (GDIRenderNode* node : tracker_.nodes()) node->forgetRenderer(this);
    GDIRenderSystem::instance()->forgetRenderer(this);
    if (back_) back_->SelectObject(wxNullBitmap);
}

// Links both ways: the tracker learns the node, and the node learns this renderer. The destructor
// walks the tracker's list to undo the second half.
void GDIRenderer::addNode(GDIRenderNode* node) {
    tracker_.addNode(node);
    node->addRenderer(this);
}

// The buffer is made once and kept, at the size the renderer was built with. A failure leaves
// back_ null, so the next call tries again.
bool GDIRenderer::ensureBackBuffer() {
    if (back_) return true;
    if (width() <= 0 || height() <= 0) return false;
    backBitmap_ = wxBitmap(width(), height(), 24);
    if (!backBitmap_.IsOk()) return false;
    back_ = std::make_unique<wxMemoryDC>(backBitmap_);
    return true;
}

FrameTracker::Changes GDIRenderer::collectFrame(DirtySet& dirty) {
    // The tracker gets text rectangles through this callback, as the extent of a text depends on
    // its font.
    FrameTracker::Changes changes = tracker_.update(dirty, [this](const TextItem& text) {
        return measureText(text).dst;
    });
    for (const ItemRect& r : changes.rects) dirty.insert(r);
    return changes;
}

void GDIRenderer::renderFrame(wxDC& target, wxDC* background, DirtySet& dirty) {
    int64_t start = vtl::Timer::getTicks();
    // Made before the texts are measured, so that the first frame measures
    // them as every later one does.
    bool canPaint = ensureBackBuffer();
    FrameTracker::Changes changes = collectFrame(dirty);
    int64_t calcTime = vtl::Timer::getTicks() - start;

    wxRegion region;
    for (const ItemRect& r : changes.rects)
        if (!r.isEmpty()) region.Union(toWxRect(r));

    // Reset first, so that a frame that paints nothing reports zero counts and not those of the
    // frame before.
    lastCounts_ = FrameCounts();
    if (canPaint && !region.IsEmpty()) {
        // The toolkit intersects clips: the last frame's must go first.
        back_->DestroyClippingRegion();
        back_->SetDeviceClippingRegion(region);
        // The background goes down first and covers the old pixels of the changed areas, before
        // the items are drawn over it.
        if (background) back_->Blit(0, 0, width(), height(), background, 0, 0);
        // Each item once, through the union of the changed areas.
        lastCounts_ = drawEntries(*back_, changes.redraw);
        drawnTotal_ += lastCounts_.images + lastCounts_.texts;
        target.DestroyClippingRegion();
        target.SetDeviceClippingRegion(region);
        // The blit names the full size, but the clip limits the copy to the changed areas.
        target.Blit(0, 0, width(), height(), back_.get(), 0, 0);
    } else if (!canPaint && !region.IsEmpty()) {
        VTL_LOG(vtl::kLogError) << "No back buffer for a renderer of " << width() << "x" << height();
    }
    int64_t totalTime = vtl::Timer::getTicks() - start;
    VTL_LOG(vtl::kLogInfo) << "GDI render objects Rect:" << lastCounts_.images << " Text:" << lastCounts_.texts;
    VTL_LOG(vtl::kLogInfo) << "GDI render time for one frame, calctime:" << calcTime << " totaltime:" << totalTime;
}

GDIRenderer::FrameCounts GDIRenderer::drawEntries(wxDC& dc, const std::vector<FrameTracker::DrawEntry>& entries) {
    FrameCounts counts;
    for (const FrameTracker::DrawEntry& entry : entries) {
        if (entry.isText) {
            const TextItem& t = *entry.text;
            drawText(dc, t.x, t.y, t.fontName, t.text, t.colour);
            ++counts.texts;
        } else if (drawImage(dc, *entry.image)) {
            // A picture counts only when drawImage reports success; one that is missing, refused
            // or has nothing visible does not.
            ++counts.images;
        }
    }
    return counts;
}

// Bypasses the back buffer: the items go straight to the target without a clip, and neither
// lastCounts_ nor drawnTotal_ moves.
void GDIRenderer::repaintWhole(wxDC& target, wxDC* background) {
    // Texts are measured against the back buffer, as in every frame.
    ensureBackBuffer();
    target.DestroyClippingRegion();
    if (background) target.Blit(0, 0, width(), height(), background, 0, 0);
    drawEntries(target, tracker_.everything());
}

// The edges may touch the image border: a source from 0 to 256 fits an image 256 wide, one from 0
// to 257 does not. A source with reversed edges is refused as well.
bool GDIRenderer::sourceFits(const ItemRect& src, int width, int height) {
    return 0 <= src.left && src.left <= src.right && src.right <= width && 0 <= src.top &&
           src.top <= src.bottom && src.bottom <= height;
}

bool GDIRenderer::drawImage(wxDC& dc, const ImageItem& item) {
    auto entry = GDIRenderSystem::instance()->findImage(item.imageName);
    if (!entry || !entry->image.isValid()) return false;
    const RasterImage& image = entry->image;
    if (!sourceFits(item.src, image.width(), image.height())) {
        VTL_LOG(vtl::kLogError) << "Refused to draw " << vtl::escapeForLog(item.imageName) << ": source ("
                                << item.src.left << "," << item.src.top << "," << item.src.right << ","
                                << item.src.bottom << ") lies outside the image " << image.width() << "x"
                                << image.height();
        return false;
    }
    ItemRect dst = item.dst.normalized();
    // The whole sheet is placed so that the source corner lands on the destination corner, and dst
    // clips the rest away. With src.left 64 and dst.left 200 the sheet starts at x 136, so its
    // column 64 falls on 200. Nothing is scaled.
    return image.draw(dc, dst.left - item.src.left, dst.top - item.src.top, toWxRect(dst));
}

// Sizes are cached by text and font name with their origin at 0, 0, so the same words elsewhere
// need no second measuring. A text of 80 by 20 at 100, 50 is cached as {0, 0, 80, 20} and returned
// as {100, 50, 180, 70}. Without a back buffer or a loaded font the size is zero and is not
// cached, so a later call can still measure it.
ImageItem GDIRenderer::measureText(const TextItem& item) {
    ItemRect rect;
    auto key = std::make_pair(item.text, item.fontName);
    auto cached = textSizes_.find(key);
    if (cached != textSizes_.end()) {
        rect = cached->second;
    } else if (back_) {
        auto font = GDIRenderSystem::instance()->findFont(item.fontName);
        if (font) {
            // Measured in the font the text is drawn in: the toolkit's
            // multi-line measure takes the context's own font whatever
            // font it is handed.
            const wxFont previous = back_->GetFont();
            back_->SetFont(font->font());
            wxCoord w = 0;
            wxCoord h = 0;
            back_->GetMultiLineTextExtent(wxString(item.text), &w, &h);
            if (previous.IsOk()) back_->SetFont(previous);
            rect = {0, 0, w, h};
            textSizes_.emplace(std::move(key), rect);
        }
    }
    ImageItem result;
    result.depth = item.depth;
    result.dst = rect.movedBy(item.x, item.y);
    result.imageName = vtl::toAnsi(item.text);
    return result;
}

void GDIRenderer::drawText(wxDC& dc, int x, int y, const std::string& fontName,
                           const std::wstring& text, uint32_t colour) {
    auto font = GDIRenderSystem::instance()->findFont(fontName);
    if (!font) return;
    wxFont previous = dc.GetFont();
    dc.SetFont(font->font());
    dc.SetTextForeground(toColour(colour));
    // Not painted behind the letters, because the background mode set next is transparent.
    dc.SetTextBackground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString(text), x, y);
    // Only the font is put back; the text colours and the background mode stay set on the context.
    if (previous.IsOk()) dc.SetFont(previous);
}
