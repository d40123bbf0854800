/*
 * Runs the start-up steps in a fixed order on the calling thread and returns once both waits are
 * over. Missing mahjong resources cost only the layouts; the later steps still run. Nothing here
 * records that it ran, so the caller keeps it to one run.
 */
#include "windows/view/ViewStartup.h"

#include <wx/xrc/xmlres.h>

#include "layouts/Loader.h"
#include "session/core/ModuleText.h"
#include "table/art/MahjongResource.h"
#include "table/layout/TableLayout.h"
#include "table/sound/MahjongSoundResource.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

// The size is repeated in the header, and the loading loop takes every entry: a size above the
// number of names would hand it a null pointer.
const char* const kWindowLayoutFiles[6] = {
    "MahjongFrame.xrc",  "CashierFrame.xrc",     "TicketFrame.xrc",
    "BalanceFrame2.xrc", "TourResultFrame.xrc", "TingOptionFrame.xrc",
};

namespace {

// A missing or broken layout is reported by the window that needs it.
void loadWindowLayouts() {
    SafePtr<vtl::ModuleResource> folder = mahjongResources();
    if (!folder) {
        VTL_LOG(vtl::kLogError) << "No resources of mahjong: the window layouts are not loaded";
        return;
    }
    wxXmlResource::Get()->InitAllHandlers();
    for (const char* file : kWindowLayoutFiles) {
        const std::wstring path = folder->getFilePath(vtl::toUnicode(file));
        if (!path.empty()) loadLayoutFile(path);
    }
}

}  // namespace

void runWindowStartup() {
    loadWindowLayouts();
    initTableMetrics();
    initTilePositions();
    waitMahjongResource();
    waitMahjongSoundResource();
}
