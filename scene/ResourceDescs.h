#pragma once
#include <cstdint>
#include <string>

// What the art loader registers: one image sheet of the resource folder.
struct ImageDesc {
    std::string name;  // the key ImageItems name
    std::string file;  // in the "mahjong" resource folder
    int32_t width = 0;
    int32_t height = 0;
    uint8_t keepAlpha = 0;  // 0: the alpha channel is removed after loading
    uint8_t secondFlag = 0;
};

// One font of the table's texts.
struct FontDesc {
    std::string name;  // the key TextItems name
    std::string file;
    std::string face;  // at most kMaxFaceLength characters
    float size = 16.0f;
    uint8_t bold = 0;

    static constexpr size_t kMaxFaceLength = 31;
};
