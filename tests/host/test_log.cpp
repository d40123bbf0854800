/*
 * Writes records through the log and reads them back from a capture that lives for one test. The
 * capture takes an optional highest level: a record with a larger number is dropped. The tests
 * cover the form of a record, the lazy macro that skips its operands when the level is off, and
 * the treatment of text that could break a record or hide in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace {

TEST(Log, RecordHasLevelThreadTimeAndText) {
    vtl::ManualClock clock;
    vtl::LogCapture capture;
    vtl::Log(7) << "hello " << 42;
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    // gtest's own matcher: std::regex sets off GCC's false uninitialised
    // warnings in the sanitizer build.
    EXPECT_THAT(records[0], testing::MatchesRegex("7 [0-9]+-[0-9]{2}:[0-9]{2}:[0-9]{2}[.][0-9]{3}- hello 42"));
}

TEST(Log, LevelAboveGlobalLevelIsDropped) {
    // Smaller numbers matter more: with the limit at 6, level 7 is dropped while 6 and 5 are kept,
    // whatever their tag.
    vtl::LogCapture capture(6);
    vtl::Log(7) << "ordinary";
    vtl::Log(6) << "error";
    vtl::Log(5, "track") << "tracking";
    EXPECT_FALSE(capture.contains("ordinary"));
    EXPECT_TRUE(capture.contains("error"));
    EXPECT_TRUE(capture.contains("tracking"));
}

TEST(Log, DisabledRecordDoesNotEvaluateIntoText) {
    vtl::LogCapture capture(5);
    vtl::Log record(7);
    EXPECT_FALSE(record.enabled());
}

// An operand whose building is counted.
struct Costly {};
std::ostream& operator<<(std::ostream& out, const Costly&) { return out << "costly"; }
// Counts at the call, not at the output, so the tests see whether the operand expression was
// evaluated at all.
Costly costly(int& built) {
    ++built;
    return Costly{};
}

TEST(Log, RecordOfALevelThatIsOffBuildsNoOperand) {
    vtl::LogCapture capture(6);
    int built = 0;
    // A plain vtl::Log would still evaluate its operands. The macro has to skip the whole chain,
    // which leaves `built` at 0.
    VTL_LOG(7) << "dump " << costly(built);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(capture.records().empty());
    VTL_LOG(6) << "dump " << costly(built);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(capture.records().size(), 1u);
    EXPECT_TRUE(capture.contains("6 "));
    EXPECT_TRUE(capture.contains("- dump costly"));
}

TEST(Log, LazyRecordTakesTheTagAndBareForm) {
    vtl::LogCapture capture(5);
    // The false asks for the bare form, without level and time, so the record equals its text
    // exactly.
    VTL_LOG(5, "track", false) << "report " << 3;
    VTL_LOG(6, "track", false) << "dropped";
    EXPECT_EQ(capture.records(), std::vector<std::string>{"report 3"});
}

TEST(Log, LazyRecordIsOneStatementInsideAnIfWithoutBraces) {
    vtl::LogCapture capture;
    // Both branches must run. If the macro ended in an open `if`, the `else` would bind to it and
    // the second round would write nothing.
    for (bool first : {true, false}) {
        if (first)
            VTL_LOG(7) << "first";
        else
            VTL_LOG(7) << "second";
    }
    EXPECT_EQ(capture.records().size(), 2u);
    EXPECT_TRUE(capture.contains("- first"));
    EXPECT_TRUE(capture.contains("- second"));
}

TEST(Log, BareRecordIsTextOnly) {
    vtl::LogCapture capture(5);
    vtl::Log(5, "track", false) << "report line";
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0], "report line");
}

TEST(Log, LineBreakInsideARecordCannotForgeARecord) {
    vtl::LogCapture capture;
    vtl::Log(7) << "chat: hi\n7 1-00:00:00.000- forged";
    ASSERT_EQ(capture.records().size(), 1u);
    // The break is kept, but a tab follows it, so the second line cannot be taken for the start of
    // a record.
    EXPECT_NE(capture.records()[0].find("hi\n\t7 1-"), std::string::npos);
}

TEST(Log, WideTextIsWrittenAsUtf8) {
    vtl::LogCapture capture;
    vtl::Log(7) << std::wstring(L"caf\u00e9");
    EXPECT_TRUE(capture.contains("caf\xc3\xa9"));
}

TEST(Log, EscapeForLogKeepsOneLine) {
    // Stricter than the log itself: the line break becomes a backslash and an n instead of staying
    // a break.
    EXPECT_EQ(vtl::escapeForLog("a\nb\rc\td\x01"), "a\\nb\\rc\\td\\x01");
}

// Marks that turn the text around or hide in it: the right-to-left
// override, the left-to-right isolate and the byte order mark.
const char* const kOverride = "\xE2\x80\xAE";
const char* const kIsolate = "\xE2\x81\xA6";
const char* const kByteOrderMark = "\xEF\xBB\xBF";

TEST(Log, InvisibleMarksAreWrittenAsEscapes) {
    vtl::LogCapture capture;
    vtl::Log(7) << "name " << kOverride << "txt.exe" << kIsolate << kByteOrderMark << " end";
    ASSERT_EQ(capture.records().size(), 1u);
    const std::string record = capture.records()[0];
    EXPECT_EQ(record.find(kOverride), std::string::npos) << record;
    EXPECT_EQ(record.find(kIsolate), std::string::npos) << record;
    EXPECT_EQ(record.find(kByteOrderMark), std::string::npos) << record;
    EXPECT_NE(record.find("name \\u202Etxt.exe\\u2066\\uFEFF end"), std::string::npos) << record;
}

TEST(Log, EscapeForLogShowsInvisibleMarks) {
    // The dash in the second check begins with E2 80, as do three of the marks here, so those two
    // bytes alone must not decide.
    EXPECT_EQ("a\\u202Eb\\uFEFF\\u200F\\u2028\\u0085", vtl::escapeForLog(std::string("a") + kOverride + "b" +
                                                                 kByteOrderMark + "\xE2\x80\x8F" + "\xE2\x80\xA8" + "\xC2\x85"));
    // Other text outside ASCII stays as it is.
    EXPECT_EQ("caf\xc3\xa9 \xE2\x80\x94", vtl::escapeForLog("caf\xc3\xa9 \xE2\x80\x94"));
}

}  // namespace
