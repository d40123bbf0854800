/*
 * Drives the game manager as its host would and checks which clients and views exist afterwards. A
 * new session list makes clients for unknown sessions, keeps the others untouched and deletes
 * those whose session is gone; notifications from the lobby show a client or destroy a view, and
 * server messages are passed to a client's state. The manager is a singleton that reads the
 * startup settings when it is made, so tests fill in the host first. The last tests cover the
 * module factory, whose module makes the manager and ends it.
 */
#include "ManagerFixture.h"
#include "model/SystemMessageAction.h"
#include "session/core/GameLogView.h"
#include "session/core/GameModule.h"
#include "session/core/RenderControl.h"
#include "session/core/ResultCodes.h"
#include "session/core/StateIds.h"
#include "vtl/LobbyRequest.h"

using vtl::ActiveSession;
using Labels = std::vector<std::string>;

namespace {

// Keeps the order in which the views were attached. The digit in a label is the kind of session: 0
// ring seat, 1 tournament seat, 2 ring observer, 3 tournament observer.
Labels labelsOf(const GameClient& client) {
    Labels labels;
    for (vtl::View* view : client.getViews()) {
        if (auto* recording = dynamic_cast<fakes::RecordingView*>(view))
            labels.push_back(recording->label);
        else if (dynamic_cast<GameLogView*>(view))
            labels.push_back("log");
    }
    return labels;
}

// The object travels as a plain integer inside the request. The manager therefore cannot tell from
// the value whether the object still exists and has to look it up among those it knows. Code 1
// shows a session, code 2 destroys a view.
SafePtr<vtl::Event> notification(const std::string& target, int32_t code, const void* value) {
    SafePtr<LobbyRequest> request(new LobbyRequest(code, reinterpret_cast<intptr_t>(value)));
    return SafePtr<vtl::Event>(new vtl::ClientObjNotifyEvent(target, request.get(), true));
}

class RecordingRender : public RenderControl {
public:
    RecordingRender() { setRenderControl(this); }
    ~RecordingRender() override { setRenderControl(nullptr); }
    void start() override { calls.push_back("start"); }
    void stop() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

}  // namespace

class GameManagerTest : public ManagerFixture {};

TEST_F(GameManagerTest, ConstructionWatchesTheHostAndMakesTheLobbyConsoles) {
    // The recorder registers itself when built and leaves when destroyed. It has to exist before
    // the first manager() call to see the start, and past destroy() to see the stop.
    RecordingRender render;
    host.infos.startup.consoles = 2;
    SafePtr<vtl::SystemMessageModel> messages(new vtl::SystemMessageModel);
    host.infos.lobby.systemMessages = messages;
    manager();
    EXPECT_EQ(host.user().getViews().size(), 1u);
    EXPECT_EQ(messages->getViews().size(), 1u);
    EXPECT_EQ(factory.lobbyConsoles, 2);
    EXPECT_EQ(render.calls, (std::vector<std::string>{"start"}));
    EXPECT_EQ(GameManager::instance(), &manager());  // made once

    GameManager::destroy();
    EXPECT_TRUE(host.user().getViews().empty());
    EXPECT_TRUE(messages->getViews().empty());
    EXPECT_EQ(render.calls, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(GameManagerTest, WithoutFactoriesNoViewsAndNoConsoles) {
    setConsoleFactory(nullptr);
    setGameViewFactory(nullptr);
    host.infos.startup.consoles = 1;
    host.infos.startup.consoleViews = 2;
    host.infos.startup.frameViews = 2;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    setSessions({ring});
    // A missing view factory costs the client its views but not its existence; it is kept and a
    // warning is logged.
    ASSERT_TRUE(client(ring));
    EXPECT_TRUE(client(ring)->getViews().empty());
    EXPECT_TRUE(log.contains("Warning!!! cannot create game view for gameclient GameClient "));
}

TEST_F(GameManagerTest, SessionListCreatesKeepsAndDeletesClients) {
    host.infos.startup.frameViews = 1;
    auto first = fakes::makeSession(ActiveSession::RingSeat, 16);
    auto second = fakes::makeSession(ActiveSession::TournamentSeat, 33, 7, 3);
    setSessions({first, second});
    ASSERT_TRUE(client(first) && client(second));
    EXPECT_EQ(client(first)->getStateId(), 16);
    EXPECT_EQ(client(second)->getStateId(), 33);
    EXPECT_TRUE(log.contains("New client created for GameTypeID = 7, TourID = 3"));

    // Unchanged: every client, state and view as it was; only two lines.
    GameClient* kept = client(first);
    vtl::View* keptView = kept->getViews().front();
    log.clear();
    setSessions({first, second});
    EXPECT_EQ(client(first), kept);
    EXPECT_EQ(kept->getViews().front(), keptView);
    // The start and over lines are the whole output, so nothing was created or deleted for a list
    // that did not change.
    EXPECT_EQ(log.records().size(), 2u) << log.text();
    EXPECT_TRUE(log.contains("UserInfoUpdate in gamemanager start..."));
    EXPECT_TRUE(log.contains("UserInfoUpdate in gamemanager over..."));

    // One goes, one comes: the new one is made and shown before the old goes.
    auto third = fakes::makeSession(ActiveSession::RingObserver, 3);
    fakes::RecordingView::destroyed.clear();
    // The check runs while the third client is being made. At that moment no view may have been
    // destroyed yet, which fixes the order: new clients first, then the removal of the second
    // session's client and its view game1.
    onClientMade = [&](fakes::TestClient&) {
        EXPECT_TRUE(fakes::RecordingView::destroyed.empty());
    };
    setSessions({first, third});
    EXPECT_EQ(manager().getClients().size(), 2u);
    EXPECT_EQ(client(first), kept);
    EXPECT_FALSE(client(second));
    ASSERT_TRUE(client(third));
    EXPECT_EQ(client(third)->getStateId(), 3);
    EXPECT_EQ(fakes::RecordingView::destroyed, (Labels{"game1"}));
    EXPECT_TRUE(log.contains("Delete gameclient GameClient "));
    EXPECT_TRUE(log.contains("Delete gameclient OK. "));

    setSessions({});
    EXPECT_TRUE(manager().getClients().empty());
    EXPECT_EQ(fakes::TestClient::alive, 0);
}

TEST_F(GameManagerTest, NewClientEntersItsStateBeforeItIsKnownOrShown) {
    host.infos.startup.frameViews = 1;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    bool entered = false;
    onClientMade = [&](fakes::TestClient& made) {
        // The hook is placed while the client is being made, before it enters state 16. Inside the
        // entry the manager does not find the client yet and no view is attached, so code run on
        // entry cannot count on either.
        made.state(16)->onEntered = [&](fakes::TestState& s) {
            entered = true;
            EXPECT_FALSE(manager().findClient(ring.get()));
            EXPECT_TRUE(s.getClient().getViews().empty());
        };
    };
    setSessions({ring});
    EXPECT_TRUE(entered);
    auto* view = dynamic_cast<fakes::RecordingView*>(client(ring)->getViews().front());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->flags.empty());  // the entry's update reached no view
}

TEST_F(GameManagerTest, UnknownKindGetsNoClient) {
    auto odd = fakes::makeSession(7, 16);
    setSessions({odd});
    EXPECT_TRUE(manager().getClients().empty());
    EXPECT_TRUE(log.contains("Cannot create client for Not valid "));
}

TEST_F(GameManagerTest, ViewsPerKindFollowTheStartupInformation) {
    host.infos.startup.consoleViews = 2;
    host.infos.startup.frameViews = 3;
    host.infos.config.bools["GameLog"] = true;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    auto tour = fakes::makeSession(ActiveSession::TournamentSeat, 33, 7, 3);
    auto ringWatch = fakes::makeSession(ActiveSession::RingObserver, 3);
    auto tourWatch = fakes::makeSession(ActiveSession::TournamentObserver, 3, 7, 3);
    setSessions({ring, tour, ringWatch, tourWatch});
    // Console views come first, then graphical ones, then the log that the GameLog setting adds.
    // The counts 2 and 3 apply to three of the kinds; a tournament observer takes the 2 console
    // views but has one graphical view whatever the setting.
    EXPECT_EQ(labelsOf(*client(ring)),
              (Labels{"console0", "console0", "game0", "game0", "game0", "log"}));
    EXPECT_EQ(labelsOf(*client(tour)),
              (Labels{"console1", "console1", "game1", "game1", "game1", "log"}));
    EXPECT_EQ(labelsOf(*client(ringWatch)),
              (Labels{"console2", "console2", "game2", "game2", "game2", "log"}));
    EXPECT_EQ(labelsOf(*client(tourWatch)), (Labels{"console3", "console3", "game3", "log"}));
}

TEST_F(GameManagerTest, TournamentObserverHasOneGraphicalViewEvenWithNone) {
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    auto tourWatch = fakes::makeSession(ActiveSession::TournamentObserver, 3, 7, 3);
    setSessions({ring, tourWatch});
    EXPECT_TRUE(labelsOf(*client(ring)).empty());
    // The setting asks for no graphical views here, and the tournament observer still gets its
    // one, while the ring seat gets none.
    EXPECT_EQ(labelsOf(*client(tourWatch)), (Labels{"game3"}));
    EXPECT_EQ(manager().getClients().size(), 2u);  // the viewless one is kept
}

TEST_F(GameManagerTest, ShowCommandActivatesTheFirstViewOnly) {
    host.infos.startup.frameViews = 2;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    setSessions({ring});
    EXPECT_EQ(manager().handleEvent(notification("mahjong", 1, ring.get()).get()), 0);
    const auto& views = client(ring)->getViews();
    EXPECT_EQ(static_cast<fakes::RecordingView*>(views[0])->activations, 1);
    EXPECT_EQ(static_cast<fakes::RecordingView*>(views[1])->activations, 0);
}

TEST_F(GameManagerTest, ShowCommandMakesViewsForAClientWithout) {
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    setSessions({ring});
    ASSERT_TRUE(client(ring)->getViews().empty());
    // The setting is changed after the client was made. The show command finds no view, makes them
    // by the settings of that moment and activates the first.
    host.infos.startup.frameViews = 1;
    manager().handleEvent(notification("mahjong", 1, ring.get()).get());
    ASSERT_EQ(client(ring)->getViews().size(), 1u);
    EXPECT_EQ(static_cast<fakes::RecordingView*>(client(ring)->getViews()[0])->activations, 1);
}

// The session's address is searched for among the known clients and is not followed. This is why
// even 0x10, which points at nothing, leads to a warning and not to a crash.
TEST_F(GameManagerTest, ShowCommandForASessionWithoutClientOnlyWarns) {
    auto stranger = fakes::makeSession(ActiveSession::RingSeat, 16);
    manager().handleEvent(notification("mahjong", 1, stranger.get()).get());
    EXPECT_TRUE(log.contains("Warning!!! no gameclient for activesession " +
                             objectIdentifier(stranger.get())));
    // A value that names no object at all is not touched either.
    manager().handleEvent(notification("mahjong", 1, reinterpret_cast<void*>(0x10)).get());
    EXPECT_TRUE(log.contains("Warning!!! no gameclient for activesession "));
}

TEST_F(GameManagerTest, DestroyCommandDeletesALiveViewOnly) {
    host.infos.startup.frameViews = 2;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, STATE_IN_WAITING_LIST);
    setSessions({ring});
    // The address is kept because the command deletes the view, and both the log text and the
    // second command below still need it.
    vtl::View* first = client(ring)->getViews()[0];
    fakes::RecordingView::destroyed.clear();
    manager().handleEvent(notification("mahjong", 2, first).get());
    EXPECT_EQ(fakes::RecordingView::destroyed, (Labels{"game0"}));
    EXPECT_EQ(client(ring)->getViews().size(), 1u);
    EXPECT_TRUE(log.contains("Destroy gameview " + objectIdentifier(first)));
    EXPECT_TRUE(log.contains("Removed from model " + objectIdentifier(client(ring))));
    EXPECT_TRUE(log.contains("GameView deleted OK."));

    // The same value again names a deleted view: ignored.
    log.clear();
    // The pointer is stale now, so it may only be compared with the views still attached. The
    // stranger below is alive but belongs to no client; deleting it would be fatal, since it is a
    // local.
    manager().handleEvent(notification("mahjong", 2, first).get());
    EXPECT_TRUE(log.contains("Warning!!! no live gameview "));
    EXPECT_FALSE(log.contains("Destroy gameview"));
    fakes::RecordingView stranger;
    manager().handleEvent(notification("mahjong", 2, &stranger).get());
    EXPECT_EQ(fakes::RecordingView::destroyed, (Labels{"game0"}));
}

TEST_F(GameManagerTest, LastViewOfAClosedSessionReleasesIt) {
    host.infos.startup.frameViews = 1;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, STATE_IN_WAITING_LIST);
    setSessions({ring});
    // Closing puts the session into its final state but leaves the view in place. The release
    // comes when the command deletes that last view, by the same rule the client applies in
    // removeView.
    client(ring)->close(CloseReason::SessionOver, L"");
    manager().handleEvent(notification("mahjong", 2, client(ring)->getViews()[0]).get());
    EXPECT_EQ(host.user().released, (std::vector<ActiveSession*>{ring.get()}));
}

