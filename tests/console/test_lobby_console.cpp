// The lobby console through an output without a window: what it prints of
// the host's user and lobby models, and what its commands ask of them.
#include <gtest/gtest.h>

#include <memory>

#include "ConsoleFakes.h"
#include "console/LobbyConsole.h"
#include "console/QuitEvent.h"
#include "vtl/Clock.h"

namespace {

using Lines = std::vector<std::string>;

// The console finds its models through `infos`, and its output is recorded rather than shown.
// Members are destroyed in reverse order, so the console goes first and can still leave the models
// and the output it was given.
class LobbyConsoleTest : public ::testing::Test {
protected:
    ConsoleUser& user() { return *infos.consoleUser; }
    ConsoleLobby& lobby() { return infos.consoleLobby; }

    void open() {
        // The status text is rewritten by a posted call, so the pending calls are run here to have
        // it ready for the test.
        console.reset(new LobbyConsole(&output));
        vtl::runPending();
    }
    Lines run(const std::string& line) {
        // Lines from before the command are dropped, so the result holds just what this command
        // wrote.
        output.takeActions();
        console->handleCommand(line);
        return output.takeActions();
    }

    fakes::FakeHost host;
    ConsoleInfos infos;
    vtl::ManualClock clock;
    RecordingOutput output;
    std::unique_ptr<LobbyConsole> console;
};

TEST_F(LobbyConsoleTest, OpensOnTheLobbysListsAndPrintsThemAtOnce) {
    // The list is filled before the console exists, because opening prints whatever the model
    // already holds.
    lobby().list(0, 1)->setEntries({gameTypeEntry(7, L"Quick 4", 12, 3)});
    open();
    ASSERT_EQ(lobby().gameTypeRequests.size(), 1u);
    // The console opens on the range from 0 to 1 and asks the lobby for it once, although the list
    // has entries already.
    EXPECT_EQ(lobby().gameTypeRequests[0], (ConsoleLobby::Range{0, 1, 1, 1}));
    ASSERT_EQ(lobby().tournamentRequests.size(), 1u);
    EXPECT_EQ(lobby().tournamentRequests[0], std::make_pair(0, 100));
    EXPECT_EQ(lobby().tournamentQuery, (vtl::TournamentQuery{2, 2, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(console->isAsynchronous());
    EXPECT_EQ(console->getModel(), lobby().list(0, 1).get());
    EXPECT_EQ(output.actions,
              (Lines{"Sync Update ---", "GameTypeID = 7, Name = Quick 4GameTypeID = 7, Playing = 12, Waiting =  3",
                     "Sync Update Over ---"}));
    EXPECT_EQ(output.status,
              "UserInfo --- Nobody logon\n\nGameTypeInfo --- \nRange : from 0 to 1\n"
              "GameTypeID = 7, Name = Quick 4GameTypeID = 7, Playing = 12, Waiting =  3\n\n");
}

TEST_F(LobbyConsoleTest, RecordsNotRetrievedYetShowAsNoticesInTheStatusOnly) {
    vtl::GameTypeListEntry half = gameTypeEntry(9, L"Slow", 1, 0);
    // This entry keeps its info but has no statistics; the entry before it in the list has
    // neither.
    half.stats.reset();
    lobby().list(0, 1)->setEntries({vtl::GameTypeListEntry{}, half});
    open();
    // The printed lines leave out what hasn't arrived, and the entry with nothing gets no line.
    // The status text below keeps a row for it, with one notice for each missing part.
    EXPECT_EQ(output.actions, (Lines{"Sync Update ---", "GameTypeID = 9, Name = Slow", "Sync Update Over ---"}));
    EXPECT_NE(output.status.find("Range : from 0 to 1\nretrieving info... retrieving stat... \n"
                                 "GameTypeID = 9, Name = Slowretrieving stat... \n\n"),
              std::string::npos)
        << output.status;
}

struct LoginLineCase {
    int32_t state;
    const char* line;
};

TEST_F(LobbyConsoleTest, TheStatusNamesTheLoginState) {
    open();
    for (const LoginLineCase& c : {LoginLineCase{0, "Cannot login now, no login server"},
                                   LoginLineCase{1, "Nobody logon"}, LoginLineCase{2, "dev logon"},
                                   LoginLineCase{3, "dev is trying to logon"},
                                   LoginLineCase{4, "dev is trying to logout"},
                                   LoginLineCase{9, "Error loginstatus"}}) {
        user().loginState = c.state;
        // An update without flags tells no news, but it still posts a rewrite of the status, which
        // runPending() carries out.
        user().update(0);
        vtl::runPending();
        // The login text is the first line of the status. A state outside 0 to 4, here 9, gives
        // the error text.
        EXPECT_EQ(output.status.substr(0, output.status.find('\n')), std::string("UserInfo --- ") + c.line)
            << c.state;
    }
}

// Several flags may arrive in one update. Each login flag writes its own line between one pair of
// begin and end lines, success before failure.
TEST_F(LobbyConsoleTest, AUserUpdateTellsEachLoginNewsInOrder) {
    open();
    output.takeActions();
    user().update(vtl::UserInfo::LoggedIn | vtl::UserInfo::LoginFailed);
    EXPECT_EQ(output.takeActions(), (Lines{"Sync Update Of UserInfo ---", "dev has just login.",
                                           "dev login failed. ", "Sync Update Of UserInfo Over ---"}));
    // SessionsChanged adds no line of its own.
    user().update(vtl::UserInfo::LoggedOut | vtl::UserInfo::LogoutFailed | vtl::UserInfo::SessionsChanged);
    EXPECT_EQ(output.takeActions(), (Lines{"Sync Update Of UserInfo ---", "dev has just logout.",
                                           "dev logout failed. ", "Sync Update Of UserInfo Over ---"}));
}

TEST_F(LobbyConsoleTest, TheTournamentListIsPrintedWhenItChanges) {
    open();
    output.takeActions();
    SafePtr<vtl::TournamentRecord> cup(new vtl::TournamentRecord);
    cup->setTourID(31);
    cup->setName(L"Winter Cup");
    // The empty pointer stands for a record that hasn't arrived; it's skipped without a line.
    lobby().tournaments->setTournaments({cup, SafePtr<vtl::TournamentRecord>()});
    lobby().tournaments->update(0);
    EXPECT_EQ(output.takeActions(), (Lines{"Sync Tournament list begin---",
                                           "TournamentID = 31; TournamentName = Winter Cup",
                                           "Sync Tournamet list over ---"}));
    // The list lines are written during update(), whereas the status waits for the posted call.
    // Counting from here shows that one update leads to one rewrite.
    const int before = output.statusWrites;
    vtl::runPending();
    EXPECT_EQ(output.statusWrites, before + 1);
}

// A line break inside a name would let it begin a line that looks like the console's own. Each
// break character becomes one blank, so "\r\n" leaves two.
TEST_F(LobbyConsoleTest, NamesFromTheServerStayOnTheirLine) {
    lobby().list(0, 1)->setEntries({gameTypeEntry(7, L"Quick\n4", 12, 3)});
    open();
    EXPECT_NE(output.status.find("GameTypeID = 7, Name = Quick 4GameTypeID = 7"), std::string::npos)
        << output.status;
    output.takeActions();
    SafePtr<vtl::TournamentRecord> cup(new vtl::TournamentRecord);
    cup->setTourID(31);
    cup->setName(L"Winter\r\nCup");
    lobby().tournaments->setTournaments({cup});
    lobby().tournaments->update(0);
    EXPECT_EQ(output.takeActions(), (Lines{"Sync Tournament list begin---",
                                           "TournamentID = 31; TournamentName = Winter  Cup",
                                           "Sync Tournamet list over ---"}));
}

struct RangeCase {
    const char* line;
    bool asks;
    int32_t from, to;
};

// A single number n asks for the range n to n + 1, so "gti 5" gives 5 to 6, and an unreadable
// second word counts as missing. Numbers are read from the start of a word: "-3x" is -3, while
// "x5" is none and the line is ignored. The command word must be in lower case.
TEST_F(LobbyConsoleTest, GtiMovesTheConsoleToTheGameTypesOfARange) {
    open();
    for (const RangeCase& c : {RangeCase{"gti", false, 0, 0}, RangeCase{"gti x5", false, 0, 0},
                               RangeCase{"GTI 5", false, 0, 0}, RangeCase{"gti 5", true, 5, 6},
                               RangeCase{"gti 5 9", true, 5, 9}, RangeCase{"gti 5 nine", true, 5, 6},
                               RangeCase{"gti -3x 2y", true, -3, 2}, RangeCase{"gti  12  14", true, 12, 14}}) {
        // Opening and the earlier cases asked for ranges too; only the request of this line may be
        // counted.
        lobby().gameTypeRequests.clear();
        const Lines printed = run(c.line);
        if (!c.asks) {
            EXPECT_TRUE(lobby().gameTypeRequests.empty()) << c.line;
            EXPECT_TRUE(printed.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(lobby().gameTypeRequests.size(), 1u) << c.line;
        EXPECT_EQ(lobby().gameTypeRequests[0], (ConsoleLobby::Range{c.from, c.to, 1, 1})) << c.line;
        EXPECT_EQ(console->getModel(), lobby().list(c.from, c.to).get()) << c.line;
        // None of these lists has entries, so the console prints just the begin and end lines
        // around nothing.
        EXPECT_EQ(printed, (Lines{"Sync Update ---", "Sync Update Over ---"})) << c.line;
    }
    // The console left the lists it viewed before.
    EXPECT_TRUE(lobby().list(0, 1)->getViews().empty());
}

// `loginState` and `loggedIn` are set apart from each other, because the commands look at both.
// `written` is what the console prints, `calls` what reaches the user model.
struct CommandCase {
    const char* line;
    int32_t loginState;
    bool loggedIn;
    Lines written;
    std::vector<std::string> calls;
};

TEST_F(LobbyConsoleTest, CommandsAskTheUserModelOrRefuseWithTheirText) {
    open();
    // The login flag is checked before the state: in state 1 a login passes, but with the flag set
    // it's refused. Refusals print a text, while malformed lines print nothing. Ids are read from
    // the start of the word, so "12abc" joins 12 and "abc12" nothing, and a number beyond the
    // range asks for nothing either. Commands with two ids need both.
    const std::vector<CommandCase> cases = {
        {"login ann secret", 1, false, {}, {"login ann secret 1"}},
        {"login ann secret extra", 3, false, {}, {"login ann secret 1"}},
        {"login ann", 1, false, {}, {}},
        {"login ann secret", 1, true, {"Already logon!"}, {}},
        {"login ann secret", 0, false, {"Cannot login now, no login server!"}, {}},
        {"login ann secret", 2, false, {"You have been trying to login! please wait"}, {}},
        {"login ann secret", 4, false, {"You have not logout !"}, {}},
        {"Login ann secret", 1, false, {}, {}},
        {"logout", 3, false, {"not logon yet!"}, {}},
        {"logout", 4, true, {"You have been trying logout ! please wait"}, {}},
        {"logout", 3, true, {}, {"logout"}},
        {"join 12abc", 3, true, {}, {"join 12"}},
        {"join abc12", 3, true, {}, {}},
        {"join", 3, true, {}, {}},
        {"observe 3 7", 3, true, {}, {"observe 3 7 0"}},
        {"observe 3", 3, true, {}, {}},
        {"register 40", 3, true, {}, {"register 40"}},
        {"unregister -2", 3, true, {}, {"unregister -2"}},
        {"tobserver 5 9000000", 3, true, {}, {"tobserve 5 9000000 0"}},
        {"tobserver 5 x", 3, true, {}, {}},
        {"join 99999999999", 3, true, {}, {}},
        {"dance 3", 3, true, {}, {}},
        {"", 3, true, {}, {}},
    };
    for (const CommandCase& c : cases) {
        user().loginState = c.loginState;
        user().loggedIn = c.loggedIn;
        user().calls.clear();
        EXPECT_EQ(run(c.line), c.written) << c.line;
        EXPECT_EQ(user().calls, c.calls) << c.line;
    }
}

// Each word posts its own event, with both restart flags off and neither message nor payload
// attached.
TEST_F(LobbyConsoleTest, QuitAndExitEachPostOneQuitEvent) {
    open();
    for (const char* line : {"quit", "exit"}) {
        host.dispatcher.posted.clear();
        run(line);
        ASSERT_EQ(host.dispatcher.posted.size(), 1u) << line;
        auto* quit = dynamic_cast<QuitEvent*>(host.dispatcher.posted[0].get());
        ASSERT_NE(quit, nullptr) << line;
        EXPECT_EQ(quit->getType(), vtl::Event::Notification);
        EXPECT_EQ(quit->getSubType(), 1);
        EXPECT_EQ(quit->getKind(), vtl::Event::Quit);
        EXPECT_EQ(quit->getMessage(), nullptr);
        EXPECT_EQ(quit->getPayload(), nullptr);
        EXPECT_EQ(quit->toString(), "Event type = 2 kind = 255 autorestart = false, autologon = false");
    }
    // The list still holds the event of "exit", so a size of 1 means that the upper-case word
    // posted nothing.
    run("QUIT");
    EXPECT_EQ(host.dispatcher.posted.size(), 1u);
}

TEST_F(LobbyConsoleTest, WithoutAnEventDispatcherTheQuitIsDropped) {
    open();
    // The dispatcher is looked up when the command runs, so taking it away after opening is enough
    // to meet this case.
    vtl::installHostObject(vtl::kEventDispatcher, nullptr);
    run("quit");
    EXPECT_TRUE(host.dispatcher.posted.empty());
}

// The user model is missing from the start. The heading stays with an empty line after it, and the
// lobby part works on its own, as the "gti" at the end shows.
TEST_F(LobbyConsoleTest, WithoutAUserModelItsCommandsDoNothingAndTheLoginLineIsLeftOut) {
    infos.withUser = false;
    open();
    EXPECT_EQ(output.status.rfind("UserInfo --- \n\nGameTypeInfo --- \n", 0), 0u) << output.status;
    for (const char* line : {"login ann secret", "logout", "join 3", "observe 1 2", "register 4",
                             "unregister 4", "tobserver 1 2"})
        EXPECT_TRUE(run(line).empty()) << line;
    // The fake user still exists in `infos`, though the console wasn't given it, so calls to it
    // would show here.
    EXPECT_TRUE(user().calls.empty());
    run("gti 3");
    EXPECT_EQ(console->getModel(), lobby().list(3, 4).get());
}

TEST_F(LobbyConsoleTest, DeletingTheConsoleLeavesEveryModel) {
    open();
    // The console registers as a view with three models: the user, the tournament list and the
    // game type list. Its destructor has to leave all three, or their next update would reach a
    // deleted object.
    EXPECT_EQ(user().getViews().size(), 1u);
    EXPECT_EQ(lobby().tournaments->getViews().size(), 1u);
    console.reset();
    EXPECT_TRUE(user().getViews().empty());
    EXPECT_TRUE(lobby().tournaments->getViews().empty());
    EXPECT_TRUE(lobby().list(0, 1)->getViews().empty());
    vtl::runPending();  // the posted status rewrite finds no console
}

}  // namespace
