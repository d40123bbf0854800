/*
 * Shows one offered claim as a button with a background, a label and up to four tiles. The action
 * code and tile come from the option, while the count and index set later decide its place. draw
 * works out the meld anew each time and renders the tile children itself. A click passes the index
 * to the seat's play, so the index must match the order of the offered options.
 */
#include "table/widgets/tblOption.h"

#include "model/PlayerAction.h"
#include "model/PlayerOption.h"
#include "session/seat/SeatPlay.h"
#include "table/TableQueries.h"
#include "table/art/WidgetArt.h"
#include "table/widgets/WidgetContext.h"

namespace {

// The places of 1 to 5 options, by (count - 1) * 5 + index.
constexpr ButtonPlace kPlaces[tblOption::kMaxShown * tblOption::kMaxShown] = {
    {326, 508}, {0, 0},     {0, 0},     {0, 0},     {0, 0},
    {173, 508}, {366, 508}, {0, 0},     {0, 0},     {0, 0},
    {270, 419}, {173, 508}, {366, 508}, {0, 0},     {0, 0},
    {173, 419}, {366, 419}, {173, 508}, {366, 508}, {0, 0},
    {173, 419}, {366, 419}, {559, 464}, {173, 508}, {366, 508}};

// A suited or honour tile: what a meld can be made of.
bool isMeldTile(int code) { return code >= 0 && code < 136; }

// A code outside 0 to 135 gives value -1 and no mark, which draw takes as an empty place.
TileDesc optionTile(int code, bool marked) {
    TileDesc desc;
    desc.style = STYLE_DISCARD;
    desc.value = static_cast<int16_t>(isMeldTile(code) ? code : -1);
    desc.flag = marked && isMeldTile(code) ? 1 : 0;
    return desc;
}

// The range test relies on the kong codes lying between PAT_SELF_MINGGANG and PAT_ANGANG; codes
// outside it, pung aside, get frame 0.
int labelFrame(int32_t actionCode) {
    if (actionCode == PAT_PENG) return 1;
    if (actionCode >= PAT_SELF_MINGGANG && actionCode <= PAT_ANGANG) return 2;
    return 0;
}

}  // namespace

tblOption::tblOption(const PlayerOption& option) : actionCode_(option.type), tile_(option.tile) {}

void tblOption::onCreate() {
    for (tblSimpleTile& t : tiles_) t.setParent(this);
    ImageItem background;
    if (widgetPicture(15, 2, 0, "3D_01T", background)) setPicture(PIC_NORMAL, background);
}

void tblOption::update() {
    if (count_ < 1 || count_ > kMaxShown || index_ < 0 || index_ >= count_) return;
    // With three options, index 1 gives (3 - 1) * 5 + 1 = 11, the place (173, 508).
    placeByKind(kPlaces, kMaxShown * kMaxShown, (count_ - 1) * kMaxShown + index_, kDepth);
}

std::array<TileDesc, 4> tblOption::meldTiles() const {
    const int c = isMeldTile(tile_) ? tile_ : -1;
    // A bad tile stays -1 whatever the offset; otherwise -1 + 4 would pass as tile 3. For tile 20,
    // PAT_DICHI gives 12, 16 and 20, the first two marked.
    auto tile = [c](int offset, bool marked) { return optionTile(c < 0 ? -1 : c + offset, marked); };
    const TileDesc none = optionTile(-1, false);
    switch (actionCode_) {
        case PAT_DICHI: return {tile(-8, true), tile(-4, true), tile(0, false), none};
        case PAT_ZHONGCHI: return {tile(-4, true), tile(0, false), tile(4, true), none};
        case PAT_GAOCHI: return {tile(0, false), tile(4, true), tile(8, true), none};
        case PAT_PENG: return {tile(0, false), tile(0, false), tile(0, false), none};
        case PAT_SELF_MINGGANG:
        case PAT_OTHER_MINGGANG: return {tile(0, false), tile(0, false), tile(0, false), tile(0, false)};
        case PAT_ANGANG: return {tile(0, true), tile(0, true), tile(0, true), tile(0, false)};
        default: return {none, none, none, none};
    }
}

void tblOption::draw() {
    tblButton::draw();
    ImageItem label;
    if (widgetPicture(15, 1, labelFrame(actionCode_), "3D_01T", label)) {
        // A smaller depth is nearer, so the label lies over the background.
        label.depth -= 1.0f;
        addImage(label);
    }
    const bool kong = actionCode_ >= PAT_SELF_MINGGANG && actionCode_ <= PAT_ANGANG;
    const int rowY = kong ? 25 : 19;
    const std::array<TileDesc, 4> descs = meldTiles();
    for (int i = 0; i < 4; ++i) {
        tblSimpleTile& t = tiles_[i];
        t.setDesc(descs[i]);
        if (descs[i].value == -1) {
            t.setVisible(false);
            continue;
        }
        t.setVisible(true);
        if (i < 3)
            t.setPosition(75 + 36 * i, rowY, -1.0f);
        else
            t.setPosition(111, rowY - 15, -2.0f);
        t.renderPass();
    }
}

void tblOption::onClick() {
    if (SeatPlay* play = seatedPlay(gameClientOf(*this))) play->pressOption(index_);
}
