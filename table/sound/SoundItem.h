#pragma once
#include <cstdint>
#include <string>

// One "Item" of the sound description.
struct SoundItem {
    std::string sound;  // the file, relative to the module's resource folder
    int32_t gender = 0;
    int32_t type = 0;
    int32_t subType = 0;
};
