/*
 * Looks up widget pictures in the process's art, or in an override that ScopedWidgetArt sets and
 * restores.
 */
#include "table/art/WidgetArt.h"

#include "table/art/MahjongResource.h"

namespace {

const MahjongResource* g_override = nullptr;

}  // namespace

const MahjongResource* widgetArt() { return g_override ? g_override : getMahjongResource(); }

// Overrides nest: each scope remembers the one before it, so scopes must end in reverse order. The
// art is not owned, and null falls back to the process's art.
ScopedWidgetArt::ScopedWidgetArt(const MahjongResource* art) : previous_(g_override) {
    g_override = art;
}

ScopedWidgetArt::~ScopedWidgetArt() { g_override = previous_; }

bool widgetPicture(int32_t type, int32_t subType, int32_t frame, const std::string& imageName,
                   ImageItem& out) {
    const MahjongResource* art = widgetArt();
    if (!art || !art->getDescription(type, subType, frame, out)) return false;
    out.imageName = imageName;
    return true;
}
