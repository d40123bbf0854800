// The tournament seat's view, headless: its client's notices as title
// lines, boxes, the tournament the rank-info movie follows and system
// lines; the rebuy and add-on entries for the title movie. The client stays
// in a state whose windows are hidden.
#include <string>
#include <vector>

#include "TourViewFixture.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TourMessages.h"
#include "windows/view/TourNoticeTexts.h"

namespace {

using namespace windowstest;
using Kind = TourKind;
using Lines = std::vector<std::pair<std::wstring, int>>;
using Texts = std::vector<std::wstring>;

// Sends notices through the client to an attached view and collects what comes out on separate
// channels: title lines, boxes, system lines and calls to the ranking panel. The take functions
// empty their channel, so each expectation covers only what came since the last take.
class TourNoticeTest : public TourViewFixture {
protected:
    TourNoticeTest() { attach(); }

    // Drops the system lines of earlier notices first, so that a test reads only those of this
    // one. Title lines and boxes are not dropped; a test that repeats notices takes them itself.
    void notify(int32_t type, int32_t value = 0) {
        takeSystemLines();
        client->notify(type, value);
    }
    // "T<id>" of the test texts.
    static std::wstring T(int id) { return L"T" + std::to_wstring(id); }
};

TEST_F(TourNoticeTest, RebuyOfferLines) {
    // The offer must be enabled with exactly 1; 2 counts as off. A part is left out when its
    // figure is zero or below, and with no part left there is no line. The test is on the seconds,
    // the text in whole minutes: 30 seconds still give "period 0", 3599 give 59, and -120 give no
    // period at all.
    const struct {
        uint8_t enabled;
        int32_t period;
        uint8_t rebuys;
        const wchar_t* line;  // null: none
    } cases[] = {
        {1, 3600, 2, L"period 60 rebuys 2"},
        {1, 30, 0, L"period 0"},
        {1, 3599, 1, L"period 59 rebuys 1"},
        {1, 0, 3, L"rebuys 3"},
        {1, -120, 1, L"rebuys 1"},
        {1, 0, 0, nullptr},
        {0, 3600, 2, nullptr},
        {2, 3600, 2, nullptr},
    };
    for (const auto& c : cases) {
        record->setRebuyEnabled(c.enabled);
        record->setRebuyPeriod(c.period);
        record->setMaxRebuys(c.rebuys);
        notify(kRebuyOffer);
        const Lines expected = c.line ? Lines{{c.line, 3}} : Lines{};
        EXPECT_EQ(expected, takeTitleLines()) << c.period << " " << int(c.rebuys);
        // The composer's line of the notice comes either way.
        EXPECT_EQ(Texts{L"T191"}, takeSystemLines());
    }
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(TourNoticeTest, WithoutTheTournamentsRecordNoRebuyLineIsShownButTheSystemLineIs) {
    // The record itself would allow a line; it is its absence from the tournament's info that
    // suppresses it.
    record->setRebuyEnabled(1);
    record->setRebuyPeriod(600);
    info->setRecord(SafePtr<vtl::TournamentRecord>());
    for (int32_t type : {kRebuyOffer, kRebuyTime}) {
        notify(type);
        EXPECT_TRUE(takeTitleLines().empty()) << type;
    }
    // Sent once more because the loop ended with kRebuyTime, which writes no system line, and
    // notify dropped the line of the offer before it.
    notify(kRebuyOffer);
    EXPECT_EQ(Texts{L"T191"}, takeSystemLines());
}

TEST_F(TourNoticeTest, RebuyTimeLines) {
    // The figure is the period in minutes less the whole minutes since the start. 7200 seconds are
    // 120 minutes, so 90 minutes after the start 30 are left. It is not held at zero: 3600 seconds
    // and 200 minutes give 60 - 200 = -140. A start 10 minutes ahead adds to the period, 10 + 10 =
    // 20.
    const struct {
        int32_t minutesAgo;  // of the start, at a whole minute
        int64_t sinceMs;     // from that whole minute to now
        int32_t period;
        const wchar_t* line;
    } cases[] = {
        {90, 0, 7200, L"rebuy for 30 min"},
        {90, 59999, 7200, L"rebuy for 30 min"},  // whole minutes only
        {91, 0, 7200, L"rebuy for 29 min"},
        {200, 0, 3600, L"rebuy for -140 min"},
        {0, 0, 90, L"rebuy for 1 min"},
        {-10, 0, 600, L"rebuy for 20 min"},  // a start ahead
    };
    for (const auto& c : cases) {
        // Moves the clock up to the next whole minute: 12345 ms into a minute it advances 47655.
        // The outer remainder turns a full 60000 into 0 when the clock is already on a minute.
        clock.advance((60000 - clock.wallMilliseconds() % 60000) % 60000);
        // The start time is kept in minutes, not in milliseconds or seconds.
        tourState->setStartTime(int32_t(clock.wallMilliseconds() / 60000 - c.minutesAgo));
        clock.advance(c.sinceMs);
        record->setRebuyPeriod(c.period);
        notify(kRebuyTime);
        EXPECT_EQ((Lines{{c.line, 3}}), takeTitleLines()) << c.minutesAgo << " " << c.sinceMs;
    }
    // Without a start time the figure is left empty.
    for (int32_t start : {0, 1, -5}) {
        // 1 counts as no start time just as 0 and -5 do. The line still appears, with two spaces
        // where the figure would stand.
        tourState->setStartTime(start);
        notify(kRebuyTime);
        EXPECT_EQ((Lines{{L"rebuy for  min", 3}}), takeTitleLines()) << start;
    }
}

TEST_F(TourNoticeTest, WithoutTheTournamentsStateNoRebuyTimeIsShown) {
    // Unlike a missing start time, a missing state suppresses the whole line.
    info->setState(SafePtr<vtl::TournamentState>());
    notify(kRebuyTime);
    EXPECT_TRUE(takeTitleLines().empty());
}

TEST_F(TourNoticeTest, RebuysClosedIsATitleLine) {
    notify(kRebuysClosed);
    EXPECT_EQ((Lines{{T(328), 3}}), takeTitleLines());
}

TEST_F(TourNoticeTest, TheRegistrationBox) {
    // 09:05 on 3 March 2026 in the fixed time zone.
    const int32_t march3 = 29541665;
    // The box text is chosen by the kind. The number after "with" is one more than the type's
    // player count, 11 giving 12, and 0 when no type is found; the scheduled text then also has an
    // empty date and time. In 16 bits 65535 and one more come to 0. A name that contains %1 or <&>
    // is shown as it is, neither filled in nor escaped.
    const struct {
        const char* what;
        Kind kind;
        bool withType;
        int32_t players;
        const wchar_t* name;
        const wchar_t* text;
        // The scheduled box stays twice as long as the other two kinds.
        int seconds;
    } cases[] = {
        {"scheduled", Kind::Scheduled, true, 11, L"Cup", L"scheduled Cup of 64 with 12 on 3/3 at 09:05", 30},
        {"scheduled, no type", Kind::Scheduled, false, 11, L"Cup", L"scheduled Cup of 64 with 0 on / at :", 30},
        {"sit-and-go", Kind::SitAndGo, true, 3, L"Cup", L"sng Cup of 64 with 4", 15},
        {"sit-and-go, no type", Kind::SitAndGo, false, 3, L"Cup", L"sng Cup of 64 with 0", 15},
        {"series", Kind::Series, true, 0, L"Cup", L"series Cup of 64 with 1", 15},
        {"series, no type", Kind::Series, false, 0, L"Cup", L"series Cup of 64 with 0", 15},
        {"count read as 16 bits", Kind::SitAndGo, true, 65535, L"Cup", L"sng Cup of 64 with 0", 15},
        {"a name with placeholders", Kind::SitAndGo, true, 3, L"%1 <&> %2", L"sng %1 <&> %2 of 64 with 4", 15},
    };
    for (const auto& c : cases) {
        // Without this the "no type" rows would find the type added by the row before.
        lobby.types.clear();
        record->setName(c.name);
        makeKind(c.kind);
        if (c.withType) {
            // Found only under the id and selector of the session's kind.
            SafePtr<vtl::TournamentState> type = c.kind == Kind::Series ? addType(kSeriesId, 2) : addType(kTourId, 1);
            type->setPlayerCount(c.players);
            // In minutes since 1970: 29541665 is 20515 days of 1440 minutes and 65 more, so 01:05
            // UTC, shown as 09:05 in a zone eight hours ahead.
            type->setStartTime(march3);
        }
        notify(NOTICE_REGISTERED);
        const auto boxes = takeBoxes();
        ASSERT_EQ(1u, boxes.size()) << c.what;
        EXPECT_EQ(c.text, boxes[0].text) << c.what;
        EXPECT_EQ(T(3), boxes[0].caption) << c.what;
        EXPECT_EQ(1, boxes[0].buttons) << c.what;
        EXPECT_EQ(c.seconds, boxes[0].seconds) << c.what;
        EXPECT_FALSE(boxes[0].flag) << c.what;
        // The box only informs; nothing is to run when it closes.
        EXPECT_EQ(nullptr, boxes[0].callback.get()) << c.what;
    }
}

TEST_F(TourNoticeTest, TheRegistrationBoxWithoutALobbyReadsNoType) {
    // With no lobby to search, the result is the same as for a type that is not found: the box
    // still comes, with the count 0.
    infos.set("LobbyInfo", nullptr);
    record->setType(2);
    notify(NOTICE_REGISTERED);
    const auto boxes = takeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"sng Cup of 64 with 0", boxes[0].text);
}

TEST_F(TourNoticeTest, ASessionWithoutATournamentRecordShowsNoRegistrationBox) {
    // The box needs the record for its name and kind, so without one it is left out altogether.
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    notify(NOTICE_REGISTERED);
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(TourNoticeTest, RefusalTexts) {
    // Codes without a text of their own, here 9, 0, 18 and -2, share text 79. Code 17 has two
    // texts, one for a scheduled tournament and one for a series, and also logs the id under which
    // the tournament was looked for.
    const struct {
        int32_t code;
        bool series;
        int text;
        const char* warning;  // null: none
    } cases[] = {
        {-1, false, 70, nullptr}, {8, false, 71, nullptr},  {10, false, 72, nullptr},
        {12, false, 74, nullptr}, {16, true, 78, nullptr},  {9, false, 79, nullptr},
        {0, false, 79, nullptr},  {18, false, 79, nullptr}, {-2, true, 79, nullptr},
        {17, false, 83, "Warning!!! Invalid tournament id 500"},
        {17, true, 84, "Warning!!! Invalid tournament id 9"},
    };
    for (const auto& c : cases) {
        makeKind(c.series ? Kind::Series : Kind::Scheduled);
        log.clear();
        notify(NOTICE_REGISTRATION_FAILED, c.code);
        const auto boxes = takeBoxes();
        ASSERT_EQ(1u, boxes.size()) << c.code;
        EXPECT_EQ(T(c.text), boxes[0].text) << c.code;
        EXPECT_EQ(T(2), boxes[0].caption) << c.code;
        EXPECT_EQ(1, boxes[0].buttons);
        EXPECT_EQ(5, boxes[0].seconds);
        EXPECT_FALSE(boxes[0].flag);
        EXPECT_EQ(nullptr, boxes[0].parent);  // the buy-in window is not shown
        // Checks both ways: the warning must be there for code 17 and must be absent for the other
        // codes, which is why the log is cleared for each row.
        EXPECT_EQ(c.warning != nullptr, log.contains("Invalid tournament id")) << c.code;
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << log.text();
        }
    }
}

TEST_F(TourNoticeTest, AnInvalidTournamentWithoutARecordNamesId0) {
    // The id in the warning comes from this record; without it 0 is logged, and the box is shown
    // all the same.
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    notify(NOTICE_REGISTRATION_FAILED, 17);
    EXPECT_TRUE(log.contains("Warning!!! Invalid tournament id 0"));
    ASSERT_EQ(1u, takeBoxes().size());
}

TEST_F(TourNoticeTest, TheUnregistrationBox) {
    notify(NOTICE_UNREGISTRATION_FAILED, 4);
    const auto boxes = takeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(T(80), boxes[0].text);
    EXPECT_EQ(T(2), boxes[0].caption);
    EXPECT_EQ(5, boxes[0].seconds);
    EXPECT_EQ(nullptr, boxes[0].parent);  // no table window on screen
}

TEST_F(TourNoticeTest, AMovedSessionMakesTheMovieFollowItsTournament) {
    // The ranking panel is told the id of the session's current tournament; once the record is
    // gone it is told 0, not left with the old id.
    notify(NOTICE_MOVED_INTO_TOURNAMENT);
    EXPECT_EQ(std::vector<int>{kTourId}, rank.tournaments);
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    notify(NOTICE_MOVED_INTO_TOURNAMENT);
    EXPECT_EQ((std::vector<int>{kTourId, 0}), rank.tournaments);
    // Without the ranking panel the movie is left as it is.
    view.setRankPanel(nullptr);
    notify(NOTICE_MOVED_INTO_TOURNAMENT);
    EXPECT_EQ(2u, rank.tournaments.size());
}

TEST_F(TourNoticeTest, OtherNoticesGiveOnlyTheirSystemLine) {
    // The notice that the base rose takes its figure from the session info, so that has to be set
    // for the line with 40.
    SafePtr<SessionInfo> seats(new SessionInfo);
    seats->Base = 40;
    client->setSessionInfo(seats);
    const struct {
        int32_t type;
        const wchar_t* line;  // null: the composer writes none
    } cases[] = {
        {NOTICE_BASE_ROSE, L"base 40 round 0"}, {1, L"T190"}, {10, L"T197"},
        {100, L"T209"}, {kFinalTable, L"T207"}, {kRebuyTime, nullptr}, {255, nullptr},
    };
    for (const auto& c : cases) {
        notify(c.type);
        EXPECT_EQ(c.line ? Texts{c.line} : Texts{}, takeSystemLines()) << c.type;
    }
    // Taken once for all rows: none of these notices may open a box.
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_TRUE(rankPanel.finalTables.empty());  // the ranking panel is not shown
}

TEST_F(TourNoticeTest, WithoutTheMovieNoSystemLineIsWritten) {
    // System lines are written through this movie, so the view has nowhere to put them. The calls
    // are read directly because that is where a line would show.
    view.setRankInfoMovie(nullptr);
    notify(1);
    EXPECT_TRUE(rank.movie.getCalls().empty());
}

TEST_F(TourNoticeTest, AnEmptyNoticeDoesNothing) {
    // Setting an empty action must be harmless by way of the client, and below also when the view
    // is called directly.
    client->setTourAction(SafePtr<TourAction>());
    EXPECT_TRUE(rank.movie.getCalls().empty());
    EXPECT_TRUE(takeBoxes().empty());
    view.updateTournamentInfo(nullptr);
    EXPECT_TRUE(rank.movie.getCalls().empty());
}

TEST_F(TourNoticeTest, WithoutAClientAnUpdateDoesNothing) {
    record->setRebuyEnabled(1);
    record->setRebuyPeriod(600);
    // Leaves the client with a pending notice that would give a title line, so that the silence
    // below is due to the missing client and not to a lack of content.
    notify(kRebuyOffer);
    takeTitleLines();
    takeSystemLines();
    // Compared with its earlier value and not with 0, since the updates so far may have redrawn
    // the table.
    const int invalidations = table.invalidations;
    client->removeView(&view);
    // Called directly, as a removed view gets no updates any more. The flags cover the state, the
    // client action and both kinds of tournament update.
    view.onSyncUpdate(UPDATE_STATE | UPDATE_CLIENT_ACTION | UPDATE_TOUR_STATUS | UPDATE_TOUR_NOTICE,
                      nullptr, nullptr);
    EXPECT_TRUE(takeTitleLines().empty());
    EXPECT_TRUE(takeSystemLines().empty());
    EXPECT_EQ(invalidations, table.invalidations);
}

TEST_F(TourNoticeTest, NoticeBoxesByTheirTwoFlags) {
    // The first flag decides how long the box stays, 3 seconds if set and 10 if not; both flags
    // together choose the texts. Any value but 0 should count as set: 7 gives the same box as 1.
    // With neither flag the caption repeats the text.
    const struct {
        uint8_t first, second;
        int text, caption, seconds;
    } cases[] = {
        {1, 1, 320, 321, 3}, {1, 0, 322, 323, 3}, {0, 1, 324, 325, 10}, {0, 0, 326, 326, 10}, {7, 0, 322, 323, 3},
    };
    for (const auto& c : cases) {
        view.showTournamentNotice({c.first, c.second});
        const auto boxes = takeBoxes();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(T(c.text), boxes[0].text);
        EXPECT_EQ(T(c.caption), boxes[0].caption);
        EXPECT_EQ(c.seconds, boxes[0].seconds);
        EXPECT_EQ(1, boxes[0].buttons);
        EXPECT_FALSE(boxes[0].flag);
    }
}

TEST_F(TourNoticeTest, RebuyAndAddOnEntriesGoToTheTitleMovieEscaped) {
    // The place in the list decides the element: the first entry becomes fuhuo, the second jiama.
    // The value is written as a signed 16-bit number, so 65535 appears as -1. The amounts are not
    // part of the XML.
    SafePtr<TourInfoListAction> list(new TourInfoListAction);
    TourInfoListAction::EntryA rebuy;
    // Holds all five characters that XML needs escaped, so one name covers every replacement.
    rebuy.text = L"a<b>&\"c'";
    rebuy.value = 2;
    TourInfoListAction::EntryA addOn;
    addOn.text = L"dd";
    addOn.value = 65535;
    addOn.amounts[0] = 5;
    list->listA = {rebuy, addOn};
    client->setClientAction(list);
    ASSERT_EQ(1u, title.infos.size());
    EXPECT_EQ(L"<infos><fuhuo name=\"a&lt;b&gt;&amp;&quot;c&apos;\" units=\"2\"/>"
              L"<jiama name=\"dd\" units=\"-1\"/></infos>",
              title.infos[0]);
    // Other actions give the title movie nothing.
    client->setClientAction(ClientActionPtr(new ReadyAction(0, true)));
    EXPECT_EQ(1u, title.infos.size());
}

TEST(FillPlaceholders, ReplacesEachPlaceholderOnceFromLeftToRight) {
    // The text is scanned once and inserted values are not scanned again: with %0 standing for
    // "%1", "%0 then %1" becomes "%1 then b" and not "b then b". A repeated placeholder is filled
    // each time, while one without a value and a lone percent sign stay as they are.
    const struct {
        const wchar_t* text;
        Placeholders values;
        const wchar_t* filled;
    } cases[] = {
        {L"%0 and %1", {{L"%0", L"a"}, {L"%1", L"b"}}, L"a and b"},
        {L"%1%1%2", {{L"%1", L"x"}, {L"%2", L"y"}}, L"xxy"},
        {L"%0 then %1", {{L"%0", L"%1"}, {L"%1", L"b"}}, L"%1 then b"},
        {L"%3 stays", {{L"%1", L"b"}}, L"%3 stays"},
        {L"100% sure %", {{L"%1", L"b"}}, L"100% sure %"},
        {L"", {{L"%1", L"b"}}, L""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.filled, fillPlaceholders(c.text, c.values)) << c.text;
}

}  // namespace
