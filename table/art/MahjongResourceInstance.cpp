#include "table/art/MahjongResource.h"

namespace {

// Made when the library is loaded, before the host calls the module, and
// destroyed at unload.
MahjongResource g_mahjongResource;

}  // namespace

MahjongResource* getMahjongResource() { return &g_mahjongResource; }

bool waitMahjongResource() { return g_mahjongResource.waitUntilLoaded(); }
