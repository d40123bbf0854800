#pragma once
#include <vector>

#include "vtl/FlashContainer.h"

class GameClient;

// What the generic registration panel tells its movie, one call per piece of
// information ("setChipType", "setDisplayType", "setMoneyInfo",
// "setGamePointInfo", "SetID", "SetTimer", "setStartChip", "SetRebuy",
// "RefreshEnd"), for a seat's buy-in, registration or rebuy.
struct RegisterInfo {
    std::vector<vtl::FlashCall> calls;
    int displayMode = -1;  // -1: unchanged
    bool redraw = true;    // the panel is redrawn with erasing afterwards
};

RegisterInfo registerInfoCalls(GameClient* client);
