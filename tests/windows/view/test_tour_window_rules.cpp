// Which windows of a tournament seat are on screen in each state of its
// client, headless: the rules the view applies on every update.
#include <memory>

#include "TourViewFixture.h"
#include "session/core/StateIds.h"
#include "session/tournament/TGS_WaitingRebuy.h"
#include "session/tournament/TGS_WaitingTournament.h"
#include "windows/view/TourWindowRules.h"

namespace {

using Table = TourWindows::Table;
using windowstest::TourKind;
using windowstest::TourViewFixture;
using Kind = TourKind;

// Puts the client into one state after another and asks tourWindowsNow for the verdict on the
// table window and the buy-in window. The verdict is computed from the client alone, so no view
// has to be attached and nothing is shown.
class TourWindowRulesTest : public TourViewFixture {
protected:
    // An id that no case uses. The client rests in it between cases, so that entering the same
    // state twice running is a real change.
    static constexpr int32_t kParking = 90;

    TourWindowRulesTest() {
        standIn(kParking);
        client->setSessionInfo(sessionAt(0));
    }

    static SafePtr<SessionInfo> sessionAt(int mySeat) {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->SessionID = 77;
        info->setMyIndex(mySeat);
        return info;
    }

    // A state of its own for each case: the waiting and rebuy states keep
    // what they learnt for their lifetime.
    void enter(int32_t state) {
        // Leaves the state of the previous case first, so that the state object about to be
        // replaced is not the current one.
        ASSERT_TRUE(client->changeState(kParking));
        if (state == STATE_WAITING_TOURNAMENT)
            client->addState(std::unique_ptr<GameState>(new TGS_WaitingTournament(*client, state)));
        else if (state == STATE_WAITING_REBUY)
            client->addState(std::unique_ptr<GameState>(new TGS_WaitingRebuy(*client, state)));
        else if (state != kParking)
            standIn(state);
        ASSERT_TRUE(client->changeState(state)) << state;
    }
};

TEST_F(TourWindowRulesTest, TheWindowsFollowTheState) {
    // The two messages differ only in field 3. In state 36 the buy-in window stays on screen after
    // the first and goes after the second.
    const char* const kNotAsked = "0x006D 3:bytes=01000000 15:u8=20";
    const char* const kAsked = "0x006D 3:bytes=00010101 15:u8=20";
    // In state 17 a scheduled tournament shows the table only after the message that names one, a
    // sit-and-go or a series at once. State 68 shows it for a series alone. Ids beyond the known
    // range, such as 80 and 200, hide both windows.
    const struct {
        int32_t state;
        Kind kind;
        const char* message;  // delivered in the state, or null
        // Whether the rebuy window is opened after the message. In most rows that have it the
        // buy-in window is shown as well; in state 36 after kAsked it is not.
        bool rebuyWindow;
        // Keep means that the rule leaves the table as it is, shown or hidden; state 4 is the one
        // that answers so.
        Table table;
        bool buyIn;
    } cases[] = {
        {0, Kind::Scheduled, nullptr, false, Table::Hide, true},
        {2, Kind::SitAndGo, nullptr, false, Table::Hide, true},
        {1, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {3, Kind::Series, nullptr, false, Table::Hide, false},
        {5, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {15, Kind::Scheduled, nullptr, true, Table::Hide, true},
        {16, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {18, Kind::SitAndGo, nullptr, false, Table::Hide, false},
        {20, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {31, Kind::Series, nullptr, true, Table::Hide, true},
        {4, Kind::Scheduled, nullptr, false, Table::Keep, false},
        {4, Kind::Series, nullptr, true, Table::Keep, true},
        {17, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {17, Kind::Scheduled, "0x0089 0:u8=1 2:i32=500", false, Table::Show, false},
        {17, Kind::SitAndGo, nullptr, false, Table::Show, false},
        {17, Kind::Series, nullptr, true, Table::Show, true},
        {19, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {19, Kind::SitAndGo, nullptr, false, Table::Show, false},
        {19, Kind::Series, nullptr, false, Table::Show, false},
        {32, Kind::Scheduled, nullptr, false, Table::Show, false},
        {33, Kind::Scheduled, nullptr, true, Table::Show, true},
        {49, Kind::SitAndGo, nullptr, false, Table::Show, false},
        {67, Kind::Scheduled, nullptr, false, Table::Show, false},
        {79, Kind::Series, nullptr, false, Table::Show, false},
        {68, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {68, Kind::SitAndGo, nullptr, false, Table::Hide, false},
        {68, Kind::Series, nullptr, false, Table::Show, false},
        {36, Kind::Scheduled, nullptr, false, Table::Show, true},
        {36, Kind::Scheduled, kNotAsked, false, Table::Show, true},
        {36, Kind::Scheduled, kAsked, false, Table::Show, false},
        {36, Kind::Scheduled, kAsked, true, Table::Show, false},
        {80, Kind::Scheduled, nullptr, false, Table::Hide, false},
        {200, Kind::Series, nullptr, false, Table::Hide, false},
    };
    for (const auto& c : cases) {
        // Set before the state is entered, so that the state already starts with the right kind.
        makeKind(c.kind);
        enter(c.state);
        // Has to follow enter, since the new state object is what learns from the message.
        if (c.message) deliver(c.message);
        if (c.rebuyWindow) client->openRebuyWindow();
        const TourWindows windows = tourWindowsNow(*client);
        EXPECT_EQ(c.table, windows.table) << c.state << " " << int(c.kind) << " " << !!c.message;
        EXPECT_EQ(c.buyIn, windows.registerShown) << c.state << " " << int(c.kind) << " " << !!c.message;
        // The rebuy window belongs to the client and not to the state, so parking would not close
        // it for the next row.
        client->closeRebuyWindow();
    }
}

TEST_F(TourWindowRulesTest, WithoutAStateTheTableIsHidden) {
    // A client of its own that is never brought into a state, because the fixture's client already
    // has one. Its id is -1.
    SafePtr<TournamentGameClient> fresh(new TournamentGameClient(nullptr, session.get()));
    ASSERT_EQ(-1, fresh->getStateId());
    const TourWindows windows = tourWindowsNow(*fresh);
    EXPECT_EQ(Table::Hide, windows.table);
    EXPECT_FALSE(windows.registerShown);
}

TEST_F(TourWindowRulesTest, ASitAndGoTheSessionWasMovedFromCountsAsOne) {
    // The seat came from a sit-and-go into a scheduled tournament: it waits
    // at its table as a sit-and-go does.
    record->setType(2);
    SafePtr<vtl::TournamentRecord> scheduled(new vtl::TournamentRecord);
    scheduled->setTourID(600);
    scheduled->setServerAddress(L"tour-server");
    // The message below names only the id 600; the record is found through the lobby under that
    // key.
    lobby.tournaments[600] = scheduled;
    enter(STATE_WAITING_TOURNAMENT);
    deliver("0x0089 0:u8=1 2:i32=600");
    // From here on the session's record is the scheduled one, so the sit-and-go can no longer be
    // read from the record's type.
    ASSERT_EQ(scheduled.get(), session->getTournamentRecord().get());
    enter(STATE_UNREGISTERING);
    EXPECT_EQ(Table::Show, tourWindowsNow(*client).table);
}

}  // namespace
