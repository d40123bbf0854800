#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "scene/DrawItems.h"
#include "table/art/ResourceDescriptions.h"
#include "table/loading/ResourceWait.h"

class TRLoaderNotifier;

// The table art: the description of every picture in the two image sheets,
// read at library load, and the loader that fills the render system's
// caches from the sheets on a thread of its own.
class MahjongResource {
public:
    // Reads the description, sets up the render system and starts the loader.
    MahjongResource();
    virtual ~MahjongResource();
    MahjongResource(const MahjongResource&) = delete;
    MahjongResource& operator=(const MahjongResource&) = delete;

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
    void loadAll();
    bool isLoaded() const { return loaded_.load(std::memory_order_acquire); }
    // The graphical view's wait for the loader (GUI thread): true when the
    // art has arrived; otherwise the view runs without it.
    bool waitUntilLoaded();

    const ResourceDescriptions& descriptions() const { return descriptions_; }
    // The loader's notifier while it waits for the done event, else null.
    TRLoaderNotifier* notifier() const { return notifier_; }
    // The notifier tells that it has had the done event and goes.
    void notifierDone(TRLoaderNotifier* notifier);

private:
    void readDescriptions();

    ResourceDescriptions descriptions_;  // written only while constructing
    TRLoaderNotifier* notifier_ = nullptr;
    std::atomic<bool> loaded_{false};
    ResourceWaiter waiter_{"MahjongResource not initialized!"};
};

// The process's art resources, made at library load.
MahjongResource* getMahjongResource();
// Called by the graphical view's constructor before it builds its table.
bool waitMahjongResource();
