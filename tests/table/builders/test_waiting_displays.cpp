// What the table shows while the user waits: the ring game's waiting list,
// the tournament's waiting panel, its information and its notices.
#include <functional>

#include "DisplayTable.h"
#include "RingFixture.h"
#include "TourFixture.h"
#include "table/widgets/tblTourAction.h"
#include "vtl/Text.h"

namespace {

// Texts "#<id>" for the ids the displays use; text 434 follows the seconds.
void nameTexts(ModuleTexts& texts) {
    // Each text spells its own id, so an expected string such as "#507" shows which id the display
    // chose.
    for (int32_t id : {190, 191, 433, 505, 506, 507, 508, 509}) texts.mahjong->texts[id] = L"#" + std::to_wstring(id);
    texts.mahjong->texts[434] = L" s";
    texts.mahjong->texts[210] = L"Base %1";
}

}  // namespace

// This stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace
// of the printed type.
void PrintTo(const PanelFigures& f, std::ostream* out) {
    *out << "{\"" << vtl::toAnsi(f.first) << "\" \"" << vtl::toAnsi(f.second) << "\" " << f.firstNumber << " "
         << f.secondNumber << "}";
}

namespace {

// The using declarations make the fixture's members public, since the setup functions of the cases
// are lambdas outside the class.
class RingWaiting : public WithDisplayTable<RingFixture> {
public:
    using RingFixture::clock;
    using RingFixture::gameType;
    using RingFixture::host;
    using RingFixture::start;

    RingWaiting() {
        nameTexts(texts);
        gameType->setWaitingText(L"Quick tables");
        gameType->setWaitingAmount(2500);
        listed->setGameTypeID(kGameType);
        listed->setWaitingFigure(12);
        // The waiting list's figure comes from the lobby's entry, not from the game type record.
        // Removing this entry is enough to hide the panel in the NotInTheLobby case.
        host.infos.lobby.gameTypes[kGameType] = listed;
    }
    // Four lines are asked for: name, stake, waiting figure and seconds. A missing or hidden panel
    // is expected to give an empty list.
    std::vector<std::wstring> shown() { return DisplayTable::lines(table().waiting->waitingInfo(), 4); }

    ModuleTexts texts;
    SafePtr<vtl::GameTypeRecord> listed{new vtl::GameTypeRecord};
};

// The panel's lines; none while it is hidden.
using RingWaitingCase = SetupCase<RingWaiting, std::vector<std::wstring>>;

class RingWaitingCases : public RingWaiting, public ::testing::WithParamInterface<RingWaitingCase> {};

TEST_P(RingWaitingCases, ShowTheListWhereTheTableShowsIt) {
    // The setup runs before the state starts, so the first build already sees the changed game
    // type.
    GetParam().setup(*this);
    start(STATE_IN_WAITING_LIST);
    // 3000 ms after the start must read as "3 s": the whole seconds followed by text 434, which
    // brings its own space.
    clock.advance(3000);
    rebuild();
    EXPECT_EQ(shown(), GetParam().expected);
}

// The same amount of 2500 reads "$0.25" for a money game, at 10,000 units to the dollar, and plain
// "2500" once the account id is 0.
INSTANTIATE_TEST_SUITE_P(
    GameTypes, RingWaitingCases,
    ::testing::Values(RingWaitingCase{"MoneyGame", [](RingWaiting&) {}, {L"Quick tables", L"$0.25", L"12", L"3 s"}},
                      RingWaitingCase{"ChipGame", [](RingWaiting& t) { t.gameType->setAccountId(0); },
                                      {L"Quick tables", L"2500", L"12", L"3 s"}},
                      RingWaitingCase{"GameWithRests", [](RingWaiting& t) { t.gameType->setRestFlag(1); }, {}},
                      RingWaitingCase{"NotInTheLobby",
                                      [](RingWaiting& t) { t.host.infos.lobby.gameTypes.clear(); }, {}}),
    tabletest::ByName());

TEST_F(RingWaiting, OnlyTheWaitingListShowsIt) {
    start(STATE_ARE_YOU_READY);
    rebuild();
    // The panel is not even created outside the waiting list, which is stricter than being hidden.
    EXPECT_EQ(table().waiting->waitingInfo(), nullptr);
}

class TourWaiting : public WithDisplayTable<TourFixture> {
public:
    using TourFixture::client;
    using TourFixture::lobby;
    using TourFixture::record;
    using TourFixture::session;
    using TourFixture::setTourStatus;
    using TourFixture::start;
    using TourFixture::tourState;

