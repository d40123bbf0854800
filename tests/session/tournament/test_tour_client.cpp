/*
 * Checks what a tournament client keeps and changes as the tournament goes on around its table:
 * moves to another tournament, rebuys, stakes, status changes and the unregistration on closing. A
 * test usually prepares the record and the lobby, starts the client in a state, delivers a message
 * written as text and then compares status, notices and requests. The record belongs to the
 * session and is shared with the client, so a change to it shows in the client at once. Requests
 * and view flags are emptied when they are taken, so tests take them beforehand to be rid of what
 * came earlier.
 */
#include "TourFixture.h"
#include "session/seat/SeatClientActions.h"
#include "session/tournament/TourInfoListAction.h"

using Requests = std::vector<std::string>;
using Flags = std::vector<uint32_t>;

class TourClientTest : public TourFixture {
protected:
    // A tournament of another id that the lobby knows.
    SafePtr<vtl::TournamentRecord> otherTournament(int32_t tourId) {
        SafePtr<vtl::TournamentRecord> other(new vtl::TournamentRecord);
        other->setTourID(tourId);
        other->setServerAddress(L"other-server");
        // The client looks up the target of a move here, so a test has to call this before it
        // delivers the move. An id that is not in the map leaves the session with its old record.
        lobby.tournaments[tourId] = other;
        return other;
    }
};

TEST_F(TourClientTest, MovedToATournamentKeepsTheEntryNumberWithoutOne) {
    SafePtr<vtl::TournamentRecord> other = otherTournament(600);
    start(STATE_WAITING_TOURNAMENT);
    // A number other than 0, so that the move below, which carries 0 in field 3, can be seen to
    // leave it alone.
    session->setEntryNumber(9);
    ASSERT_EQ(deliver("0x0089 0:u8=1 2:i32=600 3:i16=0"), 1);
    EXPECT_EQ(session->getTournamentRecord(), other);
    EXPECT_EQ(client->getPreviousTournament(), record);
    EXPECT_EQ(client->getStatus().TourID, 600);
    EXPECT_EQ(session->getEntryNumber(), 9);
    EXPECT_EQ(client->getTournamentInfo(), lobby.getTournamentInfo(600));
    // A second move to the same tournament still takes over the entry number when it carries one.
    ASSERT_EQ(deliver("0x0089 0:u8=1 2:i32=600 3:i16=4"), 1);
    EXPECT_EQ(session->getEntryNumber(), 4);
}

TEST_F(TourClientTest, MoveToAnUnknownTournamentKeepsTheRecord) {
    start(STATE_WAITING_TOURNAMENT);
    // No record has the id 999, so the session must go on with the one it has, and the status must
    // keep its id.
    deliver("0x0089 0:u8=1 2:i32=999");
    EXPECT_EQ(session->getTournamentRecord(), record);
    EXPECT_FALSE(client->getPreviousTournament());
    EXPECT_EQ(client->getStatus().TourID, kTourID);
    EXPECT_TRUE(log.contains("no tournament record to move to"));
    client->moveToTournament(0, 41);  // nor an unknown series
    EXPECT_EQ(session->getTournamentRecord(), record);
}

TEST_F(TourClientTest, SeriesEntryMovedIntoItsTournament) {
    // A record with tournament id 0 and a series id stands for a series entry; its information
    // then comes from the series and not from a tournament.
    record->setTourID(0);
    record->setSeriesID(40);
    record->setType(2);
    SafePtr<vtl::TournamentRecord> tournament = otherTournament(600);
    SafePtr<vtl::TournamentInfoModel> seriesInfo(new vtl::TournamentInfoModel);
    lobby.seriesInfos[40] = seriesInfo;
    start(STATE_WAITING_TOURNAMENT);
    EXPECT_TRUE(client->isSeriesEntry());
    EXPECT_EQ(client->getTournamentInfo(), seriesInfo);
    deliver("0x0089 0:u8=1 2:i32=600");
    EXPECT_EQ(noticeType(), 1);  // the action's notice comes after the move's
    EXPECT_FALSE(client->isSeriesEntry());
    // The type still comes from the previous record although the new one was never given a type.
    EXPECT_EQ(client->getTournamentType(), 2);  // of the record moved from
    // The lobby has nothing under series 40 yet, so this call finds no target; the next one finds
    // the record entered in between.
    client->moveToTournament(0, 40);
    lobby.bySeries[40] = tournament;
    client->moveToTournament(0, 40);
    EXPECT_EQ(session->getTournamentRecord(), tournament);
}

