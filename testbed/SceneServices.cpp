#include "WxToolkit.h"
#include "scene/GDIRenderSystem.h"
#include "scene/RasterImage.h"
#include "scene/RenderDriver.h"

void startSceneServices() {
    initRenderSystem();
    ensureImageHandlers();
}

void stopSceneServices() {
    // Bitmaps go before the toolkit does.
    GDIRenderSystem::instance()->clearCaches();
}
