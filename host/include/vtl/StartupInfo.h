#pragma once
#include <cstdint>

#include "vtl/InfoManager.h"

namespace vtl {

// "StartupInfo": how many windows the host asked for at start-up.
class StartupInfo : public Info {
public:
    // Lobby consoles made with the game manager.
    virtual int32_t getConsoleCount() = 0;
    // Game consoles given to each new game client.
    virtual int32_t getConsoleViewCount() = 0;
    // Graphical views given to each new game client.
    virtual int32_t getFrameViewCount() = 0;
};

}  // namespace vtl
