/*
 * Maps action codes to icon numbers and derives the concealed tile count from the number of melds.
 */
#include "table/layout/Seats.h"

#include "model/Hand.h"
#include "model/PlayerAction.h"

int actionInfoIcon(int actionCode) {
    switch (actionCode) {
    case PAT_DICHI:
    case PAT_ZHONGCHI:
    case PAT_GAOCHI:
        return 0;
    case PAT_PENG:
        return 1;
    case PAT_SELF_MINGGANG:
    case PAT_OTHER_MINGGANG:
    case PAT_ANGANG:
        return 2;
    case PAT_TING:
        return 4;
    default:
        return 5;
    }
}

// A kong takes off three like any other meld: two melds leave 16 - 6 = 10.
int concealedTileCount(size_t meldCount) { return 16 - 3 * static_cast<int>(meldCount); }

int concealedTileCount(const Hand& hand) { return concealedTileCount(hand.getGroups().size()); }
