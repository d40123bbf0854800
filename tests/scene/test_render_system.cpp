/*
 * Tests the render system as a registry of renderers per window and as a cache of images and fonts
 * loaded by name. The system is a singleton that outlives each test, so the registry tests compare
 * counts with the value at their start, and the loading tests clear the caches before and after.
 * Image loading runs from a description through an installed resource manager to a file path, and
 * then into the cache, where findImage looks it up. The fakes below stand in for that manager and
 * its module.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "SceneTestHelpers.h"
#include "TestFiles.h"
#include "scene/GDIRenderNode.h"
#include "scene/RenderDriver.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

// The result points at no real window, so it can serve as a key but must not be dereferenced. The
// factor 64 gives distinct, aligned values: 1 becomes 64 and 2 becomes 128.
wxWindow* fakeWindow(uintptr_t n) { return reinterpret_cast<wxWindow*>(n * 64); }

TEST(RenderDriverTest, InitialisesTheDeviceContextBackEnd) {
    vtl::LogCapture log;
    RenderSystem* system = initRenderSystem();
    EXPECT_EQ(system, GDIRenderSystem::instance());
    EXPECT_TRUE(log.contains("Initialize RenderSystem GDI"));
    EXPECT_TRUE(isRenderDriverReady());
    EXPECT_EQ(getRenderSystem(), system);
    EXPECT_TRUE(system->isCapable());

    // The factory hands ownership to the caller, and after the initialisation above it returns the
    // node type of the GDI back end.
    std::unique_ptr<RenderNode> node(createRenderNode());
    EXPECT_NE(dynamic_cast<GDIRenderNode*>(node.get()), nullptr);
}

class RendererRegistryTest : public ::testing::Test {
protected:
    // Destroys whatever is still listed in made_. A test that destroys a renderer itself must take
    // it off the list first, or this loop would use a dangling pointer.
    void TearDown() override {
        for (Renderer* r : made_) system_->destroyRenderer(r);
        system_->setCurrentRenderer(nullptr);
    }
    Renderer* make(wxWindow* window) {
        Renderer* r = system_->createRenderer(window, wxSize(100, 80));
        made_.push_back(r);
        return r;
    }
    GDIRenderSystem* system_ = GDIRenderSystem::instance();
    std::vector<Renderer*> made_;
};

TEST_F(RendererRegistryTest, CreatedRendererIsRegisteredButNotCurrent) {
    size_t before = system_->rendererCount();
    Renderer* r = make(fakeWindow(1));
    EXPECT_EQ(system_->rendererCount(), before + 1);
    EXPECT_EQ(r->width(), 100);
    EXPECT_EQ(r->height(), 80);
    EXPECT_EQ(system_->getCurrentRenderer(), nullptr);
    system_->destroyRenderer(r);
    made_.clear();
    EXPECT_EQ(system_->rendererCount(), before);
}

TEST_F(RendererRegistryTest, SecondRendererForAWindowReplacesTheFirst) {
    size_t before = system_->rendererCount();
    // Created without make(), because the second renderer for this window destroys it and made_
    // would then keep a dead pointer.
    Renderer* first = system_->createRenderer(fakeWindow(2), wxSize(10, 10));
    Renderer* other = make(fakeWindow(3));
    system_->setCurrentRenderer(first);

    Renderer* second = make(fakeWindow(2));
    // Three were created but the count grows by two: the one for window 3 and the later one for
    // window 2.
    EXPECT_EQ(system_->rendererCount(), before + 2);
    EXPECT_EQ(system_->getCurrentRenderer(), nullptr) << "the replaced renderer was current";

    system_->destroyRenderer(second);
    made_ = {other};
    EXPECT_EQ(system_->rendererCount(), before + 1) << "only the window's own renderer went";
}

TEST_F(RendererRegistryTest, UnregisteredRendererIsNeitherDeletedNorUnregistersAnother) {
    size_t before = system_->rendererCount();
    Renderer* registered = make(fakeWindow(4));
    // Shares its window with the registered renderer but was never entered in the registry. Lookup
    // by window alone would therefore confuse the two.
    auto stray = std::make_unique<GDIRenderer>(fakeWindow(4), 10, 10);

    system_->destroyRenderer(stray.get());
    EXPECT_EQ(system_->rendererCount(), before + 1);
    // Reading the width after destroyRenderer shows that the object is still alive and still
    // belongs to the unique_ptr.
    EXPECT_EQ(stray->width(), 10);
    stray.reset();
    EXPECT_EQ(system_->rendererCount(), before + 1) << "a stray renderer's end leaves the registry";
    system_->setCurrentRenderer(registered);
    EXPECT_EQ(system_->getCurrentRenderer(), registered);
}

TEST_F(RendererRegistryTest, DestroyingTheCurrentRendererLeavesNoneCurrent) {
    Renderer* r = make(fakeWindow(5));
    system_->setCurrentRenderer(r);
    system_->destroyRenderer(r);
    made_.clear();
    EXPECT_EQ(system_->getCurrentRenderer(), nullptr);
}

TEST(RendererLifetimeTest, NodesAndRenderersMayEndInEitherOrder) {
    auto node = std::make_unique<GDIRenderNode>();
    {
        CurrentRenderer renderer;
        // With a renderer current, adding an item registers the node there. The renderer then ends
        // first, and the node must not reach back to it when it is changed or destroyed later.
        node->addImage(imageAt({0, 0, 5, 5}));
        EXPECT_EQ(renderer->frame().nodes().count(node.get()), 1u);
    }
    node->addImage(imageAt({0, 0, 5, 5}));  // no renderer is current now
    node.reset();

    CurrentRenderer renderer;
    auto other = std::make_unique<GDIRenderNode>();
    other->addImage(imageAt({0, 0, 5, 5}));
    other.reset();
    // The opposite order: the node ended first and took itself out of the set, which would
    // otherwise hold a dangling pointer.
    EXPECT_TRUE(renderer->frame().nodes().empty());
}

// Resources of "mahjong" over a folder of the test.
class FolderResource : public vtl::ModuleResource {
public:
    // Maps a resource name to the full path of its file. A name that is absent yields an empty
    // path, which the loader reports as a file it cannot find.
    std::map<std::string, std::string> paths;
    std::wstring getFilePath(const std::wstring& name) override {
        return vtl::toUnicode(getFilePathA(vtl::toAnsi(name)));
    }
    std::string getFilePathA(const std::string& name) override {
        auto it = paths.find(name);
        return it == paths.end() ? "" : it->second;
    }
    std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
    std::wstring getText(int32_t) override { return L""; }
};

// Answers for the module "mahjong" and gives a null pointer for other names. Tests reset the
// public member to play a module that is not there.
class FakeResourceManager : public vtl::ResourceManager {
public:
    SafePtr<vtl::ModuleResource> resource;
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        return module == "mahjong" ? resource : SafePtr<vtl::ModuleResource>();
    }
};

class ImageLoadTest : public ::testing::Test {
protected:
    // The manager's SafePtr holds the new resource, while resource_ is a plain pointer for adding
    // paths. Once a test resets the manager's pointer, resource_ must no longer be used.
    void SetUp() override {
        resource_ = new FolderResource;
        manager_.resource = resource_;
        vtl::installHostObject(vtl::kResourceManager, &manager_);
        system_->clearCaches();
        ensureImageHandlers();
    }
    // Runs before the fixture's members are destroyed, so the host never keeps a pointer to a dead
    // manager_.
    void TearDown() override {
        vtl::installHostObject(vtl::kResourceManager, nullptr);
        system_->clearCaches();
    }
    // A sheet with an alpha channel, registered under `file`.
    void writeSheet(const std::string& file, int width, int height) {
        wxImage image(width, height);
        image.InitAlpha();
        image.SetAlpha(0, 0, 10);  // an alpha that a decoder cannot drop
        std::string path = dir_.file(file);
        ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        resource_->paths[file] = path;
    }
    ImageDesc desc(const std::string& name, const std::string& file, uint8_t keepAlpha) {
        ImageDesc d;
        d.name = name;
        d.file = file;
        d.keepAlpha = keepAlpha;
        return d;
    }

    TempFolder dir_{"scene-images"};
    FolderResource* resource_ = nullptr;
    FakeResourceManager manager_;
    GDIRenderSystem* system_ = GDIRenderSystem::instance();
};

TEST_F(ImageLoadTest, KeepsOrRemovesTheAlphaChannelAsDescribed) {
    writeSheet("a.png", 8, 6);
    // One file is loaded under two names with different flags, so the entries must be independent:
    // removing the alpha for one must not affect the other.
    system_->loadImage(desc("opaque", "a.png", 0));
    system_->loadImage(desc("alpha", "a.png", 1));
    auto opaque = system_->findImage("opaque");
    auto alpha = system_->findImage("alpha");
    ASSERT_TRUE(opaque && alpha);
    EXPECT_FALSE(opaque->image.hasAlpha());
    EXPECT_FALSE(opaque->keepAlpha);
    EXPECT_TRUE(alpha->image.hasAlpha());
    EXPECT_TRUE(alpha->keepAlpha);
    EXPECT_EQ(alpha->image.width(), 8);
    EXPECT_EQ(alpha->image.height(), 6);
    EXPECT_EQ(system_->findImage("Opaque"), nullptr) << "names are case-sensitive";
}

TEST_F(ImageLoadTest, ANameLoadedTwiceKeepsTheSecond) {
    writeSheet("a.png", 8, 6);
    writeSheet("b.png", 3, 2);
    system_->loadImage(desc("sheet", "a.png", 1));
    system_->loadImage(desc("sheet", "b.png", 1));
    ASSERT_TRUE(system_->findImage("sheet"));
    // Width 3 comes from b.png; the replaced a.png was 8 wide.
    EXPECT_EQ(system_->findImage("sheet")->image.width(), 3);
}

TEST_F(ImageLoadTest, MissingResourcesCacheNothing) {
    vtl::LogCapture log;
    system_->loadImage(desc("unknown", "nowhere.png", 0));
    EXPECT_TRUE(log.contains("Cannot find the resource file nowhere.png"));
    EXPECT_EQ(system_->findImage("unknown"), nullptr);

    manager_.resource.reset();
    log.clear();
    system_->loadImage(desc("nomodule", "a.png", 0));
    EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!"));
    EXPECT_EQ(system_->findImage("nomodule"), nullptr);
}

TEST_F(ImageLoadTest, UndecodableFileIsCachedEmpty) {
    std::string path = dir_.write("broken.tif", "not an image");
    resource_->paths["broken.tif"] = path;
    vtl::LogCapture log(1);
    system_->loadImage(desc("broken", "broken.tif", 0));
    EXPECT_TRUE(log.contains("Cannot load image file " + path));
    auto entry = system_->findImage("broken");
    ASSERT_TRUE(entry);
    // Unlike a missing file, one that cannot be decoded leaves an entry behind. Finding an entry
    // is therefore not enough; a user of it has to check isValid() too.
    EXPECT_FALSE(entry->image.isValid());
}

class FontLoadTest : public ::testing::Test {
protected:
    void SetUp() override { system_->clearCaches(); }
    void TearDown() override { system_->clearCaches(); }
    static FontDesc font(const std::string& name, const std::string& face, float size, bool bold = false) {
        FontDesc d;
        d.name = name;
        d.file = "simsun.ttc";
        d.face = face;
        d.size = size;
        d.bold = bold;
        return d;
    }
    GDIRenderSystem* system_ = GDIRenderSystem::instance();
};

TEST_F(FontLoadTest, HeightIsTheSizeTruncated) {
    system_->loadFont(font("simsun", "Arial", 15.7f, true));
    auto entry = system_->findFont("simsun");
    ASSERT_TRUE(entry);
    // The fraction is cut off, not rounded: 15.7 gives a height of 15, while size() keeps the
    // value as it was described.
    EXPECT_EQ(entry->height(), 15);
    EXPECT_FLOAT_EQ(entry->size(), 15.7f);
    EXPECT_TRUE(entry->bold());
    EXPECT_EQ(entry->face(), "Arial");
}

TEST_F(FontLoadTest, FaceOfThirtyOneCharactersIsUsedWholeAndLongerIsRefused) {
    // A Windows LOGFONT holds 32 characters for the face name including the terminating null,
    // which leaves 31. A longer name is refused instead of being shortened, as a shortened one
    // could name another face.
    std::string face31(31, 'F');
    system_->loadFont(font("f31", face31, 15.0f));
    ASSERT_TRUE(system_->findFont("f31"));
    EXPECT_EQ(system_->findFont("f31")->face(), face31);

    vtl::LogCapture log(1);
    system_->loadFont(font("f32", face31 + "G", 15.0f));
    EXPECT_EQ(system_->findFont("f32"), nullptr);
    EXPECT_TRUE(log.contains("Cannot load font " + face31 + "G"));
}

TEST_F(FontLoadTest, SizesThatGiveNoUsableHeightAreRefused) {
    // Covers each way to miss a usable height: 0.5 truncates to 0, then zero, a negative size, one
    // that is too large, and two values that have no integer form at all.
    const float cases[] = {0.5f, 0.0f, -12.0f, 5000.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (float size : cases) {
        vtl::LogCapture log(1);
        system_->loadFont(font("bad", "Arial", size));
        EXPECT_EQ(system_->findFont("bad"), nullptr) << size;
        EXPECT_TRUE(log.contains("Cannot load font Arial")) << size;
    }
}

TEST_F(FontLoadTest, ANameLoadedTwiceKeepsTheSecond) {
    system_->loadFont(font("simsun20", "Arial", 15.0f));
    system_->loadFont(font("simsun20", "Arial", 20.0f));
    ASSERT_TRUE(system_->findFont("simsun20"));
    EXPECT_EQ(system_->findFont("simsun20")->height(), 20);
    // The second load replaces the entry under that name instead of adding one beside it.
    EXPECT_EQ(system_->fonts().size(), 1u);
}

}  // namespace
