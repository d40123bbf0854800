#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/DrawItems.h"
#include "table/art/ResourceDescription.h"

// The art description in file order and the picture lookups on it.
class ResourceDescriptions {
public:
    // The tile face sheets hold this many faces, in rows of 9, 9, 9, 7, 9.
    static constexpr int32_t kFaceCount = 43;

    ResourceDescriptions() = default;
    explicit ResourceDescriptions(std::vector<ResourceDescription> list)
        : list_(std::move(list)) {}

    const std::vector<ResourceDescription>& list() const { return list_; }

    // The first description in file order with that type and sub-type.
    const ResourceDescription* find(int32_t type, int32_t subType) const;

    // "3D_01T"/"3D_01" or "3D_02T"/"3D_02" for the two sheets, else "".
    static std::string getImageName(const ResourceDescription& d, bool transparent);

    // Fills depth, destination and source of frame `frame` (frames stand
    // side by side to the right of frame 0); the image name is the
    // caller's. False, with out unchanged, when no description matches or
    // the source lies outside its sheet (both logged).
    bool getDescription(int32_t type, int32_t subType, int32_t frame, ImageItem& out) const;

    // One tile face of a face set, image name included. False, out
    // unchanged, for a missing face set (logged), a face outside 0..42
    // (not logged) or a source outside its sheet (logged).
    bool getTileFaceDescription(int32_t faceSet, int32_t face, ImageItem& out) const;

private:
    std::vector<ResourceDescription> list_;
};
