#pragma once
#include <wx/cursor.h>
#include <wx/dc.h>
#include <wx/window.h>

#include "scene/DrawItems.h"

// Draws the scene of one window. Made and destroyed by the render system.
class Renderer {
public:
    Renderer(wxWindow* window, int width, int height)
        : window_(window), width_(width), height_(height) {}
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    virtual void resize(int left, int top, int right, int bottom) = 0;
    virtual bool isAccelerated() = 0;
    virtual void beginFrame() = 0;
    // Repaints into `target` what changed since the last frame and what the
    // caller put into `dirty`; `background` (may be null) lies under the
    // scene. On return `dirty` also holds every rectangle that changed.
    virtual void renderFrame(wxDC& target, wxDC* background, DirtySet& dirty) = 0;
    virtual void endFrame() = 0;
    virtual void setCursor(const wxCursor* cursor) = 0;

    wxWindow* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    wxWindow* window_;
    int width_;
    int height_;
};
