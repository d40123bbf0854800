/*
 * Abstract interface between the scene and its drawing back end: callers register image and font
 * descriptions by it, and obtain, select and destroy the renderer that paints a given window.
 */
#pragma once
#include <wx/window.h>

#include "scene/ResourceDescs.h"

class Renderer;

// Owns the image and font caches and one renderer per window.
class RenderSystem {
public:
    virtual ~RenderSystem() = default;
    virtual Renderer* createRenderer(wxWindow* window) = 0;
    virtual Renderer* getCurrentRenderer() = 0;
    virtual void destroyRenderer(Renderer* renderer) = 0;
    virtual void setCurrentRenderer(Renderer* renderer) = 0;
    virtual void loadImage(const ImageDesc& desc) = 0;
    virtual void loadFont(const FontDesc& desc) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isCapable() = 0;
};
