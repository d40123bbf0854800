#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "session/core/GameClient.h"
#include "vtl/ActiveSession.h"
#include "vtl/Event.h"
#include "vtl/Message.h"
#include "vtl/UserInfo.h"

class SystemMessageView;
class UserInfoView;

// The module's one game manager: keeps a game client per active session of
// the user, rebuilds that set when the host's session list changes, gives
// each new client its views, relays the lobby's commands to show or destroy
// a session's views, broadcasts the lobby's system messages and routes the
// server messages to the clients.
class GameManager {
public:
    using ClientMap = std::unordered_map<const vtl::ActiveSession*, GameClientPtr>;

    // Lobby commands to the module.
    enum Command : int32_t { CMD_ACTIVATE_VIEW = 1, CMD_DESTROY_VIEW = 2 };

    // Made by the first call; after destroy() the next call makes a new one.
    static GameManager* instance();
    // Ends the manager that instance() gave, if any.
    static void destroy();

    int handleEvent(vtl::Event* event);
    // Shown to the tracking log and the latency probe first, then routed.
    int onMessage(const vtl::Message& message);
    int routeMessage(const vtl::Message& message);
    int onClientObjNotify(vtl::Event* event);  // always 0

    void onUserInfoUpdate();
    GameClientPtr createGameClient(vtl::ActiveSession& session);
    void createViews(GameClient& client);
    // The session is looked up by identity only, so a stale one is harmless.
    void activateView(const vtl::ActiveSession* session);
    // Only a live view of one of the clients is destroyed.
    void destroyView(vtl::View* view);
    void deleteAllViews(GameClient& client);
    void deleteGameClient(GameClientPtr& slot);
    void deleteAllClients();
    void broadcastSystemMessage();
    void createConsoles();

    const ClientMap& getClients() const { return clients_; }
    GameClient* findClient(const vtl::ActiveSession* session) const;
    bool isLiveView(const vtl::View* view) const;

private:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    std::unique_ptr<UserInfoView> userInfoView_;
    std::unique_ptr<SystemMessageView> systemMessageView_;
    ClientMap clients_;
    SafePtr<vtl::UserInfo> userInfo_;
};
