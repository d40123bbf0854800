#pragma once
#include <array>
#include <cstdint>

#include <wx/bitmap.h>

namespace vtl {
class ModuleResource;
}

// The bitmaps of the result windows, loaded once per process from the
// module's resource folder: the result window's background, the fan
// window's background, and the marks, tile faces and tile back of the drawn
// result window. Accessors hand out copies or cut-outs; a picture that did
// not load is handed out as the empty bitmap. GUI thread only.
class BalanceBitmaps {
public:
    enum Slot {
        TileBackStrip,  // "tilebak.bmp"
        TileBack,       // its left quarter, masked
        HuMark,         // "hutile.bmp"
        TileFaces,      // "ltileface0.bmp"
        FireMark,       // "fire.bmp"
        ZimoMark,       // "zimo.bmp"
        HuangMark,      // "huang.bmp"
        OrangeAdd,      // "orangeadd.bmp"
        BlueAdd,        // "blueadd.bmp"
        FanBackground,  // "fanwindow.bmp"
        Background,     // "banlancebak.bmp"
        OkButton,       // "banlanceok.bmp"
        DetailButton,   // "scoredetail.bmp"
        kSlotCount
    };
    static constexpr int kFaceColumns = 9;
    static constexpr int kFaceRows = 5;

    // The module's bitmaps, loaded on the first call.
    static BalanceBitmaps* instance();

    // Loads from that folder; none loads without one.
    explicit BalanceBitmaps(vtl::ModuleResource* resources);

    void getBackground(wxBitmap& out) const { out = slots_[Background]; }
    void getFanBackground(wxBitmap& out) const { out = slots_[FanBackground]; }
    void getTileBack(wxBitmap& out) const { out = slots_[TileBack]; }
    // The left half (a winner) for 1, the right half (no winner) for 2; else empty.
    void getHuMark(uint8_t part, wxBitmap& out) const;
    // Kind 0 won on a discard, 1 self-drawn, 2 no winner; another kind
    // leaves out as it is.
    void getResultMark(uint8_t kind, wxBitmap& out) const;
    // Colour 0 orange, 1 blue; the right or left half, masked. Another
    // colour keeps out's picture and only masks it.
    void getAddMark(uint8_t colour, bool right, wxBitmap& out) const;
    // The face of a tile code 0..143 (masked for the first suit); the
    // empty bitmap for any other code or a face outside the picture.
    void getTileFace(uint8_t code, wxBitmap& out) const;

    const wxBitmap& slot(Slot which) const { return slots_[which]; }

private:
    std::array<wxBitmap, kSlotCount> slots_;
};

// The part of a bitmap inside the rectangle; the empty bitmap when the
// source is empty or the rectangle is not wholly inside it.
wxBitmap cutBitmap(const wxBitmap& source, const wxRect& area);
// Masks the colour (255, 0, 255) of a bitmap; nothing for an empty one.
void maskMagenta(wxBitmap& bitmap);
