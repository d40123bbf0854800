#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

// A rectangle as the scene writes it: right and bottom lie just outside.
struct ItemRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const ItemRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ItemRect& o) const { return !(*this == o); }

    ItemRect movedBy(int32_t dx, int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Left/top the smaller corner; reversed rectangles are allowed in items.
    ItemRect normalized() const;
    bool isEmpty() const { return left >= right || top >= bottom; }
    // Edges count: rectangles that only share a border touch.
    bool touches(const ItemRect& o) const {
        return left <= o.right && right >= o.left && top <= o.bottom && bottom >= o.top;
    }
    // Inside when between the edges, both included, in either direction.
    bool containsInclusive(int32_t x, int32_t y) const;
};

// The order of the renderer's dirty set: left, right, top, bottom.
struct DirtyRectOrder {
    bool operator()(const ItemRect& a, const ItemRect& b) const {
        return std::tie(a.left, a.right, a.top, a.bottom) <
               std::tie(b.left, b.right, b.top, b.bottom);
    }
};
using DirtySet = std::set<ItemRect, DirtyRectOrder>;

// One picture cut out of an image sheet. The sheet is placed so that the
// source's top-left corner lands on the destination's, and clipped to the
// destination.
struct ImageItem {
    float depth = 0.0f;
    ItemRect dst;
    ItemRect src;
    std::string imageName;
};

// One line of text; the colour is 0x00BBGGRR.
struct TextItem {
    float depth = 0.0f;
    std::wstring text;
    std::string fontName;
    uint8_t flag = 0;
    uint32_t colour = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// Depths are ordered keys: a non-finite one cannot be placed.
bool isUsableDepth(float depth);
