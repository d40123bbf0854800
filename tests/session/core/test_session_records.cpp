/*
 * Checks the helpers that read and change session and tournament records: the log text of a
 * session, the state a session falls into on an error, closing, prize look-up by rank, and copying
 * a tournament's state out of a message. The session tests watch the state code together with the
 * number of state updates a view receives, because the helpers differ in whether they notify when
 * the code stays the same. The tournament tests build small records by hand and also try null and
 * empty ones.
 */
#include <gtest/gtest.h>

#include "FakeHost.h"
#include "TestClients.h"
#include "session/core/SessionRecords.h"
#include "session/tournament/TournamentRecords.h"

using vtl::ActiveSession;

TEST(SessionRecords, TextForLogs) {
    auto ring = fakes::makeSession(ActiveSession::RingSeat, 16, 7);
    ring->setSessionID(77);
    ring->setGameID(9001);
    EXPECT_EQ(sessionToString(*ring),
              "GameTypeID = 7, TourID = 0, SeriesID = 0, SessionID = 77, GameID = 9001");

    // The arguments after the kind are state code, game type, tournament and series, so 3 is the
    // state and does not show up in the text.
    auto tour = fakes::makeSession(ActiveSession::TournamentObserver, 3, 5, 12, 4);
    EXPECT_EQ(sessionToString(*tour),
              "GameTypeID = 5, TourID = 12, SeriesID = 4, SessionID = 0, GameID = 0");

    // Without its record a tournament session has no ids to show: the text becomes "Not valid ",
    // trailing space included, and the game type reads as 0. An unknown kind gives the same text.
    auto bare = fakes::makeSession(ActiveSession::TournamentSeat, 0);
    bare->setTournamentRecord(nullptr);
    EXPECT_EQ(sessionToString(*bare), "Not valid ");
    EXPECT_EQ(bare->getGameTypeId(), 0);

    auto odd = fakes::makeSession(7, 0);
    EXPECT_EQ(sessionToString(*odd), "Not valid ");
}

namespace {

// The session with a view counting its state updates.
struct WatchedSession {
    WatchedSession(int32_t kind, int32_t code, int32_t tourId = 3, int32_t seriesId = 0)
        : session(fakes::makeSession(kind, code, 7, tourId, seriesId)) {
        // Added after the session is set up, so the count covers what the test itself causes. The
        // session now points at a member of this object, which is why the destructor takes the
        // view off again.
        session->addView(&view);
    }
    ~WatchedSession() { session->removeView(&view); }
    int stateUpdates() const {
        int n = 0;
        // Counts updates whose flags are exactly StateChanged; one combined with other flags would
        // not count.
        for (uint32_t f : view.flags) n += f == ActiveSession::StateChanged;
        return n;
    }
    SafePtr<ActiveSession> session;
    fakes::RecordingView view;
};

}  // namespace

// The target depends on the code's range first and the kind second. A ring seat in 33 goes to 64
// but in 34 to 65, and one in 48 to 63 goes to 66. A tournament seat in 33 goes to 67 instead,
// while 17 and 19 stay as they are.
TEST(SessionRecords, ExceptionStateByKindAndCode) {
    struct Case {
        int32_t kind, code, expected;
    };
    const Case cases[] = {
        // Codes 0..15 stay whatever the kind.
        {ActiveSession::RingSeat, 4, 4},
        {ActiveSession::RingObserver, 0, 0},
        {ActiveSession::TournamentSeat, 15, 15},
        // Observers go back to asking to observe.
        {ActiveSession::RingObserver, 49, 3},
        {ActiveSession::TournamentObserver, 16, 3},
        // Ring seats.
        {ActiveSession::RingSeat, 16, 64},
        {ActiveSession::RingSeat, 18, 64},
        {ActiveSession::RingSeat, 33, 64},
        {ActiveSession::RingSeat, 48, 66},
        {ActiveSession::RingSeat, 63, 66},
        {ActiveSession::RingSeat, 34, 65},
        {ActiveSession::RingSeat, 64, 65},
        {ActiveSession::RingSeat, 65, 65},
        {ActiveSession::RingSeat, 66, 65},
        // Tournament seats (and unknown kinds).
        {ActiveSession::TournamentSeat, 17, 17},
        {ActiveSession::TournamentSeat, 19, 19},
        {ActiveSession::TournamentSeat, 49, 66},
        {ActiveSession::TournamentSeat, 33, 67},
        {ActiveSession::TournamentSeat, 34, 65},
        {9, 33, 67},
    };
    for (const Case& c : cases) {
        WatchedSession w(c.kind, c.code);
        enterExceptionState(*w.session);
        EXPECT_EQ(w.session->getStateCode(), c.expected) << c.kind << "/" << c.code;
        // Views hear about a real change only: a ring seat in 64 moves to 65 with one update, one
        // already in 65 gets none.
        EXPECT_EQ(w.stateUpdates(), c.expected != c.code ? 1 : 0) << c.kind << "/" << c.code;
    }
}

