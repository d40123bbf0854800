/*
 * Renders a resynchronisation step as text, with any nonzero rejoin shown as 1.
 */
#include "session/core/SyncAction.h"

std::string SyncAction::toString() const {
    return "Sync , synctype =" + std::to_string(synctype) + ", rejoin = " + (rejoin ? "1" : "0") +
           ", flag = " + std::to_string(flag);
}
