// The update dispatch of the game client view, headless: which boxes, lines,
// redraws, calls and notices follow from the flags and client actions.
#include <string>
#include <vector>

#include "testbed/round_messages.h"
#include "../../model/round_fixture.h"
#include "ViewFixture.h"
#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/SystemMessageAction.h"
#include "session/core/RoundActions.h"
#include "session/core/SyncAction.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TournamentGameClient.h"
#include "windows/text/MessageComposer.h"

namespace {

using windowstest::FakeDialogs;
using windowstest::HeadlessPlayerView;
using windowstest::RecordingEngine;
using windowstest::ViewFixture;
using Names = std::vector<std::wstring>;

// Attaches a player view to a test client and feeds it in three ways: plain flags through update,
// client actions through hand, and round messages applied to a model that the client holds. The
// constructor resets the view last, so that tests can compare exact dirty flags and counts.
class UpdateDispatchTest : public ViewFixture {
protected:
    UpdateDispatchTest() {
        client->setSessionInfo(sessionInfo());
        attach(view);
        view.clearDirty();
        table.invalidations = 0;
    }

    // Takes over a newly created action: the smart pointer made here owns it, and the client keeps
    // it as its current action. The view reacts before this returns, so an action must be filled
    // in before it is handed over.
    void hand(ClientAction* action) { client->setClientAction(ClientActionPtr(action)); }

