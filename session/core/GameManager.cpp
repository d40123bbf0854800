/*
 * Keeps one game client for each session the host lists and carries events between the host and
 * those clients. A changed session list comes in through UserInfoView and rebuilds the client map;
 * a server message goes to the taps first, then to the clients whose sessions match its key. Views
 * are made when a client is made, or again on activation when it has none left. The single
 * instance is built on demand and has to be ended through destroy(), because the destructor itself
 * does no ordered teardown.
 */
#include "session/core/GameManager.h"

#include <type_traits>  // wx/weakref.h uses it without including it

#include <map>
#include <vector>

#include <wx/weakref.h>

#include "model/ClientAction.h"
#include "model/FieldReader.h"
#include "model/MessageTypes.h"
#include "model/SystemMessageAction.h"
#include "session/core/ClientKinds.h"
#include "session/core/GameLogView.h"
#include "session/core/HostServices.h"
#include "session/core/ManagerViews.h"
#include "session/core/MessageKey.h"
#include "session/core/MessageTaps.h"
#include "session/core/RenderControl.h"
#include "session/core/ResultCodes.h"
#include "session/core/SessionRecords.h"
#include "session/core/StateIds.h"
#include "session/core/ViewFactory.h"
#include "vtl/ConfigInfo.h"
#include "vtl/LobbyInfo.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Log.h"
#include "vtl/StartupInfo.h"

using vtl::ActiveSession;

namespace {

// A starting size for the hash table, not a limit on the number of sessions.
constexpr size_t kClientBuckets = 100;

GameManager* g_manager = nullptr;

std::string messageText(const vtl::Message& message) { return message.toString("\n"); }

// An unrouted message that says the host's session list is out of date.
bool announcesSessionChange(const vtl::Message& message) {
    // The type is tested before any field is read, so byte 0 is only interpreted for these two
    // types.
    if (message.getType() != MSG_TOUR_ACTION && message.getType() != MSG_REGISTRATION_REPLY)
        return false;
    const uint8_t what = FieldReader(message, "unrouted message").byte(0);
    // The accepted values differ by type: a 2 counts in a tour action but not in a registration
    // reply.
    if (message.getType() == MSG_TOUR_ACTION) return what == 1 || what == 2;
    return what == 1;
}

// Adds a made view to the client; a view the client cannot take is deleted.
void attachView(GameClient& client, vtl::View* view) {
    // Ownership passes to the client only when addView succeeds, so a refused view has to be
    // deleted here. A null from a factory is simply ignored.
    if (view && !client.addView(view)) delete view;
}

}  // namespace

GameManager* GameManager::instance() {
    // g_manager is set only after the constructor has returned. Nothing the constructor runs may
    // call instance(), or it would still find null and build a second manager.
    if (!g_manager) g_manager = new GameManager;
    return g_manager;
}

// The order matters. The two views go first, so that no session update can refill the map while
// the clients are being deleted. g_manager stays set until the clients are gone, so code that
// calls instance() during their teardown gets this manager and not a new one.
void GameManager::destroy() {
    GameManager* manager = g_manager;
    if (!manager) return;
    manager->systemMessageView_.reset();
    manager->userInfoView_.reset();
    manager->deleteAllClients();
    if (RenderControl* render = getRenderControl()) render->stop();
    manager->userInfo_.reset();
    g_manager = nullptr;
    delete manager;
}

// The constructor reads no sessions itself: the map starts empty and is filled by
// onUserInfoUpdate().
GameManager::GameManager() : clients_(kClientBuckets), userInfo_(hostUserInfo()) {
    userInfoView_.reset(new UserInfoView(*this));
    if (userInfo_)
        userInfo_->addView(userInfoView_.get());
    else
        VTL_LOG(vtl::kLogError) << "No user info: the game manager sees no sessions";
    // Without a lobby or its message model systemMessageView_ stays null, which
    // broadcastSystemMessage() checks for.
    if (vtl::LobbyInfo* lobby = hostLobbyInfo()) {
        if (SafePtr<vtl::SystemMessageModel> messages = lobby->getSystemMessages()) {
            systemMessageView_.reset(new SystemMessageView(*this));
            messages->addView(systemMessageView_.get());
        }
    }
    createConsoles();
    if (RenderControl* render = getRenderControl()) render->start();
}

