#pragma once
#include <map>
#include <memory>
#include <string>

#include <wx/gdicmn.h>

#include "scene/FontCache.h"
#include "scene/ImageCache.h"
#include "scene/RenderSystem.h"

// The render system of the device-context back end; one per process.
class GDIRenderSystem : public RenderSystem {
public:
    static GDIRenderSystem* instance();

    GDIRenderSystem() = default;
    GDIRenderSystem(const GDIRenderSystem&) = delete;
    GDIRenderSystem& operator=(const GDIRenderSystem&) = delete;
    ~GDIRenderSystem() override;

    // A renderer sized to the window's client area. A second one for the
    // same window replaces the first, which is destroyed.
    Renderer* createRenderer(wxWindow* window) override;
    Renderer* createRenderer(wxWindow* window, const wxSize& size);
    Renderer* getCurrentRenderer() override { return current_; }
    // Deletes the renderer only when it is the one registered for its window.
    void destroyRenderer(Renderer* renderer) override;
    void setCurrentRenderer(Renderer* renderer) override { current_ = renderer; }
    void loadImage(const ImageDesc& desc) override;
    void loadFont(const FontDesc& desc) override;
    void start() override {}
    void stop() override {}
    bool isCapable() override { return true; }

    // An image file given by its full path (loadImage resolves the path).
    void loadImageFile(const std::string& name, const std::string& path, bool keepAlpha);
    // A picture made in memory, cached as a loaded file would be.
    void storeImage(const std::string& name, const wxImage& image, bool keepAlpha);

    std::shared_ptr<const ImageEntry> findImage(const std::string& name) const {
        return images_.find(name);
    }
    std::shared_ptr<const FontEntry> findFont(const std::string& name) const {
        return fonts_.find(name);
    }
    const ImageCache& images() const { return images_; }
    const FontCache& fonts() const { return fonts_; }
    // Drops every cached image and font (before the toolkit shuts down).
    void clearCaches();
    size_t rendererCount() const { return renderers_.size(); }
    // A renderer going away drops out of the registry and the current slot.
    void forgetRenderer(Renderer* renderer);

private:
    void release(std::map<wxWindow*, Renderer*>::iterator entry);

    std::map<wxWindow*, Renderer*> renderers_;
    Renderer* current_ = nullptr;
    ImageCache images_;
    FontCache fonts_;
};
