#include "dialogs/tourresult/TourResultMovie.h"

#include "dialogs/common/WebSite.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"

namespace {

const wchar_t* const kMovieFile = L"LumoraTicketMain.swf";
const wchar_t* const kMovieWebPath = L"/flex/LumoraTicketMain.swf";

}  // namespace

bool tourResultMovieAddress(std::wstring& address) {
    auto* manager = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> resources =
        manager ? manager->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    if (!resources) return false;
    // Paths keep their "/" on this platform.
    address = resources->getFilePath(kMovieFile);
    if (address.empty()) address = siteAddress(kWebSiteKey, kMovieWebPath);
    return true;
}
