// Every frame of every shipped layout, built from the build's resource folder
// with the module's own window classes and shown: each window the layout
// places itself (a position and a size, no sizer) stands where the layout
// puts it, at that size, as the toolkit holds it and as GTK draws it, shown
// unless the layout hides it, inside its parent, and GTK says nothing.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "ShownLayouts.h"
#include "WindowsTestHost.h"
#include "vtl/Log.h"

namespace {

using namespace shown_layouts;

// One window the layout places, as the layout says.
struct Placed {
    std::string file;
    std::string frame;
    std::string name;
    wxRect rect;
    bool hidden = false;
    std::string subclass;  // the module's own class it is made of
    bool placeholder = false;  // where the module puts a control of its own
};

std::string childText(const wxXmlNode& element, const char* name) {
    for (const wxXmlNode* child = element.GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child->GetNodeContent().Trim().Trim(false).utf8_string();
    return std::string();
}

// "x,y" in pixels; the shipped layouts use no dialog units.
bool readPair(const std::string& text, int& a, int& b) {
    char rest = 0;
    return std::sscanf(text.c_str(), " %d , %d %c", &a, &b, &rest) == 2;
}

bool isWindow(const wxXmlNode& element) {
    if (element.GetName() != "object") return false;
    const wxString cls = element.GetAttribute("class");
    return cls != "sizeritem" && cls != "spacer" && !cls.EndsWith("Sizer");
}

// The windows of `element` the layout places: a window element holding a
// position and a size whose parent element is a window too (a sizer's item
// is laid out by its sizer).
void collectPlaced(const wxXmlNode& element, const std::string& file, const std::string& frame,
                   std::vector<Placed>& placed) {
    for (const wxXmlNode* child = element.GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) continue;
        const std::string pos = childText(*child, "pos"), size = childText(*child, "size");
        if (isWindow(element) && isWindow(*child) && !pos.empty() && !size.empty()) {
            Placed p{file, frame, child->GetAttribute("name").utf8_string(), wxRect(),
                     childText(*child, "hidden") == "1", child->GetAttribute("subclass").utf8_string(),
                     child->GetAttribute("class") == "unknown"};
            const bool read = readPair(pos, p.rect.x, p.rect.y) && readPair(size, p.rect.width, p.rect.height);
            EXPECT_TRUE(read) << file << ": " << p.name << " at \"" << pos << "\" \"" << size << "\"";
            if (read) placed.push_back(p);
        }
        collectPlaced(*child, file, frame, placed);
    }
}

struct ShippedFrame {
    std::string file;
    std::string path;
    std::string name;
};

const std::string& resources() {
    static const std::string folder = windowstest::builtResources();
    return folder;
}

// Every frame of every layout the build ships.
std::vector<ShippedFrame> shippedFrames() {
    std::vector<ShippedFrame> frames;
    for (const auto& entry : std::filesystem::directory_iterator(resources())) {
        if (entry.path().extension() != ".xrc") continue;
        wxXmlDocument document;
        EXPECT_TRUE(document.Load(wxString::FromUTF8(entry.path().string()))) << entry.path();
        if (!document.GetRoot()) continue;
        for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
            if (child->GetName() == "object" && child->GetAttribute("class") == "wxFrame")
                frames.push_back({entry.path().filename().string(), entry.path().string(),
                                  child->GetAttribute("name").utf8_string()});
    }
    return frames;
}

// The windows a frame's layout places, by name; a name given twice is told.
std::vector<Placed> placedIn(const ShippedFrame& shipped) {
    wxXmlDocument document;
    std::vector<Placed> placed;
    if (!document.Load(wxString::FromUTF8(shipped.path)) || !document.GetRoot()) return placed;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == "object" && child->GetAttribute("name") == wxString::FromUTF8(shipped.name))
            collectPlaced(*child, shipped.file, shipped.name, placed);
    std::set<std::string> names;
    for (const Placed& p : placed) EXPECT_TRUE(names.insert(p.name).second) << p.file << ": " << p.name << " twice";
    return placed;
}

// Where GTK has put a window's widget and whether it draws it.
struct Drawn {
    wxRect rect;
    bool mapped = false;
};

Drawn drawnByGtk(wxWindow& window) {
    struct Allocation {
        int x, y, width, height;
    };
    using GetAllocation = void (*)(void* widget, Allocation* allocation);
    using IsMapped = int (*)(void* widget);
    static const auto allocation = reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static const auto mapped = reinterpret_cast<IsMapped>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    Drawn drawn;
    if (!allocation || !mapped || !window.GetHandle()) return drawn;
    Allocation a{0, 0, 0, 0};
    allocation(window.GetHandle(), &a);
    drawn.rect = wxRect(a.x, a.y, a.width, a.height);
    drawn.mapped = mapped(window.GetHandle()) != 0;
    return drawn;
}

class ShippedFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { wxInitAllImageHandlers(); }
    ShippedFrames() { host.folders.setFolder("mahjong", resources()); }

    windowstest::WindowsHost host;
};

TEST_F(ShippedFrames, PlacedWindowsStandWhereTheirLayoutPutsThem) {
    const std::vector<ShippedFrame> frames = shippedFrames();
    std::set<std::string> files;
    size_t placedWindows = 0;
    for (const ShippedFrame& shipped : frames) {
        SCOPED_TRACE(shipped.file + " " + shipped.name);
        files.insert(shipped.file);
        const std::vector<Placed> placed = placedIn(shipped);
        placedWindows += placed.size();
        LoadedLayout layout(shipped.path);
        ASSERT_TRUE(layout.loaded());
        {
            GtkMessages gtk;
            vtl::LogCapture log(vtl::kLogError);
            auto* frame = new wxFrame;
            ASSERT_NO_FATAL_FAILURE(showLayoutFrame(*frame, shipped.name));
            for (const Placed& p : placed) {
                // The toolkit names a placeholder's container after it, with
                // an id of its own.
                wxWindow* window = p.placeholder ? frame->FindWindow(wxString::FromUTF8(p.name + "_container"))
                                                 : frame->FindWindow(XRCID(p.name.c_str()));
                ASSERT_NE(nullptr, window) << p.name;
                if (!p.subclass.empty()) {
                    EXPECT_EQ(p.subclass, wxString(window->GetClassInfo()->GetClassName()).utf8_string()) << p.name;
                }
                EXPECT_EQ(shown(p.rect), shown(window->GetRect())) << p.name;
                EXPECT_EQ(!p.hidden, window->IsShown()) << p.name;
                const wxRect parent(window->GetParent()->GetClientSize());
                EXPECT_TRUE(parent.Contains(window->GetRect()))
                    << p.name << " at " << shown(window->GetRect()) << " lies outside its parent's " << shown(parent);
                const Drawn drawn = drawnByGtk(*window);
                EXPECT_EQ(!p.hidden, drawn.mapped) << p.name << " as GTK draws it";
                if (!p.hidden) {
                    EXPECT_EQ(shown(p.rect), shown(drawn.rect)) << p.name << " as GTK draws it";
                }
            }
            EXPECT_EQ("", gtk.text());
            EXPECT_EQ("", log.text());
            frame->Destroy();
        }
    }
    EXPECT_EQ(7u, files.size()) << "the six window layouts and the console's";
    EXPECT_GT(placedWindows, 0u);
}

}  // namespace
