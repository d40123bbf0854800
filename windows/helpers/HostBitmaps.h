#pragma once
#include <string>

class wxBitmap;

// A bitmap of a module's resource folder ("mahjong" unless named), owned and
// kept by the host; null when it is missing or the host has no global UI.
wxBitmap* loadHostBitmap(const std::string& file, int flag = 0, const std::string& module = "mahjong");
