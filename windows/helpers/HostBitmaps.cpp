/*
 * Fetches bitmaps through the host's global UI, giving null when there is none.
 */
#include "windows/helpers/HostBitmaps.h"

#include "windows/helpers/MessageBoxes.h"

wxBitmap* loadHostBitmap(const std::string& file, int flag, const std::string& module) {
    vtl::GlobalUI* ui = hostGlobalUI();
    return ui ? ui->loadBitmap(file, module, flag) : nullptr;
}
