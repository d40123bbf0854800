/*
 * Turns updates of game clients into lines of text for a sink and keeps a list of the views seen
 * on those clients. watchClients gives each client in the game manager one ClientWatcher, held in
 * watchers() under the client's address, and notes its views in notedViews(). A watcher describes
 * client actions and tournament notices as they arrive and removes itself when its client goes.
 * tellLiveViews later walks the noted views and reports those that still exist, so it has to run
 * before a null sink clears both lists.
 */
#include "session/probes/ClientWatch.h"

#include <cxxabi.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "model/ChatAction.h"
#include "model/UpdateFlags.h"
#include "session/core/GameClient.h"
#include "session/core/GameManager.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

std::string seatOf(const ClientAction& action) {
    // An action without an origin gives "P-1", and origin 1 gives "P1".
    const uint8_t origin = action.getOrigin();
    return "P" + std::to_string(origin == ClientAction::kNoOrigin ? -1 : int(origin));
}

// A server's text in quotes that end where it does.
std::string quoted(const std::wstring& text) { return vtl::quoteForLog(vtl::toAnsi(text), '"'); }

std::string describeRebuy(const RebuyAction& rebuy) {
    // A successful rebuy with result 0, asked between games and without text, reads "P2 rebuy ok,
    // result 0, asked between games".
    std::string line = seatOf(rebuy) + (rebuy.failed ? " rebuy failed" : " rebuy ok") +
                       ", result " + std::to_string(rebuy.result) +
                       (rebuy.asked ? ", asked between games" : ", in game");
    if (!rebuy.text.empty()) line += ", text " + quoted(rebuy.text);
    return line;
}

class ClientWatcher;
using Watchers = std::unordered_map<const vtl::Model*, std::unique_ptr<ClientWatcher>>;
Watchers& watchers() {
    static Watchers all;
    return all;
}

// Tells the client actions and notices of one client while it lives.
class ClientWatcher : public vtl::ModelWatcher {
public:
    ClientWatcher(GameClient& client, ClientLineSink sink, void* context)
        : client_(client), sink_(sink), context_(context) {}

    void onWatchedUpdate(uint32_t flags) override {
        // The flags are compared as a whole, so an update that combines one of these values with
        // another flag tells nothing.
        if (flags == UPDATE_CLIENT_ACTION && client_.getClientAction()) {
            tell("client action: " + describeClientAction(*client_.getClientAction()));
        } else if (flags == UPDATE_TOUR_NOTICE) {
            auto* tournament = dynamic_cast<TournamentGameClient*>(&client_);
            // Two things can be absent: the pointer is null for a client that is no tournament
            // client, and the SafePtr it points to may be empty. The test below needs both checks
            // in this order.
            const SafePtr<TourAction>* notice = tournament ? &tournament->getTourAction() : nullptr;
            if (notice && *notice)
                tell("tournament notice " + std::to_string((*notice)->getType()) + ", value " +
                     std::to_string((*notice)->getValue()));
        }
    }

    // The client is gone: so is its watch.
    void onWatchedGone() override { watchers().erase(&client_); }

private:
    void tell(const std::string& line) { sink_(context_, client_.getSession(), line.c_str()); }

    GameClient& client_;
    ClientLineSink sink_;
    void* context_;
};

// A view the watch has seen on a client: it tells whether the view still
// exists without keeping it alive.
struct NotedView {
    wxWeakRef<wxEvtHandler> view;
    // Only handed on to the sink as an identity. It stays the session under which the view was
    // first noted.
    const void* session;
    // Kept as text because a view's type can no longer be asked once the view is gone.
    std::string className;
};
std::vector<NotedView>& notedViews() {
    static std::vector<NotedView> all;
    return all;
}

std::string classNameOf(const vtl::View& view) {
    // typeid on a reference gives the view's actual class, not vtl::View.
    const char* mangled = typeid(view).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void noteViews(const GameClient& client) {
    std::vector<NotedView>& noted = notedViews();
    // Views deleted since the last call have null weak references and are dropped first, so the
    // list holds only live views and those added below.
    noted.erase(std::remove_if(noted.begin(), noted.end(),
                               [](const NotedView& seen) { return !seen.view; }),
                noted.end());
    for (vtl::View* view : client.getViews()) {
        bool known = false;
        for (const NotedView& seen : noted) known = known || seen.view.get() == view;
        if (!known) noted.push_back({view, client.getSession(), classNameOf(*view)});
    }
}

}  // namespace

std::string describeClientAction(const ClientAction& action) {
    if (auto* ready = dynamic_cast<const ReadyAction*>(&action))
        return seatOf(action) + (ready->isReady() ? " is ready" : " is not ready");
    if (auto* rebuy = dynamic_cast<const RebuyAction*>(&action)) return describeRebuy(*rebuy);
    if (auto* award = dynamic_cast<const AwardAction*>(&action))
        return "award " + quoted(award->firstText) + " " + quoted(award->secondText);
    if (auto* lists = dynamic_cast<const TourInfoListAction*>(&action))
        return "tournament lists of " + std::to_string(lists->listA.size()) + " and " +
               std::to_string(lists->listB.size()) + " entries";
    return action.toString();
}

void watchClients(ClientLineSink sink, void* context) {
    if (!sink) {
        // Destroys the watchers and forgets the noted views, so a later tellLiveViews reports
        // nothing until views are noted again.
        watchers().clear();
        notedViews().clear();
        return;
    }
    for (const auto& entry : GameManager::instance()->getClients()) {
        GameClient& client = *entry.second;
        // Comes before the check for an existing watcher, so that views added to a client already
        // watched are noted too.
        noteViews(client);
        // The lookup creates an empty slot for a new client. A filled slot is left alone: that
        // client keeps the sink and context of the call that first watched it.
        std::unique_ptr<ClientWatcher>& slot = watchers()[&client];
        if (slot) continue;
        slot = std::make_unique<ClientWatcher>(client, sink, context);
        client.addWatcher(slot.get());
    }
}

void tellLiveViews(ClientLineSink sink, void* context) {
    if (!sink) return;
    for (const NotedView& noted : notedViews())
        if (noted.view)
            sink(context, noted.session, ("view not deleted: " + noted.className).c_str());
}

extern "C" void mahjong_watch_clients(ClientLineSink sink, void* context) {
    watchClients(sink, context);
}

extern "C" void mahjong_tell_live_views(ClientLineSink sink, void* context) {
    tellLiveViews(sink, context);
}
