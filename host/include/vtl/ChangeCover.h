#pragma once
#include <vector>

#include "vtl/FlashContainer.h"

namespace vtl {

// A few rectangles that together cover every rectangle of a change set
// within `area`, on a grid of square cells of `cell` pixels from the area's
// corner: runs of touched cells in a row, each run joined with the same run
// of the rows below. For copying a picture that is whole everywhere: a copy
// of these takes at least what changed, in few pieces, however many small
// rectangles the set holds.
std::vector<PlayerRect> coverChanges(const ChangeSet& changed, const PlayerRect& area, int cell = 32);

}  // namespace vtl