TEST(SessionRecords, SeriesEntryKeepsItsState) {
    // Tournament 0 with series 2 makes this a series entry. A plain tournament seat in 49 would
    // move to 66, as the table above shows.
    WatchedSession w(ActiveSession::TournamentSeat, 49, 0, 2);
    ASSERT_TRUE(w.session->isSeriesEntry());
    enterExceptionState(*w.session);
    EXPECT_EQ(w.session->getStateCode(), 49);
    EXPECT_EQ(w.stateUpdates(), 0);
}

TEST(SessionRecords, CloseWritesStateFourEvenWhenThere) {
    // The session is already in state 4. Unlike enterExceptionState, closing still sends an
    // update, so the views learn of the new reason and text.
    WatchedSession w(ActiveSession::RingSeat, 4);
    closeSession(*w.session, CloseReason::ObserveRefused, L"bye");
    EXPECT_EQ(w.session->getStateCode(), 4);
    EXPECT_EQ(w.session->getCloseReason(), 7);
    EXPECT_EQ(w.session->getCloseText(), L"bye");
    EXPECT_EQ(w.stateUpdates(), 1);
}

namespace {

SafePtr<vtl::TournamentInfoModel> infoWithPrizes(int32_t places,
                                                 std::vector<std::pair<int16_t, int16_t>> ranges) {
    SafePtr<vtl::TournamentInfoRecord> record(new vtl::TournamentInfoRecord);
    record->setPrizePlaces(places);
    vtl::PrizeList prizes;
    int n = 0;
    for (const auto& r : ranges) {
        SafePtr<vtl::PrizeEntry> entry(new vtl::PrizeEntry);
        entry->setFirstRank(r.first);
        entry->setLastRank(r.second);
        // Numbers the texts from 0 in list order, so that a test can tell by the text which range
        // an award came from.
        entry->setText(L"prize" + std::to_wstring(n++));
        prizes.push_back(entry);
    }
    record->setPrizes(prizes);
    SafePtr<vtl::TournamentInfoModel> info(new vtl::TournamentInfoModel);
    info->setRecord(record);
    return info;
}

}  // namespace

TEST(TournamentRecords, PrizePlaces) {
    // Rank 1 lies in the first two ranges and rank 3 in the second and third, so both count 2.
    // Rank 4 has a range of its own but lies beyond the 3 prize places and counts 0.
    auto info = infoWithPrizes(3, {{1, 1}, {1, 3}, {2, 3}, {4, 4}});
    // Rank 0 passes as an award rank, even without any info, yet has no awards to count or fetch.
    EXPECT_TRUE(isAwardRank(info.get(), 0));
    EXPECT_TRUE(isAwardRank(info.get(), 3));
    EXPECT_FALSE(isAwardRank(info.get(), 4));
    EXPECT_FALSE(isAwardRank(nullptr, 1));
    EXPECT_TRUE(isAwardRank(nullptr, 0));

    EXPECT_EQ(countAwardsForRank(info.get(), 1), 2);
    EXPECT_EQ(countAwardsForRank(info.get(), 3), 2);
    EXPECT_EQ(countAwardsForRank(info.get(), 4), 0);  // beyond the prize places
    EXPECT_EQ(countAwardsForRank(info.get(), 0), 0);
    EXPECT_EQ(countAwardsForRank(nullptr, 1), 0);

    // The last argument is an index among the ranges that contain the rank, not into the whole
    // list: for rank 2, index 0 is {1, 3} with "prize1" and index 1 is {2, 3} with "prize2".
    ASSERT_TRUE(getAwardForRank(info.get(), 2, 1));
    EXPECT_EQ(getAwardForRank(info.get(), 2, 0)->getText(), L"prize1");
    EXPECT_EQ(getAwardForRank(info.get(), 2, 1)->getText(), L"prize2");
    EXPECT_FALSE(getAwardForRank(info.get(), 2, 2));
    EXPECT_FALSE(getAwardForRank(info.get(), 0, 0));
    EXPECT_FALSE(getAwardForRank(nullptr, 1, 0));

    // A model whose record was not set behaves like one without prizes.
    SafePtr<vtl::TournamentInfoModel> empty(new vtl::TournamentInfoModel);
    EXPECT_EQ(countAwardsForRank(empty.get(), 1), 0);
    EXPECT_FALSE(getAwardForRank(empty.get(), 1, 0));
}

TEST(TournamentRecords, StatusFromTheTournamentState) {
    vtl::Message state(0x8F);
    state.setInt32(1, 12);
    state.setInt64(3, 555);
    state.setUInt8(6, 1);
    state.setUInt8(7, 0);
    state.setUInt8(8, 3);
    // Above 127, so a copy through a signed byte would show up as -56.
    state.setUInt8(9, 200);
    TournamentStatus status(4);
    // Set beforehand, so that the check at the end notices if the copy touches it.
    status.finishCode = 9;
    copyTournamentState(status, state);
    EXPECT_EQ(status.TourID, 12);
    EXPECT_EQ(status.SessionID, 555);
    EXPECT_TRUE(status.finished);
    EXPECT_FALSE(status.finalTable);
    EXPECT_EQ(status.stage, 3);
    EXPECT_EQ(status.statusValue, 200);
    EXPECT_EQ(status.finishCode, 9);  // not part of the message
}
