#pragma once
#include "table/loading/ResourceLoaderThread.h"

// The art's loader thread ("TRLoaderThread") and its notifier are the
// loaders' own (see MahjongResource).
using TRLoaderThread = ResourceLoaderThread;
using TRLoaderNotifier = LoaderNotifier;