TEST_F(GameManagerTest, OtherNotificationsAreIgnored) {
    host.infos.startup.frameViews = 1;
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    setSessions({ring});
    // The view is a live one, so a command wrongly obeyed would really delete it and show in the
    // final count. Target, code, a present request and the kind of event must all fit.
    vtl::View* view = client(ring)->getViews()[0];
    EXPECT_EQ(manager().handleEvent(notification("lobby", 2, view).get()), 0);
    EXPECT_EQ(manager().handleEvent(notification("mahjong", 5, view).get()), 0);
    vtl::ClientObjNotifyEvent bare("mahjong", nullptr, true);
    EXPECT_EQ(manager().handleEvent(&bare), 0);
    vtl::Event otherKind(vtl::Event::Notification, 1, nullptr, 3,
                         new LobbyRequest(2, reinterpret_cast<intptr_t>(view)));
    EXPECT_EQ(manager().handleEvent(&otherKind), 0);
    EXPECT_EQ(client(ring)->getViews().size(), 1u);
}

TEST_F(GameManagerTest, SystemMessagesReachEveryClientNotBeingDestroyed) {
    SafePtr<vtl::SystemMessageModel> messages(new vtl::SystemMessageModel);
    host.infos.lobby.systemMessages = messages;
    auto a = fakes::makeSession(ActiveSession::RingSeat, 16);
    auto b = fakes::makeSession(ActiveSession::RingSeat, 16);
    auto gone = fakes::makeSession(ActiveSession::RingSeat, STATE_TO_BE_DESTROYED);
    setSessions({a, b, gone});
    // An update without a message must not produce an action, and message id 0 marks that case.
    // With id 1 one action is made and shared by both clients, while the session being destroyed
    // is passed over.
    messages->update(0);  // no message yet (msgid 0)
    EXPECT_FALSE(client(a)->getClientAction());
    messages->setMsgId(1);
    messages->update(0);
    ClientActionPtr shown = client(a)->getClientAction();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getCategory(), CAT_SYSMSG);
    EXPECT_EQ(client(b)->getClientAction(), shown);  // one object for all
    EXPECT_FALSE(client(gone)->getClientAction());
}

