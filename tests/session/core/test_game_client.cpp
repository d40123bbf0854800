/*
 * Drives one game client through its states, session data, chat and quit flag, and checks what
 * reaches its views, its session record and the outgoing connection. The fixture supplies the
 * client with a view attached, a session that starts in state 16, a journal of state calls, a log
 * capture and a clock moved by hand. A test typically brings the client into a state or a game,
 * discards the journal or flags gathered so far, acts, and compares the exact list that follows.
 * Because whole lists are compared in order, an extra update fails a test just as a missing one
 * does.
 */
#include "ClientFixture.h"
#include "model/ChatAction.h"
#include "session/core/ResultCodes.h"

using vtl::ActiveSession;
using Flags = std::vector<uint32_t>;
using Lines = std::vector<std::string>;

class GameClientTest : public ClientFixture {};

TEST_F(GameClientTest, SwitchLeavesPreparesEntersThenNotifies) {
    ASSERT_TRUE(client->syncState());
    // No state is current at first, so there is no leave step and enter reports -1 as its origin.
    // The view update, flag 1, comes last, when the new state is already in place.
    EXPECT_EQ(journal, (Lines{"prepare 16", "enter 16 from -1", "changed -1 to 16", "view update 1"}));
    journal.clear();
    ASSERT_TRUE(client->changeState(STATE_GAME_INIT));
    EXPECT_EQ(journal, (Lines{"leave 16 to 48", "prepare 48", "enter 48 from 16",
                              "changed 16 to 48", "view update 1"}));
    EXPECT_EQ(client->getStateId(), STATE_GAME_INIT);
    EXPECT_EQ(client->getPreviousStateId(), STATE_IN_WAITING_LIST);
    EXPECT_TRUE(log.contains("GameClient change state from GameState "));
}

// changeState does not compare ids: asking for 16 while in 16 runs the whole leave and enter
// sequence. Writing the session state does compare, so a repeated code is ignored on that path.
TEST_F(GameClientTest, SwitchToTheCurrentStateLeavesAndEntersAgain) {
    client->syncState();
    journal.clear();
    ASSERT_TRUE(client->changeState(STATE_IN_WAITING_LIST));
    EXPECT_EQ(journal, (Lines{"leave 16 to 16", "prepare 16", "enter 16 from 16",
                              "changed 16 to 16", "view update 1"}));
}

TEST_F(GameClientTest, UnknownStateKeepsTheCurrentOne) {
    client->syncState();
    journal.clear();
    // The id is looked up before anything is touched. The empty journal shows that state 16 was
    // not even told to leave when 99 was not found.
    EXPECT_FALSE(client->changeState(99));
    EXPECT_EQ(client->getStateId(), STATE_IN_WAITING_LIST);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.contains("No state of 99 in game client GameClient "));
    EXPECT_EQ(client->getState(99), nullptr);
}

TEST_F(GameClientTest, NoStateGivesMinusOne) {
    EXPECT_EQ(client->getStateId(), -1);
    EXPECT_EQ(client->getPreviousStateId(), -1);
}

TEST_F(GameClientTest, SessionStateWrittenInProcessSwitchesBeforeItReturns) {
    client->syncState();
    int seen = -1;
    state(STATE_IN_WAITING_LIST).onProcess = [&](fakes::TestState& s, const vtl::Message&) {
        EXPECT_EQ(s.setSessionState(STATE_GAME_INIT), STATE_IN_WAITING_LIST);
        seen = client->getStateId();
        // This result makes the client hand the same message to the state that is now current.
        // That is why the game-init state counts one processed message below, and why the caller
        // gets MSG_DONE and not this value.
        return int(MSG_STATE_CHANGED);
    };
    EXPECT_EQ(client->handleMessage(vtl::Message(0x36), 0), MSG_DONE);
    EXPECT_EQ(seen, STATE_GAME_INIT);
    EXPECT_EQ(state(STATE_GAME_INIT).processed, 1);
    EXPECT_EQ(session->getStateCode(), STATE_GAME_INIT);
}

