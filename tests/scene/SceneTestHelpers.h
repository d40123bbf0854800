/*
 * Builds draw items from short argument lists and installs a renderer as the render system's
 * current one. An ItemRect holds left, top, right and bottom, not a size.
 */
#pragma once
#include <string>

#include "scene/DrawItems.h"
#include "scene/GDIRenderSystem.h"
#include "scene/GDIRenderer.h"

inline ImageItem imageAt(ItemRect dst, const std::string& name = "sheet", float depth = 0.0f,
                         ItemRect src = {}) {
    ImageItem item;
    item.depth = depth;
    item.dst = dst;
    item.src = src;
    item.imageName = name;
    return item;
}

inline TextItem textAt(int x, int y, const std::wstring& text, const std::string& font,
                       float depth = 0.0f, uint32_t colour = 0) {
    TextItem item;
    item.depth = depth;
    item.text = text;
    item.fontName = font;
    item.colour = colour;
    item.x = x;
    item.y = y;
    return item;
}

// A renderer of the table's size, current while the fixture lives.
class CurrentRenderer {
public:
    explicit CurrentRenderer(int width = 1003, int height = 698)
        : renderer_(nullptr, width, height) {
        GDIRenderSystem::instance()->setCurrentRenderer(&renderer_);
    }
    // Sets null rather than an earlier renderer, so keep only one of these alive at a time. It
    // runs before renderer_ is destroyed, so the render system is not left pointing at it.
    ~CurrentRenderer() { GDIRenderSystem::instance()->setCurrentRenderer(nullptr); }
    GDIRenderer& operator*() { return renderer_; }
    GDIRenderer* operator->() { return &renderer_; }
    GDIRenderer* get() { return &renderer_; }

private:
    GDIRenderer renderer_;
};
