#include "table/bridge/MovieCall.h"

#include "vtl/FlashContainer.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

void callMovie(vtl::IFlashContainer* movie, const std::wstring& function,
               std::vector<std::wstring> arguments) {
    if (!movie) return;
    vtl::FlashCall call;
    call.name = function;
    call.arguments = std::move(arguments);
    movie->CallFunction(&call);
}

SafePtr<vtl::ModuleResource> requireMahjongResource() {
    auto* manager = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> resource =
        manager ? manager->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    if (!resource) vtl::Log(6) << "Cannot find the resource of mahjong!";
    return resource;
}
