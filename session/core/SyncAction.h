#pragma once
#include <cstdint>
#include <string>

#include "model/ClientAction.h"

// What a resynchronisation is doing, for the views.
class SyncAction : public ClientAction {
public:
    enum SyncType : int32_t { SYNC_GAME = 0, SYNC_SESSION = 1 };
    // Values of flag besides the positive try numbers.
    static constexpr int32_t kSucceeded = 0;
    static constexpr int32_t kFailed = -1;

    SyncAction(int32_t syncType, uint8_t rejoin, int32_t flag)
        : ClientAction(kNoOrigin, CAT_SYNC), synctype(syncType), rejoin(rejoin), flag(flag) {}

    // "Sync , synctype =0, rejoin = 1, flag = 2"
    std::string toString() const override;

    int32_t synctype;
    uint8_t rejoin;
    int32_t flag;  // a request under way (its try), kSucceeded or kFailed
};
