/*
 * Checks how a sound description in XML becomes a list of sound items, which elements are dropped
 * and which documents are refused. Each test writes a document to a temporary folder, reads it
 * with readSoundItems and looks at the return value, the list and often the captured log. The
 * return value speaks for the document, not for its elements: a document that loads gives true
 * even if nothing in it is kept. A refused one gives false and leaves the caller's list as it was.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestHelpers.h"
#include "table/sound/SoundDescriptionReader.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace {

using tabletest::TempFolder;

struct ItemCase {
    const char* name;
    const char* xml;  // one element inside <Items>
    bool kept;
    // The initialisers below run in the order sound, gender, type, subtype, unlike the attributes
    // in the XML. Type 1, SubType 4 and "Male" therefore become {"a.wav", 1, 1, 4}.
    SoundItem item;   // when kept
    const char* log;  // a piece of a level-6 record; "" when silent
};

void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class SoundItemCase : public ::testing::TestWithParam<ItemCase> {};

TEST_P(SoundItemCase, IsReadOrSkipped) {
    const ItemCase& c = GetParam();
    TempFolder dir;
    const std::string path = dir.write("soundinfo.xml", std::string("<Items>") + c.xml + "</Items>");
    vtl::LogCapture log;
    std::vector<SoundItem> items;
    // An element that is skipped does not make the read fail, so this holds for the rejected cases
    // as well.
    ASSERT_TRUE(readSoundItems(vtl::toUnicode(path), items));
    ASSERT_EQ(items.size(), c.kept ? 1u : 0u);
    if (c.kept) {
        EXPECT_EQ(items[0].sound, c.item.sound);
        EXPECT_EQ(items[0].type, c.item.type);
        EXPECT_EQ(items[0].subType, c.item.subType);
        EXPECT_EQ(items[0].gender, c.item.gender);
    }
    if (*c.log) {
        // The total is checked along with the text, so an additional record of any level or
        // wording would fail the case.
        EXPECT_EQ(log.records().size(), 1u) << log.text();
        EXPECT_EQ(soundtest::levelsOf(log, c.log), std::vector<int>{6}) << log.text();
    } else {
        EXPECT_TRUE(log.records().empty()) << log.text();
    }
}

// Type must lie in 0 to 15 and SubType in 0 to 255, except that type 3 takes a larger SubType such
// as 4000. Breaking a range is logged, while a missing or unreadable Type is skipped silently.
// 4294967297 is 2^32 + 1 and would turn into the valid type 1 if it were cut to 32 bits. An
// unreadable SubType counts as 0. For Gender, "male" matches in any of the cases tried, "Common"
// and "COMMON" give 0, and other text, even "common", gives 2.
INSTANTIATE_TEST_SUITE_P(
    Description, SoundItemCase,
    ::testing::Values(
        ItemCase{"AllGiven", R"(<Item Sound="a.wav" Type="1" SubType="4" Gender="Male"/>)", true,
                 {"a.wav", 1, 1, 4}, ""},
        ItemCase{"GenderAbsent", R"(<Item Sound="a.wav" Type="4"/>)", true, {"a.wav", 0, 4, 0}, ""},
        ItemCase{"GenderCommon", R"(<Item Sound="a.wav" Type="4" Gender="Common"/>)", true,
                 {"a.wav", 0, 4, 0}, ""},
        ItemCase{"GenderCOMMON", R"(<Item Sound="a.wav" Type="4" Gender="COMMON"/>)", true,
                 {"a.wav", 0, 4, 0}, ""},
        ItemCase{"GenderLowerCommonIsTheOtherVoice", R"(<Item Sound="a.wav" Type="4" Gender="common"/>)",
                 true, {"a.wav", 2, 4, 0}, ""},
        ItemCase{"Gendermale", R"(<Item Sound="a.wav" Type="0" Gender="male"/>)", true, {"a.wav", 1, 0, 0}, ""},
        ItemCase{"GenderMALE", R"(<Item Sound="a.wav" Type="0" Gender="MALE"/>)", true, {"a.wav", 1, 0, 0}, ""},
        ItemCase{"GenderWithTrailingBlank", R"(<Item Sound="a.wav" Type="0" Gender="male "/>)", true,
                 {"a.wav", 2, 0, 0}, ""},
        ItemCase{"GenderAnyOtherText", R"(<Item Sound="a.wav" Type="0" Gender="Female"/>)", true,
                 {"a.wav", 2, 0, 0}, ""},
        ItemCase{"SubTypeNotANumber", R"(<Item Sound="a.wav" Type="1" SubType="x"/>)", true,
                 {"a.wav", 0, 1, 0}, ""},
        ItemCase{"NameWithNonAscii", "<Item Sound=\"sound/\xC3\xA9t\xC3\xA9.wav\" Type=\"4\"/>", true,
                 {"sound/\xC3\xA9t\xC3\xA9.wav", 0, 4, 0}, ""},
        ItemCase{"ListItemMayHaveAnySubType", R"(<Item Sound="m.wav" Type="3" SubType="4000"/>)", true,
                 {"m.wav", 0, 3, 4000}, ""},
        ItemCase{"NoSound", R"(<Item Type="1"/>)", false, {}, ""},
        ItemCase{"EmptySound", R"(<Item Sound="" Type="1"/>)", false, {}, ""},
        ItemCase{"NoType", R"(<Item Sound="a.wav"/>)", false, {}, ""},
        ItemCase{"TypeNotANumber", R"(<Item Sound="a.wav" Type="x"/>)", false, {}, ""},
        ItemCase{"TypeWithTrailingText", R"(<Item Sound="a.wav" Type="1x"/>)", false, {}, ""},
        ItemCase{"TypeBeyond32Bits", R"(<Item Sound="a.wav" Type="4294967297"/>)", false, {}, ""},
        ItemCase{"OtherElement", R"(<Sound Sound="a.wav" Type="1"/>)", false, {}, ""},
        ItemCase{"TypeAboveTheKey", R"(<Item Sound="big.wav" Type="16"/>)", false, {},
                 "Sound item outside the key's ranges, skipped: Sound = big.wav, Type = 16, SubType = 0"},
        ItemCase{"NegativeType", R"(<Item Sound="neg.wav" Type="-1"/>)", false, {},
                 "Sound = neg.wav, Type = -1"},
        ItemCase{"SubTypeAboveTheKey", R"(<Item Sound="fan.wav" Type="2" SubType="256"/>)", false, {},
                 "Sound = fan.wav, Type = 2, SubType = 256"},
        ItemCase{"NegativeSubType", R"(<Item Sound="s.wav" Type="2" SubType="-3"/>)", false, {},
                 "Type = 2, SubType = -3"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(SoundDescription, ItemsKeepDocumentOrder) {
    TempFolder dir;
    // The names and types are deliberately unsorted, so sorting by either would show. The element
    // without a Sound drops out and leaves the order of the rest untouched.
    const std::string path = dir.write("soundinfo.xml",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Items>\n"
                                       "  <!-- a comment -->\n"
                                       "  <Item Sound=\"c.wav\" Type=\"3\"/>\n"
                                       "  <Item Sound=\"a.wav\" Type=\"1\" SubType=\"2\"/>\n"
                                       "  <Item Type=\"1\"/>\n"
                                       "  <Item Sound=\"b.wav\" Type=\"3\"/>\n"
                                       "</Items>\n");
    std::vector<SoundItem> items;
    ASSERT_TRUE(readSoundItems(vtl::toUnicode(path), items));
    std::vector<std::string> names;
    for (const SoundItem& item : items) names.push_back(item.sound);
    EXPECT_EQ(names, (std::vector<std::string>{"c.wav", "a.wav", "b.wav"}));
}

TEST(SoundDescription, AnotherRootYieldsNothingAndABrokenDocumentNothingAtAll) {
    TempFolder dir;
    const std::string otherRoot = dir.write("other.xml", R"(<Sounds><Item Sound="a.wav" Type="1"/></Sounds>)");
    const std::string broken = dir.write("broken.xml", "<Items><Item Sound=");
    // The list starts with an entry, which shows that a successful read replaces the old content
    // instead of adding to it.
    std::vector<SoundItem> items{SoundItem{"kept.wav", 0, 4, 0}};
    EXPECT_TRUE(readSoundItems(vtl::toUnicode(otherRoot), items));
    EXPECT_TRUE(items.empty());

    // Filled again because the successful read above emptied it; otherwise the failing reads would
    // have nothing to leave alone.
    items = {SoundItem{"kept.wav", 0, 4, 0}};
    EXPECT_FALSE(readSoundItems(vtl::toUnicode(broken), items));
    EXPECT_FALSE(readSoundItems(vtl::toUnicode(dir.path() + "/absent.xml"), items));
    ASSERT_EQ(items.size(), 1u) << "a document that does not load leaves the list alone";
    EXPECT_EQ(items[0].sound, "kept.wav");
}

}  // namespace

namespace {

// Read through the module's bounded XML loader: what no description can be
// is refused before a tree is built, with the reason in the log.
TEST(SoundDescription, WhatNoDescriptionCanBeIsRefusedUnread) {
    // None of the 20000 elements is closed, so the document is broken as well as deep. The reason
    // expected in the log is the depth, which therefore has to be noticed before the missing end
    // tags.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<Item>";
    struct Case { const char* name; std::string content; const char* reason; };
    // The large document holds 2 << 20 = 2097152 blanks, twice the limit of 1048576 bytes, and is
    // otherwise well formed. The one with the document type is tiny and refused for its
    // declaration alone.
    const std::vector<Case> cases = {
        {"deep.xml", "<Items>" + deep, "nested deeper than 8 elements"},
        {"large.xml", "<Items>" + std::string(2 << 20, ' ') + "</Items>", "larger than 1048576 bytes"},
        {"doctype.xml", "<!DOCTYPE Items [<!ENTITY x \"y\">]><Items/>", "it has a document type declaration"},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const std::string path = dir.write(c.name, c.content);
        // A capture for each case keeps the records of earlier documents out of the count below.
        vtl::LogCapture log;
        std::vector<SoundItem> items{SoundItem{"kept.wav", 0, 4, 0}};
        EXPECT_FALSE(readSoundItems(vtl::toUnicode(path), items)) << c.name;
        EXPECT_EQ(items.size(), 1u) << c.name;
        // Expecting a list with a single 6 asks for exactly one such record, at that level, naming
        // both the file and the reason.
        EXPECT_EQ(soundtest::levelsOf(log, "Cannot read the XML file " + path + ": " + c.reason),
                  std::vector<int>{6})
            << log.text();
    }
}

}  // namespace
