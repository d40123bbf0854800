#include "session/core/ModuleText.h"

#include "vtl/Host.h"

SafePtr<vtl::ModuleResource> mahjongResources() {
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    return resources ? resources->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
}

std::wstring moduleText(int32_t id) {
    SafePtr<vtl::ModuleResource> module = mahjongResources();
    return module ? module->getText(id) : std::wstring();
}
