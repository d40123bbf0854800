/*
 * Finds the address of the result movie, preferring the local file over the web site.
 */
#include "dialogs/tourresult/TourResultMovie.h"

#include "dialogs/common/WebSite.h"
#include "session/core/ModuleText.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"

namespace {

const wchar_t* const kMovieFile = L"LumoraTicketMain.swf";
const wchar_t* const kMovieWebPath = L"/flex/LumoraTicketMain.swf";

}  // namespace

bool tourResultMovieAddress(std::wstring& address) {
    SafePtr<vtl::ModuleResource> resources = mahjongResources();
    if (!resources) return false;
    // Paths keep their "/" on this platform.
    address = resources->getFilePath(kMovieFile);
    // An empty path counts as no local copy, and only then is the web address built.
    if (address.empty()) address = siteAddress(kWebSiteKey, kMovieWebPath);
    return true;
}
