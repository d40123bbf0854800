/*
 * Checks that a log view attached to a game client turns client actions and round changes into one
 * text file per game. A new-game action opens the file and writes the round's dump, chat and
 * discards add timed lines, and the confirmation of the result writes an end line and closes it.
 * Session info and a round model must be in place before the new-game action, or no file is
 * opened. The clock starts at 2026-01-01 00:00:00 and the zone is fixed to UTC, so whole files can
 * be compared as text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "FakeHost.h"
#include "ScopedVariable.h"
#include "TestClients.h"
#include "TestFiles.h"
#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/PlayerAction.h"
#include "model/TimeText.h"
#include "session/core/GameLogView.h"
#include "session/core/RoundActions.h"
#include "session/core/StateIds.h"
#include "testbed/round_messages.h"
#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace {

// Sets the process's time zone for its lifetime.
class TimeZone {
public:
    // The C library takes up a changed TZ through tzset, so the function is passed along with the
    // variable.
    explicit TimeZone(const char* zone) : zone_("TZ", zone, tzset) {}

private:
    ScopedVariable zone_;
};

void touch(const std::string& path) { std::ofstream(path) << "old"; }

}  // namespace

// A TZ value counts hours west of UTC, so EST5 lies five hours behind and CET-1 one hour ahead.
// The clock time uses the full offset while the printed zone keeps whole hours: XYZ3:30 turns
// midnight into 20:30 but prints -0300.
TEST(LogTime, ZoneByStandardHoursWestOfUtc) {
    const vtl::Time newYear(1767225600000LL);  // 2026-01-01 00:00:00 UTC
    const std::pair<const char*, const char*> cases[] = {
        {"UTC", "20260101-00:00:00 +0000 UTC"},
        {"EST5", "20251231-19:00:00 -0500 EST"},
        {"EST5EDT", "20251231-19:00:00 -0500 EST"},
        {"CET-1", "20260101-01:00:00 +0100 CET"},
        {"XYZ3:30", "20251231-20:30:00 -0300 XYZ"},
        {"IST-5:30", "20260101-05:30:00 +0500 IST"},
        {"HHH0:30", "20251231-23:30:00 +0000 HHH"},
        {"NZST-12", "20260101-12:00:00 +1200 NZST"},
    };
    for (const auto& c : cases) {
        TimeZone zone(c.first);
        EXPECT_EQ(formatLogTime(newYear), c.second) << c.first;
    }
    TimeZone utc("UTC");
    // 3723000 ms is 3600 + 120 + 3 seconds, which gives 01:02:03 after midnight.
    EXPECT_EQ(formatClockTime(newYear + vtl::TimeSpan(3723000)), "01:02:03");
}

class GameLogTest : public ::testing::Test {
protected:
    GameLogTest() : zone("UTC") {
        // mkdtemp writes the final name into its argument, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/gamelog-XXXXXX";
        dir = mkdtemp(pattern);
        host.services.files.gameLogDir = dir;
        client->addView(log);
    }
    ~GameLogTest() override {
        // The client holds the log by its bare address, so the view is taken off before it is
        // deleted. Deleting it also closes a file still open, before the folder goes.
        client->removeView(log);
        delete log;
        std::string command = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    // The session info of a game with the user on seat 0.
    void joinGame(int64_t gameID) {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->SessionID = 77;
        info->GameID = gameID;
        info->setMyIndex(0);
        PlayerInfoPtr me(new PlayerInfo);
        me->Name = L"me";
        me->InitChips = 500;
        info->setPlayer(0, me);
        client->setSessionInfo(info);
    }

    // A dealt round of that game; its dump as the log writes it.
    std::string deal(int64_t gameID) {
        joinGame(gameID);
        testing_round::DealSpec spec;
        // Seat 0 gets 17 known tiles, one more than the 16 of each hidden seat, and tile 4, which
        // the tests discard, is among them.
        spec.seats = {testing_round::visibleSeat(0, {0, 4, 8, 12, 16, 20, 24, 40, 44, 52, 53, 72,
                                                     76, 80, 108, 112, 116}),
                      testing_round::hiddenSeat(1, 16), testing_round::hiddenSeat(2, 16),
                      testing_round::hiddenSeat(3, 16)};
        client->setGameModel(gameID, GameModel::fromMessage(*spec.message(), client.get()));
        // Taken before the log opens, so it shows the round as it stands at the new-game action. A
        // later change to the round would make this text differ from the file.
        return client->getGameModel()->dumpForRecovery(7, -1) + "\n";
    }

    void show(ClientAction* action) { client->setClientAction(ClientActionPtr(action)); }

    // The server's echo of a discard of seat 0, applied to the round.
    std::string discard(uint16_t tile, int32_t serial) {
        // The action goes straight into the round model, not through show, so the log has to learn
        // of it from the model's update.
        PlayerActionPtr action =
            PlayerAction::fromMessage(*testing_round::actionMessage(0, PAT_DISCARD_TILE, tile, serial));
        EXPECT_TRUE(client->getGameModel()->addAction(action));
        return action->toString();
    }

    // Members are built in this order and destroyed in reverse. The client is made from the
    // session's pointer, so the session stands before it, and the host outlives them both.
    fakes::FakeHost host;
    vtl::ManualClock clock;
    TimeZone zone;
    std::string dir;
    SafePtr<vtl::ActiveSession> session = fakes::makeSession(vtl::ActiveSession::RingSeat, 49, 7);
    SafePtr<fakes::TestClient> client{new fakes::TestClient(nullptr, session.get())};
    GameLogView* log = new GameLogView;
};

TEST_F(GameLogTest, ARoundWrittenAndReadBack) {
    const std::string dump = deal(1234);
    show(new NewGameAction(1));
    ASSERT_TRUE(log->isLogOpen());
    EXPECT_EQ(log->getFileName(), path("1234.txt"));
    EXPECT_EQ(log->getGameID(), 1234);

    clock.advance(61000);
    // 61000 ms after the start gives the stamp 00:01:01. The line break is written as a backslash
    // and an n, so a player's text cannot begin a log line of its own.
    show(new ChatAction(2, 255, L"hi\nP1 says forged", 0));
    clock.advance(1000);
    const std::string discarded = discard(4, 1);

    GameOverRecordPtr record(new GameOverRecord);
    client->setGameOverRecord(record);
    show(new GameOverAction);
    // The two arguments choose the end line: 1 and 1 give a confirmed result, 0 and 0 a maybe
    // aborted game, and 0 and 1 an aborted one.
    show(new GameOverConfirmAction(1, 1));
    EXPECT_FALSE(log->isLogOpen());
    EXPECT_EQ(log->getGameID(), -1);

    const std::string expected = "VIZ2 20260101-00:00:00 +0000 UTC\n" + dump +
                                 "00:01:01 - P2 says hi\\nP1 says forged.\n" +
                                 "00:01:02 - " + discarded + "\n" +
                                 "\n\n" + record->printRecord() + "\n" +
                                 "Game Result Confirmed.\n";
    EXPECT_EQ(readFile(path("1234.txt")), expected);
}

TEST_F(GameLogTest, InvisibleMarksOfOutsideTextAreWrittenAsEscapes) {
    deal(1234);
    client->getSessionInfo()->getPlayer(0)->Name = L"\u202Eme\uFEFF";
    show(new NewGameAction(1));
    show(new ChatAction(2, 255, L"look \u2067here\u2069", 0));
    GameOverRecordPtr record(new GameOverRecord);
    record->setSessionInfo(client->getSessionInfo());
    client->setGameOverRecord(record);
    show(new GameOverAction);
    show(new GameOverConfirmAction(1, 1));
    const std::string written = readFile(path("1234.txt"));
    // These are the UTF-8 bytes of U+202E, U+FEFF, U+2067 and U+2069. None may appear raw; the
    // escapes are checked separately below.
    for (const char* mark : {"\xE2\x80\xAE", "\xEF\xBB\xBF", "\xE2\x81\xA7", "\xE2\x81\xA9"})
        EXPECT_EQ(std::string::npos, written.find(mark)) << written;
    EXPECT_NE(std::string::npos, written.find("Name='\\u202Eme\\uFEFF'")) << written;
    EXPECT_NE(std::string::npos, written.find("says look \\u2067here\\u2069.")) << written;
}

TEST_F(GameLogTest, FileNamesNeverOverwrite) {
    touch(path("1234.txt"));
    touch(path("1234_recover.txt"));
    touch(path("1234_recover1.txt"));
    deal(1234);
    show(new NewGameAction(1));
    EXPECT_EQ(log->getFileName(), path("1234_recover2.txt"));
    EXPECT_EQ(readFile(path("1234.txt")), "old");
    EXPECT_EQ(readFile(path("1234_recover1.txt")), "old");
}

// Whatever stands at the game's name is passed over: a link is not
// followed (its target stays as it was), a FIFO is not opened (the run does
// not hang), a folder does not cost the game its log.
TEST_F(GameLogTest, AnythingAtTheNameLeadsToTheNextRecoverName) {
    const std::string outside = path("outside.txt");
    touch(outside);
    ASSERT_EQ(symlink(outside.c_str(), path("1234.txt").c_str()), 0);
    ASSERT_EQ(mkfifo(path("1234_recover.txt").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(path("1234_recover1.txt").c_str(), 0755), 0);
    // This link leads to a file that does not exist. A test for existence that follows links would
    // call the name free, and opening it would then create the target.
    ASSERT_EQ(symlink(path("nowhere").c_str(), path("1234_recover2.txt").c_str()), 0);
    const std::string dump = deal(1234);
    show(new NewGameAction(1));
    ASSERT_TRUE(log->isLogOpen());
    EXPECT_EQ(log->getFileName(), path("1234_recover3.txt"));
    show(new GameOverConfirmAction(1, 1));
    EXPECT_EQ(readFile(path("1234_recover3.txt")),
              "VIZ2 20260101-00:00:00 +0000 UTC\n" + dump + "Game Result Confirmed.\n");
    EXPECT_EQ(readFile(outside), "old");
    EXPECT_FALSE(std::filesystem::exists(path("nowhere")));
}

TEST_F(GameLogTest, RecoveredGameContinuesItsOpenFile) {
    const std::string dump = deal(1234);
    show(new NewGameAction(1));
    clock.advance(5000);
    const std::string second = deal(1234);
    // With 0 the action means a recovered game. The id matches the open file, so a recovery
    // heading and a second dump are added there and no new name is sought.
    show(new NewGameAction(0));
    EXPECT_EQ(log->getFileName(), path("1234.txt"));
    show(new GameOverConfirmAction(0, 0));
    EXPECT_EQ(readFile(path("1234.txt")),
              "VIZ2 20260101-00:00:00 +0000 UTC\n" + dump +
                  "\nGame Recovered At 20260101-00:00:05 +0000 UTC\n" + second +
                  "Game Maybe Aborted.\n");
}

TEST_F(GameLogTest, RecoveredOtherGameStartsItsOwnFile) {
    const std::string first = deal(1234);
    show(new NewGameAction(1));
    touch(path("5678.txt"));
    const std::string dump = deal(5678);
    show(new NewGameAction(0));
    EXPECT_EQ(log->getGameID(), 5678);
    EXPECT_EQ(log->getFileName(), path("5678_recover.txt"));
    show(new GameOverConfirmAction(0, 1));
    EXPECT_EQ(readFile(path("5678_recover.txt")),
              "VIZ2 --- Game Recovered At 20260101-00:00:00 +0000 UTC\n" + dump + "Game Aborted.\n");
    // The other game's file was closed without an end line.
    EXPECT_EQ(readFile(path("1234.txt")), "VIZ2 20260101-00:00:00 +0000 UTC\n" + first);
}

TEST_F(GameLogTest, NothingIsWrittenWhileNoLogIsOpen) {
    joinGame(1234);
    show(new NewGameAction(1));  // no round model: no file
    EXPECT_FALSE(log->isLogOpen());
    show(new ChatAction(1, 255, L"early", 0));
    show(new GameOverAction);
    show(new GameOverConfirmAction(1, 1));
    deal(1234);
    discard(4, 1);  // no log yet
    // The discard came before the log was opened, so it gets no line of its own. The dump is taken
    // afresh because the round has changed since deal returned.
    const std::string dump = client->getGameModel()->dumpForRecovery(7, -1) + "\n";
    show(new NewGameAction(1));
    show(new GameOverConfirmAction(1, 1));
    EXPECT_EQ(readFile(path("1234.txt")), "VIZ2 20260101-00:00:00 +0000 UTC\n" + dump +
                                              "Game Result Confirmed.\n");
}

TEST_F(GameLogTest, NewGameWithoutSessionInfoOpensNothing) {
    deal(1234);
    client->setSessionInfo(nullptr);
    show(new NewGameAction(1));
    EXPECT_FALSE(log->isLogOpen());
    EXPECT_EQ(log->getGameID(), -1);
}

TEST_F(GameLogTest, UnopenableFileLeavesNoLogOpen) {
    host.services.files.gameLogDir = dir + "/missing";
    vtl::LogCapture capture;
    deal(1234);
    show(new NewGameAction(1));
    EXPECT_FALSE(log->isLogOpen());
    EXPECT_EQ(log->getGameID(), -1);
    EXPECT_TRUE(capture.contains("Cannot open game log " + dir + "/missing/1234.txt"));
    discard(4, 1);
    show(new GameOverConfirmAction(1, 1));

    host.services.files.gameLogDir = dir;
    show(new NewGameAction(1));
    EXPECT_TRUE(log->isLogOpen());
}

TEST_F(GameLogTest, DestroyedViewClosesItsFileWithoutAnEndLine) {
    const std::string dump = deal(1234);
    show(new NewGameAction(1));
    client->removeView(log);
    delete log;
    // The fixture's destructor removes and deletes whatever log points to, so a fresh view has to
    // take the place of the deleted one.
    log = new GameLogView;
    client->addView(log);
    EXPECT_EQ(readFile(path("1234.txt")), "VIZ2 20260101-00:00:00 +0000 UTC\n" + dump);
}

TEST_F(GameLogTest, GameLogFolderComesFromTheFileService) {
    EXPECT_EQ(GameLogView::getGameLogDir(), dir);
    host.services.withFiles = false;
    EXPECT_EQ(GameLogView::getGameLogDir(), "");
}
