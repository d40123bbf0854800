/*
 * Places blocks from left to right on shelves, one sheet at a time, writing x and y into the
 * pictures. A failure stops the run, leaving earlier pictures already placed.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kGap = 2;

bool packSheet(std::vector<Picture>& pictures, Sheet sheet, std::string& error) {
    std::vector<size_t> order;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].sheet == sheet) order.push_back(i);
    // With the tallest first, a shelf's first block sets its height. Stability makes the layout
    // repeatable for equal heights.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a].blockHeight() > pictures[b].blockHeight();
    });
    const int width = sheetWidth(sheet), height = sheetHeight(sheet);
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        Picture& p = pictures[i];
        // Without x > 0, a block wider than the sheet would open a needless shelf before being
        // refused below.
        if (x > 0 && x + p.blockWidth() > width) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        if (p.blockWidth() > width || y + p.blockHeight() > height) {
            error = std::string("no room on ") + sheetFileName(sheet) + " for " + p.what;
            return false;
        }
        p.x = x;
        p.y = y;
        x += p.blockWidth() + kGap;
        shelf = std::max(shelf, p.blockHeight());
    }
    return true;
}

}  // namespace

bool packSheets(std::vector<Picture>& pictures, std::string& error) {
    return packSheet(pictures, Sheet::First, error) && packSheet(pictures, Sheet::Second, error);
}
