/*
 * Finds the layout file through the module's resources, loads it once and remembers the outcome
 * for later calls.
 */
#include "console/ConsoleLayout.h"

#include <wx/xrc/xmlres.h>

#include "layouts/Loader.h"
#include "session/core/ModuleText.h"
#include "vtl/Log.h"

bool ConsoleLayout::ensureLoaded() {
    if (tried_) return loaded_;
    // Set before the attempt, so that a missing path also counts as tried and is logged once.
    tried_ = true;
    SafePtr<vtl::ModuleResource> folder = mahjongResources();
    const std::wstring path = folder ? folder->getFilePath(L"console.xrc") : std::wstring();
    if (path.empty()) {
        VTL_LOG(vtl::kLogError) << "No console.xrc in the resources of mahjong";
        return false;
    }
    wxXmlResource::Get()->InitAllHandlers();
    loaded_ = loadLayoutFile(path);
    return loaded_;
}

ConsoleLayout& ConsoleLayout::module() {
    static ConsoleLayout layout;
    return layout;
}
