#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "Scenario.h"

namespace {

using devhost::Scenario;
using devhost::Step;

struct Malformed {
    const char* text;    // the scenario; the bad line is the last one
    const char* report;  // the whole error expected
};

// Test names show the reason, in characters CTest names take.
void PrintTo(const Malformed& m, std::ostream* os) {
    std::string reason = m.report;
    reason = reason.substr(reason.find(": ") + 2, 40);
    for (char& c : reason)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    *os << reason;
}

class MalformedStep : public ::testing::TestWithParam<Malformed> {};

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
        Malformed{"bogus 1", "s.scn:1: unknown step 'bogus' (expected server, expect, pause, "
                             "session, sessions, lobby, click or act)"},
        Malformed{"# head\n\nserver", "s.scn:3: server needs a message (type and fields)"},
        Malformed{"expect 0x70000", "s.scn:1: malformed message: message type out of range"},
        Malformed{"server 0x36 0:u8=300",
                  "s.scn:1: malformed message: value out of range for its width at column 21"},
        Malformed{"  server 0x36 zz=1 # c", "s.scn:1: malformed message: unknown routing id 'zz' "
                                             "at column 19"},
        Malformed{"pause", "s.scn:1: pause needs one number of milliseconds (0 or more)"},
        Malformed{"pause -5", "s.scn:1: pause needs one number of milliseconds (0 or more)"},
        Malformed{"pause 10 20", "s.scn:1: pause needs one number of milliseconds (0 or more)"},
        Malformed{"pause 1s", "s.scn:1: pause needs one number of milliseconds (0 or more)"},
        Malformed{"session 7 kind=0",
                  "s.scn:1: session needs a name (a letter, then letters, digits, '_' or '-')"},
        Malformed{"session t state=16", "s.scn:1: session 't' needs kind=<0..3>"},
        Malformed{"session t kind=0 colour=red",
                  "s.scn:1: unknown session value 'colour' (expected kind, state, ss, gm, gt, "
                  "to, se or server)"},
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
        Malformed{"act discard", "s.scn:1: act needs a session name and an action (e.g. act table1 discard 1B)"},
        Malformed{"act t9 discard 1B", "s.scn:1: session 't9' is not defined above"}));

TEST(ScenarioParser, ReadsEveryKindOfStep) {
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
        "sessions\n"
        "act t1 ting 0 1  0\n";
    Scenario s;
    std::vector<std::string> errors;
    ASSERT_TRUE(devhost::parseScenario(text, "a.scn", s, errors)) << errors[0];
    ASSERT_EQ(s.steps.size(), 10u);
    EXPECT_EQ(s.file, "a.scn");

    const Step& session = s.steps[0];
    EXPECT_EQ(session.kind, Step::Session);
    EXPECT_EQ(session.line, 2);
    EXPECT_EQ(session.session.name, "t1");
    EXPECT_EQ(session.session.kind, 1);
    EXPECT_EQ(session.session.state, 17);
    EXPECT_EQ(session.session.sessionId, 77);
    EXPECT_EQ(session.session.gameId, 16);
    EXPECT_EQ(session.session.gameTypeId, 5);
    EXPECT_EQ(session.session.tourId, 9);
    EXPECT_EQ(session.session.seriesId, 3);
    EXPECT_EQ(session.session.server, L"10.0.0.1:7 # x");

    EXPECT_EQ(s.steps[1].kind, Step::Sessions);
    EXPECT_EQ(s.steps[1].sessions, std::vector<std::string>{"t1"});
    EXPECT_EQ(s.steps[1].text, "sessions t1");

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
    EXPECT_EQ(s.steps[6].lobbySession, "");
    EXPECT_EQ(s.steps[6].lobbyValue, 0x1234);

    EXPECT_EQ(s.steps[7].kind, Step::Click);
    EXPECT_EQ(s.steps[7].x, 10);
    EXPECT_EQ(s.steps[7].y, 20);

    EXPECT_EQ(s.steps[8].kind, Step::Sessions);
    EXPECT_TRUE(s.steps[8].sessions.empty());

    EXPECT_EQ(s.steps[9].kind, Step::Act);
    EXPECT_EQ(s.steps[9].actSession, "t1");
    EXPECT_EQ(s.steps[9].actLine, "ting 0 1 0");
}

TEST(ScenarioParser, ReportsEveryBadLineAndKeepsNoStep) {
    Scenario s;
    std::vector<std::string> errors;
    EXPECT_FALSE(devhost::parseScenario("pause 1\r\nfly\r\npause 2\r\nclick\r\n", "b.scn", s,
                                        errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("b.scn:2: unknown step 'fly'", 0), 0u);
    EXPECT_EQ(errors[1].rfind("b.scn:4: click needs", 0), 0u);
    EXPECT_TRUE(s.steps.empty());
}

TEST(ScenarioParser, MissingFileIsOneErrorNamingIt) {
    Scenario s;
    std::vector<std::string> errors;
    EXPECT_FALSE(devhost::loadScenario("/nonexistent/x.scn", s, errors));
    EXPECT_EQ(errors,
              std::vector<std::string>{"/nonexistent/x.scn: cannot read the scenario file"});
}

}  // namespace
