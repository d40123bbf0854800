/*
 * Rules out 0xFFFF before the cast would turn it into -1 for the lookup.
 */
#include "windows/view/GamingAccess.h"

#include "model/Hand.h"

bool holdsFreeTile(const Hand& hand, uint16_t code) {
    return code != 0xFFFF && hand.getTile(static_cast<int16_t>(code));
}
