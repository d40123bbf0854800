// The windows' one-time start-up: in its own program, so that the views made
// here are the first of the process.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "TestFiles.h"
#include "ViewFixture.h"
#include "session/core/GameModule.h"
#include "session/core/LayoutFile.h"
#include "table/art/MahjongResource.h"
#include "table/loading/ResourceLoaderThread.h"
#include "table/loading/ResourceWait.h"
#include "table/sound/MahjongSoundResource.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"
#include "windows/view/ViewStartup.h"

namespace {

// The resource folder of "mahjong" that records which layout files were
// asked for and has none of them (the loader threads ask for their own files
// at their own pace).
class RecordingFolder : public vtl::ModuleResource {
public:
    explicit RecordingFolder(std::vector<std::string>& asked) : asked_(asked) {}
    std::wstring getFilePath(const std::wstring& name) override {
        note(vtl::toAnsi(name));
        return std::wstring();
    }
    std::string getFilePathA(const std::string& name) override {
        note(name);
        return std::string();
    }
    std::wstring getTextFilePath(const std::wstring&) override { return std::wstring(); }
    std::wstring getText(int32_t) override { return std::wstring(); }

private:
    void note(const std::string& name) {
        const std::string layout = ".xrc";
        if (name.size() > layout.size() && name.compare(name.size() - layout.size(), layout.size(), layout) == 0)
            asked_.push_back(name);
    }
    std::vector<std::string>& asked_;
};

class RecordingResources : public vtl::ResourceManager {
public:
    RecordingResources() { vtl::installHostObject(vtl::kResourceManager, this); }
    ~RecordingResources() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        if (module != "mahjong") return SafePtr<vtl::ModuleResource>();
        return SafePtr<vtl::ModuleResource>(new RecordingFolder(asked));
    }
    std::vector<std::string> asked;
};

TEST(ViewStartup, OnlyTheFirstViewLoadsTheLayoutsAndWaitsForTheLoaders) {
    windowstest::WindowsHost host;
    RecordingResources resources;
    int sleeps = 0;
    setResourceWaitSleeper([&sleeps](int) { ++sleeps; });
    ASSERT_FALSE(GameClientView::areResourcesLoaded());
    {
        windowstest::HeadlessPlayerView first;
        EXPECT_TRUE(GameClientView::areResourcesLoaded());
        EXPECT_EQ((std::vector<std::string>{"MahjongFrame.xrc", "CashierFrame.xrc", "TicketFrame.xrc",
                                            "BalanceFrame2.xrc", "TourResultFrame.xrc",
                                            "TingOptionFrame.xrc"}),
                  resources.asked);
    }
    // The first view waited for the two loaders, each at most its tries.
    EXPECT_LE(sleeps, 2 * kResourceWaitTries);
    resources.asked.clear();
    sleeps = 0;
    windowstest::HeadlessPlayerView second;
    windowstest::HeadlessPlayerView third;
    EXPECT_TRUE(resources.asked.empty());
    EXPECT_EQ(0, sleeps);
    setResourceWaitSleeper(nullptr);
}

// No thread of the module runs before the host first makes an instance of
// it, when the host's toolkit is up: the art and sound loaders start there,
// once, and not when the library is loaded.
TEST(ModuleEntry, TheLoadersStartWhenTheHostFirstMakesTheModule) {
    ASSERT_EQ(getMahjongResource()->notifier(), nullptr) << "the art loader started before the module's entry";
    ASSERT_EQ(getMahjongSoundResource()->notifier(), nullptr) << "the sound loader started before the module's entry";
    windowstest::WindowsHost host;
    RecordingResources resources;
    GameModuleFactory factory("mahjong", 1);
    SafePtr<vtl::Module> module = factory.createModule();
    LoaderNotifier* art = getMahjongResource()->notifier();
    LoaderNotifier* sounds = getMahjongSoundResource()->notifier();
    ASSERT_NE(art, nullptr) << "the module's entry started no art loader";
    ASSERT_NE(sounds, nullptr) << "the module's entry started no sound loader";
    EXPECT_EQ(art->thread()->name(), "TRLoaderThread");
    EXPECT_EQ(sounds->thread()->name(), "SRLoaderThread");

    SafePtr<vtl::Module> second = factory.createModule();
    EXPECT_EQ(getMahjongResource()->notifier(), art) << "a second instance started a second loader";
    EXPECT_EQ(getMahjongSoundResource()->notifier(), sounds);

    art->thread()->join();
    sounds->thread()->join();
    wxAppConsole::GetInstance()->ProcessPendingEvents();  // their done events
    EXPECT_EQ(getMahjongResource()->notifier(), nullptr);
    EXPECT_EQ(getMahjongSoundResource()->notifier(), nullptr);
    EXPECT_TRUE(getMahjongResource()->isLoaded());
    EXPECT_TRUE(getMahjongSoundResource()->isLoaded());
}

