/*
 * Tests the pieces of the host one by one, from the command line and configuration to sessions,
 * opened documents and message boxes. A refusal is checked by its message as well as by the false
 * result, since the message has to name the option, or the file and line, at fault. Tests that
 * depend on time move a vtl::ManualClock by hand, so none of them sleeps. Tests of printed lines
 * capture stdout around the calls and search the text afterwards. What outlives a single test is
 * g_handed and the files that writeTemp leaves in the temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "Config.h"
#include "DocumentOpener.h"
#include "HostGlobalUI.h"
#include "HostInfos.h"
#include "HostLobbyInfo.h"
#include "HostResources.h"
#include "Options.h"
#include "ScenarioWords.h"
#include "Screenshot.h"
#include "ScriptedConnection.h"
#include "ServiceTime.h"
#include "SessionBook.h"
#include "RecordedAnswer.h"
#include "TestFiles.h"
#include "vtl/Clock.h"
#include "vtl/Text.h"

namespace {

using namespace devhost;

struct OptionCase {
    std::vector<std::string> args;
    const char* error;  // "" when the command line is good
};

// The table below is instantiated as Table/CommandLine, so the plain CommandLine test further down
// forms a suite of its own and needs no parameter.
class CommandLine : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, IsReadOrRefusedWithAReason) {
    Options options;
    std::string error;
    bool ok = parseOptions(GetParam().args, options, error);
    // The result and the message must agree: true goes with an empty error, false with a reason.
    EXPECT_EQ(ok, std::string(GetParam().error).empty());
    EXPECT_EQ(error, GetParam().error);
}

// The good rows show that --help lifts the need for a scenario and that the .png ending is matched
// without regard to case. Among the refusals, an empty value counts as a missing one ("--log-dir"
// followed by ""), and "=1" fails because nothing stands before the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(OptionCase{{"--scenario", "a.scn", "--headless"}, ""},
                      OptionCase{{"--help"}, ""},
                      OptionCase{{"--headless"}, "no scenario given (--scenario FILE; see --help)"},
                      OptionCase{{"--scenario"}, "--scenario needs a value"},
                      OptionCase{{"--scenario", "a", "--log-dir", ""}, "--log-dir needs a value"},
                      OptionCase{{"--scenario", "a", "--set", "=1"},
                                 "--set needs KEY=VALUE, got '=1'"},
                      OptionCase{{"--scenario", "a", "--fast"},
                                 "unknown option '--fast' (see --help)"},
                      OptionCase{{"--scenario", "a", "--screenshot", "end.PNG"}, ""},
                      OptionCase{{"--scenario", "a", "--screenshot", "end.bmp"},
                                 "--screenshot needs a file name ending in .png, got 'end.bmp'"},
                      OptionCase{{"--scenario", "a", "--screenshot"},
                                 "--screenshot needs a value"}));

TEST(CommandLine, KeepsEveryValue) {
    Options o;
    std::string error;
    ASSERT_TRUE(parseOptions({"--scenario", "s", "--module", "m.so", "--resources", "r",
                              "--log-dir", "l", "--config", "c", "--set", "A=1=2", "--headless",
                              "--screenshot", "shots/end.png"},
                             o, error));
    EXPECT_EQ(o.screenshot, "shots/end.png");
    EXPECT_EQ(o.scenario, "s");
    EXPECT_EQ(o.module, "m.so");
    EXPECT_EQ(o.resources, "r");
    EXPECT_EQ(o.logDir, "l");
    EXPECT_EQ(o.config, "c");
    EXPECT_TRUE(o.headless);
    // Stops the test here if the setting was lost, as indexing an empty vector below would be
    // undefined.
    ASSERT_EQ(o.settings.size(), 1u);
    // Only the first equals sign splits the setting, so "A=1=2" gives key A and value "1=2".
    EXPECT_EQ(o.settings[0], (std::pair<std::string, std::string>("A", "1=2")));
}

// Writes the text to a file in the test's temporary folder and returns its path. The stream is a
// temporary object, so it is flushed and closed at the end of its statement, before a caller can
// read the file. A second call with the same name replaces the contents.
std::string writeTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

TEST(ScreenshotNames, ATableFramesPictureIsNamedAfterTheScreenshot) {
    // The first table adds "-table" and the second "-table2"; the ending comes out as lower-case
    // .png even when the screenshot's was .PNG.
    EXPECT_EQ(tableShotName("shots/end.png", 1), "shots/end-table.png");
    EXPECT_EQ(tableShotName("shots/end.PNG", 2), "shots/end-table2.png");
    EXPECT_TRUE(isPngFileName("a/b.Png"));
    // Only the last part of the path counts, and it needs something before the ending: "a.png/b"
    // names a file b, and "dir/.png" is nothing but an ending.
    EXPECT_FALSE(isPngFileName("a.png/b"));
    EXPECT_FALSE(isPngFileName("dir/.png"));
}

TEST(Configuration, ReadsValuesAndRefusesAMalformedFileWhole) {
    Config config;
    std::vector<std::string> errors;
    ASSERT_TRUE(config.loadFile(writeTemp("good.cfg", "# c\n GameLog = yes \nFrameViewCount=2\n"
                                                      "Big=99999999999\nWord=x\n"),
                                errors));
    // Blanks around the key and the value are dropped, so " GameLog = yes " is read as GameLog
    // with the value yes.
    EXPECT_TRUE(config.getBool("GameLog", false));
    EXPECT_EQ(config.getInt("FrameViewCount", 1), 2);
    // The second argument is the fallback. A value that does not fit the type asked for yields it,
    // while the stored text stays readable as a wider type.
    EXPECT_EQ(config.getInt("Big", 5), 5);  // out of int's range
    EXPECT_EQ(config.getInt64("Big", 5), 99999999999LL);
    // The fallback also covers text that is no number or no truth value: "x" gives 5 here and true
    // below.
    EXPECT_EQ(config.getInt("Word", 5), 5);
    EXPECT_TRUE(config.getBool("Word", true));

    std::string bad = writeTemp("bad.cfg", "Sound=off\nno equals sign\n");
    EXPECT_FALSE(config.loadFile(bad, errors));
    EXPECT_EQ(errors, std::vector<std::string>{bad + ":2: KEY=VALUE expected"});
    EXPECT_FALSE(config.has("Sound"));
}

// An editor may begin a UTF-8 file with the byte order mark: it is no part of
// the first key. Anywhere else in a key it is a malformed line.
TEST(Configuration, SkipsTheLeadingByteOrderMarkAndRefusesOneInAKey) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string misplaced =
        ": the key holds a byte order mark (U+FEFF), which only the very start of the file may have";
    const struct {
        std::string text;
        std::string error;  // after the file's name; "" when the file is read
    } cases[] = {
        {mark + "ServiceTime=abc\nGameLog=on\n", ""},
        {mark + "# a comment first\nServiceTime=abc\nGameLog=on\n", ""},
        {mark + "  ServiceTime = abc\nGameLog=on\n", ""},
        {"ServiceTime=abc\n" + mark + "GameLog=on\n", ":2" + misplaced},
        {"ServiceTime=abc\nGame" + mark + "Log=on\n", ":2" + misplaced},
        {"ServiceTime=abc\nGameLog" + mark + "=on\n", ":2" + misplaced},
        {mark + mark + "ServiceTime=abc\nGameLog=on\n", ":1" + misplaced},
        {" " + mark + "ServiceTime=abc\nGameLog=on\n", ":1" + misplaced},
    };
    for (const auto& c : cases) {
        Config config;
        std::vector<std::string> errors;
        const std::string path = writeTemp("mark.cfg", c.text);
        EXPECT_EQ(config.loadFile(path, errors), c.error.empty()) << c.text;
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << c.text;
            EXPECT_EQ(config.getString("ServiceTime"), "abc") << c.text;
            EXPECT_TRUE(config.getBool("GameLog", false)) << c.text;
        } else {
            // Exactly one error is expected, made of the path and the case's text, for example the
            // path followed by ":2" and the reason.
            EXPECT_EQ(errors, std::vector<std::string>{path + c.error}) << c.text;
            EXPECT_FALSE(config.has("ServiceTime")) << c.text;
        }
    }
}

TEST(ServiceTime, IsReadFromTheConfigurationOrRefused) {
    struct Case {
        const char* value;  // null: not configured
        std::optional<int64_t> start;
        bool ok;
    };
    // The range is closed at both ends: 0 and kLatestServiceTime are accepted, while -1 and one
    // millisecond past the latest are refused. Blanks around the number do no harm, but an empty
    // value is refused, unlike a key that was never set.
    for (const Case& c : {Case{nullptr, std::nullopt, true}, Case{"1767258000000", 1767258000000LL, true},
                          Case{" 0 ", 0LL, true}, Case{"253402300799999", devhost::kLatestServiceTime, true},
                          Case{"253402300800000", std::nullopt, false}, Case{"-1", std::nullopt, false},
                          Case{"noon", std::nullopt, false}, Case{"", std::nullopt, false}}) {
        devhost::Config config;
        if (c.value) config.set("ServiceTime", c.value);
        // Starts at 5, which no case expects, so a start left untouched would show. It ends up
        // empty both when the key is missing and when it is refused; only the returned bool tells
        // the two apart.
        std::optional<int64_t> start = 5;
        std::string error;
        EXPECT_EQ(devhost::readServiceTime(config, start, error), c.ok) << (c.value ? c.value : "none");
        EXPECT_EQ(start, c.start) << (c.value ? c.value : "none");
        if (!c.ok) {
            // rfind with position 0 can match only at the front, so this asks whether the error
            // begins with the given text and leaves its ending open. The value is never null here,
            // because the case without one is an accepted case.
            EXPECT_EQ(error.rfind(std::string("configuration ServiceTime=") + devhost::trim(c.value) +
                                      ": the service's time at the start needs milliseconds",
                                  0),
                      0u)
                << error;
        }
    }
}

// The service's time is the host clock's: it starts at the configured
// start and moves with the clock.
TEST(ServiceTime, TheNetworkInformationAnswersTheHostClocksSeconds) {
    vtl::ManualClock clock(1767258000000LL);  // 2026-01-01 09:00 UTC
    devhost::Config config;
    // Gets the configuration but not the clock, so it has to find the time through the vtl clock
    // that the ManualClock above controls.
    devhost::HostNetInfo net(config);
    EXPECT_EQ(net.getCurrentTime(), 1767258000);
    // The clock counts milliseconds and the answer is in whole seconds, cut off rather than
    // rounded: 61999 ms add 61 seconds, not 62.
    clock.advance(61999);
    EXPECT_EQ(net.getCurrentTime(), 1767258061);
}

// Whatever the bytes of its folder's name, the module opens the files it is
// given the paths of, and they are the host's files byte for byte.
TEST(HostResources, TheModuleFindsTheFilesOfAFolderWhateverItsNameIs) {
    // Plain ASCII, valid UTF-8 with a blank, and names holding bytes that are not valid UTF-8,
    // alone or mixed with valid characters. The last kind would be lost in an ordinary conversion
    // to wide characters.
    const char* const names[] = {"plain", "j\xc3\xbcrgen \xc4\x9f", "lat\xfc" "n", "a\x80z", "\xc3\xbc\xfc\xe2\x82\xac\xff"};
    for (const char* name : names) {
        TempFolder dir("folder");
        const std::string folder = dir.file(name);
        const std::string table = dir.write(std::string(name) + "/res/resourceinfo.xml", "<Items/>");
        FolderResource resources(folder);
        const std::wstring path = resources.getFilePath(L"res/resourceinfo.xml");
        // The wide path is tested by opening the way back: vtl::fileExists must turn it into the
        // very bytes of the folder's name, or the file is not found.
        EXPECT_TRUE(vtl::fileExists(path)) << table;
        EXPECT_EQ(resources.getFilePathA("res/resourceinfo.xml"), table);
        // A file that does not exist gives an empty path, not the path where it would have been.
        EXPECT_EQ(resources.getFilePath(L"res/none.xml"), L"");
    }
}

TEST(StringTable, ReadsIdsAndTextsAndTellsBadLines) {
    std::vector<std::string> errors;
    StringTable table = parseStringTable(
        "# texts\n311\tline one\\nline two\n-2\ttab\\there\n\n12 no tab\n13\tbad \\q\n311\tagain\n",
        "strings.txt", errors);
    // Five lines look like entries, but only 311 and -2 remain: the line without a tab, the one
    // with the bad escape and the repeated id add nothing.
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table[311], L"line one\nline two");
    EXPECT_EQ(table[-2], L"tab\there");
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "strings.txt:5: <id><TAB><text> expected",
                          "strings.txt:6: unknown escape (\\n, \\t and \\\\ are known)",
                          "strings.txt:7: text 311 given twice; the first is kept"}));
}

TEST(ScriptedConnection, ExpectationsTakeRequestsInOrder) {
    Reporter reporter;
    ScriptedConnection connection(reporter);
    // Builds a message of the given type with one number in field 0, by which the checks below
    // tell the requests apart.
    auto request = [](int16_t type, uint32_t v) {
        SafePtr<vtl::Message> m(new vtl::Message(type));
        m->setUInt32(0, v);
        return m;
    };
    SafePtr<vtl::Message> first = request(0x10, 1);
    connection.getConnection()->send(first.get(), L"s");
    first->setUInt32(0, 9);  // the sent copy stays as it was
    connection.send(request(0x11, 2).get(), L"s");
    connection.send(request(0x10, 3).get(), L"s");

    std::vector<SentRequest> skipped;
    // An expectation that nothing meets returns false and takes nothing away, so all three
    // requests are still pending.
    EXPECT_FALSE(connection.take(vtl::Message(0x12), skipped));
    EXPECT_EQ(connection.pending().size(), 3u);

    // The search runs from the oldest request. The 0x10 request with 1 is passed over and handed
    // back in skipped, the 0x11 one is taken, and the later 0x10 request with 3 stays pending. The
    // expectation sets no field, and the request carrying 2 still meets it.
    ASSERT_TRUE(connection.take(vtl::Message(0x11), skipped));
    ASSERT_EQ(skipped.size(), 1u);
    // Still 1 although the sender wrote 9 into its own message after sending.
    EXPECT_EQ(skipped[0].message->getUInt32(0), 1u);
    ASSERT_EQ(connection.pending().size(), 1u);
    EXPECT_EQ(connection.pending()[0].message->getUInt32(0), 3u);
}

TEST(SessionBook, GivesEachKindItsRecords) {
    Reporter reporter;
    HostLobbyInfo lobby;
    SessionBook book(lobby, reporter);
    // The values after the name come back in the order describe() prints them, as the last check
    // shows for ring: kind 2, state 3, ss 77, gm 9, gt 5, to 0, se 0, then the server.
    SessionDefinition ring{"r", 2, 3, 77, 9, 5, 0, 0, L"ring:1"};
    SessionDefinition tour{"t", 1, 17, 0, 0, 5, 0, 8, L"tour:2"};
    SessionDefinition odd{"x", 7, 0, 0, 0, 0, 0, 0, L""};
    // The three are defined from left to right, so the record for game type 5 exists when the
    // tournament, which names the same type, is defined.
    SafePtr<vtl::ActiveSession> r = book.define(ring), t = book.define(tour), x = book.define(odd);

    ASSERT_TRUE(r->getRingGameRecord());
    EXPECT_FALSE(r->getTournamentRecord());
    EXPECT_EQ(r->getGameTypeId(), 5);
    EXPECT_EQ(r->getRingGameRecord()->getServerAddress(), L"ring:1");
    EXPECT_EQ(lobby.getGameType(5), r->getRingGameRecord());

    ASSERT_TRUE(t->getTournamentRecord());
    EXPECT_TRUE(t->isSeriesEntry());
    EXPECT_EQ(lobby.getTournamentBySeries(8, 2), t->getTournamentRecord());
    EXPECT_EQ(t->getGameTypeRecord(), r->getRingGameRecord());  // one record per game type

    // A kind that is neither 1 nor 2 is still entered in the book, only without a record of either
    // sort.
    EXPECT_FALSE(x->getRingGameRecord());
    EXPECT_FALSE(x->getTournamentRecord());
    EXPECT_EQ(book.find("t"), t);
    EXPECT_EQ(book.nameOf(x.get()), "x");
    EXPECT_EQ(SessionBook::describe(*r),
              "kind=2 state=3 ss=77 gm=9 gt=5 to=0 se=0 server=\"ring:1\"");
}

TEST(SessionBook, TellsACloseWithItsReasonAndText) {
    Reporter reporter;
    HostLobbyInfo lobby;
    SessionBook book(lobby, reporter);
    SafePtr<vtl::ActiveSession> s = book.define({"r", 0, 16, 0, 0, 5, 0, 0, L"ring:1"});
    ::testing::internal::CaptureStdout();
    // Capturing began after define(), so the output holds just what these changes print. The
    // closing line includes the reason and text, which are set after the state code; it therefore
    // cannot be written by setStateCode() itself and has to wait until both are known.
    s->setState(18);
    s->setStateCode(4);
    s->setCloseReason(2);
    s->setCloseText(L"Table gone");
    s->update(vtl::ActiveSession::StateChanged);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("session r: state 16 -> 18\n"), std::string::npos) << out;
    EXPECT_NE(out.find("session r: state 18 -> 4, closed: reason 2, text \"Table gone\"\n"),
              std::string::npos)
        << out;
}

// What a module's opener entry was handed.
struct HandedOpener {
    void (*opener)(const char*, void*) = nullptr;
    void* context = nullptr;
};
// Global, because the entry is a plain function passed by address and has no other place to leave
// what it was handed.
HandedOpener g_handed;
void recordOpener(void (*opener)(const char*, void*), void* context) { g_handed = {opener, context}; }

TEST(HostDocuments, EachRequestToOpenIsOneLineAndNothingIsLaunched) {
    Reporter reporter;
    // The cast to void* drops the type, so recordOpener's signature must match the one the
    // installer calls; the compiler cannot check it.
    installDocumentOpener(reinterpret_cast<void*>(&recordOpener), reporter);
    ASSERT_NE(g_handed.opener, nullptr);
    ::testing::internal::CaptureStdout();
    g_handed.opener("/home/ann/Desktop/track_ann.txt", g_handed.context);
    // The newline and the tab in the name must come out as the two-character escapes, or one
    // request would spread over two lines and the count below would be 3.
    g_handed.opener("/tmp/two\nlines\t.txt", g_handed.context);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("] open document /home/ann/Desktop/track_ann.txt\n"), std::string::npos) << out;
    EXPECT_NE(out.find("] open document /tmp/two\\nlines\\t.txt\n"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST(HostPages, AreRecordedAndGetTheirAddressesFromTheConfiguration) {
    Reporter reporter;
    Config config;
    config.set("Url.HelpFAQ", "http://help.example/faq");
    HostResourceManager resources(::testing::TempDir());
    HostGlobalUI ui(config, reporter, resources, false);
    std::wstring url;
    // The address is looked up under "Url." followed by the page's name.
    EXPECT_TRUE(ui.getUrl(url, L"HelpFAQ"));
    EXPECT_EQ(url, L"http://help.example/faq");
    EXPECT_FALSE(ui.getUrl(url, L"RightAd"));
    // A failed lookup also empties the string, so the address from the call before does not
    // linger.
    EXPECT_EQ(url, L"");
    ui.openPage(L"HelpFAQ");
    // Has no configured address and is recorded all the same.
    ui.openPage(L"AccountInformation");
    EXPECT_EQ(ui.openedPages(), (std::vector<std::wstring>{L"HelpFAQ", L"AccountInformation"}));
    EXPECT_EQ(ui.loadBitmap("mahjongchat.bmp", "mahjong", 1), nullptr);  // headless: no display
}

TEST(HeadlessMessageBoxes, ATimedBoxAnswersZeroWhenItsSecondsHavePassed) {
    vtl::ManualClock clock;
    Reporter reporter;
    Config config;
    HostResourceManager resources(::testing::TempDir());
    HostGlobalUI ui(config, reporter, resources, false);
    std::vector<int> answers;
    // The 3 is the time limit in seconds; the second box passes -1 and stays open however far the
    // clock moves.
    ui.showMessageBox(nullptr, L"Start tracking!", L"warning", 1, 3, false,
                      new RecordedAnswer(answers));
    ui.showMessageBox(nullptr, L"Leave?", L"", 3, -1, true, new RecordedAnswer(answers));
    clock.advance(2999);
    EXPECT_TRUE(answers.empty());
    // Brings the clock to exactly 3000 ms. The answer arrives during this call, so the limit
    // itself already counts as passed.
    clock.advance(1);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(ui.openBoxes(), 1u);
    // The first argument picks the box, the second is the answer. Boxes are numbered from 1 as
    // they are shown, and the second keeps number 2 after the first has closed.
    ui.answer(2, 1);
    EXPECT_EQ(answers, (std::vector<int>{0, 1}));
    EXPECT_EQ(ui.openBoxes(), 0u);
}

}  // namespace