TEST_F(GameClientTest, SessionUpdateWithTheSameCodeDoesNotSwitch) {
    client->syncState();
    journal.clear();
    // Writing the code already in force returns it and switches nothing. Without that comparison a
    // repeat from the host would leave and enter the state again, and leaving a state drops its
    // timer.
    EXPECT_EQ(client->setSessionState(STATE_IN_WAITING_LIST), STATE_IN_WAITING_LIST);
    session->update(ActiveSession::StateChanged);  // the host repeats itself
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameClientTest, CloseEndsInStateFour) {
    client->syncState();
    client->close(CloseReason::AccountClosed, L"gone");
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getStateCode(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 3);
    EXPECT_EQ(session->getCloseText(), L"gone");
    EXPECT_TRUE(log.contains("GameClient close, reason = 3, gameclient = "));
    journal.clear();
    client->close(CloseReason::TournamentEnded, L"again");  // written again, but no new switch
    EXPECT_EQ(session->getCloseReason(), 5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameClientTest, StateTimerFiresOnceWithTheLastTag) {
    client->syncState();
    fakes::TestState& s = state(STATE_IN_WAITING_LIST);
    s.startTimer(5000, 1);
    // A second start replaces both the time and the tag of the first. Had the 5000 ms timer
    // survived, the check at 9999 would find a call with tag 1; instead the one call comes at
    // 10000 with tag 2.
    s.startTimer(10000, 2);
    clock.advance(9999);
    EXPECT_TRUE(s.timeouts.empty());
    clock.advance(1);
    EXPECT_EQ(s.timeouts, (std::vector<int32_t>{2}));
    EXPECT_EQ(s.getTag(), 2);  // not reset before the call
    clock.advance(20000);
    EXPECT_EQ(s.timeouts.size(), 1u);
}

TEST_F(GameClientTest, TimerOfAStateLeftNeverFires) {
    client->syncState();
    fakes::TestState& s = state(STATE_IN_WAITING_LIST);
    s.startTimer(1000, 1);
    client->changeState(STATE_GAME_INIT);
    EXPECT_EQ(s.getTag(), -1);
    clock.advance(5000);
    EXPECT_TRUE(s.timeouts.empty());
}

TEST_F(GameClientTest, TimerOfAStateThatIsNotCurrentStopsItself) {
    client->syncState();
    fakes::TestState& other = state(STATE_GAMING);
    // This state was not entered, so no leave call will stop its timer. When the 1000 ms are over
    // the timer finds that its state is not the current one, resets the tag and stops without
    // reporting a timeout.
    other.startTimer(1000, 4);
    clock.advance(1000);
    EXPECT_TRUE(other.timeouts.empty());
    EXPECT_EQ(other.getTag(), -1);
    EXPECT_FALSE(other.isTimerRunning());
}

TEST_F(GameClientTest, StateTextAndBaseAccept) {
    fakes::TestState& s = state(STATE_GAMING);
    EXPECT_EQ(s.toString(), "GameState " + objectIdentifier(&s) + " Gaming");
    const vtl::Message message(0x36);
    EXPECT_TRUE(s.accept(message, 0));
    EXPECT_FALSE(s.accept(message, 16));
}

TEST_F(GameClientTest, ClientTexts) {
    EXPECT_EQ(client->toString(), "GameClient " + objectIdentifier(client.get()) +
                                      " , activesession = " + "GameTypeID = 7, TourID = 0, "
                                      "SeriesID = 0, SessionID = 0, GameID = 0, state = NULL\n");
    const std::string dump = client->dump();
    EXPECT_NE(dump.find("\nSessionState ---> \nNULL\n"), std::string::npos);
    EXPECT_NE(dump.find("\nGame ---> \nNULL\n"), std::string::npos);
    EXPECT_NE(dump.find("\nGameEndInfo ---> \nNULL\n"), std::string::npos);
    EXPECT_NE(dump.find("\nCurrentState = NULL\n"), std::string::npos);
    client->syncState();
    EXPECT_NE(client->dump().find("\nCurrentState = GameState "), std::string::npos);
}

TEST_F(GameClientTest, ClientActionUpdatesEvenForTheSameObject) {
    ClientActionPtr chat(new ChatAction(1, 255, L"hi", 0));
    client->setClientAction(chat);
    // An action is announced again even when it is the object already held, so flag 2 appears
    // twice. setSessionInfo, setGameModel and setGameOverRecord stay silent in that case.
    client->setClientAction(chat);
    EXPECT_EQ(takeFlags(), (Flags{2, 2}));
    EXPECT_EQ(client->getClientAction(), chat);
}

TEST_F(GameClientTest, SessionInfoGoesIntoTheSessionRecord) {
    fakes::RecordingView sessionWatch;
    session->addView(&sessionWatch);
    auto info = sessionInfo(9001, 77);
    client->setSessionInfo(info);
    EXPECT_EQ(session->getGameID(), 9001);
    EXPECT_EQ(session->getSessionID(), 77);
    EXPECT_EQ(session->getSessionText(), L"table 5");
    EXPECT_EQ(sessionWatch.flags, (Flags{2, 1}));
    EXPECT_EQ(takeFlags(), (Flags{8}));

    client->setSessionInfo(info);  // the same object: nothing
    EXPECT_TRUE(takeFlags().empty());

    client->setSessionInfo(nullptr);
    EXPECT_EQ(session->getGameID(), 0);
    EXPECT_EQ(session->getSessionID(), 0);
    EXPECT_EQ(takeFlags(), (Flags{8}));
    // The watcher is a local that dies before the fixture's session, which was given its bare
    // address, so it has to be taken off here.
    session->removeView(&sessionWatch);
}

TEST(GameClientKinds, OnlyARingSeatCopiesTheSessionText) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(ActiveSession::TournamentSeat, 33, 7, 3);
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, session.get()));
    SafePtr<SessionInfo> info(new SessionInfo);
    info->sessionText = L"t";
    client->setSessionInfo(info);
    EXPECT_EQ(session->getSessionText(), L"");
    EXPECT_TRUE(client->isPlayer());
    EXPECT_TRUE(client->isTournament());
}

