#pragma once
// The table widgets on the real art description, a module string table whose
// texts name their ids, and a current renderer of the table's size.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestHelpers.h"
#include "TableTestHelpers.h"
#include "scene/GDIRenderNode.h"
#include "scene/tblObject.h"
#include "table/art/MahjongResource.h"
#include "table/art/WidgetArt.h"
#include "vtl/ResourceManager.h"

// Items compare field by field in these tests.
inline bool operator==(const ImageItem& a, const ImageItem& b) {
    return a.depth == b.depth && a.dst == b.dst && a.src == b.src && a.imageName == b.imageName;
}
inline void PrintTo(const ImageItem& i, std::ostream* out) {
    *out << "{" << i.imageName << " depth " << i.depth << " dst (" << i.dst.left << "," << i.dst.top
         << "," << i.dst.right << "," << i.dst.bottom << ") src (" << i.src.left << "," << i.src.top
         << "," << i.src.right << "," << i.src.bottom << ")}";
}

namespace widgettest {

// The built resource folder's files, and texts "#<id>" unless a test gives
// one of its own.
class TextResources : public vtl::ModuleResource {
public:
    std::map<int32_t, std::wstring> texts;
    std::wstring getFilePath(const std::wstring& name) override;
    std::string getFilePathA(const std::string& name) override;
    std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
    std::wstring getText(int32_t id) override;
};

// Installed as host object 0x1949 while it lives; with `present` false the
// host has no resources for the module.
class ScopedTextResources : public vtl::ResourceManager {
public:
    explicit ScopedTextResources(bool present = true);
    ~ScopedTextResources() override;
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override;

    SafePtr<TextResources> resources{new TextResources};
    bool present;
};

// "#<id>", the text the fake string table gives for an id.
std::wstring textOf(int32_t id);

// The art description of the built resources, the widgets' art while it
// lives (its loader is never started: the widgets need no sheets).
class ScopedTableArt {
public:
    ScopedTableArt();
    ~ScopedTableArt();
    ScopedTableArt(const ScopedTableArt&) = delete;
    ScopedTableArt& operator=(const ScopedTableArt&) = delete;
    const MahjongResource& art() const { return *art_; }

private:
    std::unique_ptr<MahjongResource> art_;
    std::unique_ptr<ScopedWidgetArt> use_;
};

// Every widget test: the art of the built resources for the widgets, the
// texts, a renderer.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static const MahjongResource& art() { return art_->art(); }

    // The picture the art gives, named, as a widget would take it.
    static ImageItem picture(int type, int subType, int frame, const std::string& name);
    static const std::vector<ImageItem>& images(const tblObject& object);
    static const std::vector<TextItem>& texts(const tblObject& object);
    static const GDIRenderNode& nodeOf(const tblObject& object);

    ScopedTextResources host;
    CurrentRenderer renderer;

private:
    static std::unique_ptr<ScopedTableArt> art_;
};

}  // namespace widgettest
