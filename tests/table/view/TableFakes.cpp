/*
 * Puts test doubles behind the host's object ids: constructors install an object and destructors
 * take it out again. TableResources leaves null behind, while InfoOverride puts back the object it
 * found, so nested overrides must end in reverse order. The window's two movies share one player
 * rectangle.
 */
#include "TableFakes.h"

#include "vtl/Host.h"

namespace tabletest {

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
    // A match is answered even when info_ is null; for other names, a previous object that is
    // absent or no InfoManager gives null.
    if (name == name_) return info_;
    auto* previous = dynamic_cast<vtl::InfoManager*>(previous_);
    return previous ? previous->getInfo(name, flag) : nullptr;
}

}  // namespace tabletest
