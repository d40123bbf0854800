#pragma once
#include <cstdint>
#include <string>

#include "scene/DrawItems.h"

class MahjongResource;

// Where the table's widgets cut their pictures from: the process's art
// resources, unless a ScopedWidgetArt has put another description in place
// (tests, whose process reads no art at load).
const MahjongResource* widgetArt();

class ScopedWidgetArt {
public:
    explicit ScopedWidgetArt(const MahjongResource* art);
    ~ScopedWidgetArt();
    ScopedWidgetArt(const ScopedWidgetArt&) = delete;
    ScopedWidgetArt& operator=(const ScopedWidgetArt&) = delete;

private:
    const MahjongResource* previous_;
};

// The picture (type, sub-type, frame) under the image name; false, with out
// unchanged, when the art has no such picture (logged by the lookup).
bool widgetPicture(int32_t type, int32_t subType, int32_t frame, const std::string& imageName,
                   ImageItem& out);
