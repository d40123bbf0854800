#include "TableFakes.h"

#include <wx/cursor.h>
#include <wx/event.h>

#include "table/script/Script.h"
#include "vtl/Host.h"

namespace tabletest {

namespace {

// Stands for a running script: a script of no kind, with no steps, so that
// whatever asks the table's script more than whether there is one gets a
// real answer.
class IdleScript : public Script {
public:
    IdleScript() : Script(nullptr, 0) {}

protected:
    void build(Timeline&) override {}
};

Script* runningScript() {
    static IdleScript script;
    return &script;
}

}  // namespace

FakeGameView::~FakeGameView() { show(nullptr); }

void FakeGameView::show(GameClient* client) {
    if (client_) client_->removeView(this);
    client_ = client;
    if (client_) client_->addView(this);
}

GameModel* FakeGameView::getGameModel() { return client_ ? client_->getGameModel().get() : nullptr; }

SessionInfo* FakeGameView::getSessionInfo() { return client_ ? client_->getSessionInfo().get() : nullptr; }

GameOverRecord* FakeGameView::getGameOverRecord() {
    return client_ ? client_->getGameOverRecord().get() : nullptr;
}

void FakeGameView::onTableSetCursor(wxSetCursorEvent& event) {
    ++cursorRequests;
    event.SetCursor(wxCursor(wxCURSOR_WAIT));
}

void FakeGameView::runScript(bool running) {
    script = running ? runningScript() : nullptr;
}

FakeTableWindow::FakeTableWindow(bool withMovies) {
    if (!withMovies) return;
    const vtl::PlayerRect area{0, 0, 1003, 698};
    background.reset(new vtl::FlashStandIn);
    background->CreateWindowlessPlayer(nullptr, &area, 0);
    background->LoadMovie(L"/res/background.swf");
    foreground.reset(new vtl::FlashStandIn);
    foreground->CreateWindowlessPlayer(nullptr, &area, 1);
    foreground->LoadMovie(L"/res/action.swf");
}

TableResources::TableResources(bool present) : present(present) {
    vtl::installHostObject(vtl::kResourceManager, this);
}

TableResources::~TableResources() { vtl::installHostObject(vtl::kResourceManager, nullptr); }

SafePtr<vtl::ModuleResource> TableResources::getModuleResource(const std::string& module, int) {
    if (!present || module != "mahjong") return SafePtr<vtl::ModuleResource>();
    return SafePtr<vtl::ModuleResource>(folder.get());
}

InfoOverride::InfoOverride(std::string name, vtl::Info* info)
    : name_(std::move(name)), info_(info), previous_(vtl::invoke(vtl::kInfoManager)) {
    vtl::installHostObject(vtl::kInfoManager, this);
}

InfoOverride::~InfoOverride() { vtl::installHostObject(vtl::kInfoManager, previous_); }

vtl::Info* InfoOverride::getInfo(const std::string& name, int flag) {
    if (name == name_) return info_;
    auto* previous = dynamic_cast<vtl::InfoManager*>(previous_);
    return previous ? previous->getInfo(name, flag) : nullptr;
}

}  // namespace tabletest
