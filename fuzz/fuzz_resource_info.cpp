// The art description ("resourceinfo.xml") and the picture lookups on what
// it gives: no file crashes the reader, and every picture a lookup places
// is cut from inside its sheet.
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "XmlInput.h"
#include "table/art/ArtSheets.h"
#include "table/art/ResourceDescriptionReader.h"
#include "table/art/ResourceDescriptions.h"

namespace {

// A source rectangle may have its edges in either order, so the smaller of each pair is tested
// against 0 and the larger against the sheet. Left 40 and right 10 on a sheet 30 wide fails,
// because 40 is past the edge.
void checkInsideSheet(const ResourceDescription& d, const ImageItem& item) {
    const ArtSheet* sheet = findArtSheet(d.image);
    // An image with no known sheet has no size to compare with.
    if (!sheet) return;
    const ItemRect& s = item.src;
    FUZZ_REQUIRE(std::min(s.left, s.right) >= 0 && std::min(s.top, s.bottom) >= 0 &&
                     std::max(s.left, s.right) <= sheet->width &&
                     std::max(s.top, s.bottom) <= sheet->height,
                 d.image << " (" << s.left << "," << s.top << "," << s.right << "," << s.bottom << ")");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::silenceLog(), true);
    (void)quiet;

    std::vector<ResourceDescription> read;
    // A refused file ends the input here; only accepted descriptions reach the lookups.
    if (!readResourceDescriptions(fuzz::writeInputFile(data, size, "-resourceinfo.xml"), read))
        return 0;
    const ResourceDescriptions descriptions(read);
    for (const ResourceDescription& d : descriptions.list()) {
        (void)ResourceDescriptions::getImageName(d, true);
        // Lookups go by type and subtype, so the sheet is taken from the entry found under that
        // key, not from d itself. Frame -1 tries a negative index.
        for (int32_t frame : {0, 1, 3, -1}) {
            ImageItem item;
            if (descriptions.getDescription(d.type, d.subType, frame, item))
                checkInsideSheet(*descriptions.find(d.type, d.subType), item);
        }
        // Tile faces are looked up by subtype alone, under type 0.
        if (d.type != 0) continue;
        for (int32_t face : {-1, 0, 8, 9, 33, 34, 42, 43}) {
            ImageItem item;
            if (descriptions.getTileFaceDescription(d.subType, face, item))
                checkInsideSheet(*descriptions.find(0, d.subType), item);
        }
    }
    return 0;
}