TEST_F(GameManagerTest, ServerMessageEventsAreRoutedAndTheirResultReturned) {
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16);
    ring->setGameID(9);
    setSessions({ring});
    // The state's answer 4 is MSG_FAILED. The message finds its client by game id 9, and the
    // answer comes back through client and manager unchanged.
    client(ring)->state(16)->onProcess = [](fakes::TestState&, const vtl::Message&) { return 4; };
    vtl::MessagePtr message(new vtl::Message(0x36));
    message->setGameID(9);
    EXPECT_EQ(manager().handleEvent(vtl::Event::forMessage(message.get()).get()), MSG_FAILED);
}

TEST(GameManagerSingleton, DestroyedManagerIsNotHandedOutAgain) {
    fakes::FakeHost host;
    GameManager* first = GameManager::instance();
    GameManager::destroy();
    GameManager::destroy();  // nothing left to end
    GameManager* second = GameManager::instance();
    // The two pointers are not compared, because a new manager may be placed at the address of the
    // old one. The count of views on the user information shows that a manager is watching again.
    EXPECT_EQ(host.infos.user->getViews().size(), 1u);  // the new one watches again
    (void)first;
    (void)second;
    GameManager::destroy();
    EXPECT_TRUE(host.infos.user->getViews().empty());
}

