/*
 * Supplies widget tests with texts, files and art. One ScopedTableArt is shared by a whole suite,
 * while the host's resource manager is installed anew for each test. The static helpers give the
 * expected picture from the art and the items a widget really put into its node.
 */
#include "WidgetTestSupport.h"

#include "vtl/Host.h"
#include "vtl/Text.h"

namespace widgettest {

std::wstring TextResources::getFilePath(const std::wstring& name) {
    return vtl::toUnicode(getFilePathA(vtl::toAnsi(name)));
}

std::string TextResources::getFilePathA(const std::string& name) {
    const std::string path = vtl::composeFullFileName(tabletest::builtResources(), name);
    // A missing file gives an empty path, and the wide variant passes that on.
    return vtl::fileExists(path) ? path : std::string();
}

std::wstring TextResources::getText(int32_t id) {
    auto it = texts.find(id);
    return it == texts.end() ? textOf(id) : it->second;
}

ScopedTextResources::ScopedTextResources(bool present) : present(present) {
    vtl::installHostObject(vtl::kResourceManager, this);
}

ScopedTextResources::~ScopedTextResources() { vtl::installHostObject(vtl::kResourceManager, nullptr); }

SafePtr<vtl::ModuleResource> ScopedTextResources::getModuleResource(const std::string& module, int) {
    if (!present || module != "mahjong") return SafePtr<vtl::ModuleResource>();
    return SafePtr<vtl::ModuleResource>(resources);
}

std::wstring textOf(int32_t id) { return L"#" + std::to_wstring(id); }

ScopedTableArt::ScopedTableArt() {
    // The widgets need the description only: the loader is never started.
    {
        // The suite is set up before a fixture installs its own manager, so this one serves while
        // the description is constructed.
        tabletest::ScopedResourceManager files(tabletest::builtResources());
        art_.reset(new MahjongResource);
    }
    use_.reset(new ScopedWidgetArt(art_.get()));
    EXPECT_NE(art_->find(15, 36), nullptr) << "the widgets need the built art description";
}

ScopedTableArt::~ScopedTableArt() {
    // The widgets' art was given the raw art_ pointer and must end before the art is deleted.
    use_.reset();
    art_.reset();
}

std::unique_ptr<ScopedTableArt> WidgetTest::art_;

void WidgetTest::SetUpTestSuite() { art_.reset(new ScopedTableArt); }

void WidgetTest::TearDownTestSuite() { art_.reset(); }

ImageItem WidgetTest::picture(int type, int subType, int frame, const std::string& name) {
    ImageItem item;
    EXPECT_TRUE(art().getDescription(type, subType, frame, item))
        << "(" << type << "," << subType << "," << frame << ")";
    item.imageName = name;
    return item;
}

const GDIRenderNode& WidgetTest::nodeOf(const tblObject& object) {
    // The object needs a node already, and it must be a GDIRenderNode: neither is checked.
    return *static_cast<const GDIRenderNode*>(object.node());
}

const std::vector<ImageItem>& WidgetTest::images(const tblObject& object) { return nodeOf(object).images(); }

const std::vector<TextItem>& WidgetTest::texts(const tblObject& object) { return nodeOf(object).texts(); }

}  // namespace widgettest
