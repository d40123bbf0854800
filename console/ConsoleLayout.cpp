#include "console/ConsoleLayout.h"

#include <wx/xrc/xmlres.h>

#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

bool ConsoleLayout::ensureLoaded() {
    if (tried_) return loaded_;
    tried_ = true;
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> folder =
        resources ? resources->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    const std::wstring path = folder ? folder->getFilePath(L"console.xrc") : std::wstring();
    if (path.empty()) {
        vtl::Log(6) << "No console.xrc in the resources of mahjong";
        return false;
    }
    wxXmlResource* layouts = wxXmlResource::Get();
    layouts->InitAllHandlers();
    loaded_ = layouts->Load(wxString(path));
    return loaded_;
}

ConsoleLayout& ConsoleLayout::module() {
    static ConsoleLayout layout;
    return layout;
}
