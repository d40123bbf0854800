/*
 * Checks the text helpers: conversion between UTF-8 and wide text, splitting and joining,
 * replacing, path composition and XML escaping. Several cases pin the empty input, where a loop
 * could run on or an extra piece or slash could appear.
 */
#include <gtest/gtest.h>

#include "vtl/Text.h"

namespace {

TEST(Text, Utf8RoundTripAndInvalidBytesBecomeReplacement) {
    std::wstring wide = L"a\u00e9\u4e2d\U0001F600";
    EXPECT_EQ(vtl::toUnicode(vtl::toAnsi(wide)), wide);
    // The literal is split because a hex escape takes as many digits as follow, and b is one.
    EXPECT_EQ(vtl::toUnicode("a\xff" "b"), L"a\uFFFD" L"b");
    // Each byte of the unfinished sequence gets a replacement of its own, so two bytes give two.
    EXPECT_EQ(vtl::toUnicode("\xe4\xb8"), L"\uFFFD\uFFFD");  // cut short
}

TEST(Text, ParseStringDropsEmptyPieces) {
    EXPECT_EQ(vtl::parseString(std::string("  a b  c "), ' '), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(vtl::parseString(std::wstring(L"x\n\ny"), L'\n'), (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_TRUE(vtl::parseString(std::string(""), ' ').empty());
}

TEST(Text, ReplaceSubStringReplacesEveryOccurrenceOnce) {
    // The replacement holds the pattern itself. Searching must go on behind the inserted text, or
    // it would find %1 again without end.
    EXPECT_EQ(vtl::replaceSubString(std::wstring(L"%1 and %1 %2"), L"%1", L"%1%1"), L"%1%1 and %1%1 %2");
    // An empty pattern matches nowhere and leaves the text as it is.
    EXPECT_EQ(vtl::replaceSubString(std::wstring(L"abc"), L"", L"x"), L"abc");
}

TEST(Text, ComposeFullFileNameJoinsWithOneSlash) {
    EXPECT_EQ(vtl::composeFullFileName(std::string("/tmp/logs"), std::string("1.txt")), "/tmp/logs/1.txt");
    EXPECT_EQ(vtl::composeFullFileName(std::string("/tmp/logs/"), std::string("1.txt")), "/tmp/logs/1.txt");
    EXPECT_EQ(vtl::composeFullFileName(std::string(""), std::string("1.txt")), "1.txt");
}

TEST(Text, XmlEscapeLeavesNoMarkup) {
    // The trailing \x01 is dropped, not escaped, since XML 1.0 has no way to write it.
    EXPECT_EQ(vtl::xmlEscape(L"<b a=\"1\">&'</b>\x01"), L"&lt;b a=&quot;1&quot;&gt;&amp;&apos;&lt;/b&gt;");
}

TEST(Text, OneEntryBlanksEveryControlCharacter) {
    const struct {
        std::wstring text, entry;
    } cases[] = {
        {L"Cid\nLine2", L"Cid Line2"},
        {L"a\rb\tc", L"a b c"},
        {std::wstring(L"\0x", 2), L" x"},
        {L"\x7f\x85\x9f\u2028\u2029", L"     "},
        {L"\u00a0\u4e2d\u202e", L"\u00a0\u4e2d\u202e"},  // not controls
        {std::wstring(300, L'n'), std::wstring(300, L'n')},
    };
    for (const auto& c : cases) EXPECT_EQ(c.entry, vtl::oneEntry(c.text)) << vtl::toAnsi(c.text);
}

TEST(Text, JoinedEntriesSplitBackIntoTheSameCount) {
    const std::vector<std::wstring> entries = {L"a\nb", L"c,d", L"", L"e\tf", std::wstring(300, L'x')};
    EXPECT_EQ(L"a b\nc,d\n\ne f\n" + std::wstring(300, L'x'), vtl::joinEntries(entries, L"\n"));
    // A separator that is no control character is blanked inside an entry.
    EXPECT_EQ(L"a b,c d,,e f," + std::wstring(300, L'x'), vtl::joinEntries(entries, L","));
    EXPECT_EQ(L"x y, z", vtl::joinEntries({L"x, y", L"z"}, L", "));
    EXPECT_EQ(L"", vtl::joinEntries({}, L"\n"));
    // With an empty separator there is nothing to blank inside the entries.
    EXPECT_EQ(L"ab", vtl::joinEntries({L"a", L"b"}, L""));
}

}  // namespace
