/*
 * Shows a player's chat line in the foreground movie, choosing the bubble's image and position
 * from the speaker's seat relative to the user's.
 */
#include "table/bridge/ChatBubble.h"

#include "session/core/ModuleText.h"
#include "table/TableClientView.h"
#include "table/bridge/MovieCall.h"
#include "table/layout/Seats.h"
#include "vtl/ResourceManager.h"

namespace {

std::wstring decimal(int value) { return std::to_wstring(value); }

}  // namespace

ChatBubblePlace chatBubbleFor(int relativeSeat) {
    switch (relativeSeat) {
        case 0: return {L"chat00.png", 10, 494, 0};
        case 1: return {L"chat01.png", 665, 219, 0};
        case 2: return {L"chat02.png", 575, 65, 18};
        default: return {L"chat00.png", 10, 201, 0};
    }
}

void showChatBubble(TableClientView& view, vtl::IFlashContainer* movie, int seat, const std::wstring& text) {
    if (!movie) return;
    SafePtr<vtl::ModuleResource> resource = requireMahjongResource();
    if (!resource) return;
    const ChatBubblePlace place = chatBubbleFor(relativeSeat(seat, view.getMySeat()));
    // The arguments go by position and all as text: for relative seat 2 the numbers are "575",
    // "65", "0", "18" and "5".
    callMovie(movie, L"showChat",
              {text, resource->getFilePath(place.image), decimal(place.x), decimal(place.y), L"0",
               decimal(place.offset), L"5"});
}
