/*
 * Fetches the module's resources from the host's resource manager anew on each call; nothing is
 * kept here between calls.
 */
#include "session/core/ModuleText.h"

#include "vtl/Host.h"
#include "vtl/Log.h"

SafePtr<vtl::ModuleResource> mahjongResources() {
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    // Without a resource manager the result is null, the same answer callers must handle for
    // missing resources.
    return resources ? resources->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
}

SafePtr<vtl::ModuleResource> requireMahjongResource() {
    SafePtr<vtl::ModuleResource> resource = mahjongResources();
    if (!resource) VTL_LOG(vtl::kLogError) << "Cannot find the resource of mahjong!";
    return resource;
}

std::wstring moduleText(int32_t id) {
    SafePtr<vtl::ModuleResource> module = mahjongResources();
    return module ? module->getText(id) : std::wstring();
}
