/*
 * Carries out the calls the foreground movie makes. Lobby functions become an event posted to the
 * lobby and need no client; the ring game calls reach the client through the movie's context and
 * act only while it is in the matching state. Quitting a ring game does not act at once: it opens
 * a message box whose callback receives the answer.
 */
#include "table/bridge/ActionMovieCalls.h"

#include <cwctype>
#include <limits>

#include "session/core/GameClient.h"
#include "session/core/ModuleText.h"
#include "session/core/StateIds.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_RingGameRest.h"
#include "table/TableClientView.h"
#include "table/bridge/ActionMovieContext.h"
#include "table/bridge/RingGameQuitCallback.h"
#include "vtl/EventDispatcher.h"
#include "vtl/FlashContainer.h"
#include "vtl/GlobalUI.h"
#include "vtl/Host.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Log.h"

namespace {

constexpr int32_t kLobbyFunctionCode = 10;
constexpr int32_t kQuitText = 703;
constexpr int32_t kQuitCaption = 430;
constexpr int kTwoButtons = 3;

// Null for a missing client, another state id or a state object of another class, so callers need
// only one test.
template <class State>
State* stateIn(GameClient* client, int32_t id) {
    return client && client->getStateId() == id ? dynamic_cast<State*>(client->getCurrentState()) : nullptr;
}

vtl::GlobalUI* globalUI() {
    auto* infos = vtl::invokeAs<vtl::InfoManager>(vtl::kInfoManager);
    return infos ? infos->getInfoAs<vtl::GlobalUI>("GlobalUI", 1) : nullptr;
}

void askRingGameQuit(TableClientView& view, GameClient& client) {
    vtl::GlobalUI* ui = globalUI();
    if (!ui) {
        VTL_LOG(vtl::kLogError) << "No host user interface for the ring game quit box";
        return;
    }
    // The callback gets the view as a vtl::View pointer, the form in which it later asks the
    // client whether that view is still there.
    ui->showMessageBox(view.getGameFrame(), moduleText(kQuitText), moduleText(kQuitCaption), kTwoButtons,
                       -1, true,
                       new RingGameQuitCallback(&client, dynamic_cast<vtl::View*>(&view), view.getGameFrame()));
}

}  // namespace

int32_t leadingNumber(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    // One past the 32-bit maximum, so that "-2147483648" keeps its full magnitude. Capping at each
    // digit keeps the product far within 64 bits however long the text is: "9999999999" ends at
    // 2147483647, and " -12ab" gives -12.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        value = std::min(kLimit, value * 10 + (text[i] - L'0'));
    if (negative) return static_cast<int32_t>(-value);
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

void postLobbyFunction(int32_t number) {
    auto* dispatcher = vtl::invokeAs<vtl::EventDispatcher>(vtl::kEventDispatcher);
    if (!dispatcher) return;
    SafePtr<vtl::Event> event(
        new vtl::ClientObjNotifyEvent("lobby", new vtl::LobbyRequest(kLobbyFunctionCode, number), true));
    dispatcher->postEvent(event.get());
}

void handleActionMovieCall(ActionMovieContext& movie, const vtl::FlashCall& call) {
    if (call.name == L"LobbyFunction") {
        // A call without arguments still posts, as function 0.
        postLobbyFunction(call.arguments.empty() ? 0 : leadingNumber(call.arguments.front()));
        return;
    }
    TableClientView* view = movie.getView();
    GameClient* client = view ? view->getGameClient() : nullptr;
    if (call.name == L"ringGameQuit") {
        // A state found here implies a client, and a client implies a view, so both pointers can
        // be dereferenced.
        if (stateIn<PGS_RingGameRest>(client, STATE_RING_GAME_REST)) askRingGameQuit(*view, *client);
    } else if (call.name == L"ringGameStart") {
        if (auto* rest = stateIn<PGS_RingGameRest>(client, STATE_RING_GAME_REST)) rest->continuePlaying();
    } else if (call.name == L"ringGameRebuy") {
        if (auto* rest = stateIn<PGS_RingGameRest>(client, STATE_RING_GAME_REST)) rest->chooseRebuy();
    } else if (call.name == L"ringGameExit") {
        if (auto* waiting = stateIn<PGS_InWaitingList>(client, STATE_IN_WAITING_LIST)) waiting->leave();
    }
}
