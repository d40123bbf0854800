#include "session/core/ModuleText.h"

#include "vtl/Host.h"
#include "vtl/ResourceManager.h"

std::wstring moduleText(int32_t id) {
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> module =
        resources ? resources->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    return module ? module->getText(id) : std::wstring();
}
