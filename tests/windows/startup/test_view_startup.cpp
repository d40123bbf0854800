// The windows' one-time start-up: in its own program, so that the views made
// here are the first of the process.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ViewFixture.h"
#include "table/art/ResourceWait.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

// The resource folder of "mahjong" that records which files were asked for
// and has none of them.
class RecordingFolder : public vtl::ModuleResource {
public:
    explicit RecordingFolder(std::vector<std::string>& asked) : asked_(asked) {}
    std::wstring getFilePath(const std::wstring& name) override {
        asked_.push_back(vtl::toAnsi(name));
        return std::wstring();
    }
    std::string getFilePathA(const std::string& name) override {
        asked_.push_back(name);
        return std::string();
    }
    std::wstring getTextFilePath(const std::wstring&) override { return std::wstring(); }
    std::wstring getText(int32_t) override { return std::wstring(); }

private:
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
    // Without the module's resources at load neither loader finishes: the
    // first view waited for both.
    EXPECT_EQ(2 * kResourceWaitTries, sleeps);
    resources.asked.clear();
    sleeps = 0;
    windowstest::HeadlessPlayerView second;
    windowstest::HeadlessPlayerView third;
    EXPECT_TRUE(resources.asked.empty());
    EXPECT_EQ(0, sleeps);
    setResourceWaitSleeper(nullptr);
}

}  // namespace