TEST_F(GameClientTest, NewRoundModelTakesACopyOfTheSessionInfo) {
    client->setSessionInfo(sessionInfo(100));
    takeFlags();
    SafePtr<GameModel> model(new GameModel(client.get()));
    // One call changes two things: the game id, now 9002 in the client's session info and in the
    // session, shown as update 8, and the round, shown as 0xA10. The model's info is a separate
    // object holding the same id.
    client->setGameModel(9002, model);
    EXPECT_EQ(client->getSessionInfo()->GameID, 9002);
    EXPECT_EQ(session->getGameID(), 9002);
    ASSERT_TRUE(model->getSessionInfo());
    EXPECT_NE(model->getSessionInfo(), client->getSessionInfo());
    EXPECT_EQ(model->getSessionInfo()->GameID, 9002);
    EXPECT_EQ(takeFlags(), (Flags{8, 0xA10}));

    // The model pointer alone decides whether anything happens. It is unchanged, so the id 9003 is
    // dropped with it and the session keeps 9002.
    client->setGameModel(9003, model);  // the same model: nothing
    EXPECT_TRUE(takeFlags().empty());
    EXPECT_EQ(session->getGameID(), 9002);

    client->setGameModel(0, nullptr);
    EXPECT_FALSE(client->getGameModel());
    EXPECT_EQ(takeFlags(), (Flags{8, 0xA10}));
}

TEST_F(GameClientTest, RoundModelUpdatesReachTheClientsViews) {
    enterGame();
    takeFlags();
    client->getGameModel()->update(0x800);
    EXPECT_EQ(takeFlags(), (Flags{0x800}));
}

TEST_F(GameClientTest, GameOverRecordsAndTheirHistory) {
    enterGame();
    takeFlags();
    GameOverRecordPtr first(new GameOverRecord), second(new GameOverRecord);
    client->setGameOverRecord(first);
    // Repeating a record is ignored, which leaves three updates for four calls. A record enters
    // the history when another value replaces it, null included: first goes in when second
    // arrives, and second when null arrives.
    client->setGameOverRecord(first);
    EXPECT_TRUE(client->getRecordHistory().empty());
    EXPECT_EQ(client->getGameModel()->getGameOverRecord(), first);
    client->setGameOverRecord(second);
    EXPECT_EQ(client->getRecordHistory(), (std::vector<GameOverRecordPtr>{first}));
    client->setGameOverRecord(nullptr);
    EXPECT_EQ(client->getRecordHistory(), (std::vector<GameOverRecordPtr>{first, second}));
    EXPECT_EQ(takeFlags(), (Flags{32, 32, 32}));
}

