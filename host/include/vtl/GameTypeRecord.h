#pragma once
#include <cstdint>
#include <string>

#include "vtl/ModelView.h"
#include "vtl/Property.h"

namespace vtl {

// The host's record of one game type: the ring-game record of a session, the
// game type of a tournament, and the lobby's game-type record (a model whose
// views follow its waiting figure).
class GameTypeRecord : public Model {
    VTL_PROPERTY(int32_t, GameTypeID, 0)
    VTL_PROPERTY(std::wstring, Name)
    // Server of the session protocol; observers use the observation server.
    VTL_PROPERTY(std::wstring, ServerAddress)
    VTL_PROPERTY(std::wstring, ObserveServerAddress)
    // Account of the game's currency; 2 is the money account (amounts in units
    // of 1/10000), 3 selects the account-mail message.
    VTL_PROPERTY(int32_t, AccountId, 0)
    VTL_PROPERTY(int64_t, DefaultBuyIn, 0)
    VTL_PROPERTY(int64_t, RebuyAmount, 0)
    // Chips below which a rest between games offers a rebuy.
    VTL_PROPERTY(int64_t, RebuyThreshold, 0)
    // Non-zero for a zhantuan game type, whose players can set a quit flag and
    // whose requests carry ZhantuanId in place of the GameTypeID.
    VTL_PROPERTY(uint8_t, ZhantuanFlag, 0)
    VTL_PROPERTY(int32_t, ZhantuanId, 0)
    // Copied into the result record; only the GDI result window shows it.
    VTL_PROPERTY(int32_t, GameTypeParam, 0)
    // The user value handed to the table's foreground movie.
    VTL_PROPERTY(int32_t, MovieUserValue, 0)
    // Set for game types with a rest between games.
    VTL_PROPERTY(uint8_t, RestFlag, 0)
    // What the table's waiting-list panel shows.
    VTL_PROPERTY(std::wstring, WaitingText)
    VTL_PROPERTY(int64_t, WaitingAmount, 0)
    // The lobby's figure of the waiting list.
    VTL_PROPERTY(int16_t, WaitingFigure, 0)
};

// The lobby's statistics of one game type.
class GameTypeStats : public SafeReferenced {
    VTL_PROPERTY(int32_t, GameTypeID, 0)
    VTL_PROPERTY(int32_t, Playing, 0)
    VTL_PROPERTY(uint16_t, Waiting, 0)
};

}  // namespace vtl