TEST_F(TourClientTest, MovingFromASeriesGivesItsNotice) {
    record->setTourID(0);
    record->setSeriesID(40);
    otherTournament(600);
    start(STATE_WAITING_TOURNAMENT);
    // Called directly and not through a message, because the notice of a message's action would
    // come later and hide the 307.
    client->moveToTournament(600, 0);
    EXPECT_EQ(noticeType(), 307);
}

TEST_F(TourClientTest, TourActionsSetTheStatus) {
    struct Case {
        const char* message;
        bool finalTable;
        int32_t stage;
    };
    start(STATE_GAMING);
    // One client goes through all the rows, so each row also starts from the values of the one
    // before. Code 11, for example, follows 20 and must clear the final table while the stage
    // remains 1.
    for (const Case& c : {Case{"0x0089 0:u8=10", true, 0}, Case{"0x0089 0:u8=20", true, 1},
                          Case{"0x0089 0:u8=11", false, 1}, Case{"0x0089 0:u8=40", false, 2},
                          Case{"0x0089 0:u8=15", true, 2}, Case{"0x0089 0:u8=50", true, 3},
                          Case{"0x0089 0:u8=16", false, 3}, Case{"0x0089 0:u8=51", false, 0}}) {
        // Empties the flags of the start or the previous row, so that the single 128 below comes
        // from this message alone.
        takeFlags();
        EXPECT_EQ(deliver(c.message), 1) << c.message;
        EXPECT_EQ(client->getStatus().finalTable, c.finalTable) << c.message;
        EXPECT_EQ(client->getStatus().stage, c.stage) << c.message;
        EXPECT_EQ(takeFlags(), Flags{128}) << c.message;
    }
}

TEST_F(TourClientTest, FinishingActionKeepsItsCode) {
    start(STATE_GAMING);
    // Field 4 carries the finish code, which the status must keep beside the finished mark.
    deliver("0x0089 0:u8=3 4:i32=6");
    EXPECT_TRUE(client->getStatus().finished);
    EXPECT_EQ(client->getStatus().finishCode, 6);
}

TEST_F(TourClientTest, RebuyOpensAndClosesByTourAction) {
    start(STATE_GAMING);
    record->setRebuyEnabled(1);
    // A record that merely permits rebuys is not enough; the rebuy period must be open too, which
    // code 52 does and code 53 undoes.
    EXPECT_FALSE(client->canRebuy());
    deliver("0x0089 0:u8=52 1:i32=0 2:i32=500");
    EXPECT_TRUE(client->canRebuy());
    deliver("0x0089 0:u8=53 1:i32=0 2:i32=500");
    EXPECT_FALSE(client->canRebuy());
}

TEST_F(TourClientTest, InGameRebuyWaitsForItsResult) {
    start(STATE_GAMING);
    client->setSessionInfo(seatedInfo(kSessionID, 0, 0));
    // The refusal comes from the record, which has rebuys neither enabled nor open yet; the same
    // call passes once both are set.
    EXPECT_FALSE(client->requestRebuy(400));  // not offered
    record->setRebuyEnabled(1);
    record->setRebuyOpen(true);
    ASSERT_TRUE(client->requestRebuy(400));
    // The request carries tournament 500, session 88 and the amount 400. The value in field 6
    // comes back in field 9 of the reply.
    EXPECT_EQ(takeRequests(), Requests{"0x006E 0:i32=1 1:i32=500 3:i64=88 5:i64=400 6:i32=1847"});
    // While a rebuy waits for its result a second one is refused, so a repeated call cannot send
    // two requests.
    EXPECT_FALSE(client->requestRebuy(400));
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_EQ(deliver("0x006F 1:i32=500 6:u8=0 8:i16=2 9:i32=1847"), 1);
    EXPECT_FALSE(client->isRebuyPending());
    EXPECT_EQ(actionText(), "P\x01 rebuy ok. ");
    // The count is taken from field 8 of the reply and not added up by the client.
    EXPECT_EQ(record->getRebuysDone(), 2);
    EXPECT_FALSE(record->getRebuyOpen());  // the maximum is reached
    // Lets the whole reply time pass after the result; a timer left running would replace the
    // action with a timeout.
    clock.advance(PlayerGameClient::kRebuyReplyMs);
    EXPECT_EQ(actionText(), "P\x01 rebuy ok. ");  // no timeout follows
}

