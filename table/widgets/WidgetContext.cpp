#include "table/widgets/WidgetContext.h"

#include <sstream>

#include "scene/tblObject.h"
#include "session/core/GameClient.h"
#include "session/core/StateIds.h"
#include "session/seat/AGS_Gaming.h"
#include "table/ITableWindow.h"
#include "table/TableClientView.h"
#include "table/view/tlbView.h"
#include "vtl/EventDispatcher.h"
#include "vtl/FlashContainer.h"
#include "vtl/GlobalUI.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

TableClientView* clientViewOf(const tblObject& object) {
    tlbView* owner = object.getOwnerView();
    return owner ? owner->getClientView() : nullptr;
}

GameClient* gameClientOf(const tblObject& object) {
    TableClientView* view = clientViewOf(object);
    return view ? view->getGameClient() : nullptr;
}

namespace {

ITableWindow* tableWindowOf(const tblObject& object) {
    TableClientView* view = clientViewOf(object);
    return view ? view->getTableWindow() : nullptr;
}

}  // namespace

vtl::IFlashContainer* foregroundMovieOf(const tblObject& object) {
    ITableWindow* window = tableWindowOf(object);
    return window ? window->getForegroundMovie() : nullptr;
}

vtl::IFlashContainer* backgroundMovieOf(const tblObject& object) {
    ITableWindow* window = tableWindowOf(object);
    return window ? window->getBackgroundMovie() : nullptr;
}

AGS_Gaming* inRoundState(GameClient* client) {
    if (!client || client->getStateId() != STATE_GAMING) return nullptr;
    auto* gaming = dynamic_cast<AGS_Gaming*>(client->getCurrentState());
    if (!gaming || gaming->isWaiting() || !gaming->getMyStatus()) return nullptr;
    return gaming;
}

void callMovie(vtl::IFlashContainer* movie, const std::wstring& name,
               std::vector<std::wstring> arguments) {
    if (!movie) return;
    vtl::FlashCall call;
    call.name = name;
    call.arguments = std::move(arguments);
    movie->CallFunction(&call);
}

std::wstring objectHandle(const void* object) {
    std::ostringstream text;
    text << object;
    return vtl::toUnicode(text.str());
}

void postLobbyRequest(int code, intptr_t value) {
    auto* dispatcher = vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher);
    if (!dispatcher) return;
    SafePtr<vtl::Event> event(
        new vtl::ClientObjNotifyEvent("lobby", new vtl::LobbyRequest(code, value), true));
    dispatcher->postEvent(event.get());
}

bool moduleFilePath(const std::wstring& name, std::wstring& path) {
    auto* manager = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> resource =
        manager ? manager->getModuleResource("mahjong", 1) : SafePtr<vtl::ModuleResource>();
    if (!resource) {
        vtl::Log(6) << "Cannot find the resource of mahjong!";
        return false;
    }
    path = resource->getFilePath(name);
    return true;
}

std::wstring hostUrl(const std::wstring& key) {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    auto* ui = infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
    std::wstring url;
    if (ui && !ui->getUrl(url, key)) url.clear();
    return url;
}