// Defined here because the unique_ptr members need the complete view types to delete them; the
// header only declares those types.
GameManager::~GameManager() = default;

// Server messages are routed; every other event type is passed to onClientObjNotify(), whose
// result is 0 whether or not it acted.
int GameManager::handleEvent(vtl::Event* event) {
    if (!event) return MSG_SKIP;
    if (event->getType() != vtl::Event::ServerMessage) return onClientObjNotify(event);
    if (!event->getMessage()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! server message event without a message";
        return MSG_SKIP;
    }
    return onMessage(*event->getMessage());
}

int GameManager::onMessage(const vtl::Message& message) {
    // A message taken by a tap ends here as done, and no client sees it.
    if (tapMessage(message)) return MSG_DONE;
    return routeMessage(message);
}

int GameManager::routeMessage(const vtl::Message& message) {
    const MessageKey key = MessageKey::read(message);
    // A message that needs no client is skipped quietly, without the warning and session sync
    // below.
    if (!key.needsGameClient()) return MSG_SKIP;

    // One client per match value: the last one met in the walk.
    std::map<int, GameClientPtr> candidates;
    for (const auto& entry : clients_) {
        const ActiveSession* session = entry.first;
        // A session on its way out can still have an entry until the next list update removes it;
        // it must not receive messages any more.
        if (session->getStateCode() == STATE_TO_BE_DESTROYED) continue;
        const int match = key.match(*session);
        if (match >= 0) candidates[match] = entry.second;
    }

    if (candidates.empty()) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! no gameclient found for msg " << messageText(message);
        // The sync does not rescue this message: it is still reported as skipped and is not routed
        // again.
        if (userInfo_ && announcesSessionChange(message)) userInfo_->syncSessions();
        return MSG_SKIP;
    }

    bool handled = false;
    // The map is ordered, so lower match values are tried first. With sessions matching 2, 0 and
    // 2, the client with match 0 is asked first, then the later met of the two with match 2.
    // Walking this copy also means a handler that causes clients_ to change does not disturb the
    // loop.
    for (const auto& candidate : candidates) {
        const int result = candidate.second->handleMessage(message, candidate.first);
        if (result == MSG_SKIP) continue;
        // A state change is remembered but does not stop the walk, while any result other than
        // this or MSG_SKIP does. Results of skip, state changed, skip therefore end as MSG_DONE.
        if (result == MSG_STATE_CHANGED) {
            handled = true;
            continue;
        }
        return result;
    }
    if (handled) return MSG_DONE;
    VTL_LOG(vtl::kLogInfo) << "Warning!!! gamemanager return MSG_SKIP for msg " << messageText(message);
    return MSG_SKIP;
}

int GameManager::onClientObjNotify(vtl::Event* event) {
    if (!event || event->getType() != vtl::Event::Notification ||
        event->getKind() != vtl::Event::ClientObjectNotify)
        return 0;
    auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event);
    auto* request = dynamic_cast<LobbyRequest*>(event->getPayload());
    // A failed cast gives null, so a payload of another type or a request for another target is
    // dropped here.
    if (!notify || notify->getTarget() != "mahjong" || !request) return 0;
    switch (request->getCode()) {
    case CMD_ACTIVATE_VIEW:
        // The request carries the pointer as a plain value, so its type cannot be checked; the
        // handler has to find it among the known clients before using it.
        activateView(reinterpret_cast<const ActiveSession*>(request->getValue()));
        break;
    case CMD_DESTROY_VIEW: destroyView(reinterpret_cast<vtl::View*>(request->getValue())); break;
    default: break;
    }
    return 0;
}

