#pragma once
#include <cstdint>
#include <string>

#include "scene/DrawItems.h"
#include "table/art/ResourceDescriptions.h"
#include "table/loading/ResourceLoader.h"

// The table art: the description of every picture in the two image sheets,
// read at library load, and the loader that fills the render system's
// caches from the sheets on a thread of its own ("TRLoaderThread"), once
// started.
class MahjongResource : public ResourceLoader {
public:
    // Reads the description and sets up the render system.
    MahjongResource();
    ~MahjongResource() override;

    const ResourceDescription* find(int32_t type, int32_t subType) const {
        return descriptions_.find(type, subType);
    }
    static std::string getImageName(const ResourceDescription& d, bool transparent) {
        return ResourceDescriptions::getImageName(d, transparent);
    }
    // The picture of (type, sub-type, frame); the caller sets the image name.
    bool getDescription(int32_t type, int32_t subType, int32_t frame, ImageItem& out) const {
        return descriptions_.getDescription(type, subType, frame, out);
    }
    bool getTileFaceDescription(int32_t faceSet, int32_t face, ImageItem& out) const {
        return descriptions_.getTileFaceDescription(faceSet, face, out);
    }
    // Tile bodies and overlays; the caller sets the image name.
    bool getTileDescription(int32_t subType, int32_t frame, ImageItem& out) const {
        return getDescription(1, subType, frame, out);
    }
    // Hand buttons, named "3D_01T" for sub-type 4 and "3D_01" otherwise.
    bool getButtonDescription(int32_t subType, int32_t frame, ImageItem& out) const;
    // Option buttons, named "3D_02T".
    bool getOptionButtonDescription(int32_t subType, int32_t frame, ImageItem& out) const;

    // On the loader thread: registers every sheet and font with the render
    // system, then sets the loaded flag, last.
    void loadAll() override;

    const ResourceDescriptions& descriptions() const { return descriptions_; }

private:
    void readDescriptions();
    void beginLoading() override;

    ResourceDescriptions descriptions_;  // written only while constructing
};

// The process's art resources, made at library load; their loader starts at
// the module's entry.
MahjongResource* getMahjongResource();
// Called by the graphical view's constructor before it builds its table.
bool waitMahjongResource();
