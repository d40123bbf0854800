#pragma once
#include <cstdint>
#include <vector>

#include "model/Hand.h"
#include "model/PlayerStatus.h"
#include "model/Tile.h"
#include "model/TileGroup.h"
#include "table/descs/TileDescSet.h"

// The descriptors of one seat's tiles. `seat` is the owner's absolute seat,
// `bottom` the seat the table is drawn from. Tiles that lie beyond the
// layout's tables (more melds, discards, flowers or concealed tiles than the
// table has places for) are left out, with one log line per call.

// A hand or meld tile (the caller places it): standing when free, lying face
// up when melded or shown, face down when it is a hidden melded tile.
TileDesc makeHandTileDesc(const Tile& tile, int seat, int bottom, bool faceUp);
// A meld tile lying face down.
TileDesc makeMeldTileDesc(const Tile& tile, int seat, int bottom);

void collectMeldTiles(const TileGroup& group, int seat, int bottom, bool hidden, bool faceUp,
                      TileDescSet& out);
void collectMelds(const TileGroupList& groups, int seat, int bottom, bool hidden, bool faceUp,
                  TileDescSet& out);
// Another seat's concealed tiles: `count` backs, the first `lying` of them
// lying face down (never for the bottom seat).
void collectHiddenHand(int count, int melds, int seat, int bottom, int lying, TileDescSet& out);
// A known hand's concealed tiles: the drawn tile (the first free tile of
// `drawnCode`), the winning tile or a drawn flower stand apart in the drawn
// slot; the selected tile is raised and the shaded ones overlaid.
void collectHandTiles(const TileList& freeTiles, const TilePtr& winningTile, int16_t drawnCode,
                      int16_t selectedCode, const std::vector<int16_t>& shadedCodes, int melds,
                      int seat, int bottom, bool faceUp, TileDescSet& out);
// Discards made before the ting declaration carry the overlay.
void collectDiscards(const TileList& discards, uint8_t tingIdx, int seat, int bottom,
                     TileDescSet& out);
void collectFlowers(const TileList& flowers, int seat, int bottom, TileDescSet& out);
// One seat during play or after it: melds, concealed tiles, discards, flowers.
// While the user chooses a ting discard (tingChoice), the free tiles that no
// ting option discards are shaded.
void collectSeatTiles(const Hand& hand, const PlayerStatus* status, int16_t drawnCode,
                      int16_t selectedCode, bool tingChoice, int bottom, bool faceUp,
                      TileDescSet& out);
// One seat as the opening script deals it (no melds yet).
void collectSeatTilesScript(const std::vector<int16_t>& tiles, const std::vector<int16_t>& flowers,
                            bool faceDown, bool hidden, int seat, int bottom, bool faceUp,
                            TileDescSet& out);
