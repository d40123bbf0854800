/*
 * Rounds changed rectangles out to a grid of cells laid over an area and joins them into larger
 * ones. Each change first marks the cells it touches; the marked cells of each row are then
 * gathered into runs, and a run with the same ends as one just above lengthens that run's
 * rectangle. The results do not overlap and stay inside the area, but may cover unchanged pixels.
 */
#include "vtl/ChangeCover.h"

#include <algorithm>

namespace vtl {

namespace {

struct Run {
    int first;  // cells, inclusive
    int last;
    size_t piece;  // the output rectangle it grows
};

}  // namespace

std::vector<PlayerRect> coverChanges(const ChangeSet& changed, const PlayerRect& area, int cell) {
    std::vector<PlayerRect> pieces;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (changed.empty() || width <= 0 || height <= 0 || cell <= 0) return pieces;
    // Rounded up so that a partial last cell counts: 100 pixels in cells of 32 give (100 + 31) /
    // 32 = 4 columns.
    const int columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    std::vector<char> touched(static_cast<size_t>(columns) * rows, 0);
    for (const PlayerRect& r : changed) {
        const int left = std::max(r.left, area.left) - area.left;
        const int right = std::min(r.right, area.right) - area.left;
        const int top = std::max(r.top, area.top) - area.top;
        const int bottom = std::min(r.bottom, area.bottom) - area.top;
        if (left >= right || top >= bottom) continue;
        // right and bottom are exclusive, hence the - 1: with cells of 32, a change from 0 to 32
        // touches cell 0 alone.
        for (int y = top / cell; y <= (bottom - 1) / cell; ++y)
            std::fill_n(touched.begin() + static_cast<size_t>(y) * columns + left / cell,
                        (right - 1) / cell - left / cell + 1, 1);
    }
    std::vector<Run> above;
    for (int y = 0; y < rows; ++y) {
        std::vector<Run> runs;
        const char* row = touched.data() + static_cast<size_t>(y) * columns;
        for (int x = 0; x < columns; ++x) {
            if (!row[x]) continue;
            Run run{x, x, 0};
            while (run.last + 1 < columns && row[run.last + 1]) ++run.last;
            x = run.last;
            auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Run& a) { return a.first == run.first && a.last == run.last; });
            if (same != above.end()) {
                run.piece = same->piece;
            } else {
                run.piece = pieces.size();
                pieces.push_back({area.left + run.first * cell, area.top + y * cell,
                                  std::min(area.right, area.left + (run.last + 1) * cell), 0});
            }
            pieces[run.piece].bottom = std::min(area.bottom, area.top + (y + 1) * cell);
            runs.push_back(run);
        }
        // Only the row just above can be joined; a row without runs empties the list, so no piece
        // spans a gap.
        above = std::move(runs);
    }
    return pieces;
}

}  // namespace vtl
