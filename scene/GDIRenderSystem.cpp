/*
 * Keeps one renderer per window, along with the images and fonts that renderers look up by name
 * while drawing. The load functions fill the two caches and renderers fetch from them at each
 * draw, so art stored again under a name is what the next draw finds. The registry holds raw
 * pointers: a renderer leaves it through release, which deletes it, or through its own destructor,
 * which calls forgetRenderer. Both paths also empty the current slot if that renderer held it.
 */
#include "scene/GDIRenderSystem.h"

#include <cmath>

#include "scene/GDIRenderer.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

namespace {

// Heights beyond this are no text size a table shows.
constexpr int kMaxFontHeight = 1000;

}  // namespace

GDIRenderSystem* GDIRenderSystem::instance() {
    static GDIRenderSystem system;
    return &system;
}

GDIRenderSystem::~GDIRenderSystem() {
    // Renderers still registered belong to their windows; only forget them.
    renderers_.clear();
    current_ = nullptr;
    clearCaches();
}

Renderer* GDIRenderSystem::createRenderer(wxWindow* window) {
    // Without a window the size is 0 by 0, for which GDIRenderer makes no back buffer, so its
    // frames paint nothing.
    return createRenderer(window, window ? window->GetClientSize() : wxSize());
}

Renderer* GDIRenderSystem::createRenderer(wxWindow* window, const wxSize& size) {
    auto found = renderers_.find(window);
    if (found != renderers_.end()) {
        VTL_LOG(vtl::kLogInfo) << "Replacing the renderer of window " << static_cast<void*>(window);
        // The old renderer goes before the new one is made. If it was the current one, the slot
        // stays null until setCurrentRenderer is called again.
        release(found);
    }
    Renderer* renderer = new GDIRenderer(window, size.GetWidth(), size.GetHeight());
    renderers_[window] = renderer;
    return renderer;
}

void GDIRenderSystem::release(std::map<wxWindow*, Renderer*>::iterator entry) {
    Renderer* renderer = entry->second;
    // Erased before the delete, because the destructor calls back into forgetRenderer, which then
    // finds nothing left to remove.
    renderers_.erase(entry);
    if (current_ == renderer) current_ = nullptr;
    delete renderer;
}

void GDIRenderSystem::destroyRenderer(Renderer* renderer) {
    if (!renderer) return;
    // The window is read from the renderer itself, so the pointer must still be alive here.
    auto found = renderers_.find(renderer->window());
    if (found == renderers_.end() || found->second != renderer) return;
    release(found);
}

// Runs inside the renderer's destructor, so it only unhooks and must not delete. Comparing the
// pointers keeps a renderer from erasing an entry that now belongs to another one for the same
// window.
void GDIRenderSystem::forgetRenderer(Renderer* renderer) {
    if (current_ == renderer) current_ = nullptr;
    auto found = renderers_.find(renderer->window());
    if (found != renderers_.end() && found->second == renderer) renderers_.erase(found);
}

void GDIRenderSystem::loadImage(const ImageDesc& desc) {
    auto* manager = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> resource =
        manager ? manager->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    if (!resource) {
        VTL_LOG(vtl::kLogError) << "Cannot find the resource of mahjong!";
        return;
    }
    std::string path = resource->getFilePathA(desc.file);
    if (path.empty()) {
        VTL_LOG(vtl::kLogError) << "Cannot find the resource file " << desc.file;
        return;
    }
    loadImageFile(desc.name, path, desc.keepAlpha != 0);
}

void GDIRenderSystem::loadImageFile(const std::string& name, const std::string& path,
                                    bool keepAlpha) {
    auto entry = std::make_shared<ImageEntry>();
    entry->keepAlpha = keepAlpha;
    // A sheet that does not decode is cached all the same and draws nothing.
    if (!entry->image.load(path)) VTL_LOG(vtl::kLogCritical) << "Cannot load image file " << path;
    if (!keepAlpha) entry->image.removeAlpha();
    images_.store(name, std::move(entry));
}

void GDIRenderSystem::storeImage(const std::string& name, const wxImage& image, bool keepAlpha) {
    auto entry = std::make_shared<ImageEntry>();
    entry->keepAlpha = keepAlpha;
    entry->image.assign(image);
    if (!keepAlpha) entry->image.removeAlpha();
    images_.store(name, std::move(entry));
}

void GDIRenderSystem::loadFont(const FontDesc& desc) {
    // Checked before the cast, since converting NaN or a huge float to int is undefined. The cast
    // drops the fraction: 1000.9 gives 1000 and passes, while 0.9 gives 0 and is refused, as
    // negative sizes are.
    bool sizeUsable = std::isfinite(desc.size) && std::fabs(desc.size) < kMaxFontHeight + 1.0f;
    int height = sizeUsable ? static_cast<int>(desc.size) : 0;
    if (desc.face.size() > FontDesc::kMaxFaceLength || height < 1) {
        VTL_LOG(vtl::kLogCritical) << "Cannot load font " << vtl::escapeForLog(desc.face)
                                   << (height < 1 ? " (size out of range)" : " (face name too long)");
        return;
    }
    fonts_.store(desc.name, std::make_shared<FontEntry>(desc.name, desc.face, height,
                                                         desc.bold != 0, desc.size));
}

void GDIRenderSystem::clearCaches() {
    images_.clear();
    fonts_.clear();
}
