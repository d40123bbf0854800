#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "scene/FrameTracker.h"
#include "scene/Renderer.h"

class GDIRenderNode;

// Draws the scene into a back buffer through device contexts, repainting
// only where the frame changed, then copies those regions to the target.
class GDIRenderer : public Renderer {
public:
    GDIRenderer(wxWindow* window, int width, int height);
    ~GDIRenderer() override;

    void resize(int, int, int, int) override {}
    bool isAccelerated() override { return true; }
    void beginFrame() override {}
    void renderFrame(wxDC& target, wxDC* background, DirtySet& dirty) override;
    void endFrame() override {}
    void setCursor(const wxCursor*) override {}

    // The text's screen rectangle as an image item named by the text.
    ImageItem measureText(const TextItem& item);
    void drawText(wxDC& dc, int x, int y, const std::string& fontName, const std::wstring& text,
                  uint32_t colour);

    // Builds and compares the frame without painting: what renderFrame would
    // repaint. Adds the changed rectangles to `dirty`.
    FrameTracker::Changes collectFrame(DirtySet& dirty);
    const FrameTracker& frame() const { return tracker_; }
    // The frame collected last drawn whole into target, over the whole
    // background (may be null): what the frames drawn since the first one
    // have built up, as one full repaint draws it.
    void repaintWhole(wxDC& target, wxDC* background);

    struct FrameCounts {
        int images = 0;
        int texts = 0;
    };
    FrameCounts lastCounts() const { return lastCounts_; }
    // The pictures and texts every frame since the renderer was made drew:
    // what a run of frames did, whether or not its last one drew.
    int64_t drawnTotal() const { return drawnTotal_; }
    // The back buffer (null before the first frame).
    const wxBitmap* backBuffer() const { return back_ ? &backBitmap_ : nullptr; }

    // Node side of the registration.
    void addNode(GDIRenderNode* node);
    void nodeChanged(const GDIRenderNode* node) { tracker_.markChanged(node); }
    void nodeDestroyed(GDIRenderNode* node) { tracker_.removeNode(node); }

private:
    bool ensureBackBuffer();
    bool drawImage(wxDC& dc, const ImageItem& item);
    FrameCounts drawEntries(wxDC& dc, const std::vector<FrameTracker::DrawEntry>& entries);
    static bool sourceFits(const ItemRect& src, int width, int height);

    FrameTracker tracker_;
    wxBitmap backBitmap_;
    std::unique_ptr<wxMemoryDC> back_;
    std::map<std::pair<std::wstring, std::string>, ItemRect> textSizes_;
    FrameCounts lastCounts_;
    int64_t drawnTotal_ = 0;
};