TEST(GameManagerSingleton, WorksWithoutUserInfo) {
    fakes::FakeHost host;
    host.infos.withUser = false;
    vtl::LogCapture log;
    // Without user information there is no session list, so the message is skipped and the update
    // makes no clients.
    EXPECT_EQ(GameManager::instance()->routeMessage(vtl::Message(0x36)), MSG_SKIP);
    GameManager::instance()->onUserInfoUpdate();
    EXPECT_TRUE(GameManager::instance()->getClients().empty());
    GameManager::destroy();
}

// ---- the module's registration ----

TEST(GameModule, FactoryIsRegisteredUnderItsKeyAndUnregistered) {
    fakes::FakeHost host;
    SafePtr<GameModuleFactory> holder;
    registerModule(holder, "mahjong", "mahjong", 1, "");
    ASSERT_TRUE(holder);
    ASSERT_EQ(host.registry.factories.count("mahjong"), 1u);
    vtl::ModuleFactory* factory = host.registry.factories["mahjong"].get();
    EXPECT_EQ(factory, holder.get());
    EXPECT_EQ(factory->getName(), "mahjong");
    EXPECT_EQ(factory->getFlag(), 1);
    EXPECT_EQ(factory->getDescription(), "");

    SafePtr<vtl::Module> module = factory->createModule();
    ASSERT_TRUE(module);
    vtl::ClientObjNotifyEvent event("mahjong", nullptr, true);
    EXPECT_EQ(module->handleEvent(&event), 0);
    EXPECT_EQ(host.infos.user->getViews().size(), 1u);  // the manager was made
    // The manager lives as long as the module that started it: releasing the module takes the
    // manager's view off the user information.
    module.reset();                                     // ends the manager
    EXPECT_TRUE(host.infos.user->getViews().empty());

    unregisterModule(holder);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(host.registry.factories.empty());
    EXPECT_EQ(host.registry.unregistered.size(), 1u);
}

