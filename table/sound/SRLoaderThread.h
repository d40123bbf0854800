#pragma once
#include "table/loading/ResourceLoaderThread.h"

// The sound loader's thread ("SRLoaderThread") and its notifier are the
// loaders' own (see MahjongSoundResource).
using SRLoaderThread = ResourceLoaderThread;
using SRLoaderNotifier = LoaderNotifier;
