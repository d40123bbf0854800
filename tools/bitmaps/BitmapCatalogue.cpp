/*
 * Gathers the pictures into one list, built on first use so that static registrations may run in
 * any order.
 */
#include "BitmapCatalogue.h"

namespace {
std::vector<WindowBitmap>& registry() {
    static std::vector<WindowBitmap> bitmaps;
    return bitmaps;
}
}  // namespace

BitmapRegistration::BitmapRegistration(std::vector<WindowBitmap> bitmaps) {
    for (auto& b : bitmaps) registry().push_back(std::move(b));
}

const std::vector<WindowBitmap>& allWindowBitmaps() { return registry(); }