TEST(GameModule, NoRegistryNoFactory) {
    fakes::FakeHost host;
    vtl::installHostObject(vtl::kModuleRegistry, nullptr);
    vtl::LogCapture log;
    // The holder starts out full to show that a failed registration empties it and does not leave
    // an old factory behind. The empty holder then makes unregisterModule do nothing.
    SafePtr<GameModuleFactory> holder(new GameModuleFactory("old", 0));
    registerModule(holder, "mahjong", "mahjong", 1, "");
    EXPECT_FALSE(holder);
    EXPECT_TRUE(log.records().empty());
    unregisterModule(holder);
    EXPECT_TRUE(host.registry.unregistered.empty());
}

TEST(GameModule, TakenKeyLeavesTheHolderEmpty) {
    fakes::FakeHost host;
    SafePtr<GameModuleFactory> first, second;
    registerModule(first, "mahjong", "mahjong", 1, "");
    vtl::LogCapture log;
    registerModule(second, "mahjong", "mahjong", 1, "d");
    // The holder is filled only when the registry accepts the factory, so the second caller cannot
    // later unregister the first one's entry by mistake.
    EXPECT_FALSE(second);
    EXPECT_TRUE(log.contains("Cannot register the module factory under mahjong"));
    unregisterModule(first);
}
