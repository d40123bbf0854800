#pragma once
#include <cstdint>
#include <string>

// One "Item" of the art description: where a picture lies in its sheet.
struct ResourceDescription {
    std::string image;  // the sheet's file name as written ("3D_01.tif")
    int32_t type = 0;
    int32_t subType = 0;
    int32_t x = 0;  // top-left corner of frame 0
    int32_t y = 0;
    int32_t width = 0;  // of one frame
    int32_t height = 0;
    int32_t offsetX = 0;  // where the picture goes relative to its object
    int32_t offsetY = 0;
};
