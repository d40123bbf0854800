#pragma once

class tlbView;

// Puts the builders of the table's displays into their slots: the seat
// back, the player panels, the seat and hand flags, the waiting panels and
// the tournament's notice line and information.
void installDisplayBuilders(tlbView& view);
