#pragma once
// What the tests of frames built from layouts share: a layout file loaded for
// a test's length, a frame built from it and shown, and rectangles as the
// module's log lines spell them.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/xrc/xmlres.h>

#include "GtkMessages.h"
#include "layouts/Frame.h"
#include "layouts/Loader.h"
#include "vtl/Text.h"

namespace shown_layouts {

// "w x h" and "(x, y) w x h".
inline std::string shown(const wxSize& s) { return std::to_string(s.x) + " x " + std::to_string(s.y); }
inline std::string shown(const wxRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + shown(r.GetSize());
}

// The layout file at `path`, loaded through the module's loader while this
// lasts (as the module's first view does, with every handler); declared
// before the frames built from it, so that they go first.
class LoadedLayout {
public:
    explicit LoadedLayout(std::string path) : path_(std::move(path)) {
        wxXmlResource::Get()->InitAllHandlers();
        loaded_ = loadLayoutFile(vtl::toUnicode(path_));
    }
    ~LoadedLayout() {
        if (!loaded_) return;
        EXPECT_TRUE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path_))) << path_;
    }
    LoadedLayout(const LoadedLayout&) = delete;
    LoadedLayout& operator=(const LoadedLayout&) = delete;

    bool loaded() const { return loaded_; }

private:
    std::string path_;
    bool loaded_ = false;
};

// Builds the frame `name` of a loaded layout into `frame`, shows it and has
// GTK lay it out now.
inline void showLayoutFrame(wxFrame& frame, const std::string& name) {
    ASSERT_TRUE(loadLayoutFrame(frame, nullptr, wxString::FromUTF8(name))) << name;
    frame.Show();
    layOutNow(frame);
}

}  // namespace shown_layouts
