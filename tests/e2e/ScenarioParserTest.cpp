/*
 * Checks how scenario text becomes a list of steps, and how a bad line becomes an error with its
 * file, its line and a reason. The cases hand a text and a file name to parseScenario, some with a
 * FakeFiles reader standing in for the disk when includes are followed; a few go through
 * loadScenario instead. Malformed lines are rows of one table run by a single parameterised test.
 * Good scenarios are compared step by step by index, so a line added to or taken from such a text
 * shifts the indices after it. A refused text is expected to leave no steps, even where lines
 * above the bad one were good. One test leaves scenarios aside and writes parsed settings straight
 * into records.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "HostRecordFields.h"
#include "Scenario.h"
#include "TestFiles.h"
#include "vtl/GameTypeRecord.h"
#include "vtl/TournamentInfo.h"
#include "vtl/TournamentRecord.h"

namespace {

using devhost::Scenario;
using devhost::Step;

// One row of the table below. Lines above the bad one are good and only set the scene, such as the
// "session t kind=0" that a later "check state t x" needs in order to fail for its code and not
// for an unknown session.
struct Malformed {
    const char* text;    // the scenario; the bad line is the last one
    // A std::string and not a literal because some rows join it from the refused word and an
    // ending shared by several rows. It is compared whole, so any change of wording in the parser
    // must be made here too.
    std::string report;  // the whole error expected
};

// Test names show the reason, in characters CTest names take.
void PrintTo(const Malformed& m, std::ostream* os) {
    // The first ": " ends the "file:line" part, since the colon between file and line has no space
    // after it. "s.scn:1: 'kind' given twice" thus gives "'kind' given twice", printed as
    // "_kind__given_twice". The cut at 40 characters can make two rows print alike; googletest
    // still tells them apart by their index.
    std::string reason = m.report;
    reason = reason.substr(reason.find(": ") + 2, 40);
    // The cast matters: isalnum is undefined for a negative value other than EOF, which a plain
    // char above 127 can be.
    for (char& c : reason)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    *os << reason;
}

// These whole reports carry "s.scn:1:", so they fit only rows whose bad line is the first. The
// upper bound is 24 * 60 * 60 * 1000 = 86400000, and the table tries the value one above it.
const char* const kPauseReason =
    "s.scn:1: pause needs one number of milliseconds (0 to 86400000, one day)";
// Given for no name, for two names and for "7up", which begins with a digit.
const char* const kPressReason =
    "s.scn:1: press needs one button name, as its layout names it (e.g. ID_MJ_TITLE_EXIT)";

// The general reason, for a check whose words fit none of its forms. A form that is recognised but
// incomplete can have a reason of its own, as result and window do.
const char* const kCheckReason =
    "s.scn:1: check needs result CODE, state SESSION CODE, closed SESSION REASON [TEXT] or "
    "window NAME shown|hidden|enabled|disabled|absent";
const char* const kCheckReasonLine2 =
    "s.scn:2: check needs result CODE, state SESSION CODE, closed SESSION REASON [TEXT] or "
    "window NAME shown|hidden|enabled|disabled|absent";
// Also the answer to a title of two bare words: in "check window a b shown" the title would have
// to be quoted. An empty quoted name is refused as well.
const char* const kCheckWindowReason =
    "s.scn:1: check window needs a window (a class, a layout name or a title, a bare word or a "
    "quoted text) and shown, hidden, enabled, disabled or absent";
// The escape \n is accepted in the typed text, but \t is not: the row with "a\\tb" in C++ hands
// the parser a backslash and a t, and expects this reason.
const char* const kTypeReason =
    "s.scn:1: type needs a text control's name, as its layout names it, and one text that is not "
    "empty (a bare word or a quoted text; \\n in it is Enter)";
// The state must be the digit 0 or 1; "yes" and 2 are refused, and so is a control name that
// begins with a digit, such as 9box.
const char* const kTickReason =
    "s.scn:1: tick needs a check box's name, as its layout names it, and 0 (clear) or 1 (ticked)";
// Used when to= is missing. A to= that is there but 0, or given a second time, is reported as a
// bad value instead.
const char* const kFinalTableReason =
    "s.scn:1: finaltable needs to=<TourID> (above 0), then ready=0|1 and the entries NAME:CHIPS "
    "(a name, a bare word or a quoted text, and its chips), as many as the table holds";
const char* const kRankingReason =
    "s.scn:1: ranking needs to=<TourID> (above 0), then count=N, from=INDEX, "
    "me=RANK:POINTS:ENTRY and the rows NICKNAME:POINTS[:ENTRY] from that index on";
// An ending without file and line, because the refused word comes between them: "s.scn:1:
// 'Ann:5:0'" plus this text makes the whole report. The rows try entry 0 and 65535, the values
// just outside the range.
const char* const kRowReason = " is no ranking row NICKNAME:POINTS[:ENTRY] (entry 1 to 65534)";
// Joined in the same way. The rows break one rule each: 6:1 has no last place, 6:3:2 has the first
// after the last, 6:0:2 begins below place 1, and 6:1:2:cup:x has a part too many.
const char* const kPrizeReason =
    " is no prize KIND:FIRST:LAST[:TEXT] (places 1 to 32767, the first not after the last)";

// The ending alone is not a name: "pictures/.png" is refused too, as nothing stands before the
// dot. A quoted name with an unknown escape such as \q gets the same reason.
const char* const kScreenshotReason =
    "s.scn:1: screenshot needs one file name ending in .png (a bare word or a quoted text)";
// For a step with too few words. When both words are there but one is empty, the parser gives
// another reason; "movies/" counts as empty because nothing follows its last slash.
const char* const kMovieReason =
    "s.scn:1: movie needs a movie file, a function and its arguments "
    "(e.g. movie action.swf FUNCTION \"first\" 2)";

// Adds nothing to its base; it ties the row type to the test body and to the table, which both
// refer to it by name.
class MalformedStep : public ::testing::TestWithParam<Malformed> {};

// Runs once for each row. The size is asserted and not just expected, since the next line reads
// errors[0]. No reader is passed here, so the row that includes missing.scn relies on there being
// no such file where the tests run.
TEST_P(MalformedStep, IsReportedWithFileLineAndReason) {
    Scenario scenario;
    std::vector<std::string> errors;
    EXPECT_FALSE(devhost::parseScenario(GetParam().text, "s.scn", scenario, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], GetParam().report);
    EXPECT_TRUE(scenario.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedStep,
    ::testing::Values(
        Malformed{"bogus 1", "s.scn:1: unknown step 'bogus' (expected server, expect, forbid, "
                             "never, pause, session, sessions, lobby, click, press, type, tick, act, "
                             "check, state, gametype, tournament, account, finaltable, ranking, "
                             "series, tourstate, prizes, answer, screenshot, movie or include)"},
        Malformed{"# head\n\nserver", "s.scn:3: server needs a message (type and fields)"},
        Malformed{"expect 0x70000", "s.scn:1: malformed message: message type out of range"},
        Malformed{"server 0x36 0:u8=300",
                  "s.scn:1: malformed message: value out of range for its width at column 21"},
        Malformed{"  server 0x36 zz=1 # c", "s.scn:1: malformed message: unknown routing id 'zz' "
                                             "at column 19"},
        Malformed{"pause", kPauseReason},
        Malformed{"pause -5", kPauseReason},
        Malformed{"pause 10 20", kPauseReason},
        Malformed{"pause 1s", kPauseReason},
        Malformed{"session 7 kind=0",
                  "s.scn:1: session needs a name (a letter, then letters, digits, '_' or '-')"},
        Malformed{"session t state=16", "s.scn:1: session 't' needs kind=<0..3>"},
        Malformed{"session t kind=0 colour=red",
                  "s.scn:1: unknown session value 'colour' (expected kind, state, ss, gm, gt, "
                  "to, se, server or rest)"},
        Malformed{"session t kind=0 rest=2", "s.scn:1: bad value for 'rest': '2'"},
        Malformed{"session t kind=zero", "s.scn:1: bad value for 'kind': 'zero'"},
        Malformed{"session t kind=0 gt=99999999999", "s.scn:1: bad value for 'gt': '99999999999'"},
        Malformed{"session t kind=0 kind=1", "s.scn:1: 'kind' given twice"},
        Malformed{"session t kind=0 state", "s.scn:1: 'state' is not key=value"},
        Malformed{"session t kind=0 server=\"a b", "s.scn:1: unterminated text in 'server=\"a b'"},
        Malformed{"session t kind=0\nsession t kind=1",
                  "s.scn:2: session 't' is already defined at line 1"},
        Malformed{"sessions t", "s.scn:1: session 't' is not defined above"},
        Malformed{"session t kind=0\nsessions t t", "s.scn:2: session 't' listed twice"},
        Malformed{"lobby 1", "s.scn:1: lobby needs a command code and a value (a number or a "
                             "session name)"},
        Malformed{"lobby x 1", "s.scn:1: lobby needs a command code and a value (a number or a "
                               "session name)"},
        Malformed{"lobby 1 nobody",
                  "s.scn:1: lobby value 'nobody' is neither a number nor a session defined above"},
        Malformed{"click 10", "s.scn:1: click needs two table coordinates x y (0 or more)"},
        Malformed{"click 10 -1", "s.scn:1: click needs two table coordinates x y (0 or more)"},
        Malformed{"press", kPressReason},
        Malformed{"press ID_OK ID_NO", kPressReason},
        Malformed{"press 7up", kPressReason},
        Malformed{"act discard", "s.scn:1: act needs a session name and an action (e.g. act table1 discard 1B)"},
        Malformed{"act t9 discard 1B", "s.scn:1: session 't9' is not defined above"},
        Malformed{"pause 86400001", kPauseReason},
        Malformed{"forbid", "s.scn:1: forbid needs a message (type and fields)"},
        Malformed{"never @srv", "s.scn:1: never needs a message (type and fields)"},
        Malformed{"expect @ 0x10", "s.scn:1: @ needs a server address (a bare word or a quoted text)"},
        Malformed{"expect @\"a 0x10", "s.scn:1: unterminated text in '\"a 0x10'"},
        Malformed{"forbid @\"a b\" 0x10 q=1",
                  "s.scn:1: malformed message: unknown routing id 'q' at column 23"},
        Malformed{"server @a 0x10", "s.scn:1: malformed message: message type expected at column 8"},
        Malformed{"check", kCheckReason},
        Malformed{"check result 5", "s.scn:1: check result needs one result code (-1 to 4)"},
        Malformed{"check result", "s.scn:1: check result needs one result code (-1 to 4)"},
        Malformed{"check state t 4", "s.scn:1: session 't' is not defined above"},
        Malformed{"session t kind=0\ncheck state t x", kCheckReasonLine2},
        Malformed{"session t kind=0\ncheck state t 4 \"x\"", kCheckReasonLine2},
        Malformed{"session t kind=0\ncheck closed t 2 text",
                  "s.scn:2: the close text must be a quoted text"},
        Malformed{"state t 4", "s.scn:1: session 't' is not defined above"},
        Malformed{"session t kind=0\nstate t", "s.scn:2: state needs a session name and a state code"},
        Malformed{"gametype 0 name=a",
                  "s.scn:1: gametype needs a game type id (above 0) and key=value settings"},
        Malformed{"gametype 7",
                  "s.scn:1: gametype needs a game type id (above 0) and key=value settings"},
        Malformed{"gametype 7 colour=red",
                  "s.scn:1: unknown game type value 'colour' (expected name, server, observe, "
                  "account, buyin, rebuy, threshold, zhantuan, zhantuanid, param, movie, rest, "
                  "waitingtext, waitingamount or figure)"},
        Malformed{"gametype 7 figure=40000", "s.scn:1: bad value for 'figure': '40000'"},
        Malformed{"gametype 7 rest=1 rest=0", "s.scn:1: 'rest' given twice"},
        Malformed{"gametype 7 buyin", "s.scn:1: 'buyin' is not key=value"},
        Malformed{"tournament type=2", "s.scn:1: tournament needs to=<TourID> or se=<SeriesID> "
                                       "(above 0) and key=value settings"},
        Malformed{"tournament to=0 type=2", "s.scn:1: bad value for 'to': '0'"},
        Malformed{"tournament to=5 to=6 type=2", "s.scn:1: bad value for 'to': '6'"},
        Malformed{"tournament to=5", "s.scn:1: no key=value settings given"},
        Malformed{"tournament se=5 status=256", "s.scn:1: bad value for 'status': '256'"},
        Malformed{"tournament se=5 rebuyopen=2", "s.scn:1: bad value for 'rebuyopen': '2'"},
        Malformed{"tournament se=5 gt=0", "s.scn:1: bad value for 'gt': '0'"},
        Malformed{"account x state=1",
                  "s.scn:1: account needs an account id and key=value settings (state, balance)"},
        Malformed{"account 2 money=1",
                  "s.scn:1: unknown account value 'money' (expected state or balance)"},
        Malformed{"answer", "s.scn:1: answer needs 1 (the first button), 2 (the second), 0 "
                            "(closed) or timeout"},
        Malformed{"answer 3", "s.scn:1: answer needs 1 (the first button), 2 (the second), 0 "
                              "(closed) or timeout"},
        Malformed{"screenshot", kScreenshotReason},
        Malformed{"screenshot a.png b.png", kScreenshotReason},
        Malformed{"screenshot shot.jpg", kScreenshotReason},
        Malformed{"screenshot pictures/.png", kScreenshotReason},
        Malformed{"screenshot \"a\\q.png\"", kScreenshotReason},
        Malformed{"movie action.swf", kMovieReason},
        Malformed{"movie", kMovieReason},
        Malformed{"movie movies/ press", "s.scn:1: movie needs a movie file name and a function "
                                         "name, neither empty"},
        Malformed{"movie action.swf \"\"", "s.scn:1: movie needs a movie file name and a "
                                             "function name, neither empty"},
        Malformed{"movie action.swf press \"a\\q\"", "s.scn:1: malformed argument \"a\\q\""},
        Malformed{"movie action.swf press \"open", "s.scn:1: unterminated text in '\"open'"},
        Malformed{"check window", kCheckWindowReason},
        Malformed{"check window QXFinalTableFrame", kCheckWindowReason},
        Malformed{"check window QXFinalTableFrame visible", kCheckWindowReason},
        Malformed{"check window \"\" shown", kCheckWindowReason},
        Malformed{"check window \"Table 3 shown", "s.scn:1: unterminated text in '\"Table 3 shown'"},
        Malformed{"check window a b shown", kCheckWindowReason},
        Malformed{"type", kTypeReason},
        Malformed{"type ID_COMMAND_TEXTCTRL", kTypeReason},
        Malformed{"type ID_COMMAND_TEXTCTRL d 1B1", kTypeReason},
        Malformed{"type ID_COMMAND_TEXTCTRL \"\"", kTypeReason},
        Malformed{"type \"ID X\" go", kTypeReason},
        Malformed{"type ID_COMMAND_TEXTCTRL \"a\\tb\"", kTypeReason},
        Malformed{"tick ID_TINGOPTION_AUTOGANG", kTickReason},
        Malformed{"tick ID_TINGOPTION_AUTOGANG 2", kTickReason},
        Malformed{"tick ID_TINGOPTION_AUTOGANG yes", kTickReason},
        Malformed{"tick 9box 1", kTickReason},
        Malformed{"finaltable ready=1 Ann:5", kFinalTableReason},
        Malformed{"finaltable to=0 Ann:5", "s.scn:1: bad value for 'to': '0'"},
        Malformed{"finaltable to=8 to=9", "s.scn:1: bad value for 'to': '9'"},
        Malformed{"finaltable to=8 ready=2", "s.scn:1: bad value for 'ready': '2'"},
        Malformed{"finaltable to=8 ready=1 ready=0", "s.scn:1: bad value for 'ready': '0'"},
        Malformed{"finaltable to=8 Ann", "s.scn:1: 'Ann' is no final-table entry NAME:CHIPS"},
        Malformed{"finaltable to=8 Ann:lots", "s.scn:1: 'Ann:lots' is no final-table entry NAME:CHIPS"},
        Malformed{"finaltable to=8 Ann:1:2", "s.scn:1: 'Ann:1:2' is no final-table entry NAME:CHIPS"},
        Malformed{"finaltable to=8 \"A:5", "s.scn:1: unterminated text in '\"A:5'"},
        Malformed{"ranking count=20", kRankingReason},
        Malformed{"ranking to=8 count=-1", "s.scn:1: bad value for 'count': '-1'"},
        Malformed{"ranking to=8 from=x", "s.scn:1: bad value for 'from': 'x'"},
        Malformed{"ranking to=8 count=2 count=3", "s.scn:1: 'count' given twice"},
        Malformed{"ranking to=8 me=5:100", "s.scn:1: bad value for 'me': '5:100' (expected "
                                           "RANK:POINTS:ENTRY)"},
        Malformed{"ranking to=8 me=40000:1:1", "s.scn:1: bad value for 'me': '40000:1:1' "
                                               "(expected RANK:POINTS:ENTRY)"},
        Malformed{"ranking to=8 Ann", (std::string("s.scn:1: 'Ann'") + kRowReason)},
        Malformed{"ranking to=8 Ann:5:0", (std::string("s.scn:1: 'Ann:5:0'") + kRowReason)},
        Malformed{"ranking to=8 Ann:5:65535", (std::string("s.scn:1: 'Ann:5:65535'") + kRowReason)},
        Malformed{"ranking to=8 from=32767 Ann:5",
                  "s.scn:1: ranking rows go up to rank 32767 (index 32766)"},
        Malformed{"series Ann:3", "s.scn:1: series needs se=<SeriesID> (above 0) and the members "
                                  "NICKNAME:LEVEL"},
        Malformed{"series se=2 Ann:40000", "s.scn:1: 'Ann:40000' is no series member NICKNAME:LEVEL"},
        Malformed{"series se=2 se=3", "s.scn:1: bad value for 'se': '3'"},
        Malformed{"tourstate stage=30", "s.scn:1: tourstate needs to=<TourID> or se=<SeriesID> "
                                        "(above 0) and key=value settings"},
        Malformed{"tourstate to=8", "s.scn:1: no key=value settings given"},
        Malformed{"tourstate to=8 stage=256", "s.scn:1: bad value for 'stage': '256'"},
        Malformed{"tourstate to=8 stage=30 stage=31", "s.scn:1: 'stage' given twice"},
        Malformed{"tourstate to=8 size=8",
                  "s.scn:1: unknown tournament state value 'size' (expected id, stage, "
                  "remaining, players, start, amount or value)"},
        Malformed{"prizes places=3", "s.scn:1: prizes needs to=<TourID> or se=<SeriesID> (above 0), "
                                     "then places=N and the prizes KIND:FIRST:LAST[:TEXT]"},
        Malformed{"prizes to=8 places=-1", "s.scn:1: bad value for 'places': '-1'"},
        Malformed{"prizes to=8 6:1", (std::string("s.scn:1: '6:1'") + kPrizeReason)},
        Malformed{"prizes to=8 6:3:2", (std::string("s.scn:1: '6:3:2'") + kPrizeReason)},
        Malformed{"prizes to=8 6:0:2", (std::string("s.scn:1: '6:0:2'") + kPrizeReason)},
        Malformed{"prizes to=8 6:1:2:cup:x", (std::string("s.scn:1: '6:1:2:cup:x'") + kPrizeReason)},
        Malformed{"include", "s.scn:1: include needs one file name (a bare word or a quoted text)"},
        Malformed{"include a.scn b.scn",
                  "s.scn:1: include needs one file name (a bare word or a quoted text)"},
        Malformed{"include \"\"", "s.scn:1: include needs one file name (a bare word or a quoted text)"},
        Malformed{"include missing.scn", "s.scn:1: cannot read the included file missing.scn: No such file or directory"}));

::testing::AssertionResult parses(const char* text, const char* file, Scenario& s) {
    std::vector<std::string> errors;
    if (devhost::parseScenario(text, file, s, errors)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errors[0];
}

TEST(ScenarioParser, ReadsEveryKindOfStep) {
    // Twelve lines but eleven steps, since the comment line makes none. Two lines hold a # inside
    // quotes, which must stay part of the value, while the # after "sessions t1" starts a comment.
    const char* text =
        "# a whole scenario\n"
        "session t1 kind=1 state=17 ss=77 gm=0x10 gt=5 to=9 se=3 server=\"10.0.0.1:7 # x\"\n"
        "sessions t1   # now active\n"
        "server 0x0F01 ss=77 0:str=\"# not a comment\"\n"
        "expect 0x0F02 0:u32=7\n"
        "pause 5000\n"
        "lobby 1 t1\n"
        "lobby 2 0x1234\n"
        "click 10 20\n"
        "press ID_MJ_TITLE_EXIT\n"
        "sessions\n"
        "act t1 ting 0 1  0\n";
    Scenario s;
    ASSERT_TRUE(parses(text, "a.scn", s));
    ASSERT_EQ(s.steps.size(), 11u);
    EXPECT_EQ(s.file, "a.scn");

    const Step& session = s.steps[0];
    EXPECT_EQ(session.kind, Step::Session);
    // Not 1: the comment above it counts as a line, though it makes no step.
    EXPECT_EQ(session.line, 2);
    EXPECT_EQ(session.session.name, "t1");
    EXPECT_EQ(session.session.kind, 1);
    EXPECT_EQ(session.session.state, 17);
    EXPECT_EQ(session.session.sessionId, 77);
    // Written as 0x10 in the scenario; numbers may be given in hexadecimal.
    EXPECT_EQ(session.session.gameId, 16);
    EXPECT_EQ(session.session.gameTypeId, 5);
    EXPECT_EQ(session.session.tourId, 9);
    EXPECT_EQ(session.session.seriesId, 3);
    EXPECT_EQ(session.session.server, L"10.0.0.1:7 # x");

    EXPECT_EQ(s.steps[1].kind, Step::Sessions);
    EXPECT_EQ(s.steps[1].sessions, std::vector<std::string>{"t1"});
    // The step keeps its source line without the trailing comment and the blanks before it.
    EXPECT_EQ(s.steps[1].text, "sessions t1");

    // Asserted, because the next lines follow the message pointer, which a step of another kind
    // need not have.
    ASSERT_EQ(s.steps[2].kind, Step::Server);
    EXPECT_EQ(s.steps[2].message->getType(), 0x0F01);
    EXPECT_EQ(s.steps[2].message->getSessionID(), 77);
    EXPECT_EQ(s.steps[2].message->getString(0), "# not a comment");

    ASSERT_EQ(s.steps[3].kind, Step::Expect);
    EXPECT_EQ(s.steps[3].message->getUInt32(0), 7u);

    EXPECT_EQ(s.steps[4].kind, Step::Pause);
    EXPECT_EQ(s.steps[4].milliseconds, 5000);

    EXPECT_EQ(s.steps[5].kind, Step::Lobby);
    EXPECT_EQ(s.steps[5].lobbyCode, 1);
    EXPECT_EQ(s.steps[5].lobbySession, "t1");
    // The value of a lobby step is either a session name or a number. An empty lobbySession is
    // what marks the second form, where lobbyValue holds the number.
    EXPECT_EQ(s.steps[6].lobbySession, "");
    EXPECT_EQ(s.steps[6].lobbyValue, 0x1234);

    EXPECT_EQ(s.steps[7].kind, Step::Click);
    EXPECT_EQ(s.steps[7].x, 10);
    EXPECT_EQ(s.steps[7].y, 20);

    EXPECT_EQ(s.steps[8].kind, Step::Press);
    EXPECT_EQ(s.steps[8].button, "ID_MJ_TITLE_EXIT");

    EXPECT_EQ(s.steps[9].kind, Step::Sessions);
    // The word alone, with no names after it, is a good step that lists no session, and not an
    // error.
    EXPECT_TRUE(s.steps[9].sessions.empty());

    EXPECT_EQ(s.steps[10].kind, Step::Act);
    EXPECT_EQ(s.steps[10].actSession, "t1");
    // The words after the session name are joined again with single blanks, so the two blanks
    // before the last 0 in the text become one.
    EXPECT_EQ(s.steps[10].actLine, "ting 0 1 0");
}

TEST(ScenarioParser, ReadsTheChecksRecordsAndAnswers) {
    // Fifteen lines, each a step, so a step's index is its line less one. The numbers include
    // edges: -1 is the lowest result code accepted, and 86400000 the longest pause.
    const char* text =
        "session t kind=0 gt=7 rest=1\n"
        "expect @\"mj:1 b\" 0x0066 1:i32=7\n"
        "forbid @mj:2 0x0068\n"
        "never 0x0031\n"
        "check result -1\n"
        "check state t 16\n"
        "check closed t 2 \"Gone: table 9\"\n"
        "check closed t 16\n"
        "state t 66\n"
        "gametype 7 name=\"Ring 7\" buyin=5000 threshold=-1 movie=3 rest=1 figure=-2\n"
        "tournament se=3 to=88 type=2 status=30 gt=9 rebuyopen=1\n"
        "account 2 state=0 balance=-5\n"
        "answer 2\n"
        "answer timeout\n"
        "pause 86400000\n";
    Scenario s;
    ASSERT_TRUE(parses(text, "c.scn", s));
    ASSERT_EQ(s.steps.size(), 15u);
    EXPECT_EQ(s.steps[0].session.rest, 1);

    const Step& expect = s.steps[1];
    EXPECT_EQ(expect.kind, Step::Expect);
    // Tells a step with an @ address from one without, as the never step below shows. Quotes let
    // the address hold a blank: @"mj:1 b" gives "mj:1 b".
    EXPECT_TRUE(expect.scoped);
    EXPECT_EQ(expect.server, L"mj:1 b");
    EXPECT_EQ(expect.message->getType(), 0x66);
    EXPECT_EQ(expect.message->getInt32(1), 7);
    EXPECT_EQ(s.steps[2].kind, Step::Forbid);
    EXPECT_EQ(s.steps[2].server, L"mj:2");
    EXPECT_EQ(s.steps[3].kind, Step::Never);
    EXPECT_FALSE(s.steps[3].scoped);
    EXPECT_EQ(s.steps[3].message->getType(), 0x31);

    // What one check step should hold. The separate hasText flag tells a check that names no text
    // from one that does, as the text alone is empty in the first case.
    struct CheckCase {
        Step::CheckKind check;
        const char* target;
        int32_t code;
        bool hasText;
        const wchar_t* text;
    };
    const CheckCase checks[] = {{Step::CheckResult, "", -1, false, L""},
                                {Step::CheckState, "t", 16, false, L""},
                                {Step::CheckClosed, "t", 2, true, L"Gone: table 9"},
                                {Step::CheckClosed, "t", 16, false, L""}};
    // The checks are the steps 4 to 7, so row i belongs to step 4 + i: row 2 is step 6, "check
    // closed t 2" with its text. The row number is streamed into each failure to show which one
    // broke.
    for (size_t i = 0; i < 4; ++i) {
        const Step& step = s.steps[4 + i];
        EXPECT_EQ(step.kind, Step::Check) << i;
        EXPECT_EQ(step.check, checks[i].check) << i;
        EXPECT_EQ(step.target, checks[i].target) << i;
        EXPECT_EQ(step.code, checks[i].code) << i;
        EXPECT_EQ(step.hasText, checks[i].hasText) << i;
        EXPECT_EQ(step.closeText, checks[i].text) << i;
    }
    EXPECT_EQ(s.steps[8].kind, Step::State);
    EXPECT_EQ(s.steps[8].target, "t");
    EXPECT_EQ(s.steps[8].code, 66);

    const Step& gameType = s.steps[9];
    EXPECT_EQ(gameType.kind, Step::GameType);
    EXPECT_EQ(gameType.recordId, 7);
    // Settings keep the order in which they were written and leave out the id: name is 0, buyin 1,
    // threshold 2, movie 3, rest 4 and figure 5. The indices below depend on that.
    ASSERT_EQ(gameType.settings.size(), 6u);
    EXPECT_EQ(gameType.settings[0].key, "name");
    EXPECT_EQ(gameType.settings[0].text, L"Ring 7");
    EXPECT_EQ(gameType.settings[2].number, -1);
    EXPECT_EQ(gameType.settings[5].number, -2);

    const Step& tour = s.steps[10];
    EXPECT_EQ(tour.kind, Step::Tournament);
    EXPECT_EQ(tour.tourId, 88);
    EXPECT_EQ(tour.seriesId, 3);
    // The line has six key=value words, but to and se go into fields of their own, in either
    // order, and do not count as settings. That leaves type at 0, status at 1, gt at 2 and
    // rebuyopen at 3.
    ASSERT_EQ(tour.settings.size(), 4u);
    EXPECT_TRUE(devhost::isLobbySetting(tour.settings[1]));   // status
    EXPECT_TRUE(devhost::isLobbySetting(tour.settings[2]));   // gt
    EXPECT_FALSE(devhost::isLobbySetting(tour.settings[0]));  // type

    const Step& account = s.steps[11];
    EXPECT_EQ(account.kind, Step::Account);
    EXPECT_EQ(account.recordId, 2);
    ASSERT_EQ(account.settings.size(), 2u);
    EXPECT_EQ(account.settings[1].number, -5);

    EXPECT_EQ(s.steps[12].kind, Step::Answer);
    EXPECT_EQ(s.steps[12].code, 2);
    // The word timeout is stored as a reserved value in the same field that holds the number of a
    // button, so a reader of code must test for it.
    EXPECT_EQ(s.steps[13].code, Step::kLeaveToTimeout);
    EXPECT_EQ(s.steps[14].milliseconds, devhost::kLongestPauseMs);
}

TEST(ScenarioParser, ReadsScreenshotsAndMovieCalls) {
    const char* text =
        "screenshot shots/table.png\n"
        "screenshot \"my shots/End.PNG\"\n"
        "movie action.swf press \"first button\" 2 \"\"\n"
        "movie \"/res/movies/result.swf\" close\n";
    Scenario s;
    ASSERT_TRUE(parses(text, "m.scn", s));
    ASSERT_EQ(s.steps.size(), 4u);
    EXPECT_EQ(s.steps[0].kind, Step::Screenshot);
    EXPECT_EQ(s.steps[0].file, "shots/table.png");
    // Shows that the ending is matched without regard to case, and that the name itself keeps the
    // case it was written in.
    EXPECT_EQ(s.steps[1].file, "my shots/End.PNG");

    const Step& press = s.steps[2];
    EXPECT_EQ(press.kind, Step::Movie);
    EXPECT_EQ(press.movie, L"action.swf");
    EXPECT_EQ(press.function, L"press");
    // Arguments stay text, even the bare number 2. An empty quoted argument is kept as an empty
    // string; dropping it would shift the arguments after it.
    EXPECT_EQ(press.arguments, (std::vector<std::wstring>{L"first button", L"2", L""}));
    // A path names the movie by its file name, as its container keeps it.
    EXPECT_EQ(s.steps[3].movie, L"result.swf");
    EXPECT_TRUE(s.steps[3].arguments.empty());
}

TEST(ScenarioParser, ReadsTheWindowStepsAndTheLobbyData) {
    // The doubled backslash in the first line puts a backslash and an n into the scenario, and it
    // is the parser that must turn them into a line break. The quoted names are chosen to hold
    // what would otherwise split a word: a blank, or a colon as in "Li: Wei":0.
    const char* text =
        "type ID_COMMAND_TEXTCTRL \"d 1B1\\n\"\n"
        "type ID_SEARCH ann\n"
        "tick ID_TINGOPTION_AUTOGANG 1\n"
        "tick ID_TINGOPTION_ZIMOONLY 0\n"
        "check window \"Table 3\" shown\n"
        "check window ID_ZORVRANK_FINAL disabled\n"
        "finaltable to=88 ready=1 Ann:1500 \"Li: Wei\":0 \"\":-5\n"
        "ranking to=88 count=200 from=20 me=120:35:7 Ann:900 Bo:0:44\n"
        "series se=3 Ann:2 \"Bo Li\":-1\n"
        "tourstate to=88 stage=30 players=120 remaining=45 id=5\n"
        "prizes se=3 places=3 6:1:1:\"Gold cup\" 2:2:3\n"
        "finaltable to=9\n"
        "check window ID_FINALTABLE_FRAME absent\n";
    Scenario s;
    ASSERT_TRUE(parses(text, "w.scn", s));
    ASSERT_EQ(s.steps.size(), 13u);
    EXPECT_EQ(s.steps[0].kind, Step::Type);
    EXPECT_EQ(s.steps[0].control, "ID_COMMAND_TEXTCTRL");
    EXPECT_EQ(s.steps[0].typed, L"d 1B1\n");
    EXPECT_EQ(s.steps[1].typed, L"ann");
    EXPECT_EQ(s.steps[2].kind, Step::Tick);
    EXPECT_EQ(s.steps[2].control, "ID_TINGOPTION_AUTOGANG");
    EXPECT_EQ(s.steps[2].code, 1);
    EXPECT_EQ(s.steps[3].code, 0);

    EXPECT_EQ(s.steps[4].kind, Step::Check);
    EXPECT_EQ(s.steps[4].check, Step::CheckWindow);
    EXPECT_EQ(s.steps[4].control, "Table 3");
    EXPECT_EQ(s.steps[4].windowState, Step::Shown);
    EXPECT_EQ(s.steps[5].control, "ID_ZORVRANK_FINAL");
    EXPECT_EQ(s.steps[5].windowState, Step::Disabled);

    const devhost::LobbyData& table = s.steps[6].lobbyData;
    EXPECT_EQ(s.steps[6].kind, Step::FinalTable);
    EXPECT_EQ(table.tourId, 88);
    // An optional, so that ready=0 can be told from a step that does not speak of ready.
    EXPECT_EQ(table.ready, std::optional<bool>(true));
    ASSERT_EQ(table.finalTable.size(), 3u);
    EXPECT_EQ(table.finalTable[0].name, L"Ann");
    EXPECT_EQ(table.finalTable[0].chips, 1500);
    EXPECT_EQ(table.finalTable[1].name, L"Li: Wei");
    // An entry may have an empty name, if written as "", and its chips may be negative.
    EXPECT_EQ(table.finalTable[2].name, L"");
    EXPECT_EQ(table.finalTable[2].chips, -5);

    const devhost::LobbyData& ranking = s.steps[7].lobbyData;
    EXPECT_EQ(s.steps[7].kind, Step::Ranking);
    EXPECT_EQ(ranking.count, std::optional<int32_t>(200));
    EXPECT_EQ(ranking.from, 20);
    // Asserted before the pointer-like access below, as me is optional too.
    ASSERT_TRUE(ranking.me);
    EXPECT_EQ(ranking.me->rank, 120);
    EXPECT_EQ(ranking.me->points, 35);
    EXPECT_EQ(ranking.me->entryId, 7);
    ASSERT_EQ(ranking.rows.size(), 2u);
    EXPECT_EQ(ranking.rows[0].nickname, L"Ann");
    EXPECT_EQ(ranking.rows[0].points, 900);
    // The rows start at index 20, counted from 0, so the first has rank 21 and takes 21 as its
    // entry. The second gives its own, 44, and keeps it.
    EXPECT_EQ(ranking.rows[0].entryId, 21);  // its rank, when not given
    EXPECT_EQ(ranking.rows[1].points, 0);
    EXPECT_EQ(ranking.rows[1].entryId, 44);

    const devhost::LobbyData& series = s.steps[8].lobbyData;
    EXPECT_EQ(series.seriesId, 3);
    ASSERT_EQ(series.members.size(), 2u);
    EXPECT_EQ(series.members[1].nickname, L"Bo Li");
    EXPECT_EQ(series.members[1].level, -1);

    EXPECT_EQ(s.steps[9].kind, Step::TourState);
    EXPECT_EQ(s.steps[9].lobbyData.tourId, 88);
    ASSERT_EQ(s.steps[9].settings.size(), 4u);
    // The settings are applied to a fresh state and read back through its getters, which checks
    // both that the keys were parsed and that each lands in its own field. A mix-up of players=120
    // and remaining=45 would show here.
    vtl::TournamentState state;
    for (const auto& setting : s.steps[9].settings) devhost::applySetting(state, setting);
    EXPECT_EQ(state.getStage(), 30);
    EXPECT_EQ(state.getPlayerCount(), 120);
    EXPECT_EQ(state.getRemainingCount(), 45);
    EXPECT_EQ(state.getId(), 5);

    const devhost::LobbyData& prizes = s.steps[10].lobbyData;
    EXPECT_EQ(prizes.seriesId, 3);
    EXPECT_EQ(prizes.places, std::optional<int32_t>(3));
    ASSERT_EQ(prizes.prizes.size(), 2u);
    EXPECT_EQ(prizes.prizes[0].kind, 6);
    EXPECT_EQ(prizes.prizes[0].text, L"Gold cup");
    // The prize 2:2:3 is of kind 2 and covers places 2 to 3. Its text was left out and reads as
    // empty.
    EXPECT_EQ(prizes.prizes[1].firstRank, 2);
    EXPECT_EQ(prizes.prizes[1].lastRank, 3);
    EXPECT_EQ(prizes.prizes[1].text, L"");

    // No entries: an empty table, its ready flag as it was.
    EXPECT_TRUE(s.steps[11].lobbyData.finalTable.empty());
    // Tests whether the optional holds a value, not the flag in it: one holding false would
    // convert to true and fail here.
    EXPECT_FALSE(s.steps[11].lobbyData.ready);

    EXPECT_EQ(s.steps[12].check, Step::CheckWindow);
    EXPECT_EQ(s.steps[12].windowState, Step::Absent);
}

// Files an include may name, and what each holds.
struct FakeFiles {
    // Keyed by the path exactly as the parser asks for it. That path is already joined with the
    // folder of the including file and tidied, so "dir/common/../sync.scn" must be entered as
    // "dir/sync.scn".
    std::map<std::string, std::string> files;
    // Paths in the order they were asked for, those not found included.
    std::vector<std::string> asked;
    // The function it returns keeps a pointer to this object, so the object must outlive the parse
    // and must not be moved meanwhile.
    devhost::ScenarioReader reader() {
        return [this](const std::string& path, std::string& text, std::string& why) {
            asked.push_back(path);
            auto it = files.find(path);
            if (it == files.end()) {
                // The words the system gives for a missing file, so that an expected error reads
                // the same with this reader as with the disk.
                why = "No such file or directory";
                return false;
            }
            text = it->second;
            return true;
        };
    }
};

// Each step's kind and "file:line".
using KindsAndPlaces = std::vector<std::pair<Step::Kind, std::string>>;
// Puts order, kind and origin of the steps into one value, so that a single comparison covers them
// and a failure prints the whole list. The scenario is passed to stepLocation along with the step.
KindsAndPlaces kindsAndPlaces(const Scenario& s) {
    KindsAndPlaces found;
    for (const Step& step : s.steps) found.emplace_back(step.kind, devhost::stepLocation(s, step));
    return found;
}

TEST(ScenarioInclude, TheIncludedLinesTakeItsPlaceWithTheirOwnFileAndLine) {
    // Each include is resolved against the folder of the file that holds it, not of the first one:
    // from dir/common/deal.scn, "../sync.scn" leads to dir/sync.scn. The session t, defined in
    // deal.scn, is also known in the file that deal.scn includes in turn.
    FakeFiles disk;
    disk.files["dir/common/deal.scn"] =
        "# the deal\n"
        "session t kind=0 ss=5\n"
        "include ../sync.scn\n";
    disk.files["dir/sync.scn"] = "sessions t\n";
    Scenario s;
    std::vector<std::string> errors;
    ASSERT_TRUE(devhost::parseScenario("pause 1\ninclude \"common/deal.scn\"  # shared\nstate t 16\n",
                                       "dir/main.scn", s, errors, disk.reader()))
        << (errors.empty() ? "" : errors[0]);
    // The main file is not among the paths asked for, as its text was handed to the parser
    // directly.
    EXPECT_EQ(disk.asked, (std::vector<std::string>{"dir/common/deal.scn", "dir/sync.scn"}));
    // The session the included file defined is known below the include.
    EXPECT_EQ(kindsAndPlaces(s), (KindsAndPlaces{{Step::Pause, "dir/main.scn:1"},
                                                 {Step::Session, "dir/common/deal.scn:2"},
                                                 {Step::Sessions, "dir/sync.scn:1"},
                                                 {Step::State, "dir/main.scn:3"}}));
}

TEST(ScenarioInclude, ErrorsNameTheFileAndLineThatHoldThem) {
    FakeFiles disk;
    disk.files["bad.scn"] = "pause 1\nfly\n";
    disk.files["self.scn"] = "include self.scn\n";
    // The "./" is there to be tidied away: the cycle is expected to be reported from "b.scn:1",
    // and a.scn must be recognised when b.scn names it again.
    disk.files["a.scn"] = "include ./b.scn\n";
    disk.files["b.scn"] = "include a.scn\n";
    disk.files["twice.scn"] = "session t kind=0\n";
    // Each of these files includes one a folder further down, because the name is resolved against
    // its own folder. The loop goes on for 39 folders, well past the limit, so the chain ends at
    // the depth check and not at a missing file.
    disk.files["deep.scn"] = "include deep/deep.scn\n";
    // Each folder down names a file of its own: only the depth ends it.
    for (std::string dir = "deep/"; dir.size() < 40 * 5; dir += "deep/")
        disk.files[dir + "deep.scn"] = "include deep/deep.scn\n";
    // The case "include m.scn" shows that the cycle check comes before the read: the reader has no
    // m.scn, yet the expected error is the cycle and not a missing file. For a session defined
    // twice across files, the report names the other file and line, where within one file it gives
    // the line alone.
    const struct {
        const char* text;
        std::vector<std::string> errors;
    } cases[] = {
        {"include bad.scn", {"bad.scn:2: unknown step 'fly'"}},
        {"include self.scn", {"self.scn:1: including self.scn here makes a cycle: it is being read already"}},
        {"include a.scn", {"b.scn:1: including a.scn here makes a cycle: it is being read already"}},
        {"include m.scn", {"m.scn:1: including m.scn here makes a cycle: it is being read already"}},
        {"include nowhere/x.scn", {"m.scn:1: cannot read the included file nowhere/x.scn: No such file or directory"}},
        {"session t kind=1\ninclude twice.scn", {"twice.scn:1: session 't' is already defined at m.scn:1"}},
        {"include twice.scn\nsession t kind=1", {"m.scn:2: session 't' is already defined at twice.scn:1"}},
        {"include deep.scn",
         {"deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep.scn:1: "
          "including deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/deep/"
          "deep/deep.scn nests the files more than 16 deep"}},
    };
    for (const auto& c : cases) {
        Scenario s;
        std::vector<std::string> errors;
        EXPECT_FALSE(devhost::parseScenario(c.text, "m.scn", s, errors, disk.reader())) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the beginning is compared, since the error for an unknown step goes on with the
        // list of known ones. If the actual error is shorter, substr gives what there is and the
        // comparison fails without throwing.
        EXPECT_EQ(errors[0].substr(0, c.errors[0].size()), c.errors[0]) << c.text;
        EXPECT_EQ(errors.size(), 1u) << c.text;
        EXPECT_TRUE(s.steps.empty());
    }
}

TEST(ScenarioInclude, ReadsIncludedFilesFromTheDisk) {
    // The path is normalised because the expected location below is built from it and compared as
    // text. A doubled slash from the temporary folder's name would otherwise make the two differ.
    const std::string dir =
        (std::filesystem::path(::testing::TempDir()) / "scenario_include_test").lexically_normal().string();
    std::filesystem::create_directories(dir + "/parts");
    // Each stream is a temporary, closed and so flushed at the end of its statement, before
    // loadScenario opens the file. What an earlier run left behind is overwritten.
    std::ofstream(dir + "/parts/one.scn") << "pause 7\n";
    std::ofstream(dir + "/main.scn") << "include parts/one.scn\n";
    Scenario s;
    std::vector<std::string> errors;
    ASSERT_TRUE(devhost::loadScenario(dir + "/main.scn", s, errors)) << errors[0];
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0].milliseconds, 7);
    EXPECT_EQ(devhost::stepLocation(s, s.steps[0]), dir + "/parts/one.scn:1");
}

// The byte order mark an editor may put at the start of a UTF-8 file is no
// part of its first line; a mark in a step word anywhere else is a bad line.
const std::string kMark = "\xEF\xBB\xBF";
// Begins after the line number, so that each case can put its own file and line in front.
const std::string kMisplacedMark =
    ": the step holds a byte order mark (U+FEFF), which only the very start of the file may have";

TEST(ScenarioMark, TheLeadingMarkOfTheFileAndOfEachIncludedFileIsSkipped) {
    FakeFiles disk;
    disk.files["common/deal.scn"] = kMark + "session t kind=0 ss=5\ninclude ../sync.scn\n";
    disk.files["sync.scn"] = kMark + "# the sessions\nsessions t\n";
    Scenario s;
    std::vector<std::string> errors;
    ASSERT_TRUE(devhost::parseScenario(kMark + "pause 1\ninclude common/deal.scn\nstate t 16\n", "main.scn",
                                       s, errors, disk.reader()))
        << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(kindsAndPlaces(s), (KindsAndPlaces{{Step::Pause, "main.scn:1"},
                                                 {Step::Session, "common/deal.scn:1"},
                                                 {Step::Sessions, "sync.scn:2"},
                                                 {Step::State, "main.scn:3"}}));
    // The comparison above does not stop the test when it fails, so the steps must be known to
    // exist before the first is read.
    ASSERT_FALSE(s.steps.empty());
    // The mark must not survive in the text the step keeps either, where it would be invisible in
    // a printed message.
    EXPECT_EQ(s.steps[0].text, "pause 1");
}

TEST(ScenarioMark, AMarkAnywhereElseInAStepIsABadLine) {
    FakeFiles disk;
    disk.files["late.scn"] = "pause 1\n" + kMark + "pause 2\n";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"pause 1\n" + kMark + "pause 2\n", "m.scn:2" + kMisplacedMark},
        {"pau" + kMark + "se 1\n", "m.scn:1" + kMisplacedMark},
        {kMark + kMark + "pause 1\n", "m.scn:1" + kMisplacedMark},
        {"  " + kMark + "pause 1\n", "m.scn:1" + kMisplacedMark},
        {kMark + "include late.scn\n", "late.scn:2" + kMisplacedMark},
    };
    for (const auto& c : cases) {
        Scenario s;
        std::vector<std::string> errors;
        EXPECT_FALSE(devhost::parseScenario(c.text, "m.scn", s, errors, disk.reader())) << c.text;
        EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.text;
        EXPECT_TRUE(s.steps.empty()) << c.text;
    }
}

// The same rule by way of loadScenario, where both files come from the disk and not from a string
// or a FakeFiles reader.
TEST(ScenarioMark, AFileAndItsIncludeFromTheDiskMayBothBeginWithTheMark) {
    TempFolder dir{"scenario_mark"};
    dir.write("parts/one.scn", kMark + "pause 7\n");
    const std::string main = dir.write("main.scn", kMark + "include parts/one.scn\npause 8\n");
    Scenario s;
    std::vector<std::string> errors;
    ASSERT_TRUE(devhost::loadScenario(main, s, errors)) << errors[0];
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].milliseconds, 7);
    EXPECT_EQ(s.steps[1].milliseconds, 8);
}

TEST(RecordFields, WriteTheirValuesIntoTheRecords) {
    // One record of each kind gathers the settings of the whole loop; the values are read back
    // once, after it.
    vtl::GameTypeRecord gameType;
    vtl::TournamentRecord tour;
    struct Case {
        devhost::RecordKind kind;
        const char* word;
    };
    // The kind picks the set of keys a word is matched against. The values cover a number too
    // large for 16 bits (70000), a quoted text with a blank, a hexadecimal number (0x10, read back
    // as 16), a negative one, and flags.
    for (const Case& c : {Case{devhost::RecordKind::GameType, "buyin=70000"},
                          Case{devhost::RecordKind::GameType, "name=\"A b\""},
                          Case{devhost::RecordKind::GameType, "threshold=0x10"},
                          Case{devhost::RecordKind::GameType, "movie=-4"},
                          Case{devhost::RecordKind::GameType, "rest=1"},
                          Case{devhost::RecordKind::Tournament, "cost1=300"},
                          Case{devhost::RecordKind::Tournament, "ticket=2"},
                          Case{devhost::RecordKind::Tournament, "rebuyopen=1"},
                          Case{devhost::RecordKind::Tournament, "status=40"}}) {
        // A new one for each word, so that nothing of the setting before it can carry over.
        devhost::Setting setting;
        // An empty result means success; otherwise it is the reason. Asserted, as a setting that
        // failed to parse must not be applied.
        ASSERT_EQ(devhost::parseRecordSetting(c.kind, c.word, setting), "") << c.word;
        if (c.kind == devhost::RecordKind::GameType)
            devhost::applySetting(gameType, setting);
        else
            devhost::applySetting(tour, setting);  // a lobby setting writes nothing here
    }
    EXPECT_EQ(gameType.getDefaultBuyIn(), 70000);
    EXPECT_EQ(gameType.getName(), L"A b");
    EXPECT_EQ(gameType.getRebuyThreshold(), 16);
    EXPECT_EQ(gameType.getMovieUserValue(), -4);
    EXPECT_EQ(gameType.getRestFlag(), 1);
    EXPECT_EQ(tour.getFirstCost(), 300);
    EXPECT_EQ(tour.getTicketKind(), 2);
    EXPECT_TRUE(tour.getRebuyOpen());
}

TEST(ScenarioParser, ReportsEveryBadLineAndKeepsNoStep) {
    Scenario s;
    std::vector<std::string> errors;
    EXPECT_FALSE(devhost::parseScenario("pause 1\r\nfly\r\npause 2\r\nclick\r\n", "b.scn", s,
                                        errors));
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tries only the very start of the string, so a result of 0 means that
    // the error begins with these words.
    EXPECT_EQ(errors[0].rfind("b.scn:2: unknown step 'fly'", 0), 0u);
    EXPECT_EQ(errors[1].rfind("b.scn:4: click needs", 0), 0u);
    EXPECT_TRUE(s.steps.empty());
}

TEST(ScenarioParser, MissingFileIsOneErrorNamingIt) {
    Scenario s;
    std::vector<std::string> errors;
    // The error names the file without a line, as no line of a scenario asked for it; an include
    // that cannot be read is reported at the line of the include instead.
    EXPECT_FALSE(devhost::loadScenario("/nonexistent/x.scn", s, errors));
    EXPECT_EQ(errors,
              std::vector<std::string>{"/nonexistent/x.scn: cannot read the scenario file: No such file or directory"});
}

}  // namespace
