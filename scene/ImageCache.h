/*
 * Pairs a picture with its transparency flag for lookup by name.
 */
#pragma once
#include "scene/NamedCache.h"
#include "scene/RasterImage.h"

struct ImageEntry {
    RasterImage image;
    bool keepAlpha = false;
};

using ImageCache = NamedCache<ImageEntry>;
