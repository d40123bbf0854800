/*
 * Lays out a strip of tiles with two lines of text beside each, taken from three lists that run in
 * step. setOptions stores the lists and asks for a redraw; draw then builds the strip from a left
 * piece, repeated middle pieces and a right piece, and places the tiles over it. Tile and label
 * objects stay in maps between draws, so each draw hides them all first and shows again only those
 * the present lists need.
 */
#include "table/widgets/tblTingOption.h"

#include <algorithm>
#include <cwchar>

#include "session/core/ModuleText.h"
#include "table/art/WidgetArt.h"
#include "table/tiles/TileDesc.h"

namespace {

constexpr int kTileStep = 76;
constexpr int kFirstTileX = 75;
constexpr int kTileY = 19;

// A number right-aligned in three places, then a text.
std::wstring labelText(int value, int32_t textId) {
    wchar_t field[16];
    std::swprintf(field, sizeof field / sizeof field[0], L"%3d", value);
    return field + moduleText(textId);
}

bool isTile(uint16_t code) { return code < 144; }
bool isSuitedOrHonour(uint16_t code) { return code < 136; }

// Entry i of a list that may be shorter than the waits: 0 beyond its end.
template <typename T>
int entryOr0(const std::vector<T>& list, size_t i) {
    return i < list.size() ? static_cast<int>(list[i]) : 0;
}

}  // namespace

void tblTingOption::setOptions(const std::vector<uint16_t>& waits, const std::vector<uint8_t>& flags,
                               const std::vector<int16_t>& fan) {
    waits_ = waits;
    flags_ = flags;
    fan_ = fan;
    invalidate();
}

size_t tblTingOption::shownCount() const { return waits_.size(); }

// Integer division drops the remainder: 1 wait gives 1 + 76 / 63 = 2 pieces, 3 waits give 1 + 228
// / 63 = 4.
int tblTingOption::middlePieces(size_t n) { return 1 + static_cast<int>(76 * n / 63); }

void tblTingOption::placeLabel(int key, const std::wstring& text, int x, int dy) {
    tblTextObj& line = labels_[key];
    line.setText(text);
    line.setFont("bsimsun");
    line.setColour(0x32506E);
    line.setParent(this);
    // Back to the origin first: the label is reused from draw to draw, and the moves below are
    // relative.
    line.setPosition(0, 0, 0.0f);
    line.moveBy(x, kTileY, -1.0f);
    line.moveBy(30, dy, 0.0f);
    line.setVisible(true);
    line.renderPass();
}

void tblTingOption::draw() {
    const size_t n = shownCount();
    const int m = middlePieces(n);
    ImageItem piece;
    if (widgetPicture(15, 3, 0, "3D_01T", piece)) addImage(piece);
    if (widgetPicture(15, 3, 1, "3D_01T", piece))
        for (int k = 1; k <= m; ++k) addImage({piece.depth, piece.dst.movedBy(62 * k, 0), piece.src, piece.imageName});
    if (widgetPicture(15, 3, 2, "3D_01T", piece)) {
        piece.dst = piece.dst.movedBy(62 * (m + 1), 0);
        addImage(piece);
    }
    for (auto& entry : tiles_) entry.second.setVisible(false);
    for (auto& entry : labels_) entry.second.setVisible(false);
    for (size_t i = 0; i < n; ++i) {
        const uint16_t code = waits_[i];
        // The place comes from the index, so a skipped wait leaves a gap and the others keep their
        // places.
        if (!isTile(code)) continue;
        const int key = static_cast<int>(i);
        const int x = kFirstTileX + kTileStep * key;
        TileDesc desc;
        desc.value = static_cast<int16_t>(code);
        desc.style = STYLE_DISCARD;
        tblSimpleTile& t = tiles_[key];
        t.setParent(this);
        t.setDesc(desc);
        t.setPosition(x, kTileY, -1.0f);
        t.setVisible(true);
        t.renderPass();
        // Codes 136 to 143 get a tile but no labels.
        if (!isSuitedOrHonour(code)) continue;
        placeLabel(2 * key, labelText(entryOr0(fan_, i), 501), x, 16);
        placeLabel(2 * key + 1, labelText(entryOr0(flags_, i), 502), x, 1);
    }
    // Centres the strip, but never left of 16: 4 middle pieces give 16 + (570 - 252) / 2 = 175,
    // while 10 would give -14 and so stay at 16.
    setPosition(std::max(16, 16 + (570 - 63 * m) / 2), 507, kDepth);
}
