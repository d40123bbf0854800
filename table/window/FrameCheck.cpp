/*
 * Keeps a second copy of what a table window shows and compares it pixel by pixel with a full
 * repaint. exposed paints lost areas in a marker colour and presented copies in what reached the
 * window, so the copy follows the window step by step. The owner draws the full repaint into the
 * two other canvases before it calls compare, which reports to the one sink all windows share.
 */
#include "table/window/FrameCheck.h"

#include <cstdio>
#include <cstring>

#include <wx/image.h>

namespace {

struct CheckSink {
    FrameCheckSink sink = nullptr;
    void* context = nullptr;
};

// GUI thread only, as every table window.
CheckSink& checkSink() {
    static CheckSink installed;
    return installed;
}

std::string colourText(const unsigned char* p) {
    // Room for exactly "#", six hex digits and the closing null, as in "#FF00FF".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", p[0], p[1], p[2]);
    return text;
}

}  // namespace

void setFrameCheck(FrameCheckSink sink, void* context) {
    // Without a sink the context is dropped as well, so no pointer to it is kept.
    checkSink() = CheckSink{sink, sink ? context : nullptr};
}

bool isFrameCheckOn() { return checkSink().sink != nullptr; }

extern "C" void mahjong_check_frames(FrameCheckSink sink, void* context) { setFrameCheck(sink, context); }

const wxColour& TableFrameCheck::lostColour() {
    static const wxColour colour(255, 0, 255);
    return colour;
}

TableFrameCheck::Canvas::Canvas(int width, int height) : bitmap(width, height, 24), dc(bitmap) {}

// wxWidgets wants a bitmap selected out of its device context before either is destroyed.
TableFrameCheck::Canvas::~Canvas() { dc.SelectObject(wxNullBitmap); }

wxImage TableFrameCheck::Canvas::pixels() {
    // The bitmap is read while no device context holds it, then selected again so that later
    // frames can go on drawing.
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    dc.SelectObject(bitmap);
    return image;
}

TableFrameCheck::TableFrameCheck(const void* table, int width, int height, const wxRect& neverPainted)
    : table_(table), neverPainted_(neverPainted), screen_(width, height), wholeScene_(width, height),
      wholePicture_(width, height) {
    exposed(wxRegion(0, 0, width, height));  // nothing shown yet
}

TableFrameCheck::~TableFrameCheck() = default;

void TableFrameCheck::exposed(const wxRegion& region) {
    screen_.dc.SetPen(*wxTRANSPARENT_PEN);
    screen_.dc.SetBrush(wxBrush(lostColour()));
    for (wxRegionIterator part(region); part; ++part) screen_.dc.DrawRectangle(part.GetRect());
}

void TableFrameCheck::presented(wxDC& composition, const wxRegion& region) {
    for (wxRegionIterator part(region); part; ++part) {
        const wxRect r = part.GetRect();
        screen_.dc.Blit(r.x, r.y, r.width, r.height, &composition, r.x, r.y);
    }
}

void TableFrameCheck::compare(const wxRegion& pending) {
    CheckSink sink = checkSink();
    // Counted even without a sink, so the numbers stay in step if one is installed again later.
    ++frames_;
    if (!sink.sink) return;
    const std::string difference = firstDifference(screen_.pixels(), wholePicture_.pixels(), pending);
    sink.sink(sink.context, table_, frames_, difference.empty() ? nullptr : difference.c_str());
}

std::string TableFrameCheck::firstDifference(const wxImage& shown, const wxImage& whole,
                                             const wxRegion& pending) const {
    const int width = shown.GetWidth();
    const int height = shown.GetHeight();
    if (whole.GetWidth() != width || whole.GetHeight() != height) return "the pictures differ in size";
    const unsigned char* a = shown.GetData();
    const unsigned char* b = whole.GetData();
    for (int y = 0; y < height; ++y) {
        // A row in one piece, or the two pieces beside the area never painted.
        int pieces[2][2] = {{0, width}, {width, width}};
        // wxRect's right and bottom edges are inclusive, hence the + 1. With columns 839 to 1001
        // of 1003 left out, the pieces are 0 to 838 and the single column 1002.
        if (y >= neverPainted_.GetTop() && y <= neverPainted_.GetBottom()) {
            pieces[0][1] = neverPainted_.GetLeft();
            pieces[1][0] = neverPainted_.GetRight() + 1;
        }
        for (const auto& piece : pieces) {
            const size_t at = (static_cast<size_t>(y) * width + piece[0]) * 3;
            const size_t bytes = static_cast<size_t>(std::max(0, piece[1] - piece[0])) * 3;
            // Equal pieces are passed over in one comparison; only a piece that differs is
            // searched pixel by pixel.
            if (bytes == 0 || std::memcmp(a + at, b + at, bytes) == 0) continue;
            for (int x = piece[0]; x < piece[1]; ++x) {
                const size_t p = (static_cast<size_t>(y) * width + x) * 3;
                // A difference still on its way to the window does not count, and the search goes
                // on behind it.
                if (std::memcmp(a + p, b + p, 3) == 0 || pending.Contains(x, y) == wxInRegion) continue;
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") shows " +
                       colourText(a + p) + ", a full repaint " + colourText(b + p);
            }
        }
    }
    return std::string();
}