// Reconciles the clients with the host's list. With clients for A and B and a list of B, C, C, the
// client of B is kept with its views, C gets one new client, the second C is skipped, and A is
// deleted at the end. Without user info the list is empty and every client goes.
void GameManager::onUserInfoUpdate() {
    VTL_LOG(vtl::kLogInfo) << "UserInfoUpdate in gamemanager start...";
    std::vector<SafePtr<ActiveSession>> sessions;
    if (userInfo_) userInfo_->getSessions(sessions);

    ClientMap old(kClientBuckets);
    // From here clients_ is empty and old holds everything; entries are moved back one by one as
    // their sessions turn up.
    old.swap(clients_);
    for (const auto& session : sessions) {
        if (!session || clients_.count(session.get())) continue;
        auto kept = old.find(session.get());
        if (kept != old.end()) {
            clients_.emplace(session.get(), std::move(kept->second));
            // Whatever is still in old after the loop is deleted, so a kept entry must leave it.
            old.erase(kept);
            continue;
        }
        GameClientPtr client = createGameClient(*session);
        if (!client) {
            VTL_LOG(vtl::kLogError) << "Cannot create client for " << sessionToString(*session);
            // No entry is stored for a failure, so the next update tries this session again.
            continue;
        }
        VTL_LOG(vtl::kLogInfo) << "New client created for " << sessionToString(*session);
        // Stored before the views are made, so that findClient() and isLiveView() already know the
        // client if making a view leads back here.
        clients_.emplace(session.get(), client);
        createViews(*client);
    }
    for (auto& entry : old) deleteGameClient(entry.second);
    VTL_LOG(vtl::kLogInfo) << "UserInfoUpdate in gamemanager over...";
}

GameClientPtr GameManager::createGameClient(ActiveSession& session) {
    GameClientPtr client = makeGameClient(session.getKind(), *this, session);
    // The client is synchronised before the caller stores it, so a lookup by session does not find
    // it yet at this point.
    if (client) client->syncState();
    return client;
}

void GameManager::createViews(GameClient& client) {
    const int32_t kind = client.getSession() ? client.getSession()->getKind() : -1;
    // A range test that relies on the order of the kinds in the enum: a new kind placed between
    // these two gets views as well.
    if (kind >= ActiveSession::RingSeat && kind <= ActiveSession::TournamentObserver) {
        vtl::StartupInfo* startup = hostStartupInfo();
        const int consoles = startup ? startup->getConsoleViewCount() : 0;
        // A tournament observer gets one frame even without startup info; the other kinds get the
        // configured number, or none without it.
        const int frames = kind == ActiveSession::TournamentObserver
                               ? 1
                               : (startup ? startup->getFrameViewCount() : 0);
        if (ConsoleFactory* factory = getConsoleFactory())
            for (int i = 0; i < consoles; ++i) attachView(client, factory->createConsoleView(kind));
        if (GameViewFactory* factory = getGameViewFactory())
            for (int i = 0; i < frames; ++i) attachView(client, factory->createGameView(kind));
        vtl::ConfigInfo* config = hostConfigInfo();
        // The log is off unless configured. It is attached like any other view, so it counts when
        // getViews() is tested for being empty.
        if (config && config->getBool("GameLog", false)) attachView(client, new GameLogView);
    }
    if (client.getViews().empty())
        VTL_LOG(vtl::kLogInfo) << "Warning!!! cannot create game view for gameclient " << client.dump();
}

void GameManager::activateView(const ActiveSession* session) {
    GameClient* client = findClient(session);
    if (!client) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! no gameclient for activesession " << objectIdentifier(session);
        return;
    }
    // A client whose views were all destroyed gets a new set. That can still produce none, hence
    // the second test before front() is used.
    if (client->getViews().empty()) createViews(*client);
    if (!client->getViews().empty()) client->getViews().front()->activate();
}

