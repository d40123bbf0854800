/*
 * Gives the widgets their links to the rest of the program. Lookups start at an object's owner
 * view and go by way of the client view to the game client or to the table window and its movies,
 * giving null at the first missing link. The other helpers name an object for a movie, post a
 * lobby request and find a URL.
 */
#include "table/widgets/WidgetContext.h"

#include <sstream>

#include "scene/tblObject.h"
#include "session/core/GameClient.h"
#include "table/ITableWindow.h"
#include "table/TableClientView.h"
#include "table/TableQueries.h"
#include "table/view/tlbView.h"
#include "vtl/EventDispatcher.h"
#include "vtl/GlobalUI.h"
#include "vtl/LobbyRequest.h"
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

// The text is the object's address, so it stays the same only for as long as the object lives.
std::wstring objectHandle(const void* object) {
    std::ostringstream text;
    text << object;
    return vtl::toUnicode(text.str());
}

void postLobbyRequest(int code, intptr_t value) {
    auto* dispatcher = vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher);
    // Without a dispatcher the request is dropped, and the caller is not told.
    if (!dispatcher) return;
    SafePtr<vtl::Event> event(
        new vtl::ClientObjNotifyEvent("lobby", new vtl::LobbyRequest(code, value), true));
    dispatcher->postEvent(event.get());
}

std::wstring hostUrl(const std::wstring& key) {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    auto* ui = infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
    std::wstring url;
    // Whatever a failed lookup left behind is cleared, so callers get an empty string for each
    // kind of failure.
    if (ui && !ui->getUrl(url, key)) url.clear();
    return url;
}
