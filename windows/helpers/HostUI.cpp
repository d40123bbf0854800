/*
 * Reaches the host's global UI through its info manager and loads bitmaps with it; a missing
 * manager or UI gives null.
 */
#include "windows/helpers/HostUI.h"

#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/InfoManager.h"

vtl::GlobalUI* hostGlobalUI() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
}

wxBitmap* loadHostBitmap(const std::string& file, int flag, const std::string& module) {
    vtl::GlobalUI* ui = hostGlobalUI();
    return ui ? ui->loadBitmap(file, module, flag) : nullptr;
}