TEST_F(GameClientTest, LastViewGoneReleasesASessionInStateFour) {
    fakes::RecordingView other;
    client->addView(&other);
    client->removeView(&other);
    // Removing other changed nothing, as the fixture's view was still attached. Now the last view
    // goes, but a session in state 16 is kept; the release needs both conditions.
    client->removeView(&view);
    EXPECT_TRUE(host.user().released.empty());  // state 16: kept
    client->addView(&view);
    session->setStateCode(STATE_TO_BE_DESTROYED);
    client->removeView(&view);
    EXPECT_EQ(host.user().released, (std::vector<ActiveSession*>{session.get()}));
    client->addView(&view);
}

TEST_F(GameClientTest, SeatsWithoutAndWithSessionInfo) {
    EXPECT_EQ(client->getMySeat(), -1);
    EXPECT_EQ(client->findSeat(L"ann"), -1);
    EXPECT_FALSE(client->getPlayerInfo(0));
    auto info = sessionInfo();
    PlayerInfoPtr ann(new PlayerInfo);
    ann->Name = L"ann";
    info->setPlayer(2, ann);
    client->setSessionInfo(info);
    EXPECT_EQ(client->getMySeat(), 0);
    EXPECT_EQ(client->findSeat(L"ann"), 2);
    EXPECT_EQ(client->getPlayerByName(L"ann"), ann);
    EXPECT_EQ(client->getPlayerInfo(2), ann);
    EXPECT_FALSE(client->getPlayerInfo(4));
}

// ---- chat ----

namespace {

// Builds a chat line as the client receives it: type 0x9B with the speaker's seat in field 2, the
// target in field 3 and the text in field 4. Lines the client sends are 0x9A, with the target in
// field 2.
vtl::Message chatMessage(uint8_t origin, const std::wstring& text) {
    vtl::Message message(0x9B);
    message.setUInt8(2, origin);
    message.setUInt8(3, 255);
    message.setWString(4, text);
    return message;
}

}  // namespace

TEST_F(GameClientTest, ChatNeedsASeatARoundAndAGame) {
    EXPECT_FALSE(client->canChat(L"hi"));
    client->setSessionInfo(sessionInfo(0));
    // Session info and a round are both present here, yet game id 0 still blocks chat. The model
    // set with 9001 makes the id non-zero.
    client->setGameModel(0, SafePtr<GameModel>(new GameModel(client.get())));
    EXPECT_FALSE(client->canChat(L"hi"));  // GameID 0
    client->setGameModel(9001, SafePtr<GameModel>(new GameModel(client.get())));
    EXPECT_TRUE(client->canChat(L"hi"));
    EXPECT_FALSE(client->sendChat(L"", 1));
    EXPECT_TRUE(host.connections.connection.sent.empty());
}

TEST(GameClientChat, ObserversCannotChat) {
    fakes::FakeHost host;
    auto session = fakes::makeSession(ActiveSession::RingObserver, 3);
    SafePtr<fakes::TestClient> client(new fakes::TestClient(nullptr, session.get()));
    SafePtr<SessionInfo> info(new SessionInfo);
    info->GameID = 5;
    client->setSessionInfo(info);
    client->setGameModel(5, SafePtr<GameModel>(new GameModel(client.get())));
    vtl::LogCapture log;
    EXPECT_FALSE(client->sendChat(L"hi", 0));
    EXPECT_TRUE(log.contains("You cannot chat !"));
}

TEST_F(GameClientTest, ChatIsSentAndTheEchoEndsTheWait) {
    enterGame();
    takeFlags();
    ASSERT_TRUE(client->sendChat(L"hello", 7));
    ASSERT_EQ(host.connections.connection.sent.size(), 1u);
    const auto& sent = host.connections.connection.sent[0];
    EXPECT_EQ(sent.message->getType(), 0x9A);
    EXPECT_EQ(sent.address, L"game-server");
    EXPECT_EQ(sent.message->getUInt8(2), 0);  // target 7 became seat 0
    EXPECT_EQ(sent.message->getInt64(5), 9001);
    EXPECT_TRUE(client->isChatWaiting());
    EXPECT_EQ(takeFlags(), (Flags{0}));
    EXPECT_FALSE(client->sendChat(L"again", 1));  // one at a time

    EXPECT_EQ(client->handleMessage(chatMessage(2, L"other"), 0), MSG_DONE);
    EXPECT_TRUE(client->isChatWaiting());  // another player's line
    // The user sits on seat 0, so this line counts as the echo, unlike the one from seat 2. It
    // clears the pending line before the 3000 ms limit is reached.
    EXPECT_EQ(client->handleMessage(chatMessage(0, L"hello"), 0), MSG_DONE);
    EXPECT_FALSE(client->isChatWaiting());
    EXPECT_FALSE(client->getPendingChat());
    clock.advance(5000);
    EXPECT_FALSE(log.contains("Chat timeout !"));
}