    // A dealt round of the standard deal as the client's round model.
    GameModel& dealRound(const testing_round::DealSpec& spec = testing_round::standardDeal()) {
        // The reference returned below outlives the local pointer because the client has taken the
        // model. It holds until the client is given another one, so a second deal makes the
        // earlier reference unusable.
        SafePtr<GameModel> model = GameModel::fromMessage(*spec.message(), client.get());
        client->setGameModel(9001, model);
        return *model;
    }
    void apply(GameModel& model, const vtl::MessagePtr& message) {
        // A message that the model refuses stops here, so that a wrong script of moves is not
        // taken for a view that stayed silent.
        ASSERT_TRUE(model.addAction(PlayerAction::fromMessage(*message)));
    }
};

TEST_F(UpdateDispatchTest, AnUpdateWithoutFlagsIsRecordedAndRedrawn) {
    client->update(0);
    // An update without flags is not lost: the view records it as 0x1000.
    EXPECT_EQ(0x1000u, view.getDirtyFlags());
    EXPECT_EQ(1, table.invalidations);
    client->update(0x200 | 0x800);
    // Flags gather until clearDirty: 0x1000 from the first update and 0x200 with 0x800 from the
    // second make 0x1A00. Redraws do not gather; each update asks for its own.
    EXPECT_EQ(0x1A00u, view.getDirtyFlags());
    EXPECT_EQ(2, table.invalidations);
    view.clearDirty();
    EXPECT_EQ(0u, view.getDirtyFlags());
}

TEST_F(UpdateDispatchTest, AViewWithoutAClientIgnoresUpdates) {
    HeadlessPlayerView alone;
    // Shares the fixture's table, so that a redraw by this view would be seen in the count.
    alone.setTableWindow(&table);
    alone.onSyncUpdate(0x2 | 0x100, nullptr, nullptr);
    EXPECT_EQ(0u, alone.getDirtyFlags());
    EXPECT_EQ(0, table.invalidations);
}

TEST_F(UpdateDispatchTest, RebuyBoxes) {
    // A request for a rebuy gives 3-second boxes, its outcome 10-second ones. Only a failed
    // outcome looks at the reason: 1 to 4 have texts of their own, T315 to T318, and others such
    // as 0 and 9 fall back to T304.
    const struct {
        bool asked, failed;
        uint8_t reason;
        const wchar_t *text, *caption;
        int seconds;
    } cases[] = {
        {true, true, 0, L"T300", L"T301", 3},   {true, false, 0, L"T302", L"T303", 3},
        {false, true, 1, L"T315", L"T305", 10}, {false, true, 2, L"T316", L"T305", 10},
        {false, true, 3, L"T317", L"T305", 10}, {false, true, 4, L"T318", L"T305", 10},
        {false, true, 0, L"T304", L"T305", 10}, {false, true, 9, L"T304", L"T305", 10},
        {false, false, 0, L"T306", L"T307", 10},
    };
    for (const auto& c : cases) {
        // The constructor takes failed before asked, the other way round than the table's columns.
        // Both are bool, so a swap would compile.
        auto* rebuy = new RebuyAction(0, c.failed, c.asked);
        // Set before hand, because the box is already composed during that call.
        rebuy->result = c.reason;
        hand(rebuy);
        const auto boxes = takeBoxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(c.text, boxes[0].text);
        EXPECT_EQ(c.caption, boxes[0].caption);
        EXPECT_EQ(c.seconds, boxes[0].seconds);
        EXPECT_EQ(1, boxes[0].buttons);
        EXPECT_FALSE(boxes[0].flag);
        EXPECT_EQ(nullptr, boxes[0].parent);  // no table window
        EXPECT_FALSE(boxes[0].callback);
    }
}

TEST_F(UpdateDispatchTest, AnUnconfirmedResultShowsItsBoxWithoutTimeout) {
    const struct {
        uint8_t responding;
        const wchar_t* text;
    } cases[] = {{1, L"T311"}, {0, L"T312"}};
    for (const auto& c : cases) {
        // The first argument 0 marks the result as not confirmed; the second only chooses between
        // the two texts.
        hand(new GameOverConfirmAction(0, c.responding));
        const auto boxes = takeBoxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(c.text, boxes[0].text);
        EXPECT_EQ(L"T2", boxes[0].caption);
        // -1 means that the box does not close by itself, unlike the rebuy boxes with their 3 or
        // 10 seconds.
        EXPECT_EQ(-1, boxes[0].seconds);
        EXPECT_TRUE(boxes[0].flag);
        EXPECT_EQ(nullptr, boxes[0].parent);
    }
}

TEST_F(UpdateDispatchTest, AConfirmedResultOfARingSeatDoesNothing) {
    GameOverRecordPtr record(new GameOverRecord);
    // Seat 1 loses all of its 100 chips. On a tournament seat such a hand leads to a notice; here
    // the confirmation must cause nothing beyond its own flag 2.
    record->chips[1] = 100;
    record->winChips[1] = -100;
    client->setGameOverRecord(record);
    // Setting the record may have been recorded too; only the confirmation is to be compared.
    recorder.flags.clear();
    hand(new GameOverConfirmAction(1, 1));
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(std::vector<uint32_t>{2}, recorder.flags);
}

TEST_F(UpdateDispatchTest, LinesOfSyncSystemAndChatGoToTheRankInfoMovie) {
    hand(new SyncAction(0, 0, 0));
    SafePtr<vtl::SystemMessageModel> message(new vtl::SystemMessageModel);
    message->setContent(L"maintenance");
    // The action gets a bare pointer to the message, while the SafePtr above keeps the message
    // alive for the whole test.
    hand(new SystemMessageAction(message.get()));
    hand(new ChatAction(1, ChatAction::kEverybody, L"hi there", 0));
    EXPECT_EQ((Names{L"showMessage", L"showMessage", L"showMessage"}), movieCalls());
    const auto& calls = rank.movie.getCalls();
    // The text is the fourth argument of showMessage in all three calls; for chat the first
    // argument carries the seat that spoke.
    EXPECT_EQ(L"T152!", calls[0].arguments[3]);
    EXPECT_EQ(L"maintenance", calls[1].arguments[3]);
    EXPECT_EQ(L"1", calls[2].arguments[0]);
    EXPECT_EQ(L"hi there", calls[2].arguments[3]);
    // The chat line is also a bubble at the table.
    EXPECT_EQ(Names{L"hi there"}, table.chats);
}

TEST_F(UpdateDispatchTest, WithoutTheMovieNoLineIsComposed) {
    view.setRankInfoMovie(nullptr);
    hand(new SyncAction(0, 0, 0));
    hand(new TimeoutAction(0));
    hand(new ChatAction(1, ChatAction::kEverybody, L"hi", 0));
    EXPECT_TRUE(rank.movie.getCalls().empty());
    // The bubble goes to the table window and not through the movie, so it appears even though the
    // chat line does not.
    EXPECT_EQ(Names{L"hi"}, table.chats);
}

TEST_F(UpdateDispatchTest, TimeoutLinesNeedTheTableWindow) {
    // Headless there is none: the note is not written.
    hand(new TimeoutAction(2));
    EXPECT_TRUE(rank.movie.getCalls().empty());
}

TEST_F(UpdateDispatchTest, AwardNoticeGoesToBothMovies) {
    // The action takes the eleventh field first, but the movies get the first field first. The
    // distinct texts would show a swap.
    hand(new AwardAction(L"eleventh field", L"first field"));
    for (vtl::FlashStandIn* movie : {&table.foreground, &rank.movie}) {
        ASSERT_EQ(1u, movie->getCalls().size());
        EXPECT_EQ(L"onAwardNtf", movie->getCalls()[0].name);
        EXPECT_EQ((Names{L"first field", L"eleventh field"}), movie->getCalls()[0].arguments);
    }
}

TEST_F(UpdateDispatchTest, GameOverOpensTheResultWithTheRecords) {
    // Provides the result window while it is in scope and notes what each opening was given.
    FakeDialogs dialogs(false);
    // Sent too early on purpose: without a game-over record the action must open nothing.
    hand(new GameOverAction);
    EXPECT_TRUE(dialogs.balances.empty());  // no game-over record yet
    GameOverRecordPtr record(new GameOverRecord);
    client->setGameOverRecord(record);
    hand(new GameOverAction);
    ASSERT_EQ(1u, dialogs.balances.size());
    // Pointers are compared: the window gets the client's own records, not copies.
    EXPECT_EQ(client->getSessionInfo().get(), dialogs.balances[0].session);
    EXPECT_EQ(record.get(), dialogs.balances[0].record);
}

TEST_F(UpdateDispatchTest, WithoutAResultWindowTheViewWarnsAndGoesOn) {
    // The record is there but no FakeDialogs is, so the view reaches the point of opening a window
    // and finds none.
    client->setGameOverRecord(GameOverRecordPtr(new GameOverRecord));
    hand(new GameOverAction);
    EXPECT_TRUE(log.contains("No result window is registered"));
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(UpdateDispatchTest, OtherCategoriesOnlyRecordTheirFlags) {
    SafePtr<TourInfoListAction> list(new TourInfoListAction);
    for (ClientAction* action : std::vector<ClientAction*>{
             new NewGameAction(0), new WaitingAckAction, new ReadyAction(1, true), list.get()}) {
        // Cleared for each action; otherwise flags left by the one before would hide whether this
        // one adds more than 0x2.
        view.clearDirty();
        hand(action);
        EXPECT_EQ(0x2u, view.getDirtyFlags());
    }
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_TRUE(rank.movie.getCalls().empty());
    EXPECT_TRUE(table.foreground.getCalls().empty());
    // Even the new game starts no script here, as the client has no dealt round to show.
    EXPECT_EQ(nullptr, view.getScript());
}

TEST_F(UpdateDispatchTest, SessionRecordUpdatesSendTheRingPlayers) {
    // Flag 8 sends the players once; 0x10 below must leave that count unchanged.
    client->update(8);
    EXPECT_EQ(1, rank.playerItems);
    client->update(0x10);
    EXPECT_EQ(1, rank.playerItems);
}

// The same view on a tournament seat's session, to show that the kind of session decides whether
// ring players are sent.
class TournamentDispatchTest : public ViewFixture {
protected:
    TournamentDispatchTest() : ViewFixture(vtl::ActiveSession::TournamentSeat, 33) {
        client->setSessionInfo(sessionInfo());
        attach(view);
    }
};

TEST_F(TournamentDispatchTest, SessionRecordUpdatesSendNoRingPlayers) {
    client->update(8);
    EXPECT_EQ(0, rank.playerItems);
}

// A tournament seat's real client: the confirmation of a hand with a broke
// player becomes the notice 308.
class TournamentConfirmTest : public ::testing::Test {
protected:
    // The recorder joins before the view and notes the flags of each update of the client. What it
    // gathers during the set-up is dropped later in confirmHand.
    TournamentConfirmTest()
        : session(fakes::makeSession(vtl::ActiveSession::TournamentSeat, 33, 7, 12)),
          client(new TournamentGameClient(nullptr, session.get())) {
        client->addView(&recorder);
        SafePtr<SessionInfo> info(new SessionInfo);
        info->setMyIndex(0);
        client->setSessionInfo(info);
        client->addView(&view);
    }
    // The recorder and the view are declared after the client and so are destroyed before it; they
    // have to leave it first.
    ~TournamentConfirmTest() override { client->removeAllViews(); }

    // Broke means that chips and winnings add up to nothing: 100 - 100 = 0 for seat 2, against 100
    // + 50 = 150 otherwise. The record is set first because the client reads it when the
    // confirmation arrives.
    void confirmHand(bool broke, uint8_t confirm) {
        GameOverRecordPtr record(new GameOverRecord);
        record->chips[2] = 100;
        record->winChips[2] = broke ? -100 : 50;
        client->setGameOverRecord(record);
        recorder.flags.clear();
        client->setClientAction(ClientActionPtr(new GameOverConfirmAction(confirm, 1)));
    }

    windowstest::NoResourceWaits noWaits;
    windowstest::WindowsHost host;
    vtl::ManualClock clock;
    vtl::LogCapture log;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<TournamentGameClient> client;
    fakes::RecordingView recorder{"recorder"};
    HeadlessPlayerView view;
};

TEST_F(TournamentConfirmTest, ABrokePlayerBecomesTheNotice308) {
    confirmHand(true, 1);
    ASSERT_TRUE(client->getTourAction());
    EXPECT_EQ(308, client->getTourAction()->getType());
    EXPECT_EQ(0, client->getTourAction()->getValue());
    // The confirmation's own update comes first, and the notice follows as a second update with
    // 0x80.
    EXPECT_EQ((std::vector<uint32_t>{2, 0x80}), recorder.flags);
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST_F(TournamentConfirmTest, NoBrokePlayerNoNotice) {
    confirmHand(false, 1);
    EXPECT_FALSE(client->getTourAction());
    EXPECT_EQ(std::vector<uint32_t>{2}, recorder.flags);
}

// The attention rule, without a window (the rule alone).
class AttentionRuleTest : public UpdateDispatchTest {};

TEST_F(AttentionRuleTest, ClientActions) {
    // The actions are bare pointers here; each is taken into a SafePtr by the loop, which also
    // keeps it alive for the messages below. Whether a confirmation asks for attention depends on
    // its first argument: 0 does, 1 does not.
    const struct {
        ClientAction* action;
        bool attention;
    } cases[] = {
        {new RebuyAction(0, true, false), false},
        {new ChatAction(1, 255, L"hi", 0), false},
        {new NewGameAction(1), true},
        {new GameOverAction, true},
        {new WaitingAckAction, true},
        {new TimeoutAction(0), true},
        {new SyncAction(0, 0, 1), true},
        {new SystemMessageAction(nullptr), false},
        {new GameOverConfirmAction(0, 1), true},
        {new GameOverConfirmAction(1, 1), false},
        {new AwardAction(L"a", L"b"), false},
    };
    for (const auto& c : cases) {
        SafePtr<ClientAction> held(c.action);
        client->setClientAction(held);
        EXPECT_EQ(c.attention, view.needsAttention(2)) << held->toString();
        // Without flag 2 the action is not looked at.
        EXPECT_FALSE(view.needsAttention(0x10)) << held->toString();
    }
    // The client still holds the award action, which asks for nothing, so a notice flag is enough
    // by itself.
    EXPECT_TRUE(view.needsAttention(0x80));
}

TEST_F(AttentionRuleTest, DrawsAskForAttentionOnlyForTheUsersOwnDrawWithoutTing) {
    // The draw is seat 1's in every row; the rows vary who the user is and whether seat 1 has
    // declared ting, with 255 for not declared.
    const struct {
        int mySeat;
        uint8_t tingIdx;
        bool attention;
    } cases[] = {
        {1, 255, true},    // my own draw
        {1, 0, false},     // my own draw after my ting
        {2, 255, false},   // another seat's draw
        {-1, 255, false},  // not seated
    };
    for (const auto& c : cases) {
        client->setSessionInfo(sessionInfo(c.mySeat));
        testing_round::DealSpec spec = testing_round::standardDeal();
        spec.seats[1].tingIdx = c.tingIdx;
        // A new round for each row, since the last one has already been played on to seat 1's
        // draw.
        GameModel& model = dealRound(spec);
        // Seat 0 has to discard before seat 1 may draw, and that draw must be the latest move when
        // the rule is asked.
        apply(model, testing_round::actionMessage(0, PAT_DISCARD_TILE, 0, 0));
        apply(model, testing_round::drawMessage(1, testing_round::kHiddenWire, 0, 0));
        EXPECT_EQ(c.attention, view.needsAttention(0x100)) << c.mySeat << " " << int(c.tingIdx);
    }
}

TEST_F(AttentionRuleTest, OffersToTheUserAskForAttention) {
    GameModel& model = dealRound();
    EXPECT_FALSE(view.needsAttention(0x400));
    // The user sits in seat 0 by default, so this offer is the user's own. The same offer stays in
    // the model below, where only the user's seat changes.
    ASSERT_TRUE(model.setPlayerOptions(0, {PlayerOptionPtr(new PlayerOption(0, PAT_HU))}, {}));
    EXPECT_TRUE(view.needsAttention(0x400));
    // Another seat's offer is not the user's.
    client->setSessionInfo(sessionInfo(2));
    EXPECT_FALSE(view.needsAttention(0x400));
}

TEST_F(AttentionRuleTest, TheRoundAsksNoAttentionOfObservers) {
    // Still asking to observe, so that no table window is shown.
    auto watched = fakes::makeSession(vtl::ActiveSession::RingObserver, 3);
    SafePtr<fakes::TestClient> watcher(new fakes::TestClient(nullptr, watched.get(), {3, 4}));
    watcher->syncState();
    // -1 means that the observer has no seat of its own at this table.
    watcher->setSessionInfo(sessionInfo(-1));
    RingObserverView observer;
    ASSERT_TRUE(watcher->addView(&observer));
    ASSERT_TRUE(observer.doChatCommand(L"observe south"));
    SafePtr<GameModel> model =
        GameModel::fromMessage(*testing_round::standardDeal().message(), watcher.get());
    watcher->setGameModel(9001, model);
    // Seat 1 gets both an offer and a draw, the two things that would ask a seated user for
    // attention.
    ASSERT_TRUE(model->setPlayerOptions(1, {PlayerOptionPtr(new PlayerOption(0, PAT_HU))}, {}));
    apply(*model, testing_round::actionMessage(0, PAT_DISCARD_TILE, 0, 0));
    apply(*model, testing_round::drawMessage(1, testing_round::kHiddenWire, 0, 0));
    EXPECT_FALSE(observer.needsAttention(0x100 | 0x400));
    // A notice still asks for attention, so the observer is left out of the round's events only.
    EXPECT_TRUE(observer.needsAttention(0x80));
    // The observer is declared after its client and destroyed before it, so it has to be removed
    // here.
    watcher->removeAllViews();
}

TEST_F(UpdateDispatchTest, AutomaticPlayChangesReachTheSystemPanel) {
    GameModel& model = dealRound();
    const struct {
        uint8_t seat;
        int16_t code;
        // What the system panel is told, in order; empty means that it is not called at all.
        std::vector<bool> told;
    } cases[] = {
        {0, PAT_START_AUTOPLAY, {true}},
        {0, PAT_STOP_AUTOPLAY, {false}},
        {2, PAT_START_AUTOPLAY, {}},  // another seat
    };
    for (const auto& c : cases) {
        systemPanel.autoPlay.clear();
        // The rows share one round: the stop in the second follows the start in the first.
        apply(model, testing_round::actionMessage(c.seat, c.code, 0, 0));
        EXPECT_EQ(c.told, systemPanel.autoPlay) << int(c.seat) << " " << c.code;
    }
}

// The automatic-play timer, with an engine installed so that automatic play
// can go on at all.
class AutoPlayTimerTest : public UpdateDispatchTest {
protected:
    // Installed before each test body runs, so a timer that stays still has another cause than a
    // missing engine.
    RecordingEngine engine;
};

TEST_F(AutoPlayTimerTest, NothingRunsWhileAutomaticPlayIsOff) {
    // A step and a new game are the two events that start the timer in the tests below; with
    // automatic play off neither may.
    client->update(0x100);
    hand(new NewGameAction(0));
    EXPECT_FALSE(view.getAutoPlayTimer().isRunning());
}

TEST_F(AutoPlayTimerTest, StepsAndOptionsInPlayStartItWithinThreeSeconds) {
    view.setAutoPlay(true);
    ASSERT_TRUE(view.isAutoPlay());
    client->update(0x100);
    EXPECT_FALSE(view.getAutoPlayTimer().isRunning());  // not in play yet
    // Puts the client in play, which is what the step above was lacking.
    client->changeState(49);
    for (uint32_t flags : {0x100u, 0x400u}) {
        // Lets the timer of the previous flag run out, as its interval is under 3000 ms; otherwise
        // it could not be seen that the second flag starts it anew.
        clock.advance(3000);
        ASSERT_FALSE(view.getAutoPlayTimer().isRunning());
        client->update(flags);
        ASSERT_TRUE(view.getAutoPlayTimer().isRunning()) << flags;
        // It fires once for each start, so every further move needs a new step or new options.
        EXPECT_TRUE(view.getAutoPlayTimer().isOneShot());
        EXPECT_GE(view.getAutoPlayTimer().getInterval(), 1000);
        EXPECT_LT(view.getAutoPlayTimer().getInterval(), 3000);
    }
}

TEST_F(AutoPlayTimerTest, ANewGameStartsItTenSecondsLaterForSeatZeroOnly) {
    view.setAutoPlay(true);
    hand(new NewGameAction(0));
    ASSERT_TRUE(view.getAutoPlayTimer().isRunning());
    // The usual 1000 to under 3000 ms on top of ten seconds, so 11000 to under 13000. Unlike a
    // step, a new game starts the timer before the client is in play.
    EXPECT_GE(view.getAutoPlayTimer().getInterval(), 11000);
    EXPECT_LT(view.getAutoPlayTimer().getInterval(), 13000);

    clock.advance(13000);  // it fires; outside play the engine is not asked
    EXPECT_EQ(0, engine.moves);
    ASSERT_FALSE(view.getAutoPlayTimer().isRunning());
    // The same action for a user in seat 1, with automatic play still on: only the seat differs.
    client->setSessionInfo(sessionInfo(1));
    hand(new NewGameAction(0));
    EXPECT_FALSE(view.getAutoPlayTimer().isRunning());
}

}  // namespace

namespace {

using windowstest::ViewFixture;

// A seated ring player's view as in the dispatch tests, but with the flags from attaching left in
// place, as these tests look at the log and the title panel.
class SoundAndTitleTest : public ViewFixture {
protected:
    SoundAndTitleTest() {
        client->setSessionInfo(sessionInfo());
        attach(view);
    }
};

TEST_F(SoundAndTitleTest, EveryUpdateReachesTheSoundContext) {
    // The sound context allows four action sounds a second and says so when
    // it drops the fifth: the five steps all reached it.
    for (int i = 0; i < 4; ++i) client->update(GM_UPDATE_STEP);
    // The test does not move its clock between the updates, so all of them fall within the same
    // second; the first four must pass without the message.
    EXPECT_FALSE(log.contains("Too many sound in 1 second"));
    client->update(GM_UPDATE_STEP);
    EXPECT_TRUE(log.contains("Too many sound in 1 second"));
}

TEST_F(SoundAndTitleTest, TheRebuyListGoesToTheTitlePanel) {
    SafePtr<TourInfoListAction> list(new TourInfoListAction);
    list->listA.resize(1);
    list->listA[0].text = L"<dan>";
    list->listA[0].value = 2;
    // Called directly and not through an update, so that the view argument can also be null below.
    // A list with one entry gives only the fuhuo element and no empty jiama.
    buildInfosXml(list.get(), client.get(), &view);
    EXPECT_EQ(std::vector<std::wstring>{L"<infos><fuhuo name=\"&lt;dan&gt;\" units=\"2\"/></infos>"},
              titlePanel.infos);
    view.setTitlePanel(nullptr);
    buildInfosXml(list.get(), client.get(), &view);  // no panel: nothing
    buildInfosXml(list.get(), client.get(), nullptr);
    // Still the one text from before: neither the view without a panel nor the null view added
    // another.
    EXPECT_EQ(1u, titlePanel.infos.size());
}

// A view that declines its client leaves it again at once.
class DecliningView : public windowstest::HeadlessPlayerView {
public:
    // The client's answer to this is to drop the view again while it is being added.
    bool canAttach() override { return false; }
};

TEST_F(SoundAndTitleTest, AViewThatCannotAttachLeavesItsClient) {
    DecliningView declining;
    // No removeView is needed before the local view goes out of scope, because the refusal has
    // already separated the two.
    client->addView(&declining);
    EXPECT_FALSE(client->hasView(&declining));
    EXPECT_EQ(nullptr, declining.getGameClient());
    EXPECT_EQ(0u, declining.getDirtyFlags());  // no update reached it
}

}  // namespace
