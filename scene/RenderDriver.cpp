#include "scene/RenderDriver.h"

#include <memory>

#include "scene/GDIRenderNode.h"
#include "scene/GDIRenderSystem.h"
#include "vtl/Log.h"

namespace {

// Deleted at exit with the library.
std::unique_ptr<RenderDriver>& driver() {
    static std::unique_ptr<RenderDriver> current;
    return current;
}

// Code that runs before the art resources set the driver up still gets the
// only back end there is.
RenderDriver& currentDriver() {
    if (!driver()) initRenderSystem();
    return *driver();
}

}  // namespace

RenderNode* GDIRenderDriver::createRenderNode() { return new GDIRenderNode(); }

RenderSystem* GDIRenderDriver::getRenderSystem() { return GDIRenderSystem::instance(); }

RenderSystem* initRenderSystem() {
    driver() = std::make_unique<GDIRenderDriver>();
    VTL_LOG(vtl::kLogInfo) << "Initialize RenderSystem " << driver()->name();
    return driver()->getRenderSystem();
}

RenderDriver* getRenderDriver() { return driver().get(); }

RenderSystem* getRenderSystem() { return currentDriver().getRenderSystem(); }

RenderNode* createRenderNode() { return currentDriver().createRenderNode(); }

bool isRenderDriverReady() { return driver() && driver()->isReady(); }
