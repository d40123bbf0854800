#include "table/sound/MahjongSoundResource.h"

#include "session/core/GameModule.h"

namespace {

// Made when the library is loaded, before the host calls the module, and
// destroyed at unload (which joins its loader). The loader starts at the
// module's entry, when the host's toolkit is up.
MahjongSoundResource g_mahjongSoundResource;
[[maybe_unused]] const bool g_startsAtEntry = (addModuleEntryWork([] { g_mahjongSoundResource.start(); }), true);

}  // namespace

MahjongSoundResource* getMahjongSoundResource() { return &g_mahjongSoundResource; }

void waitMahjongSoundResource() { g_mahjongSoundResource.waitUntilLoaded(); }