TEST_F(TourClientTest, InGameRebuyWithoutResultTimesOut) {
    start(STATE_GAMING);
    record->setRebuyEnabled(1);
    record->setRebuyOpen(true);
    ASSERT_TRUE(client->requestRebuy(400));
    // Without a reply the pending mark must still go, since it would otherwise block later rebuys.
    clock.advance(PlayerGameClient::kRebuyReplyMs);
    EXPECT_TRUE(log.contains("Warning!!!Rebuy timeout !"));
    EXPECT_FALSE(client->isRebuyPending());
}

TEST_F(TourClientTest, RebuyResultOfTheStateStillCountsTheRebuys) {
    start(STATE_GAMING);
    // No rebuy of the client's own is pending, so the current state gets the message. The client
    // still reads the count, and with 1 the rebuy stays open, while 2 closed it in the test above.
    ASSERT_EQ(deliver("0x006F 1:i32=500 6:u8=0 8:i16=1"), 1);  // the state took it
    EXPECT_EQ(record->getRebuysDone(), 1);
    EXPECT_TRUE(record->getRebuyOpen());
    // Confirms that the message reached the state and was not used up by the client on the way.
    EXPECT_EQ(static_cast<fakes::TestState*>(client->getState(STATE_GAMING))->processed, 1);
}

TEST_F(TourClientTest, BaseAndAnteNotices) {
    start(STATE_GAMING);
    struct Case {
        int64_t sessionId, base, ante;
        int notice;
        int64_t lastBase, lastAnte;
    };
    // The order of the rows matters, as each is compared with the last values. A new base alone
    // (100 to 200) gives 304, both new (200 and 10 to 300 and 20) give 306, and no change gives
    // nothing. The row with session id 0 gives a notice but leaves 200 and 10 as the last values.
    for (const Case& c : {Case{88, 100, 10, 305, 100, 10}, Case{89, 200, 10, 304, 200, 10},
                          Case{0, 400, 30, 306, 200, 10}, Case{90, 300, 20, 306, 300, 20},
                          Case{91, 300, 20, ExpectedNotice::kNone, 300, 20}}) {
        // Clears the notice of the previous row; the last row could not show that none was made
        // otherwise.
        client->setTourAction(SafePtr<TourAction>());
        client->setSessionInfo(seatedInfo(c.sessionId, c.base, c.ante));
        EXPECT_EQ(noticeType(), c.notice) << c.base;
        EXPECT_EQ(client->getLastBase(), c.lastBase) << c.base;
        EXPECT_EQ(client->getLastAnte(), c.lastAnte) << c.base;
        EXPECT_EQ(client->getStatus().SessionID, c.sessionId) << c.base;
    }
}

TEST_F(TourClientTest, SessionInfoGivesTheChipsAndWatchesThePlayersEntries) {
    SafePtr<vtl::PlayerEntry> entry(new vtl::PlayerEntry);
    entry->setValue(77);
    // Entries are found by tournament and player id together, so this has to be in place before
    // the session information arrives.
    lobby.entries[{kTourID, 13}] = entry;  // the player on seat 2
    start(STATE_GAMING);
    client->setSessionInfo(seatedInfo(kSessionID, 0, 0));
    EXPECT_EQ(session->getChipAmount(), 1001);  // my seat's InitChips
    EXPECT_EQ(entry->getViews().size(), 1u);
    entry->setValue(80);
    // The update tells the entry's views about the new value, and through it the client learns
    // that 77 has become 80.
    entry->update(0);
    EXPECT_EQ(client->getPlayerValue(13), 80);
    EXPECT_EQ(client->getPlayerValue(99), 0);  // unknown: remembered with 0
    // Empty session information ends the watching: the client must leave the entry's views, or it
    // would go on being told about players no longer at its table.
    client->setSessionInfo(SessionInfoPtr());
    EXPECT_TRUE(entry->getViews().empty());
    EXPECT_EQ(client->getStatus().SessionID, 0);
}

