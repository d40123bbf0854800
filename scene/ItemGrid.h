#pragma once
#include <cstdint>
#include <vector>

#include "scene/DrawItems.h"

// A coarse grid over the window that finds the items near a rectangle
// without looking at the whole frame. Rectangles beyond the window fall into
// the border cells, so every touching pair still meets in some cell.
class ItemGrid {
public:
    ItemGrid(int width, int height, int cellSize = 64);

    void insert(int id, const ItemRect& bounds);
    void erase(int id, const ItemRect& bounds);
    // Calls f(id) for every item in the cells the rectangle covers; an item
    // may come more than once.
    template <class F>
    void forEachNear(const ItemRect& bounds, F&& f) const {
        Span s = span(bounds);
        for (int row = s.top; row <= s.bottom; ++row)
            for (int col = s.left; col <= s.right; ++col)
                for (int id : cells_[static_cast<size_t>(row) * cols_ + col]) f(id);
    }

private:
    struct Span {
        int left, top, right, bottom;
    };
    Span span(const ItemRect& bounds) const;
    int cellOf(int32_t v, int count) const;

    int cellSize_;
    int cols_;
    int rows_;
    std::vector<std::vector<int>> cells_;
};
