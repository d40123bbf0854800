#include "table/sound/MahjongSoundResource.h"

namespace {

// Made when the library is loaded, before the host calls the module, and
// destroyed at unload.
MahjongSoundResource g_mahjongSoundResource;

}  // namespace

MahjongSoundResource* getMahjongSoundResource() { return &g_mahjongSoundResource; }

void waitMahjongSoundResource() { g_mahjongSoundResource.waitUntilLoaded(); }