// The module's folder as a real folder on disk: every file asked for is
// the one of that name there.
class DiskFolder : public vtl::ModuleResource {
public:
    explicit DiskFolder(std::string dir) : dir_(std::move(dir)) {}
    std::wstring getFilePath(const std::wstring& name) override {
        return vtl::toUnicode(dir_ + "/" + vtl::toAnsi(name));
    }
    std::string getFilePathA(const std::string& name) override { return dir_ + "/" + name; }
    std::wstring getTextFilePath(const std::wstring&) override { return std::wstring(); }
    std::wstring getText(int32_t) override { return std::wstring(); }

private:
    std::string dir_;
};

class DiskResources : public vtl::ResourceManager {
public:
    explicit DiskResources(std::string dir) : dir_(std::move(dir)) {
        vtl::installHostObject(vtl::kResourceManager, this);
    }
    ~DiskResources() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        if (module != "mahjong") return SafePtr<vtl::ModuleResource>();
        return SafePtr<vtl::ModuleResource>(new DiskFolder(dir_));
    }

private:
    std::string dir_;
};

// A layout whose objects nest `depth` deep (the resource element above
// them), padded with a comment to at least `bytes`.
std::string nestedLayout(size_t depth, size_t bytes = 0) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource>";
    for (size_t i = 1; i < depth; ++i) text += "<object class=\"wxPanel\">";
    for (size_t i = 1; i < depth; ++i) text += "</object>";
    text += "</resource>\n";
    const std::string open = "<!--", close = "-->";
    const size_t frame = text.size() + open.size() + close.size();
    if (frame < bytes) text += open + std::string(bytes - frame, ' ') + close;
    return text;
}

size_t countOf(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

TEST(ViewStartup, LayoutsNestedTooDeepNeverReachTheToolkit) {
    windowstest::WindowsHost host;
    TempFolder dir("deep-layouts");
    for (const char* file : kWindowLayoutFiles) dir.write(file, nestedLayout(200000));
    DiskResources resources(dir.path());
    setResourceWaitSleeper([](int) {});
    vtl::LogCapture log;
    runWindowStartup();
    setResourceWaitSleeper(nullptr);
    for (const char* file : kWindowLayoutFiles) {
        const std::string path = dir.file(file);
        EXPECT_EQ(1u, countOf(log.text(), "Cannot read the XML file " + path + ": ")) << file << "\n" << log.text();
        EXPECT_FALSE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << file << " was loaded";
    }
}

TEST(LayoutFile, TakesWhatALayoutCanBeAndRefusesTheRest) {
    windowstest::WindowsHost host;
    TempFolder dir("layout-limits");
    struct Case {
        const char* name;
        std::string text;
        const char* refusal;  // null: taken
    };
    const Case cases[] = {
        {"deepest.xrc", nestedLayout(kMaxLayoutDepth), nullptr},
        {"deeper.xrc", nestedLayout(kMaxLayoutDepth + 1), "nested deeper than 64 elements"},
        {"largest.xrc", nestedLayout(3, kMaxLayoutBytes), nullptr},
        {"larger.xrc", nestedLayout(3, kMaxLayoutBytes + 1), "larger than 1048576 bytes"},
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
            EXPECT_TRUE(log.contains(path + ": " + c.refusal)) << log.text();
        }
        EXPECT_EQ(c.refusal == nullptr, wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << c.name;
    }
}

TEST(LayoutFile, EveryShippedLayoutIsTakenWithoutALine) {
    windowstest::WindowsHost host;
    std::vector<std::string> files(std::begin(kWindowLayoutFiles), std::end(kWindowLayoutFiles));
    files.push_back("console.xrc");
    for (const std::string& file : files) {
        const std::string path = MAHJONG_SOURCE_DIR "/resources/" + file;
        vtl::LogCapture log;
        EXPECT_TRUE(loadLayoutFile(vtl::toUnicode(path))) << file;
        EXPECT_TRUE(log.records().empty()) << file << "\n" << log.text();
        EXPECT_TRUE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << file;
    }
}

// Every picture a button or a frame of the layout loads is found as the
// toolkit finds it and read, whatever its name: the toolkit finds the format
// from what the file holds.
TEST(LayoutFile, APictureItLoadsThatCannotBeIsLeftOut) {
    windowstest::WindowsHost host;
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

}  // namespace
