/*
 * Reads a fixed set of BMP files into an array of slots and hands out whole pictures or pieces of
 * them. instance() builds the one shared object, whose constructor fills the slots through
 * loadBmp; after that the accessors only read them, cutting with cutBitmap and masking with
 * maskMagenta. A failure at any step gives an empty bitmap, which the later steps accept, so a
 * missing file costs only the pictures taken from it.
 */
#include "dialogs/result/bitmaps/BalanceBitmaps.h"

#include <memory>

#include <wx/image.h>
#include <wx/log.h>

#include "session/core/ModuleText.h"
#include "vtl/Host.h"
#include "vtl/ImageFile.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

struct SlotFile {
    BalanceBitmaps::Slot slot;
    const wchar_t* file;
};

// In the order they are read.
const SlotFile kFiles[] = {
    {BalanceBitmaps::OkButton, L"banlanceok.bmp"},
    {BalanceBitmaps::DetailButton, L"scoredetail.bmp"},
    {BalanceBitmaps::FanBackground, L"fanwindow.bmp"},
    {BalanceBitmaps::Background, L"banlancebak.bmp"},
    {BalanceBitmaps::HuMark, L"hutile.bmp"},
    {BalanceBitmaps::TileFaces, L"ltileface0.bmp"},
    {BalanceBitmaps::FireMark, L"fire.bmp"},
    {BalanceBitmaps::ZimoMark, L"zimo.bmp"},
    {BalanceBitmaps::HuangMark, L"huang.bmp"},
    {BalanceBitmaps::OrangeAdd, L"orangeadd.bmp"},
    {BalanceBitmaps::BlueAdd, L"blueadd.bmp"},
    {BalanceBitmaps::TileBackStrip, L"tilebak.bmp"},
};

// Codes below this come four to a kind, 34 kinds in all (136 / 4); from here to 143 each code is a
// picture of its own.
constexpr int kFirstFlowerCode = 136;
constexpr int kTileCodes = 144;

wxBitmap loadBmp(vtl::ModuleResource& resources, const wchar_t* file) {
    const std::wstring path = resources.getFilePath(file);
    if (path.empty()) return wxBitmap();
    // Silences wxWidgets logging until the function returns.
    wxLogNull quiet;  // a broken file only leaves its slot empty
    wxImage image;
    if (!vtl::loadImageFile(vtl::bytePath(path), image, wxBITMAP_TYPE_BMP)) return wxBitmap();
    return wxBitmap(image);
}

// An empty bitmap has no size to ask for.
wxBitmap leftHalf(const wxBitmap& b) {
    return b.IsOk() ? cutBitmap(b, wxRect(0, 0, b.GetWidth() / 2, b.GetHeight())) : wxBitmap();
}
// The halves use integer division, so an odd width loses its last column: 51 pixels give columns 0
// to 24 and 25 to 49.
wxBitmap rightHalf(const wxBitmap& b) {
    return b.IsOk() ? cutBitmap(b, wxRect(b.GetWidth() / 2, 0, b.GetWidth() / 2, b.GetHeight())) : wxBitmap();
}

}  // namespace

wxBitmap cutBitmap(const wxBitmap& source, const wxRect& area) {
    if (!source.IsOk() || area.IsEmpty()) return wxBitmap();
    // Checked here because GetSubBitmap asserts on an area that reaches outside the bitmap.
    if (!wxRect(0, 0, source.GetWidth(), source.GetHeight()).Contains(area)) return wxBitmap();
    return source.GetSubBitmap(area);
}

void maskMagenta(wxBitmap& bitmap) {
    // The bitmap takes ownership of the new mask, so it is not deleted here.
    if (bitmap.IsOk()) bitmap.SetMask(new wxMask(bitmap, wxColour(255, 0, 255)));
}

BalanceBitmaps* BalanceBitmaps::instance() {
    // The static is initialised once, so the outcome of the first call, even without resources,
    // holds for the whole process. The resources are needed only while loading, as the constructor
    // keeps no pointer to them.
    static const std::unique_ptr<BalanceBitmaps> bitmaps = [] {
        SafePtr<vtl::ModuleResource> resources = mahjongResources();
        return std::make_unique<BalanceBitmaps>(resources.get());
    }();
    return bitmaps.get();
}

BalanceBitmaps::BalanceBitmaps(vtl::ModuleResource* resources) {
    if (!resources) return;
    // The table covers all slots except TileBack, which is cut from the loaded strip below and so
    // has to follow this loop.
    for (const SlotFile& entry : kFiles) slots_[entry.slot] = loadBmp(*resources, entry.file);
    const wxBitmap& strip = slots_[TileBackStrip];
    if (strip.IsOk()) slots_[TileBack] = cutBitmap(strip, wxRect(0, 0, strip.GetWidth() / 4, strip.GetHeight()));
    maskMagenta(slots_[TileBack]);
}

void BalanceBitmaps::getHuMark(uint8_t part, wxBitmap& out) const {
    if (part == 1)
        out = leftHalf(slots_[HuMark]);
    else if (part == 2)
        out = rightHalf(slots_[HuMark]);
    else
        out = wxBitmap();
}

void BalanceBitmaps::getResultMark(uint8_t kind, wxBitmap& out) const {
    // Indexed by kind, so the order here is the meaning of the kind numbers.
    static const Slot marks[] = {FireMark, ZimoMark, HuangMark};
    if (kind < 3) out = slots_[marks[kind]];
}

void BalanceBitmaps::getAddMark(uint8_t colour, bool right, wxBitmap& out) const {
    if (colour < 2) {
        const wxBitmap& marks = slots_[colour == 0 ? OrangeAdd : BlueAdd];
        out = right ? rightHalf(marks) : leftHalf(marks);
    }
    // The mask is put on the caller's half after cutting; the slot itself stays unmasked.
    maskMagenta(out);
}

void BalanceBitmaps::getTileFace(uint8_t code, wxBitmap& out) const {
    // Cleared first so that the early return below hands out an empty bitmap and not the caller's
    // old picture.
    out = wxBitmap();
    const wxBitmap& faces = slots_[TileFaces];
    if (code >= kTileCodes || !faces.IsOk()) return;
    const int cellWidth = faces.GetWidth() / kFaceColumns;
    const int cellHeight = faces.GetHeight() / kFaceRows;
    // The four codes of a kind share one face: code 57 is kind 14, so column 5 of row 1.
    const int kind = code / 4;
    // The suits and the honours by kind, nine to a row; the flowers by code.
    int column = kind % 9, row = kind / 9;
    // Flowers replace the position worked out above: code 138 would be kind 34, but takes column 2
    // of row 4.
    if (code >= kFirstFlowerCode) {
        column = code - kFirstFlowerCode;
        row = 4;
    }
    out = cutBitmap(faces, wxRect(column * cellWidth, row * cellHeight, cellWidth, cellHeight));
    // Row 0 holds kinds 0 to 8, that is codes 0 to 35.
    if (row == 0) maskMagenta(out);
}
