#pragma once
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "scene/GDIRenderNode.h"
#include "scene/GDIRenderer.h"

// A scene of a table's size: tiles (a body and a face each) and a dozen
// texts, rendered over a background layer into a target layer.
class BenchScene {
public:
    static constexpr int kWidth = 1003;
    static constexpr int kHeight = 698;

    // tiles: how many tiles stand in the window; offstage: more tiles kept
    // in the scene below the window (they show how the work grows with the
    // scene rather than with the change).
    BenchScene(int tiles, int offstage);
    ~BenchScene();

    void render(DirtySet dirty = {});
    // Moves one tile by a pixel and back on the next call.
    void nudgeOneTile();
    GDIRenderer& renderer() { return *renderer_; }
    // Where the pictures came from, for the report.
    const std::string& artSource() const { return artSource_; }
    size_t itemCount() const { return renderer_->frame().itemCount(); }

private:
    struct Pictures;
    bool cutFromArt(Pictures& pictures);
    void paintOwnArt(Pictures& pictures);
    void build(const Pictures& pictures, int tiles, int offstage);

    std::unique_ptr<GDIRenderer> renderer_;
    std::vector<std::unique_ptr<GDIRenderNode>> nodes_;
    wxBitmap backgroundBitmap_;
    wxMemoryDC background_;
    wxBitmap targetBitmap_;
    wxMemoryDC target_;
    int onstage_ = 0;
    int nudge_ = 1;
    std::string artSource_;
};
