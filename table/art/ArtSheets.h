#pragma once
#include <string>

// The two image sheets of the table art and the names they are cached
// under: each sheet once opaque and once with its alpha channel.
struct ArtSheet {
    const char* file;         // in the "mahjong" resource folder
    const char* opaqueName;   // cached without alpha
    const char* transparentName;
    // Cached once more for a render system that cannot shade highlighted
    // tiles itself; null when the sheet has no such copy.
    const char* maskedName;
    int width;
    int height;
};

constexpr ArtSheet kArtSheets[] = {
    {"3D_01.tif", "3D_01", "3D_01T", nullptr, 1024, 1024},
    {"3D_02.tif", "3D_02", "3D_02T", "3D_02M", 1024, 1124},
};

// The sheet named by a description's Image, or null for any other image.
const ArtSheet* findArtSheet(const std::string& file);