TEST_F(TourClientTest, NewRoundClearsTheFinalTableAndStage) {
    start(STATE_GAMING);
    // The status is handed out by reference, so these lines change the client's own values.
    client->getStatus().finalTable = true;
    client->getStatus().stage = 2;
    takeFlags();
    client->setGameModel(1, GameModelPtr(new GameModel(client.get())));
    EXPECT_FALSE(client->getStatus().finalTable);
    EXPECT_EQ(client->getStatus().stage, 0);
    Flags flags = takeFlags();
    // Searches for 64 instead of comparing the whole list, as a new round may send other flags as
    // well.
    EXPECT_NE(std::find(flags.begin(), flags.end(), 64u), flags.end());
}

TEST_F(TourClientTest, TournamentStatusMovesAWaitingRegistration) {
    struct Case {
        int32_t code;
        uint8_t status;
        int32_t next;
        int32_t reason;
    };
    // The same status acts differently by state: 30 moves state 17 on to 67 but leaves 49 where it
    // is. Statuses 55 and 60 close the session, with reasons 5 and 18.
    for (const Case& c : {Case{17, 30, 67, 0}, Case{17, 24, 17, 0}, Case{17, 54, 67, 0},
                          Case{49, 30, 49, 0}, Case{49, 55, 4, 5}, Case{17, 60, 4, 18}}) {
        // The rows share one session, so a reason from an earlier row would otherwise be taken for
        // this one's.
        session->setCloseReason(0);
        start(c.code);
        takeFlags();
        setTourStatus(c.status);
        EXPECT_EQ(client->getStateId(), c.next) << int(c.status);
        EXPECT_EQ(session->getCloseReason(), c.reason) << int(c.status);
        Flags flags = takeFlags();
        EXPECT_NE(std::find(flags.begin(), flags.end(), 64u), flags.end()) << int(c.status);
        // Goes back to 0 before the next start, so that the new client does not meet the status of
        // this row.
        setTourStatus(0);
    }
}

TEST_F(TourClientTest, ClosedSessionIsNotClosedAgainByTheStatus) {
    start(STATE_TO_BE_DESTROYED);
    session->setCloseReason(6);
    // Status 55 closes a waiting client with reason 5, as the table above shows; here the session
    // is closed already and the first reason, 6, must stand.
    setTourStatus(55);
    EXPECT_EQ(session->getCloseReason(), 6);
}

TEST_F(TourClientTest, MissingTournamentInformationIsLoggedAndHarmless) {
    lobby.withInfos = false;
    start(STATE_WAITING_TOURNAMENT);
    EXPECT_FALSE(client->getTournamentInfo());
    EXPECT_TRUE(log.contains("no tournament information for tournament 500"));
    record->setType(2);
    // With no information there is no status to read, and a tournament of type 2 is unregistered
    // as if it had not begun.
    drop();  // unknown status: taken as not started
    EXPECT_EQ(takeRequests(), Requests{unregistration()});
}

TEST_F(TourClientTest, TournamentWithoutItsStateRecord) {
    // The information exists but its state is empty, so the update below must get by without a
    // status and leave the client where it is.
    lobby.getTournamentInfo(kTourID)->setState(SafePtr<vtl::TournamentState>());
    start(STATE_WAITING_TOURNAMENT);
    lobby.getTournamentInfo(kTourID)->update(0);
    EXPECT_EQ(client->getStateId(), STATE_WAITING_TOURNAMENT);
}