// Removes one view and leaves its client in place, so a later activateView() can make views again.
void GameManager::destroyView(vtl::View* view) {
    if (!isLiveView(view)) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!! no live gameview " << objectIdentifier(view)
                               << ", request ignored";
        return;
    }
    VTL_LOG(vtl::kLogInfo) << "Destroy gameview " << objectIdentifier(view);
    vtl::Model* model = view->getModel();
    // Detached before it is deleted, so that the model does not keep a pointer to a dead view.
    model->removeView(view);
    VTL_LOG(vtl::kLogInfo) << "Removed from model " << objectIdentifier(model);
    delete view;
    VTL_LOG(vtl::kLogInfo) << "GameView deleted OK.";
}

void GameManager::deleteAllViews(GameClient& client) {
    VTL_LOG(vtl::kLogInfo) << "Delete all views of gameclient " << client.dump();
    // Held weakly: a view may take another of the client's views with it
    // (a table window's movie its own view of the client), which is then
    // not deleted twice.
    std::vector<wxWeakRef<vtl::View>> views;
    // Collected before removeAllViews() empties the client's list, as the views could not be
    // reached through the client afterwards.
    for (vtl::View* view : client.getViews()) views.emplace_back(view);
    client.removeAllViews();
    for (wxWeakRef<vtl::View>& ref : views) {
        vtl::View* view = ref.get();
        if (!view) continue;
        VTL_LOG(vtl::kLogInfo) << "Delete view " << objectIdentifier(view) << " of gameclient "
                               << objectIdentifier(&client);
        delete view;
    }
    VTL_LOG(vtl::kLogInfo) << "Delete all views of gameclient " << client.dump() << " OK";
}

// Clears the slot but does not remove the map entry, so the caller must erase the entry or discard
// the map. The views go first, while their client still exists.
void GameManager::deleteGameClient(GameClientPtr& slot) {
    if (!slot) return;
    VTL_LOG(vtl::kLogInfo) << "Delete gameclient " << slot->dump();
    deleteAllViews(*slot);
    slot.reset();
    VTL_LOG(vtl::kLogInfo) << "Delete gameclient OK. ";
}

void GameManager::deleteAllClients() {
    for (auto it = clients_.begin(); it != clients_.end();) {
        deleteGameClient(it->second);
        // erase() hands back the next valid position; incrementing the erased iterator would be
        // undefined.
        it = clients_.erase(it);
    }
}

void GameManager::broadcastSystemMessage() {
    auto* messages = systemMessageView_
                         ? dynamic_cast<vtl::SystemMessageModel*>(systemMessageView_->getModel())
                         : nullptr;
    // An id below 1 is taken as no message to show.
    if (!messages || messages->getMsgId() < 1) return;
    // One action object is handed to all the clients, so none of them has a copy to itself.
    ClientActionPtr action(new SystemMessageAction(messages));
    for (const auto& entry : clients_)
        if (entry.second->getStateId() != STATE_TO_BE_DESTROYED) entry.second->setClientAction(action);
}

void GameManager::createConsoles() {
    vtl::StartupInfo* startup = hostStartupInfo();
    ConsoleFactory* factory = getConsoleFactory();
    if (!startup || !factory) return;
    for (int i = 0, n = startup->getConsoleCount(); i < n; ++i) factory->createLobbyConsole();
}

GameClient* GameManager::findClient(const ActiveSession* session) const {
    // The pointer serves only as a key and is not dereferenced. Null finds nothing, since null
    // sessions are never stored.
    auto it = clients_.find(session);
    return it != clients_.end() ? it->second.get() : nullptr;
}

bool GameManager::isLiveView(const vtl::View* view) const {
    if (!view) return false;
    for (const auto& entry : clients_)
        if (entry.second->hasView(view)) return true;
    return false;
}
