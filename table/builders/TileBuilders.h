#pragma once

class tlbView;

// Puts the builders of the table's tiles and what happens to them into
// their slots: every tile, the latest discard, the flight of a drawn tile,
// the dice and the wall of the opening, the claim notices and the win
// displays.
void installTileBuilders(tlbView& view);
