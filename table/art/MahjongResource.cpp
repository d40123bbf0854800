/*
 * Reads the picture descriptions while constructing, then fills the render system's image and font
 * caches on a loader thread. Lookups use the descriptions alone, while drawing by name also needs
 * the cached sheets, so the loaded flag is set only after every load call has been made.
 */
#include "table/art/MahjongResource.h"

#include <utility>
#include <vector>

#include "scene/RenderDriver.h"
#include "scene/RenderSystem.h"
#include "session/core/ModuleText.h"
#include "table/art/ArtSheets.h"
#include "table/art/ResourceDescriptionReader.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"

namespace {

ImageDesc sheetImage(const char* name, const ArtSheet& sheet, bool keepAlpha, bool masked) {
    ImageDesc desc;
    desc.name = name;
    desc.file = sheet.file;
    desc.width = sheet.width;
    desc.height = sheet.height;
    desc.keepAlpha = keepAlpha ? 1 : 0;
    desc.secondFlag = masked ? 1 : 0;
    return desc;
}

struct TableFont {
    const char* name;
    float size;
    bool bold;
};

constexpr TableFont kTableFonts[] = {
    {"simsun", 15.0f, false},
    {"simsun20", 20.0f, false},
    {"bsimsun", 15.0f, true},
};

}  // namespace

MahjongResource::MahjongResource() : ResourceLoader("MahjongResource not initialized!") {
    readDescriptions();
    initRenderSystem();
}

void MahjongResource::beginLoading() { startLoader("TRLoaderThread", vtl::kLogInfo); }

// Stopped here rather than left to the base class, since the thread runs this class's loadAll,
// which must not outlive the derived object.
MahjongResource::~MahjongResource() { stopLoader(); }

void MahjongResource::readDescriptions() {
    std::vector<ResourceDescription> list;
    const auto read = [&list](const std::wstring& path) { return readResourceDescriptions(path, list); };
    // The list replaces descriptions_ only when reading succeeds; otherwise the descriptions stay
    // empty and lookups find nothing.
    if (readDescriptionFile(L"resourceinfo.xml", "Cannot find the resourceinfofile of mahjong!", read))
        descriptions_ = ResourceDescriptions(std::move(list));
}

bool MahjongResource::getButtonDescription(int32_t subType, int32_t frame, ImageItem& out) const {
    if (!getDescription(2, subType, frame, out)) return false;
    // Set after the lookup, because descriptions leave the image name to the caller. Sub-type 4
    // takes the copy that keeps its alpha channel.
    out.imageName = subType == 4 ? "3D_01T" : "3D_01";
    return true;
}

bool MahjongResource::getOptionButtonDescription(int32_t subType, int32_t frame,
                                                 ImageItem& out) const {
    if (!getDescription(5, subType, frame, out)) return false;
    out.imageName = "3D_02T";
    return true;
}

void MahjongResource::loadAll() {
    VTL_LOG(vtl::kLogInfo) << "Begin to read mahjong resource...";
    // Both early returns leave before markLoaded, so the loaded flag is not set by this run.
    if (!requireMahjongResource()) return;
    VTL_LOG(vtl::kLogInfo) << "End of read mahjong resource...";
    RenderSystem* system = getRenderSystem();
    if (!system) return;
    // Each file is registered twice under different names, so two sheets give four images.
    for (const ArtSheet& sheet : kArtSheets) {
        system->loadImage(sheetImage(sheet.opaqueName, sheet, false, false));
        system->loadImage(sheetImage(sheet.transparentName, sheet, true, false));
    }
    // Only a render system that is not capable needs the masked copies; of the two sheets just
    // 3D_02 names one, adding 3D_02M.
    if (!system->isCapable()) {
        for (const ArtSheet& sheet : kArtSheets)
            if (sheet.maskedName) system->loadImage(sheetImage(sheet.maskedName, sheet, true, true));
    }
    // All three fonts share one file and face; the cache name tells apart the size and weight.
    for (const TableFont& f : kTableFonts) {
        FontDesc desc;
        desc.name = f.name;
        desc.file = "simsun.ttc";
        desc.face = "Arial";
        desc.size = f.size;
        desc.bold = f.bold ? 1 : 0;
        system->loadFont(desc);
    }
    // Must stay last: a thread waiting for the flag may use the caches as soon as it is set.
    markLoaded();
}
