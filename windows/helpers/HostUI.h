#pragma once
#include <string>

class wxBitmap;

namespace vtl {
class GlobalUI;
}

// The host's global user interface (message boxes, pages, bitmaps); null
// when the host has none.
vtl::GlobalUI* hostGlobalUI();

// A bitmap of the module's resource folder ("mahjong" unless named), owned
// and kept by the host; null when it is missing.
wxBitmap* loadHostBitmap(const std::string& file, int flag = 0, const std::string& module = "mahjong");
