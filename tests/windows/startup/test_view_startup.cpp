// The windows' one-time start-up: in its own program, so that the views made
// here are the first of the process.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/xrc/xmlres.h>

#include "LayoutTexts.h"
#include "TestFiles.h"
#include "ViewFixture.h"
#include "session/core/GameModule.h"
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

TEST(ViewStartup, LayoutsNestedTooDeepNeverReachTheToolkit) {
    windowstest::WindowsHost host;
    TempFolder dir("deep-layouts");
    for (const char* file : kWindowLayoutFiles) dir.write(file, layout_texts::nestedLayout(200000));
    DiskResources resources(dir.path());
    setResourceWaitSleeper([](int) {});
    vtl::LogCapture log;
    runWindowStartup();
    setResourceWaitSleeper(nullptr);
    for (const char* file : kWindowLayoutFiles) {
        const std::string path = dir.file(file);
        EXPECT_EQ(1u, log.count("Cannot take the layout " + path + ": ")) << file << "\n" << log.text();
        EXPECT_FALSE(wxXmlResource::Get()->Unload(wxString::FromUTF8(path))) << file << " was loaded";
    }
}

}  // namespace
