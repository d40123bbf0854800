#include "table/bridge/MovieCall.h"

#include "session/core/ModuleText.h"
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
    SafePtr<vtl::ModuleResource> resource = mahjongResources();
    if (!resource) vtl::Log(6) << "Cannot find the resource of mahjong!";
    return resource;
}
