/*
 * Files item ids under each cell their rectangle covers, so a search reads only the cells near it.
 * Both insert and erase find the cells through span, so erase must be given the bounds the id was
 * inserted with, or ids stay behind.
 */
#include "scene/ItemGrid.h"

#include <algorithm>

// Rounds up, with at least one cell each way: a width of 800 in cells of 64 gives 13 columns.
ItemGrid::ItemGrid(int width, int height, int cellSize)
    : cellSize_(std::max(1, cellSize)),
      cols_(std::max(1, (std::max(0, width) + cellSize_ - 1) / cellSize_)),
      rows_(std::max(1, (std::max(0, height) + cellSize_ - 1) / cellSize_)),
      cells_(static_cast<size_t>(cols_) * rows_) {}

int ItemGrid::cellOf(int32_t v, int count) const {
    // Rounds down for negatives too: -1 gives cell -1, which the clamp brings to 0. Widening first
    // keeps the smallest int32_t from overflowing when negated.
    int64_t cell = v >= 0 ? v / cellSize_ : -((-static_cast<int64_t>(v) + cellSize_ - 1) / cellSize_);
    return static_cast<int>(std::clamp<int64_t>(cell, 0, count - 1));
}

ItemGrid::Span ItemGrid::span(const ItemRect& bounds) const {
    ItemRect n = bounds.normalized();
    return {cellOf(n.left, cols_), cellOf(n.top, rows_), cellOf(n.right, cols_),
            cellOf(n.bottom, rows_)};
}

void ItemGrid::insert(int id, const ItemRect& bounds) {
    Span s = span(bounds);
    for (int row = s.top; row <= s.bottom; ++row)
        for (int col = s.left; col <= s.right; ++col)
            cells_[static_cast<size_t>(row) * cols_ + col].push_back(id);
}

void ItemGrid::erase(int id, const ItemRect& bounds) {
    Span s = span(bounds);
    for (int row = s.top; row <= s.bottom; ++row) {
        for (int col = s.left; col <= s.right; ++col) {
            auto& cell = cells_[static_cast<size_t>(row) * cols_ + col];
            // Order within a cell is not kept: the last id fills the gap.
            auto it = std::find(cell.begin(), cell.end(), id);
            if (it == cell.end()) continue;
            *it = cell.back();
            cell.pop_back();
        }
    }
}
