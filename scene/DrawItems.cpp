/*
 * Holds the rectangle and depth checks that scene items rely on.
 */
#include "scene/DrawItems.h"

#include <algorithm>
#include <cmath>

ItemRect ItemRect::normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

bool ItemRect::containsInclusive(int32_t x, int32_t y) const {
    // Unordered edges, say left 10 and right 4, would otherwise contain no point.
    ItemRect n = normalized();
    return n.left <= x && x <= n.right && n.top <= y && y <= n.bottom;
}

bool isUsableDepth(float depth) { return std::isfinite(depth); }
