#pragma once
// A check for a tool that plays the module (the development host): after
// every frame of a table window, the picture the window shows, as built up
// frame by frame from the regions each frame put on it, is compared with a
// full repaint of the same scene. GUI thread only.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

#include <string>

// Told once for each frame checked: the table window, its frame number
// (from 1), and null when every pixel equals the full repaint, else where
// and how the first one differs.
using FrameCheckSink = void (*)(void* context, const void* table, long frame, const char* difference);

// Every table window made from then on checks its frames; a null sink ends
// the check.
void setFrameCheck(FrameCheckSink sink, void* context);
bool isFrameCheckOn();

// The picture one table window shows, and its comparison with a full
// repaint after each frame.
class TableFrameCheck {
public:
    TableFrameCheck(const void* table, int width, int height, const wxRect& neverPainted);
    TableFrameCheck(const TableFrameCheck&) = delete;
    TableFrameCheck& operator=(const TableFrameCheck&) = delete;
    ~TableFrameCheck();

    // The window lost what it showed in `region` (an expose): it shows no
    // table there until a frame puts it back.
    void exposed(const wxRegion& region);
    // `region` of the composed picture reached the window.
    void presented(wxDC& composition, const wxRegion& region);

    // Where the full repaint is drawn: the scene over the background, then
    // the composed picture.
    wxMemoryDC& wholeScene() { return wholeScene_.dc; }
    wxMemoryDC& wholePicture() { return wholePicture_.dc; }
    // After the full repaint: compares it with what the window shows, but
    // for `pending` (composed, on its way to the window) and the area the
    // table never paints, and tells the sink.
    void compare(const wxRegion& pending);

    // What the window shows where it shows no table.
    static const wxColour& lostColour();

private:
    struct Canvas {
        Canvas(int width, int height);
        ~Canvas();
        wxImage pixels();
        wxBitmap bitmap;
        wxMemoryDC dc;
    };
    // The first pixel that differs, described; empty when none.
    std::string firstDifference(const wxImage& shown, const wxImage& whole, const wxRegion& pending) const;

    const void* table_;
    wxRect neverPainted_;
    Canvas screen_;
    Canvas wholeScene_;
    Canvas wholePicture_;
    long frames_ = 0;
};

// The plain C entry the development host finds by name.
extern "C" __attribute__((visibility("default"))) void mahjong_check_frames(FrameCheckSink sink, void* context);