    // These defaults are what the cases start from: size 8 and 5 players become the panel's two
    // numbers, and the prize for first place its second text.
    TourWaiting() {
        nameTexts(texts);
        record->setName(L"Spring Cup");
        record->setSize(8);
        record->setPrizePlaces(3);
        prizes({{1, 1, L"Gold"}, {2, 3, L"Silver"}});
        tourState->setPlayerCount(5);
    }
    struct Prize {
        int16_t first, last;
        const wchar_t* text;
    };
    // The whole list is replaced, so a case that calls this again does not keep the constructor's
    // prizes. The order given is the order stored.
    void prizes(const std::vector<Prize>& list) {
        vtl::PrizeList entries;
        for (const Prize& p : list) {
            SafePtr<vtl::PrizeEntry> entry(new vtl::PrizeEntry);
            entry->setFirstRank(p.first);
            entry->setLastRank(p.last);
            entry->setText(p.text);
            entries.push_back(entry);
        }
        record->setPrizes(entries);
    }
    vtl::TournamentInfoModel& info() { return *lobby.getTournamentInfo(kTourID); }
    // The waiting panel's figures, or none while it is hidden.
    std::optional<PanelFigures> waitingFigures() {
        // A panel that was never made and one that is hidden both count as none, so the cases need
        // not care which happened.
        tblTWaitingInfo* panel = table().waiting->tourWaitingInfo();
        if (!panel || !panel->isVisible()) return std::nullopt;
        return panel->getInfo();
    }
    std::optional<PanelFigures> infoFigures() {
        tblTourInfo* panel = table().tournament->tourInfo();
        if (!panel || !panel->isVisible()) return std::nullopt;
        return panel->getInfo();
    }

