/*
 * Finds a picture's description by type and sub-type, works out the source rectangle of a frame or
 * tile face, and writes it into an ImageItem. Both lookups compute in 64 bits and end in place(),
 * which makes its checks before its first write, so a refused picture leaves the caller's item
 * untouched. The sheet found by findArtSheet gives both the bounds for that check and the image
 * names.
 */
#include "table/art/ResourceDescriptions.h"

#include <algorithm>
#include <limits>

#include "table/art/ArtSheets.h"
#include "vtl/Log.h"

namespace {

// A rectangle worked out in 64 bits, so that no description can overflow it.
struct WideRect {
    int64_t left, top, right, bottom;
};

bool fitsInt32(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool representable(const WideRect& r) {
    return fitsInt32(r.left) && fitsInt32(r.top) && fitsInt32(r.right) && fitsInt32(r.bottom);
}

// A source must lie inside its sheet: a picture cut from outside would draw
// whatever lies next to it, or nothing.
bool sourceInsideSheet(const ResourceDescription& d, const WideRect& src) {
    const ArtSheet* sheet = findArtSheet(d.image);
    if (!sheet) return true;  // no known bounds; the caller names the image it draws
    // A negative width or height swaps the edges, so the smaller and the larger one are picked
    // first: x 100 with width -20 spans 80 to 100. The far edge is one past the last pixel and may
    // equal the sheet's size.
    return std::min(src.left, src.right) >= 0 && std::min(src.top, src.bottom) >= 0 &&
           std::max(src.left, src.right) <= sheet->width &&
           std::max(src.top, src.bottom) <= sheet->height;
}

// Call only after representable() has passed, since the casts would otherwise change the values.
ItemRect narrow(const WideRect& r) {
    return {static_cast<int32_t>(r.left), static_cast<int32_t>(r.top),
            static_cast<int32_t>(r.right), static_cast<int32_t>(r.bottom)};
}

// Checks both rectangles and fills out; logs a refusal.
template <class Label>
bool place(const ResourceDescription& d, const WideRect& src, float depth, ImageItem& out,
           Label label) {
    // Widening one operand makes the whole sum 64-bit. The destination does not depend on the
    // frame or face; only the source moves.
    const WideRect dst{d.offsetX, d.offsetY, int64_t{d.offsetX} + d.width,
                       int64_t{d.offsetY} + d.height};
    if (!representable(src) || !representable(dst) || !sourceInsideSheet(d, src)) {
        vtl::Log log(6);
        label(log);
        log << " lies outside its image " << vtl::escapeForLog(d.image) << ": (" << src.left
            << "," << src.top << "," << src.right << "," << src.bottom << ")";
        return false;
    }
    out.depth = depth;
    out.dst = narrow(dst);
    out.src = narrow(src);
    return true;
}

// Row and column of a face in the rows of 9, 9, 9, 7 and 9 faces.
void faceCell(int32_t face, int32_t& row, int32_t& column) {
    // The last entry, 43, ends the final row and stops the loop, so face must lie in 0..42. Face
    // 30 passes 9, 18 and 27 but not 34, giving row 3 and column 30 - 27 = 3.
    static const int32_t kRowStarts[] = {0, 9, 18, 27, 34, 43};
    row = 0;
    while (face >= kRowStarts[row + 1]) ++row;
    column = face - kRowStarts[row];
}

}  // namespace

const ResourceDescription* ResourceDescriptions::find(int32_t type, int32_t subType) const {
    // The returned pointer refers into list_ and is good no longer than that list.
    for (const ResourceDescription& d : list_)
        if (d.type == type && d.subType == subType) return &d;
    return nullptr;
}

std::string ResourceDescriptions::getImageName(const ResourceDescription& d, bool transparent) {
    const ArtSheet* sheet = findArtSheet(d.image);
    if (!sheet) return std::string();
    return transparent ? sheet->transparentName : sheet->opaqueName;
}

bool ResourceDescriptions::getDescription(int32_t type, int32_t subType, int32_t frame,
                                          ImageItem& out) const {
    const ResourceDescription* d = find(type, subType);
    if (!d) {
        VTL_LOG(vtl::kLogError) << "Cannot get the description of resource type (" << type << "," << subType
                                << ")";
        return false;
    }
    // Two 32-bit factors give at most 2^62, so adding x and the width still fits 64 bits. With x
    // 10 and width 50, frame 2 spans 110 to 160.
    const int64_t left = d->x + int64_t{frame} * d->width;
    const WideRect src{left, d->y, left + d->width, int64_t{d->y} + d->height};
    const float depth = type == 1 && frame > 0 ? -0.8f : 0.0f;
    return place(*d, src, depth, out, [&](vtl::Log& log) {
        log << "Source of resource type (" << type << "," << subType << "), frame " << frame;
    });
}

bool ResourceDescriptions::getTileFaceDescription(int32_t faceSet, int32_t face,
                                                  ImageItem& out) const {
    const ResourceDescription* d = find(0, faceSet);
    if (!d) {
        VTL_LOG(vtl::kLogError) << "Cannot get the description for resource of tileface , type = " << faceSet;
        return false;
    }
    // Must come before faceCell, which would read past its table for a larger face.
    if (face < 0 || face >= kFaceCount) return false;
    int32_t row = 0, column = 0;
    faceCell(face, row, column);
    const int64_t left = d->x + int64_t{column} * d->width;
    const int64_t top = d->y + int64_t{row} * d->height;
    const WideRect src{left, top, left + d->width, top + d->height};
    if (!place(*d, src, -0.4f, out, [&](vtl::Log& log) {
            log << "Source of tileface , type = " << faceSet << ", face " << face;
        }))
        return false;
    // Set only after place() has succeeded, to keep out unchanged on a refusal. It is empty for an
    // image with no known sheet.
    out.imageName = getImageName(*d, false);
    return true;
}