TEST_F(GameClientTest, ChatWithoutEchoTimesOutAndShowsTheLine) {
    enterGame();
    ASSERT_TRUE(client->sendChat(L"hello", 1));
    SafePtr<ChatAction> pending = client->getPendingChat();
    clock.advance(2999);
    EXPECT_TRUE(client->isChatWaiting());
    // The wait ends at exactly 3000 ms, and the pending line is then shown without confirmation.
    clock.advance(1);
    EXPECT_FALSE(client->isChatWaiting());
    EXPECT_TRUE(log.contains("Warning!!!Chat timeout !"));
    EXPECT_EQ(client->getClientAction(), ClientActionPtr(pending));
}

TEST_F(GameClientTest, ChatThatCannotBeBuiltDoesNotBlockTheNext) {
    enterGame();
    host.services.messages.fail = true;
    EXPECT_FALSE(client->sendChat(L"hello", 1));
    // The wait may begin only once the message exists. A wait left behind by a failed build would
    // have no echo to end it and would block the next line.
    EXPECT_FALSE(client->isChatWaiting());
    host.services.messages.fail = false;
    EXPECT_TRUE(client->sendChat(L"hello", 1));
}

TEST_F(GameClientTest, ChatNotForTheGameIsSkippedBeforeAnyState) {
    client->syncState();
    // The second argument is 16 here and 0 for chat that is taken. The client turns the message
    // away itself, so the current state does not count it.
    EXPECT_EQ(client->handleMessage(chatMessage(1, L"x"), 16), MSG_SKIP);
    EXPECT_EQ(state(STATE_IN_WAITING_LIST).processed, 0);
    EXPECT_FALSE(client->getClientAction());
}

// ---- quit flag ----

namespace {

// Builds the server's answer, type 0x75. Field 0 is 0 when the request was accepted and 1 in the
// refused case below; field 2 holds the flag concerned.
vtl::Message quitReply(uint8_t answer, uint8_t flag) {
    vtl::Message message(0x75);
    message.setUInt8(0, answer);
    message.setUInt8(2, flag);
    return message;
}

}  // namespace

TEST_F(GameClientTest, QuitFlagOnlyInGameAndOnlyWhenItChanges) {
    EXPECT_FALSE(client->setQuitFlag(1));  // no session info
    client->setSessionInfo(sessionInfo());
    session->setStateCode(STATE_GAME_OVER);
    EXPECT_FALSE(client->setQuitFlag(1));
    session->setStateCode(STATE_GAMING);
    // The flag is already 0, so the call succeeds without sending or waiting. A true result
    // therefore does not mean that a message went out or that a reply will come.
    EXPECT_TRUE(client->setQuitFlag(0));  // already in force
    EXPECT_TRUE(host.connections.connection.sent.empty());
    EXPECT_FALSE(client->isQuitFlagWaiting());

    session->setStateCode(STATE_GAMING_EXCEPTION);
    takeFlags();
    ASSERT_TRUE(client->setQuitFlag(1));
    ASSERT_EQ(host.connections.connection.sent.size(), 1u);
    const auto& sent = host.connections.connection.sent[0];
    EXPECT_EQ(sent.message->getType(), 0x74);
    EXPECT_EQ(sent.message->getInt64(0), 77);
    EXPECT_EQ(sent.message->getInt32(1), 1);
    EXPECT_EQ(sent.address, L"ring-server");
    EXPECT_TRUE(client->isQuitFlagWaiting());
    EXPECT_FALSE(client->canSetQuitFlag());
    EXPECT_FALSE(client->setQuitFlag(0));
    EXPECT_EQ(takeFlags(), (Flags{0}));
}

