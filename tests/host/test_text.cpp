#include <gtest/gtest.h>

#include "vtl/Text.h"

namespace {

TEST(Text, Utf8RoundTripAndInvalidBytesBecomeReplacement) {
    std::wstring wide = L"a\u00e9\u4e2d\U0001F600";
    EXPECT_EQ(vtl::toUnicode(vtl::toAnsi(wide)), wide);
    EXPECT_EQ(vtl::toUnicode("a\xff" "b"), L"a\uFFFD" L"b");
    EXPECT_EQ(vtl::toUnicode("\xe4\xb8"), L"\uFFFD\uFFFD");  // cut short
}

TEST(Text, ParseStringDropsEmptyPieces) {
    EXPECT_EQ(vtl::parseString(std::string("  a b  c "), ' '), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(vtl::parseString(std::wstring(L"x\n\ny"), L'\n'), (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_TRUE(vtl::parseString(std::string(""), ' ').empty());
}

TEST(Text, ReplaceSubStringReplacesEveryOccurrenceOnce) {
    EXPECT_EQ(vtl::replaceSubString(std::wstring(L"%1 and %1 %2"), L"%1", L"%1%1"), L"%1%1 and %1%1 %2");
    EXPECT_EQ(vtl::replaceSubString(std::wstring(L"abc"), L"", L"x"), L"abc");
}

TEST(Text, ComposeFullFileNameJoinsWithOneSlash) {
    EXPECT_EQ(vtl::composeFullFileName(std::string("/tmp/logs"), std::string("1.txt")), "/tmp/logs/1.txt");
    EXPECT_EQ(vtl::composeFullFileName(std::string("/tmp/logs/"), std::string("1.txt")), "/tmp/logs/1.txt");
    EXPECT_EQ(vtl::composeFullFileName(std::string(""), std::string("1.txt")), "1.txt");
}

TEST(Text, XmlEscapeLeavesNoMarkup) {
    EXPECT_EQ(vtl::xmlEscape(L"<b a=\"1\">&'</b>\x01"), L"&lt;b a=&quot;1&quot;&gt;&amp;&apos;&lt;/b&gt;");
}

}  // namespace
