// The layout loader: what it hands the toolkit's layout resource and what it
// refuses, with the toolkit started without a display (a screen is then what
// the largest coordinate allows).
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "FileNameConversions.h"
#include "LayoutTexts.h"
#include "TestFiles.h"
#include "layouts/Loader.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/ToolkitPath.h"

namespace {

TEST(LayoutFile, TakesWhatALayoutCanBeAndRefusesTheRest) {
    TempFolder dir("layout-limits");
    struct Case {
        const char* name;
        std::string text;
        const char* refusal;  // null: taken
    };
    const Case cases[] = {
        {"deepest.xrc", layout_texts::nestedLayout(kMaxLayoutDepth), nullptr},
        {"deeper.xrc", layout_texts::nestedLayout(kMaxLayoutDepth + 1), "nested deeper than 64 elements"},
        {"largest.xrc", layout_texts::nestedLayout(3, kMaxLayoutBytes), nullptr},
        {"larger.xrc", layout_texts::nestedLayout(3, kMaxLayoutBytes + 1), "larger than 1048576 bytes"},
        {"broken.xrc", "<resource><object>", "not well-formed XML"},
        {"far.xrc", "<resource>\n<object class=\"wxPanel\" name=\"P\"><pos>-2147483648,2147483647</pos>"
                    "</object></resource>",
         "pos \"-2147483648,2147483647\" on line 2 is beyond what a screen holds: -32767 to 32767"},
        // Built, it would have the toolkit give the button less than nothing
        // (headless, a screen is what the largest coordinate allows).
        {"crowded.xrc", "<resource>\n<object class=\"wxFrame\" name=\"F\"><object class=\"wxBoxSizer\">"
                        "<object class=\"sizeritem\"><flag>wxLEFT|wxRIGHT</flag><border>32767</border>"
                        "<object class=\"wxButton\" name=\"B\"/></object></object></object></resource>",
         "the sizer on line 2 needs at least 65535 x 1 pixels for its items, more than a screen holds: 32767 x 32767"},
        // Built, it would have the toolkit tick every value of the range.
        {"slider.xrc", "<resource>\n<object class=\"wxFrame\" name=\"F\"><object class=\"wxSlider\" name=\"S\">"
                       "<style>wxSL_AUTOTICKS</style><min>-32767</min><max>32767</max><tickfreq>1</tickfreq>"
                       "</object></object></resource>",
         "object class \"wxSlider\" on line 2 is not one the module's windows are built from"},
        // The toolkit leaves out what is meant for another platform before it reads the rest.
        {"platforms.xrc", "<resource version=\"2.5.3.0\">\n<object class=\"wxListBox\" name=\"L\"><content><item>a</item>"
                          "<item platform=\"win\">b</item></content><selection>1</selection></object></resource>",
         "wxListBox selection \"1\" on line 2 is not one the toolkit takes: -1 (none) or the index of one of its 1 items"},
        {"here.xrc", "<resource version=\"2.5.3.0\">\n<object class=\"wxListBox\" name=\"L\"><content><item>a</item>"
                     "<item platform=\"mac|unix\">b</item></content><selection>1</selection></object></resource>",
         nullptr},
        // Built, it would have the toolkit recurse into itself until the stack ends.
        {"loop.xrc", "<resource>\n<object class=\"wxFrame\" name=\"F\"><object_ref ref=\"LOOP\" name=\"LOOP\"/>"
                     "</object></resource>",
         "object_ref ref \"LOOP\" on line 2 is not one the module's windows are built from"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.write(c.name, c.text);
        vtl::LogCapture log;
        EXPECT_EQ(c.refusal == nullptr, loadLayoutFile(vtl::toUnicode(path))) << c.name;
        if (c.refusal) {
            ASSERT_EQ(1u, log.records().size()) << c.name << "\n" << log.text();
            // Read or built, a refusal reads one way.
            EXPECT_TRUE(log.contains("Cannot take the layout " + path + ": " + c.refusal)) << log.text();
        }
        EXPECT_EQ(c.refusal == nullptr, wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << c.name;
    }
}

TEST(LayoutFile, EveryShippedLayoutIsTakenWithoutALine) {
    size_t layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MAHJONG_SOURCE_DIR "/resources")) {
        if (entry.path().extension() != ".xrc") continue;
        ++layouts;
        const std::string path = entry.path().string();
        vtl::LogCapture log;
        EXPECT_TRUE(loadLayoutFile(vtl::toUnicode(path))) << path;
        EXPECT_TRUE(log.records().empty()) << path << "\n" << log.text();
        EXPECT_TRUE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << path;
    }
    EXPECT_EQ(7u, layouts) << "the six window layouts and the console's";
}

// Every picture a button or a frame of the layout loads is found as the
// toolkit finds it and read, whatever its name: the toolkit finds the format
// from what the file holds.
TEST(LayoutFile, APictureItLoadsThatCannotBeIsLeftOut) {
    TempFolder dir("layout-picture");
    // 54 bytes of a BMP header claiming 30000 x -30000 pixels.
    const std::string lie = readFile(MAHJONG_SOURCE_DIR "/tests/fixtures/lying_header.bmp");
    for (const char* name : {"lie.bmp", "lyingpicture", "lie.bmp.x"}) dir.write(name, lie);
    ASSERT_TRUE(wxImage(2, 2).SaveFile(wxString::FromUTF8(dir.file("ok.bmp")), wxBITMAP_TYPE_BMP));
    dir.write("pic.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
    wxSetEnv("LAYOUT_PICTURES", wxString::FromUTF8(dir.path()));
    const std::string url = wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(dir.file("lie.bmp")))).utf8_string();
    const std::string refused = "Picture " + dir.file("lie.bmp") + " refused: it claims 30000 x -30000 pixels";
    struct Case {
        const char* what;
        std::string button;  // the bitmap button's properties
        std::string line;    // the line told; empty: the picture is kept, nothing told
        bool variables = false;  // the layout resource expands the environment's variables
    };
    const Case cases[] = {
        {"a picture's name", "<bitmap>lie.bmp</bitmap>", refused},
        {"no extension", "<bitmap>lyingpicture</bitmap>", "Picture " + dir.file("lyingpicture") + " refused: it claims"},
        {"another extension", "<disabled>lie.bmp.x</disabled>", "Picture " + dir.file("lie.bmp.x") + " refused"},
        {"one of a list", "<pressed>ok.bmp;lie.bmp</pressed>", refused},
        {"the environment's folder", "<hover>$LAYOUT_PICTURES/lie.bmp</hover>", refused, true},
        {"a variable not expanded", "<hover>$LAYOUT_PICTURES/lie.bmp</hover>", ""},
        {"an address", "<bitmap>" + url + "</bitmap>", refused},
        {"a frame's icon", "</object><icon>lie.bmp</icon><object class=\"wxPanel\" name=\"P\">", refused},
        {"an SVG picture of no size", "<bitmap>pic.svg</bitmap>",
         "Picture pic.svg refused: an SVG picture needs its size (default_size)"},
        {"an SVG picture past a picture's size", "<bitmap default_size=\"20000,16\">pic.svg</bitmap>",
         "Picture pic.svg refused: its size \"20000,16\" is more than a picture can have"},
        {"an SVG picture in a list", "<bitmap default_size=\"16,16\">ok.bmp;pic.svg</bitmap>",
         "Picture ok.bmp;pic.svg refused: an SVG picture stands alone, not in a list"},
        {"an SVG picture", "<bitmap default_size=\"16,16\">pic.svg</bitmap>", ""},
        {"a sound picture", "<bitmap>ok.bmp</bitmap><focus>ok.bmp;ok.bmp</focus>", ""},
        // What the toolkit finds no file for it tells itself; a label is no picture.
        {"a name with spaces", "<bitmap> lie.bmp </bitmap>", ""},
        {"a label", "<label>lie.bmp</label>", ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir.write(
            "frame.xrc", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\"><object class=\"wxFrame\" "
                         "name=\"F\">"
                         "<object class=\"wxBitmapButton\" name=\"ID_LIE\">" +
                             c.button + "</object></object></resource>\n");
        const int flags = wxXmlResource::Get()->GetFlags();
        if (c.variables) wxXmlResource::Get()->SetFlags(flags | wxXRC_USE_ENVVARS);
        vtl::LogCapture log;
        EXPECT_TRUE(loadLayoutFile(vtl::toUnicode(path))) << c.what;
        if (c.line.empty()) {
            EXPECT_TRUE(log.records().empty()) << c.what << "\n" << log.text();
        } else {
            ASSERT_EQ(1u, log.records().size()) << c.what << "\n" << log.text();
            EXPECT_TRUE(log.contains(c.line)) << c.what << "\n" << log.text();
        }
        EXPECT_TRUE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << c.what;
        wxXmlResource::Get()->SetFlags(flags);
    }
    wxUnsetEnv("LAYOUT_PICTURES");
}

// The pictures of a layout are found where the layout was, whatever the
// bytes of its folder's name and whatever charset the toolkit takes file
// names in; a layout whose name that charset cannot hold is refused.
TEST(LayoutFile, APicturesFolderIsTheLayoutsWhateverItsName) {
    TempFolder dir("layout-folder");
    const std::string lie = readFile(MAHJONG_SOURCE_DIR "/tests/fixtures/lying_header.bmp");
    const struct {
        const char* name;
        bool utf8;
    } folders[] = {{"plain", true}, {"j\xc3\xbcrgen \xc4\x9f", true}, {"lat\xfc" "n", false}, {"\xc3\xbc\xfc\xff", false}};
    for (const FileNameConversion& c : fileNameConversions()) {
        const UseFileNameConversion use(c);
        for (const auto& folder : folders) {
            SCOPED_TRACE(std::string(c.what) + ", folder " + folder.name);
            const std::string picture = dir.write(std::string(folder.name) + "/lie.bmp", lie);
            const std::string path = dir.write(
                std::string(folder.name) + "/frame.xrc",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\"><object class=\"wxFrame\" "
                "name=\"F\"><object class=\"wxBitmapButton\" name=\"ID_LIE\"><bitmap>lie.bmp</bitmap></object>"
                "</object></resource>\n");
            vtl::LogCapture log;
            const bool carried = c.anyBytes || folder.utf8;
            EXPECT_EQ(loadLayoutFile(vtl::widePath(path)), carried);
            ASSERT_EQ(1u, log.records().size()) << log.text();
            if (carried) {
                EXPECT_TRUE(log.contains("Picture " + picture + " refused: it claims 30000 x -30000 pixels")) << log.text();
                wxString name;
                ASSERT_TRUE(vtl::toolkitPath(path, name));
                EXPECT_TRUE(wxXmlResource::Get()->Unload(name));
            } else {
                EXPECT_TRUE(log.contains("Cannot take the layout " + path +
                                         ": the toolkit cannot name its file in the charset it takes file names in"))
                    << log.text();
            }
        }
    }
}

}  // namespace
