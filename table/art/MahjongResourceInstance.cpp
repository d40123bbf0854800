#include "table/art/MahjongResource.h"

#include "session/core/GameModule.h"

namespace {

// Made when the library is loaded, before the host calls the module, and
// destroyed at unload (which joins its loader). The loader starts at the
// module's entry, when the host's toolkit is up.
MahjongResource g_mahjongResource;
[[maybe_unused]] const bool g_startsAtEntry = (addModuleEntryWork([] { g_mahjongResource.start(); }), true);

}  // namespace

MahjongResource* getMahjongResource() { return &g_mahjongResource; }

bool waitMahjongResource() { return g_mahjongResource.waitUntilLoaded(); }