TEST_F(TourClientTest, SitAndGoNotStartedIsUnregisteredOnce) {
    record->setType(2);
    setTourStatus(10);
    start(STATE_WAITING_TOURNAMENT);
    client->close(CloseReason::Left, std::wstring());
    EXPECT_EQ(takeRequests(), Requests{unregistration()});
    EXPECT_TRUE(log.contains("Auto unregister sig&go , tid = 500"));
    // Both closing and dropping the client can unregister it; the second must notice that the
    // request has already gone out.
    drop();
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(TourClientTest, NoAutomaticUnregistration) {
    struct Case {
        const char* name;
        uint8_t type;
        uint8_t status;
        CloseReason reason;
    };
    // Each row breaks one condition of the automatic request: the player is unregistered already,
    // the status is 20 and no longer 10, or the type is not 2.
    for (const Case& c : {Case{"accepted unregistration", 2, 10, CloseReason::Unregistered},
                          Case{"started", 2, 20, CloseReason::Left},
                          Case{"scheduled tournament", 1, 10, CloseReason::Left}}) {
        record->setType(c.type);
        setTourStatus(c.status);
        start(STATE_WAITING_TOURNAMENT);
        client->close(c.reason, std::wstring());
        drop();
        EXPECT_TRUE(takeRequests().empty()) << c.name;
    }
}

TEST_F(TourClientTest, UnregistrationThatCouldNotGoOutIsTriedAgain) {
    record->setType(2);
    start(STATE_WAITING_TOURNAMENT);
    // The request made on closing fails and must not count as sent, so dropping the client
    // afterwards makes it again.
    host.services.messages.fail = true;
    client->close(CloseReason::Left, std::wstring());
    host.services.messages.fail = false;
    drop();
    EXPECT_EQ(takeRequests(), Requests{unregistration()});
}

TEST_F(TourClientTest, TournamentListBecomesAClientAction) {
    start(STATE_GAMING);
    ASSERT_EQ(deliver("0x00EF 4:recs=[{1:wstr=\"ann\" 2:u16=3 3:i64=10 4:i64=20 5:u16=4 6:u16=5 "
                      "7:i64=30}] 5:recs=[{1:wstr=\"bob\" 2:i32=6 3:i32=7 4:wstr=\"x\" 5:i64=40},{}]"),
              1);
    // The cast gives null for an action of another type, and the ASSERT then ends the test before
    // the pointer is used.
    auto* lists = dynamic_cast<TourInfoListAction*>(client->getClientAction().get());
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->getCategory(), 10);
    ASSERT_EQ(lists->listA.size(), 1u);
    EXPECT_EQ(lists->listA[0].text, L"ann");
    EXPECT_EQ(lists->listA[0].value, 3);
    // The third number comes from field 6 (5), not from field 5 (4). The amounts come from fields
    // 3, 4 and 7, so index 2 holds 30.
    EXPECT_EQ(lists->listA[0].third, 5);
    EXPECT_EQ(lists->listA[0].amounts[2], 30);
    ASSERT_EQ(lists->listB.size(), 2u);  // a short entry gives defaults, not a crash
    EXPECT_EQ(lists->listB[0].otherText, L"x");
    EXPECT_EQ(lists->listB[1].amount, 0);
}

TEST_F(TourClientTest, StartedTournamentAndTypeWithoutAPreviousRecord) {
    start(STATE_GAMING);
    EXPECT_FALSE(client->isTournamentStarted());
    record->setStarted(1);
    record->setType(2);
    EXPECT_TRUE(client->isTournamentStarted());
    // No move has taken place, so there is no previous record and the type is read from the
    // current one.
    EXPECT_EQ(client->getTournamentType(), 2);
}

// A tournament session whose record the host has lost: every state that
// reads the record copes, and nothing is sent without a server.
TEST_F(TourClientTest, SessionWithoutATournamentRecordIsSafe) {
    session->setTournamentRecord(SafePtr<vtl::TournamentRecord>());
    for (int32_t code : {STATE_BUY_IN, STATE_REGISTERING, STATE_WAITING_TOURNAMENT,
                         STATE_WAITING_TOURNAMENT_EXCEPTION, STATE_TOURNAMENT_EXCEPTION,
                         STATE_WAITING_REBUY}) {
        start(code);
        EXPECT_EQ(client->getStateId(), code);
        EXPECT_FALSE(client->canRebuy());
        EXPECT_EQ(client->getTournamentType(), 0);
        // The id 999 is unknown to the lobby, so the move cannot give the session a record and the
        // later states in the loop still run without one.
        deliver("0x0089 0:u8=1 2:i32=999");
        drop();
    }
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(log.contains("no server for request"));
}
