#pragma once
// A table window, resource folder and scene objects for the table's tests,
// with the testbed's graphical client view.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "FakeGameView.h"
#include "scene/tblObject.h"
#include "session/core/GameClient.h"
#include "table/ITableWindow.h"
#include "table/TableClientView.h"
#include "table/view/TableBuilder.h"
#include "vtl/FlashStandIn.h"
#include "vtl/InfoManager.h"
#include "vtl/ModelView.h"
#include "vtl/ResourceManager.h"

namespace tabletest {

using Journal = std::vector<std::string>;

// Names parameterised cases by their name field.
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const { return info.param.name; }
};

// The table window as the game side sees it, with stand-in movies.
class FakeTableWindow : public ITableWindow {
public:
    explicit FakeTableWindow(bool withMovies = true);
    void invalidate() override { ++invalidations; }
    void showChat(const ChatAction&, GameClient*) override {}
    vtl::IFlashContainer* getBackgroundMovie() override { return background.get(); }
    vtl::IFlashContainer* getForegroundMovie() override { return foreground.get(); }

    std::unique_ptr<vtl::FlashStandIn> background;
    std::unique_ptr<vtl::FlashStandIn> foreground;
    int invalidations = 0;
};

// The "mahjong" resource folder at "/res/": every file is there, texts by id.
class TableResources : public vtl::ResourceManager {
public:
    class Folder : public vtl::ModuleResource {
    public:
        std::map<int32_t, std::wstring> texts;
        std::wstring getFilePath(const std::wstring& name) override { return L"/res/" + name; }
        std::string getFilePathA(const std::string& name) override { return "/res/" + name; }
        std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
        std::wstring getText(int32_t id) override {
            auto it = texts.find(id);
            return it == texts.end() ? std::wstring() : it->second;
        }
    };

    // Installed while it lives; without a folder the host has none.
    explicit TableResources(bool present = true);
    ~TableResources() override;
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override;

    SafePtr<Folder> folder{new Folder};
    bool present;
};

// Answers one info of the host's information manager with a test's own and
// passes every other name on to the manager it replaced; installed while it
// lives.
class InfoOverride : public vtl::InfoManager {
public:
    InfoOverride(std::string name, vtl::Info* info);
    ~InfoOverride() override;
    vtl::Info* getInfo(const std::string& name, int flag) override;

private:
    std::string name_;
    vtl::Info* info_;
    vtl::HostObject* previous_;
};

// One picture over a rectangle; every render pass calls onUpdate.
template <class Base>
class BoxOf : public Base {
public:
    explicit BoxOf(ItemRect rect = {0, 0, 10, 10}, float depth = 0.0f, std::string image = "box")
        : rect_(rect), depth_(depth), image_(std::move(image)) {}
    std::string className() const override { return "box"; }
    void draw() override {
        ImageItem item;
        item.dst = rect_;
        item.src = {0, 0, rect_.right - rect_.left, rect_.bottom - rect_.top};
        item.depth = depth_;
        item.imageName = image_;
        this->addImage(item);
        ++draws;
    }
    void onCreate() override {}
    void update() override {
        if (onUpdate) onUpdate();
    }

    std::function<void()> onUpdate;
    int draws = 0;

private:
    ItemRect rect_;
    float depth_;
    std::string image_;
};

using PlainBox = BoxOf<tblObject>;

// A box that takes mouse states and records them.
class BoxWindow : public BoxOf<tblWindow> {
public:
    using BoxOf<tblWindow>::BoxOf;
    void setMouseState(int state) override { states.push_back(state); }
    std::vector<int> states;
};

// Writes the name of each slot it runs into the journal; "gone" when it goes.
class RecordingBuilder : public TableBuilder {
public:
    RecordingBuilder(tlbView& view, Journal& journal) : TableBuilder(view), journal_(journal) {}
    ~RecordingBuilder() override { journal_.push_back("builder gone"); }
    void build(BuilderSlot slot) override {
        journal_.push_back(builderSlotName(slot));
        if (onBuild) onBuild(slot);
    }
    std::function<void(BuilderSlot)> onBuild;

private:
    Journal& journal_;
};

}  // namespace tabletest
