#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextRaster.h"

// The pictures of the module's windows (frames, panels, buttons, dialogs),
// drawn at build time. Each window's painter file registers its pictures
// with a static BitmapRegistration; the generator writes every one.
struct WindowBitmap {
    std::string module;  // the resource folder: "mahjong" or "lobby"
    std::string file;    // the name exactly as the module asks for it (".bmp", ".png", ".ico")
    int width = 0;
    int height = 0;
    std::string what;    // one line for a person
    std::function<void(Canvas&, const TextRaster&)> paint;
};

class BitmapRegistration {
public:
    explicit BitmapRegistration(std::vector<WindowBitmap> bitmaps);
};

const std::vector<WindowBitmap>& allWindowBitmaps();

// The colour that a window's shape or a button's mask cuts away.
inline Colour maskColour() { return Colour::rgb(0xFF00FF); }
