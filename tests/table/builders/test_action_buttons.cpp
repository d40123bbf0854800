// The buttons between hands, built from the real ring and tournament states,
// and what their clicks send.
#include <functional>
#include <memory>

#include "ButtonTable.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "session/ring/PGS_AreYouReady.h"
#include "session/ring/PGS_InWaitingList.h"
#include "session/ring/PGS_WaitingGoonAck.h"
#include "vtl/LobbyRequest.h"

namespace {

using Requests = std::vector<std::string>;

// Where each kind stands.
ShownButton at(int kind, bool enabled) {
    static const int xs[] = {369, 369, 369, 369, 369, 369, 369, 369, 356};
    static const int ys[] = {345, 350, 381, 411, 350, 411, 372, 345, 414};
    return {kind, enabled, false, xs[kind], ys[kind]};
}

class RingButtons : public WithButtonTable<RingFixture> {
public:
    using RingFixture::current;
    using RingFixture::deliver;
    using RingFixture::gameType;
    using RingFixture::host;
    using RingFixture::log;
    using RingFixture::seatPlayers;
    using RingFixture::start;
    using RingFixture::takeRequests;
    using RingFixture::client;

    // Clicks the kind's button as the table shows it now.
    void click(int kind) {
        table().rebuild();
        tblButton2* button = table().action->actionButton(kind);
        ASSERT_NE(button, nullptr) << "kind " << kind << " was never shown";
        button->setMouseState(tblWindow::kLeftUp);
    }
};

struct RingCase {
    const char* name;
    std::function<void(RingButtons&)> setup;
    std::vector<ShownButton> buttons;
};

void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class RingButtonCases : public RingButtons, public ::testing::WithParamInterface<RingCase> {};

TEST_P(RingButtonCases, ShowTheAnswersOfTheState) {
    GetParam().setup(*this);
    EXPECT_EQ(shownActions(), GetParam().buttons);
}

const char* const kMyReadyAck = "0x0072 0:u8=1 3:wstr=\"me\"";

INSTANTIATE_TEST_SUITE_P(
    States, RingButtonCases,
    ::testing::Values(
        RingCase{"WaitingList", [](RingButtons& t) { t.start(STATE_IN_WAITING_LIST); }, {at(0, true)}},
        RingCase{"WaitingListLeaving",
                 [](RingButtons& t) {
                     t.start(STATE_IN_WAITING_LIST);
                     ASSERT_TRUE(t.current<PGS_InWaitingList>().leave());
                 },
                 {at(0, false)}},
        RingCase{"WaitingListOfAGameWithRests",
                 [](RingButtons& t) {
                     t.gameType->setRestFlag(1);
                     t.start(STATE_IN_WAITING_LIST);
                 },
                 {}},
        RingCase{"ReadyQuestion",
                 [](RingButtons& t) {
                     t.start(STATE_ARE_YOU_READY);
                     t.seatPlayers();
                 },
                 {at(1, true), at(2, true), at(3, true)}},
        RingCase{"ReadyAnswerAwaitsItsAcknowledgement",
                 [](RingButtons& t) {
                     t.start(STATE_ARE_YOU_READY);
                     t.seatPlayers();
                     ASSERT_TRUE(t.current<PGS_AreYouReady>().answerReady());
                 },
                 {at(1, false), at(2, false), at(3, false)}},
        RingCase{"ReadyAcknowledged",
                 [](RingButtons& t) {
                     t.start(STATE_ARE_YOU_READY);
                     t.seatPlayers();
                     ASSERT_TRUE(t.current<PGS_AreYouReady>().answerReady());
                     t.deliver(kMyReadyAck);
                 },
                 {}},
        RingCase{"GoOnQuestion",
                 [](RingButtons& t) {
                     t.start(STATE_WAITING_GOON_ACK);
                     t.seatPlayers();
                 },
                 {at(4, true), at(5, true)}},
        RingCase{"GoOnAnswerAwaitsItsAcknowledgement",
                 [](RingButtons& t) {
                     t.start(STATE_WAITING_GOON_ACK);
                     t.seatPlayers();
                     ASSERT_TRUE(t.current<PGS_WaitingGoonAck>().answerGoOn());
                 },
                 {at(4, false), at(5, false)}},
        RingCase{"GoOnAnswered",
                 [](RingButtons& t) {
                     t.start(STATE_WAITING_GOON_ACK);
                     t.seatPlayers();
                     t.deliver(kMyReadyAck);
                 },
                 {}},
        RingCase{"RestBetweenGames", [](RingButtons& t) { t.start(STATE_RING_GAME_REST); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    std::function<void(RingButtons&)> setup;
    int kind;
    Requests requests;
    const char* warning;  // "" for none
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class RingClicks : public RingButtons, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(RingClicks, AnswerTheQuestionOfTheState) {
    const ClickCase& c = GetParam();
    c.setup(*this);
    table().rebuild();
    takeRequests();
    log.clear();
    click(c.kind);
    EXPECT_EQ(takeRequests(), c.requests);
    if (*c.warning)
        EXPECT_TRUE(log.contains(std::string("Warning!!!") + c.warning)) << log.text();
    else
        EXPECT_FALSE(log.contains("Warning!!!You cannot")) << log.text();
}

void waitingList(RingButtons& t) { t.start(STATE_IN_WAITING_LIST); }
void readyQuestion(RingButtons& t) {
    t.start(STATE_ARE_YOU_READY);
    t.seatPlayers();
}
void goOnQuestion(RingButtons& t) {
    t.start(STATE_WAITING_GOON_ACK);
    t.seatPlayers();
}
// The question is asked, but no request can be made.
template <void (*Question)(RingButtons&)>
void withoutMessages(RingButtons& t) {
    Question(t);
    t.table().rebuild();
    t.host.services.messages.fail = true;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RingClicks,
    ::testing::Values(
        ClickCase{"LeaveTheWaitingList", waitingList, 0, {"0x0068 0:i32=7"}, ""},
        ClickCase{"LeaveRefused", withoutMessages<waitingList>, 0, {}, "You cannot quit !"},
        ClickCase{"Ready", readyQuestion, 1, {"0x006C 0:i32=7 1:i64=0 2:u8=1"}, ""},
        ClickCase{"BackToTheWaitingList", readyQuestion, 2, {"0x006C 0:i32=7 1:i64=0 2:u8=2"}, ""},
        ClickCase{"BackToTheLobby", readyQuestion, 3, {"0x006C 0:i32=7 1:i64=0 2:u8=3"}, ""},
        ClickCase{"ReadyRefused", withoutMessages<readyQuestion>, 1, {}, "You cannot be ready !"},
        ClickCase{"BackToTheWaitingListRefused", withoutMessages<readyQuestion>, 2, {},
                  "You cannot be back to waitinglist !"},
        ClickCase{"BackToTheLobbyRefused", withoutMessages<readyQuestion>, 3, {},
                  "You cannot be back to lobby !"},
        ClickCase{"GoOn", goOnQuestion, 4, {"0x006C 0:i32=7 1:i64=0 2:u8=1"}, ""},
        ClickCase{"Refuse", goOnQuestion, 5, {"0x006C 0:i32=7 1:i64=0 2:u8=3"}, ""},
        ClickCase{"GoOnRefused", withoutMessages<goOnQuestion>, 4, {}, "You cannot goon !"},
        ClickCase{"RefuseRefused", withoutMessages<goOnQuestion>, 5, {}, "You cannot refuse !"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RingButtons, ReadyClickAfterMyAnswerDoesNothing) {
    readyQuestion(*this);
    click(tblButton2::READY);
    ASSERT_EQ(takeRequests().size(), 1u);
    deliver(kMyReadyAck);
    log.clear();
    // The kept button, clicked again once the answer is in (it is hidden now,
    // but its handler checks for itself).
    table().action->actionButton(tblButton2::READY)->onClick();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_FALSE(log.contains("You cannot")) << "nothing logged either";
}

TEST_F(RingButtons, AnswerOfAnotherStateIsNotSent) {
    readyQuestion(*this);
    table().rebuild();
    tblButton2* ready = table().action->actionButton(tblButton2::READY);
    start(STATE_IN_WAITING_LIST);
    table().clientView.show(client.get());
    takeRequests();
    ready->onClick();
    EXPECT_TRUE(takeRequests().empty());
}

class TourButtons : public WithButtonTable<TourFixture> {
public:
    using TourFixture::client;
    using TourFixture::host;
    using TourFixture::lobby;
    using TourFixture::record;
    using TourFixture::session;
    using TourFixture::setTourStatus;
    using TourFixture::start;
    using TourFixture::tourState;

    // Stage of the tournament's state record (its id above 0: it has one).
    void stage(uint8_t value) {
        tourState->setId(1);
        setTourStatus(value);
    }
    // Registered for series 3, whose tournament is not fixed yet.
    void seriesEntry() {
        record->setTourID(0);
        record->setSeriesID(3);
        SafePtr<vtl::TournamentInfoModel> info(new vtl::TournamentInfoModel);
        info->setRecord(record);
        info->setState(tourState);
        lobby.seriesInfos[3] = info;
    }
};

struct TourCase {
    const char* name;
    std::function<void(TourButtons&)> setup;
    std::vector<ShownButton> buttons;
};

void PrintTo(const TourCase& c, std::ostream* out) { *out << c.name; }

class TourButtonCases : public TourButtons, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourButtonCases, ShowTheTournamentsChoices) {
    GetParam().setup(*this);
    EXPECT_EQ(shownActions(), GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(
    States, TourButtonCases,
    ::testing::Values(
        TourCase{"WaitingBeforeItHasAState", [](TourButtons& t) { t.start(STATE_WAITING_TOURNAMENT); },
                 {at(6, false), at(7, true)}},
        TourCase{"WaitingEarly",
                 [](TourButtons& t) {
                     t.stage(5);
                     t.start(STATE_WAITING_TOURNAMENT);
                 },
                 {at(6, false), at(7, true)}},
        TourCase{"WaitingCloseToTheFinalTable",
                 [](TourButtons& t) {
                     t.stage(12);
                     t.start(STATE_WAITING_TOURNAMENT);
                 },
                 {at(6, true), at(7, true)}},
        TourCase{"WaitingForASeries",
                 [](TourButtons& t) {
                     t.seriesEntry();
                     t.start(STATE_WAITING_TOURNAMENT);
                 },
                 {at(6, true), at(7, false)}},
        TourCase{"WaitingWithoutAStateRecord",
                 [](TourButtons& t) {
                     t.lobby.getTournamentInfo(TourFixture::kTourID)->setState(nullptr);
                     t.start(STATE_WAITING_TOURNAMENT);
                 },
                 {}},
        TourCase{"Unregistering", [](TourButtons& t) { t.start(STATE_UNREGISTERING); },
                 {at(6, false), at(7, true)}},
        TourCase{"BetweenHandsAtTheEnd",
                 [](TourButtons& t) {
                     t.stage(50);
                     t.start(STATE_WAITING_SESSION);
                 },
                 {at(8, true)}},
        TourCase{"BetweenHandsAtALaterStage",
                 [](TourButtons& t) {
                     t.start(STATE_WAITING_SESSION);
                     t.client->getStatus().stage = 2;
                 },
                 {at(8, true)}},
        TourCase{"BetweenHandsAtTheFinalTable",
                 [](TourButtons& t) {
                     t.start(STATE_WAITING_SESSION);
                     t.client->getStatus().finalTable = true;
                 },
                 {at(8, true)}},
        TourCase{"BetweenHandsFinished",
                 [](TourButtons& t) {
                     t.start(STATE_WAITING_SESSION);
                     t.client->getStatus().stage = 2;
                     t.client->getStatus().finished = true;
                 },
                 {}},
        TourCase{"BetweenHandsEarly", [](TourButtons& t) { t.start(STATE_WAITING_SESSION); }, {}},
        TourCase{"DuringAHand",
                 [](TourButtons& t) {
                     t.stage(50);
                     t.start(STATE_WAITING_SESSION);
                     t.client->setGameModel(9001, SafePtr<GameModel>(new GameModel(t.client.get())));
                 },
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TourButtons, LeavingUnregistersOnlyWhenTheTournamentAllows) {
    stage(5);
    start(STATE_WAITING_TOURNAMENT);
    tblButton2& leave = *(table().rebuild(), table().action->actionButton(tblButton2::LEAVE_TOURNAMENT));
    leave.onClick();
    EXPECT_EQ(session->getStateCode(), STATE_WAITING_TOURNAMENT);
    stage(12);
    leave.onClick();
    EXPECT_EQ(session->getStateCode(), STATE_UNREGISTERING);
    EXPECT_EQ(client->getStateId(), STATE_UNREGISTERING);
}

TEST_F(TourButtons, ShowingTheTournamentAsksTheLobby) {
    start(STATE_UNREGISTERING);
    table().rebuild();
    table().action->actionButton(tblButton2::SHOW_TOURNAMENT)->setMouseState(tblWindow::kLeftUp);
    ASSERT_EQ(host.dispatcher.posted.size(), 1u);
    auto* notice = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted[0].get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getTarget(), "lobby");
    EXPECT_TRUE(notice->getFlag());
    auto* request = dynamic_cast<LobbyRequest*>(notice->getPayload());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getCode(), 1);
    EXPECT_EQ(request->getValue(), TourFixture::kTourID);

    record->setTourID(0);
    table().action->actionButton(tblButton2::SHOW_TOURNAMENT)->onClick();
    EXPECT_EQ(host.dispatcher.posted.size(), 1u) << "a tournament without an id is not shown";
}

}  // namespace
