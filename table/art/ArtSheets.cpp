/*
 * Finds a sheet by exact, case-sensitive comparison of its file name.
 */
#include "table/art/ArtSheets.h"

const ArtSheet* findArtSheet(const std::string& file) {
    for (const ArtSheet& sheet : kArtSheets)
        if (file == sheet.file) return &sheet;
    return nullptr;
}