    ModuleTexts texts;
};

using TourWaitingCase = SetupCase<TourWaiting, std::optional<PanelFigures>>;

class TourWaitingCases : public TourWaiting, public ::testing::WithParamInterface<TourWaitingCase> {};

TEST_P(TourWaitingCases, ShowTheTournamentAndItsFirstPrize) {
    GetParam().setup(*this);
    rebuild();
    EXPECT_EQ(waitingFigures(), GetParam().expected);
}

// This is a named function because it serves both as a setup of its own and as the last step of
// other setups.
void waiting(TourWaiting& t) { t.start(STATE_WAITING_TOURNAMENT); }

// The prize is the first entry in list order whose ranks begin at 1, so "Shared" for 1 to 2 wins
// over the later "Gold". No such entry, or no prize places, gives an empty text. Each missing
// record blanks only its own figures: without the state the player count is 0, and without the
// tournament record the name becomes text 433 and the size 0, while the 5 players remain.
INSTANTIATE_TEST_SUITE_P(
    States, TourWaitingCases,
    ::testing::Values(
        TourWaitingCase{"Waiting", waiting, PanelFigures{L"Spring Cup", L"Gold", 8, 5}},
        TourWaitingCase{"Unregistering", [](TourWaiting& t) { t.start(STATE_UNREGISTERING); },
                        PanelFigures{L"Spring Cup", L"Gold", 8, 5}},
        TourWaitingCase{"TheFirstEntryForTheFirstPlace",
                        [](TourWaiting& t) {
                            t.prizes({{2, 3, L"Silver"}, {1, 2, L"Shared"}, {1, 1, L"Gold"}});
                            waiting(t);
                        },
                        PanelFigures{L"Spring Cup", L"Shared", 8, 5}},
        TourWaitingCase{"PrizesFromTheSecondPlace",
                        [](TourWaiting& t) {
                            t.prizes({{2, 3, L"Silver"}});
                            waiting(t);
                        },
                        PanelFigures{L"Spring Cup", L"", 8, 5}},
        TourWaitingCase{"NoPrizePlaces",
                        [](TourWaiting& t) {
                            t.record->setPrizePlaces(0);
                            waiting(t);
                        },
                        PanelFigures{L"Spring Cup", L"", 8, 5}},
        TourWaitingCase{"WithoutAStateRecord",
                        [](TourWaiting& t) {
                            t.info().setState(SafePtr<vtl::TournamentState>());
                            waiting(t);
                        },
                        PanelFigures{L"Spring Cup", L"Gold", 8, 0}},
        TourWaitingCase{"WithoutATournamentRecord",
                        [](TourWaiting& t) {
                            waiting(t);
                            t.info().setRecord(SafePtr<vtl::TournamentRecord>());
                        },
                        PanelFigures{L"#433", L"", 0, 5}},
        TourWaitingCase{"WithoutTheLobbysInformation",
                        [](TourWaiting& t) {
                            t.lobby.withInfos = false;
                            waiting(t);
                        },
                        std::nullopt},
        TourWaitingCase{"AfterTheWait", [](TourWaiting& t) { t.start(STATE_WAITING_SESSION); }, std::nullopt}),
    tabletest::ByName());

TEST_F(TourWaiting, APrizeThatGoesKeepsItsLineOnThePanel) {
    waiting(*this);
    rebuild();
    record->setPrizePlaces(0);
    rebuild();
    // The figures and the drawn line part ways here: the stored prize is empty, but the line item
    // keeps the text it last had. A check on only one of them would miss this.
    EXPECT_EQ(waitingFigures()->second, L"");
    EXPECT_EQ(table().waiting->tourWaitingInfo()->line(1).item().text, L"Gold");
}

// finished, finalTable and stage go into the client's status, while status goes into the
// tournament's state record. The panel's text depends on both sources.
struct TourInfoCase {
    const char* name;
    int status;  // the state record's status byte; -1: no state record
    bool finished, finalTable;
    int stage;
    std::optional<PanelFigures> figures;
};

// Without this, GoogleTest would print the raw bytes of the case in its messages.
void PrintTo(const TourInfoCase& c, std::ostream* out) { *out << c.name; }

class TourInfoCases : public TourWaiting, public ::testing::WithParamInterface<TourInfoCase> {};

TEST_P(TourInfoCases, TellHowTheTournamentGoesOnBetweenHands) {
    const TourInfoCase& c = GetParam();
    start(STATE_WAITING_SESSION);
    // The value 12 becomes the panel's first number and the standing 4 its second. When the state
    // record is removed just below, the first number is expected to be -1.
    tourState->setValue(12);
    if (c.status < 0)
        info().setState(SafePtr<vtl::TournamentState>());
    else
        setTourStatus(static_cast<uint8_t>(c.status));
    session->setStanding(4);
    TournamentStatus& status = client->getStatus();
    status.finished = c.finished;
    status.finalTable = c.finalTable;
    status.stage = c.stage;
    rebuild();
    EXPECT_EQ(infoFigures(), c.figures);
}

// Status 50 is decided first and shows even when finished, with text 505 at the final table and
// 506 elsewhere. Under status 30 the final table wins over the stage, so stage 2 still reads 505.
// Stages 1, 2 and 3 give 508, 507 and 509, an unknown stage keeps the panel with an empty text,
// and stage 0 or a finished stage hides it.
INSTANTIATE_TEST_SUITE_P(
    Standings, TourInfoCases,
    ::testing::Values(TourInfoCase{"StatusFiftyEvenWhenFinished", 50, true, false, 0,
                                   PanelFigures{L"Spring Cup", L"#506", 12, 4}},
                      TourInfoCase{"StatusFiftyAtTheFinalTable", 50, true, true, 0,
                                   PanelFigures{L"Spring Cup", L"#505", 12, 4}},
                      TourInfoCase{"FinalTable", 30, false, true, 2, PanelFigures{L"Spring Cup", L"#505", 12, 4}},
                      TourInfoCase{"StageOne", 30, false, false, 1, PanelFigures{L"Spring Cup", L"#508", 12, 4}},
                      TourInfoCase{"StageTwo", 30, false, false, 2, PanelFigures{L"Spring Cup", L"#507", 12, 4}},
                      TourInfoCase{"StageThree", 30, false, false, 3, PanelFigures{L"Spring Cup", L"#509", 12, 4}},
                      TourInfoCase{"UnknownStage", 30, false, false, 7, PanelFigures{L"Spring Cup", L"", 12, 4}},
                      TourInfoCase{"WithoutAStateRecord", -1, false, false, 1,
                                   PanelFigures{L"Spring Cup", L"#508", -1, 4}},
                      TourInfoCase{"NothingToTell", 30, false, false, 0, std::nullopt},
                      TourInfoCase{"FinishedAtAStage", 30, true, false, 2, std::nullopt}),
    tabletest::ByName());

TEST_F(TourWaiting, DuringARoundThereIsNoTournamentInformation) {
    start(STATE_GAMING);
    playRound(seatedInfo(kSessionID, 100, 10));
    // Status 50 shows the panel between hands whatever else is set, so its absence here can only
    // come from the round in play.
    setTourStatus(50);
    rebuild();
    EXPECT_EQ(infoFigures(), std::nullopt);
}

class TourNotices : public TourWaiting {
public:
    void notice(int32_t type) { client->setTourAction(SafePtr<TourAction>(new TourAction(type, 0))); }
    tblTourAction* line() { return table().tournament->noticeLine(); }
    // The line must already exist. getPosition fills all three references, of which only y matters
    // to the callers.
    int lineY() {
        int x = 0, y = 0;
        float depth = 0.0f;
        line()->getPosition(x, y, depth);
        return y;
    }
    bool lineShown() { return line() && line()->isVisible(); }
};

TEST_F(TourNotices, ANoticeRisesForFiveSecondsAndStaysTenMore) {
    start(STATE_WAITING_SESSION);
    notice(1);
    rebuild(UPDATE_TOUR_NOTICE);
    ASSERT_TRUE(lineShown());
    EXPECT_EQ(line()->getText(), L"#190");
    int x = 0, y = 0;
    float depth = 0.0f;
    line()->getPosition(x, y, depth);
    // "#190" has 4 characters, so the line starts at 230 + 14 * 10 = 370; a longer text would
    // start further left.
    EXPECT_EQ(x, 230 + (18 - 4) * 10);
    EXPECT_EQ(y, 560);
    table().table->animate(2500);
    // The rise covers 90 from 560 to 470 in 5000 ms, so half the time gives 560 - 45 = 515.
    EXPECT_EQ(lineY(), 515);
    table().table->animate(2500);
    EXPECT_EQ(lineY(), 470);
    rebuild();
    EXPECT_TRUE(lineShown()) << "shown while it runs";
    // This brings the total to 14,999 ms, the last moment at which a rebuild must still show the
    // line. One more millisecond completes the 15 seconds.
    table().table->animate(9999);
    rebuild();
    EXPECT_TRUE(lineShown());
    EXPECT_EQ(lineY(), 470);
    table().table->animate(1);
    rebuild();
    EXPECT_FALSE(lineShown());
}

TEST_F(TourNotices, ASecondNoticeStartsTheRiseAgain) {
    start(STATE_WAITING_SESSION);
    notice(1);
    rebuild(UPDATE_TOUR_NOTICE);
    table().table->animate(3000);
    // After 3000 of 5000 ms the line has risen 54 of its 90, so it stands at 506, clearly away
    // from both ends when the second notice comes.
    EXPECT_EQ(lineY(), 506);
    notice(2);
    rebuild(UPDATE_TOUR_NOTICE);
    EXPECT_EQ(line()->getText(), L"#191");
    EXPECT_EQ(lineY(), 560);
    EXPECT_EQ(table().tournament->noticeAnimation()->getCurrentFrame(), 0);
    // A listener left from the first notice would go on moving the same line against the new keys,
    // so exactly one may remain.
    EXPECT_EQ(table().tournament->noticeAnimation()->listeners().size(), 1u) << "the old keys are gone";
    table().table->animate(5000);
    EXPECT_EQ(lineY(), 470);
}

TEST_F(TourNotices, ANoticeOfTheBaseReadsTheSessionInfo) {
    start(STATE_WAITING_SESSION);
    client->setSessionInfo(seatedInfo(kSessionID, 200, 10));
    // Type 304 uses text 210, "Base %1", and the placeholder takes the 200 given to seatedInfo
    // above.
    notice(304);
    rebuild(UPDATE_TOUR_NOTICE);
    EXPECT_EQ(line()->getText(), L"Base 200");
}

TEST_F(TourNotices, OnlyANewNoticeMakesTheLine) {
    start(STATE_WAITING_SESSION);
    notice(1);
    // The notice is set, but the rebuild carries no UPDATE_TOUR_NOTICE flag. The second half turns
    // this round, with the flag but no notice, so both are needed.
    rebuild();
    EXPECT_EQ(line(), nullptr) << "no new notice in this frame";
    client->setTourAction(SafePtr<TourAction>());
    rebuild(UPDATE_TOUR_NOTICE);
    EXPECT_EQ(line(), nullptr) << "no notice to show";
}

TEST_F(RingWaiting, ARingSeatHasNoTournamentDisplays) {
    start(STATE_IN_WAITING_LIST);
    // The notice flag is passed on purpose, so that even a request for a notice creates nothing at
    // a ring game's table.
    rebuild(UPDATE_TOUR_NOTICE);
    EXPECT_EQ(table().tournament->noticeLine(), nullptr);
    EXPECT_EQ(table().tournament->tourInfo(), nullptr);
    EXPECT_EQ(table().waiting->tourWaitingInfo(), nullptr);
}

}  // namespace
