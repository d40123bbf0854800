/*
 * Gives the windows texts and event posting through the host's services, looked up anew at each
 * call; a missing service yields an empty text or a dropped event. Seat names build on loadString,
 * lobby requests on postEvent.
 */
#include "windows/helpers/WindowHelpers.h"

#include <sstream>

#include "vtl/Event.h"
#include "vtl/EventDispatcher.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"

namespace {

constexpr int kFirstSeatText = 708;
constexpr int kLastSeatText = 711;

}  // namespace

std::wstring loadString(const std::string& module, const int& id) {
    auto* resources = vtl::invokeAs<vtl::ResourceManager>(vtl::kResourceManager);
    SafePtr<vtl::ModuleResource> folder =
        resources ? resources->getModuleResource(module, 1) : SafePtr<vtl::ModuleResource>();
    return folder ? folder->getText(id) : std::wstring();
}

void postEvent(vtl::Event* event) {
    auto* dispatcher = vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher);
    if (dispatcher && event) dispatcher->postEvent(event);
}

std::wstring intToWString(int value) {
    std::wostringstream text;
    text << value;
    return text.str();
}

std::wstring getSeatText(uint8_t seat) {
    // Seat 2 gives 710; seats 3 and 200 both give 711, so an out-of-range seat cannot run on into
    // other texts.
    const int id = seat < kLastSeatText - kFirstSeatText ? kFirstSeatText + seat : kLastSeatText;
    return loadString("mahjong", id);
}

void postLobbyRequest(const std::string& module, int32_t code, intptr_t value) {
    // These two hold the references until postEvent, which takes a plain pointer, has returned.
    SafePtr<LobbyRequest> request(new LobbyRequest(code, value));
    SafePtr<vtl::Event> event(new vtl::ClientObjNotifyEvent(module, request.get(), true));
    postEvent(event.get());
}