TEST_F(GameClientTest, QuitFlagReplyEndsTheWaitAndGoesOnToTheState) {
    client->setSessionInfo(sessionInfo());
    session->setState(STATE_GAMING);
    client->syncState();
    ASSERT_TRUE(client->setQuitFlag(1));
    takeFlags();
    // A refusal ends the wait as well, but leaves the flag at 0. The reply is not used up by the
    // client: it goes on to the current state, which is why syncState had to run first.
    EXPECT_EQ(client->handleMessage(quitReply(1, 1), 0), MSG_DONE);  // refused
    EXPECT_EQ(client->getSessionInfo()->myQuitFlag, 0);
    EXPECT_FALSE(client->isQuitFlagWaiting());
    EXPECT_EQ(state(STATE_GAMING).processed, 1);
    EXPECT_EQ(takeFlags(), (Flags{8}));

    EXPECT_EQ(client->handleMessage(quitReply(0, 1), 0), MSG_DONE);
    EXPECT_EQ(client->getSessionInfo()->myQuitFlag, 1);
    clock.advance(5000);  // the timer runs out and finds no wait
    EXPECT_FALSE(log.contains("QuitFlag timeout"));
}

TEST_F(GameClientTest, QuitFlagWithoutReplyTimesOut) {
    client->setSessionInfo(sessionInfo());
    session->setStateCode(STATE_GAMING);
    ASSERT_TRUE(client->setQuitFlag(1));
    takeFlags();
    clock.advance(3000);
    EXPECT_FALSE(client->isQuitFlagWaiting());
    EXPECT_TRUE(log.contains("Warning!!!QuitFlag timeout !"));
    EXPECT_EQ(takeFlags(), (Flags{8}));
}

TEST_F(GameClientTest, QuitFlagGoesToTheTournamentServerWhenThereIsOne) {
    // With tour id 3 the request goes to the tournament server. The host's connection is shared by
    // all clients of the test, so the latest message is the one to look at.
    auto tour = fakes::makeSession(ActiveSession::TournamentSeat, STATE_GAMING, 7, 3);
    SafePtr<fakes::TestClient> seat(new fakes::TestClient(nullptr, tour.get()));
    seat->setSessionInfo(sessionInfo());
    ASSERT_TRUE(seat->setQuitFlag(1));
    EXPECT_EQ(host.connections.connection.sent.back().address, L"tour-server");
}

TEST_F(GameClientTest, QuitFlagRequestThatCannotBeMadeDoesNotWait) {
    client->setSessionInfo(sessionInfo());
    session->setStateCode(STATE_GAMING);
    host.services.messages.fail = true;
    EXPECT_FALSE(client->setQuitFlag(1));
    EXPECT_FALSE(client->isQuitFlagWaiting());
}

TEST_F(GameClientTest, DestroyedWhileWaitingLeavesNoTimer) {
    client->setSessionInfo(sessionInfo());
    session->setStateCode(STATE_GAMING);
    ASSERT_TRUE(client->setQuitFlag(1));
    client->removeView(&view);
    // The client is reference counted, and alive falling to 0 shows that the running timer does
    // not hold it. The clock then passes the 3000 ms at which a timer left behind would reach a
    // destroyed client.
    client.reset();
    EXPECT_EQ(fakes::TestClient::alive, 0);
    clock.advance(5000);
    EXPECT_FALSE(log.contains("QuitFlag timeout"));
}

TEST_F(GameClientTest, ARoundModelOutlivingItsClientNoLongerReportsToIt) {
    // Both models are built with a pointer back to the client. That link has to be cut in two
    // cases: when a model is replaced, and when the client dies while someone still holds its
    // round.
    SafePtr<GameModel> first(new GameModel(client.get()));
    SafePtr<GameModel> second(new GameModel(client.get()));
    client->setGameModel(9002, first);
    client->setGameModel(9003, second);
    takeFlags();
    first->update(0x800);  // replaced: the client hears nothing
    EXPECT_TRUE(takeFlags().empty());
    client->removeAllViews();
    client.reset();
    second->update(0x800);  // the client is gone: nothing to reach (the sanitizer build checks)
}
