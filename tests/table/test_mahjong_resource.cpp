/*
 * Runs the art module from construction through its background load to the event that ends it,
 * against the built resources and against missing or damaged ones. Starting the art creates a
 * notifier that holds the loader thread; the thread fills the shared image and font caches, and
 * the loaded flag goes up after them. The notifier stays until the GUI thread handles the pending
 * done event, so tests join the thread first and process events afterwards. Gates hold the loader
 * at a chosen sheet, which makes the half-loaded states repeatable.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "TableTestHelpers.h"
#include "scene/GDIRenderSystem.h"
#include "table/art/MahjongResource.h"
#include "table/art/TRLoaderThread.h"
#include "table/loading/ResourceWait.h"
#include "vtl/Log.h"

namespace {

using tabletest::builtResources;
using tabletest::Gate;
using tabletest::ScopedResourceManager;
using tabletest::TempFolder;

// Gives each test empty render caches and a wait that records its sleeps instead of spending them.
class MahjongResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The render system is one instance for the whole process, so sheets left by an earlier
        // test would satisfy the lookups of this one.
        GDIRenderSystem::instance()->clearCaches();
        setResourceWaitSleeper([this](int ms) { sleeps.push_back(ms); });
    }
    // The sleeper captures the fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { setResourceWaitSleeper(nullptr); }

    // Joins the loader if there is one. The returned pointer shares ownership, so the thread
    // object can still be examined after the notifier has gone; it is null when no notifier
    // exists.
    static SafePtr<TRLoaderThread> finishLoading(MahjongResource& art) {
        SafePtr<TRLoaderThread> thread = art.notifier() ? art.notifier()->thread() : nullptr;
        if (thread) thread->join();
        return thread;
    }
    static const ImageEntry* image(const char* name) {
        return GDIRenderSystem::instance()->findImage(name).get();
    }

    std::vector<int> sleeps;
};

TEST_F(MahjongResourceTest, LoadsTheSheetsAndFontsThenTellsTheGuiThread) {
    ScopedResourceManager host(builtResources());
    // The loader writes its lines on its own thread, so a capture of the test's thread alone would
    // miss them.
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
    MahjongResource art;
    ASSERT_NE(art.find(0, 4), nullptr) << "the description is read at construction";
    EXPECT_EQ(art.notifier(), nullptr) << "no loader runs until it is started";
    art.start();
    SafePtr<TRLoaderThread> thread = finishLoading(art);
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->name(), "TRLoaderThread");
    EXPECT_EQ(thread->getWait(), 250);
    ASSERT_TRUE(art.isLoaded());

    struct Sheet { const char* name; int width, height; bool alpha; };
    // Each sheet is stored twice: the plain name without alpha for opaque drawing, the T name with
    // alpha for blending.
    for (const Sheet s : {Sheet{"3D_01", 1024, 1024, false}, Sheet{"3D_01T", 1024, 1024, true},
                          Sheet{"3D_02", 1024, 1124, false}, Sheet{"3D_02T", 1024, 1124, true}}) {
        const ImageEntry* entry = image(s.name);
        ASSERT_NE(entry, nullptr) << s.name;
        EXPECT_EQ(entry->image.width(), s.width) << s.name;
        EXPECT_EQ(entry->image.height(), s.height) << s.name;
        EXPECT_EQ(entry->image.hasAlpha(), s.alpha) << s.name;
    }
    EXPECT_EQ(image("3D_02M"), nullptr) << "the GDI render system shades tiles itself";

    struct Font { const char* name; int height; bool bold; };
    for (const Font f : {Font{"simsun", 15, false}, Font{"simsun20", 20, false},
                         Font{"bsimsun", 15, true}}) {
        auto entry = GDIRenderSystem::instance()->findFont(f.name);
        ASSERT_TRUE(entry) << f.name;
        EXPECT_EQ(entry->face(), "Arial");
        EXPECT_EQ(entry->height(), f.height);
        EXPECT_EQ(entry->bold(), f.bold);
    }
    const std::string text = log.text();
    EXPECT_NE(text.find("Initialize RenderSystem GDI"), std::string::npos) << text;
    EXPECT_LT(text.find("Begin to read mahjong resource..."),
              text.find("End of read mahjong resource..."));

    EXPECT_NE(art.notifier(), nullptr) << "until the done event is handled";
    // The loader only queues its done event. Joining the thread does not deliver it; the notifier
    // is released when this thread processes the queue.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(art.notifier(), nullptr);
    // The remaining reference is the local one taken by finishLoading above.
    EXPECT_EQ(thread->refCount(), 1) << "the notifier went, and its reference to the thread";
    EXPECT_TRUE(art.waitUntilLoaded());
    EXPECT_TRUE(sleeps.empty());
}

// The loader is held before the second sheet: the first view runs out of
// patience, goes on without the art, and reads the caches safely meanwhile.
TEST_F(MahjongResourceTest, FlagIsSetLastAndAViewThatGivesUpRunsWithoutTheArt) {
    Gate gate;
    ScopedResourceManager host(builtResources(), [&gate](const std::string& name) {
        // This blocks the loader's thread as it asks for the second sheet, after the first has
        // been stored.
        if (name == "3D_02.tif") gate.arriveAndWait();
    });
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
    MahjongResource art;
    art.start();
    // Without this the checks below would race with the loader, which might not have stored the
    // first sheet yet.
    gate.waitForArrival();

    EXPECT_FALSE(art.isLoaded());
    EXPECT_FALSE(art.waitUntilLoaded());
    // The vector holds 100 entries of 200, so the view would have waited 100 x 200 ms = 20
    // seconds.
    EXPECT_EQ(sleeps, std::vector<int>(100, 200));
    EXPECT_TRUE(log.contains("7 ")) << log.text();
    EXPECT_TRUE(log.contains("Warning!!!MahjongResource not initialized!"));
    EXPECT_NE(image("3D_01T"), nullptr) << "a sheet already stored is whole";
    EXPECT_EQ(image("3D_02"), nullptr);
    // Fonts follow the sheets, so none is there while the second sheet is held.
    EXPECT_FALSE(GDIRenderSystem::instance()->findFont("simsun"));

    sleeps.clear();
    EXPECT_FALSE(art.waitUntilLoaded());
    EXPECT_TRUE(sleeps.empty()) << "a second view does not freeze the GUI again";

    // The gate must open before the join, or the loader would stay blocked and the join would
    // never return.
    gate.open();
    finishLoading(art);
    EXPECT_TRUE(art.isLoaded());
    EXPECT_NE(image("3D_02T"), nullptr);
    EXPECT_TRUE(GDIRenderSystem::instance()->findFont("bsimsun"));
    // Having given up earlier does not stick: once the flag is up, the wait succeeds.
    EXPECT_TRUE(art.waitUntilLoaded());
}

TEST_F(MahjongResourceTest, WithoutResourcesTheModuleRunsWithoutArt) {
    ScopedResourceManager host;  // no resources for the module
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
    MahjongResource art;
    art.start();
    SafePtr<TRLoaderThread> thread = finishLoading(art);
    EXPECT_FALSE(art.isLoaded());
    EXPECT_TRUE(art.descriptions().list().empty());
    int missing = 0;
    // Each record starts with its level and a space, so the first two characters show the
    // severity.
    for (const std::string& r : log.records())
        if (r.find("Cannot find the resource of mahjong!") != std::string::npos) {
            EXPECT_EQ(r.substr(0, 2), "6 ");
            ++missing;
        }
    EXPECT_EQ(missing, 2) << "at construction and in the loader";
    EXPECT_FALSE(log.contains("End of read mahjong resource..."));

    ImageItem out;
    EXPECT_FALSE(art.getDescription(15, 36, 0, out));
    // Button (0, 0) is looked up as type 2, sub-type 0, which is the pair named in the log line
    // below.
    EXPECT_FALSE(art.getButtonDescription(0, 0, out));
    EXPECT_TRUE(out.imageName.empty());
    EXPECT_TRUE(log.contains("Cannot get the description of resource type (2,0)"));

    EXPECT_FALSE(art.waitUntilLoaded());
    // The flag never rises in this run, so the wait uses up all of its sleeps.
    EXPECT_EQ(sleeps.size(), 100u);
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    EXPECT_EQ(art.notifier(), nullptr) << "the done event comes all the same";
}

TEST_F(MahjongResourceTest, MissingOrBrokenDescriptionLeavesTheListEmpty) {
    TempFolder withoutFile;
    TempFolder broken;
    const std::string brokenPath = broken.write("resourceinfo.xml", "<Items><Item Image=");
    // File names are bytes: the line names the file the loader opened.
    const std::string latinPath = broken.write("lat\xFCn/resourceinfo.xml", "<Items><Item Image=");
    // Three folders are tried: one without the description, one whose XML breaks off inside an
    // attribute, and one with the same broken text under a name holding a byte that is not ASCII,
    // which the log shows escaped.
    struct Case { std::string dir, line; };
    for (const Case& c : {Case{withoutFile.path(), "Cannot find the resourceinfofile of mahjong!"},
                          Case{broken.path(), "Cannot open the resourceinfofile of mahjong, filename = " +
                                                  brokenPath},
                          Case{broken.file("lat\xFCn"), "Cannot open the resourceinfofile of mahjong, filename = " +
                                                              vtl::escapeForLog(latinPath)}}) {
        ScopedResourceManager host(c.dir);
        vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
        MahjongResource art;
        art.start();
        finishLoading(art);
        EXPECT_TRUE(art.descriptions().list().empty());
        EXPECT_TRUE(log.contains(c.line)) << log.text();
        EXPECT_TRUE(log.contains("Cannot find the resource file ")) << "the sheets are missing too";
        EXPECT_TRUE(art.isLoaded()) << "the loader had the module's resources";
        // The done event is handled while this turn's art still exists, so none is left queued for
        // the next case.
        wxAppConsole::GetInstance()->ProcessPendingEvents();
    }
}

TEST_F(MahjongResourceTest, UndecodableSheetsAreCachedEmpty) {
    TempFolder dir;
    // The description is the real one, so that only the pictures are at fault.
    std::filesystem::copy_file(builtResources() + "/resourceinfo.xml", dir.path() + "/resourceinfo.xml");
    dir.write("3D_01.tif", "not a picture");
    dir.write("3D_02.tif", "");
    ScopedResourceManager host(dir.path());
    vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
    MahjongResource art;
    art.start();
    finishLoading(art);
    EXPECT_TRUE(log.contains("Cannot load image file " + dir.path() + "/3D_01.tif")) << log.text();
    ASSERT_NE(image("3D_02T"), nullptr);
    // The entry exists but its image is invalid, so callers have to check the image as well as the
    // lookup.
    EXPECT_FALSE(image("3D_02T")->image.isValid());
    ImageItem out;
    // Descriptions do not depend on decoded sheets: the button is still found and names its image.
    EXPECT_TRUE(art.getOptionButtonDescription(1, 2, out));
    EXPECT_EQ(out.imageName, "3D_02T");
    wxAppConsole::GetInstance()->ProcessPendingEvents();
}

// The view's wait polls until the flag is up, or gives up after 100 looks.
TEST_F(MahjongResourceTest, WaitLooksUntilTheFlagIsUp) {
    struct Case { int looksUntilLoaded; size_t sleeps; bool result; };
    for (const Case c : {Case{0, 0, true}, Case{3, 3, true}, Case{100, 100, true},
                         Case{101, 100, false}}) {
        sleeps.clear();
        int looks = 0;
        ResourceWaiter waiter("Something not initialized!");
        vtl::LogCapture log(7, vtl::LogCapture::AllThreads);
        // The flag reads false for the first looksUntilLoaded looks. With 3, looks 0, 1 and 2 fail
        // and each is followed by a sleep, then the fourth succeeds. With 100, the look after the
        // last sleep still counts; with 101 that look fails too, and the warning is written.
        EXPECT_EQ(waiter.wait([&] { return looks++ >= c.looksUntilLoaded; }), c.result);
        EXPECT_EQ(sleeps.size(), c.sleeps) << c.looksUntilLoaded;
        EXPECT_EQ(log.contains("Warning!!!Something not initialized!"), !c.result);
    }
}

// A log sink that lets the held loader go once the destructor says it waits.
class OpenOnForceKill : public vtl::LogSink {
public:
    // The sink keeps a reference, so the gate must outlive it.
    explicit OpenOnForceKill(Gate& gate) : gate_(gate) {}
    void write(int, const std::string&, const std::string& line) override {
        if (line.find("Force kill of resource loader ") != std::string::npos) {
            seen = true;
            // The destructor writes this line before it waits, so opening the gate here is what
            // lets that wait end.
            gate_.open();
        }
    }
    bool seen = false;

private:
    Gate& gate_;
};

// The loader is held at the first sheet when the art is destroyed, so the destructor has to meet a
// running thread.
TEST_F(MahjongResourceTest, UnloadWhileTheLoaderRunsWaitsForIt) {
    Gate gate;
    ScopedResourceManager host(builtResources(), [&gate](const std::string& name) {
        if (name == "3D_01.tif") gate.arriveAndWait();
    });
    auto sink = std::make_shared<OpenOnForceKill>(gate);
    // Sink and level are global to the process, so both are saved here and put back after the
    // inner scope for the tests that follow.
    auto previous = vtl::logSink();
    const int level = vtl::g_level;
    vtl::g_level = 7;
    vtl::setLogSink(sink);
    {
        // The end of this scope runs the destructor: it logs, the sink opens the gate, the loader
        // finishes and the destructor returns.
        MahjongResource art;
        art.start();
        gate.waitForArrival();
    }
    vtl::setLogSink(previous);
    vtl::g_level = level;
    EXPECT_TRUE(sink->seen);
}

}  // namespace
