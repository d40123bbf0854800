#pragma once
#include <string>

#include <wx/font.h>

#include "scene/NamedCache.h"

// One cached font. The toolkit font is made on first use, on the GUI
// thread (the loader thread only records what to make).
class FontEntry {
public:
    FontEntry(std::string name, std::string face, int height, bool bold, float size);
    FontEntry(const FontEntry&) = delete;
    FontEntry& operator=(const FontEntry&) = delete;

    const std::string& name() const { return name_; }
    const std::string& face() const { return face_; }
    int height() const { return height_; }
    bool bold() const { return bold_; }
    float size() const { return size_; }
    // The font to draw with; the default GUI font when the face cannot be
    // made (a missing face never stops the text).
    const wxFont& font() const;

private:
    std::string name_;
    std::string face_;
    int height_;
    bool bold_;
    float size_;
    mutable wxFont font_;
    mutable bool made_ = false;
};

using FontCache = NamedCache<FontEntry>;
