/*
 * Runs two readers of the same XML level list against each other. LevelTable is one shared
 * instance keyed by number, where a later name wins and a failed read changes nothing.
 * ZorvLevelTable is an ordinary object keyed by the id's text, where the first name wins and a
 * failed read leaves it empty. Most tests write a file into a temporary folder, load it through
 * one or both tables and compare names, log lines and the boxes recorded by the fake host.
 */
#include <string>

#include <gtest/gtest.h>

#include "WindowsTestHost.h"
#include "table/LevelNames.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "windows/levels/LevelTable.h"
#include "windows/levels/ZorvLevelTable.h"

namespace {

using windowstest::TempFolder;
using windowstest::WindowsHost;

// One file that holds every awkward element the two tables read differently.
const char* const kAwkwardLevels = R"(<?xml version="1.0" encoding="UTF-8"?>
<AnyRoot>
  <Level LevelID="3" LevelName="First three"/>
  <Other LevelName="Second three" LevelID="3"/>
  <Level LevelID=" 5" LevelName="Padded five"/>
  <Level LevelID="abc" LevelName="Letters"/>
  <Level LevelID="4"/>
  <Level LevelID="7x" LevelName="Seven with a tail"/>
  <Level LevelID="99999999999" LevelName="Too big"/>
  <Level LevelID="-1" LevelName="Minus one"/>
  <Level LevelName="No id"/>
  <!-- a comment is no level -->
  <Level LevelID="12" LevelName="&#x9F99; twelve" Extra="ignored"/>
</AnyRoot>
)";

class LevelTablesTest : public ::testing::Test {
protected:
    void SetUp() override { LevelTable::instance().clear(); }
    // The instance outlives the fixture, so names left here would still be answered to later tests
    // in the same process.
    void TearDown() override { LevelTable::instance().clear(); }

    // The file exists only once this has been called, and the result is its path. Tests of missing
    // files depend on calling it late.
    std::wstring awkwardFile() const { return vtl::toUnicode(folder.write("ZorvLevel.xml", kAwkwardLevels)); }

    WindowsHost host;
    TempFolder folder;
};

struct NumberCase {
    int id;
    const wchar_t* name;
};

TEST_F(LevelTablesTest, ModuleTableKeepsTheLastNameOfEachReadableNumber) {
    // The load succeeds although several elements are unusable: such an element is passed over and
    // does not fail the whole file.
    ASSERT_TRUE(LevelTable::instance().loadFile(awkwardFile()));
    const NumberCase cases[] = {
        {3, L"Second three"},       // a later element replaces the name
        {5, L"Padded five"},        // leading blanks are skipped
        {4, L""},                   // no name: skipped
        {7, L"Seven with a tail"},  // reading stops at the first non-digit
        {-1, L""},                  // -1 is no level
        {12, L"\u9F99 twelve"},
        {0, L""},                   // "abc", the too big number and the missing id leave -1
        {1, L""},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(LevelTable::instance().getLevelName(c.id), c.name) << c.id;
}

struct TextCase {
    // Text and not a number, because " 5" and "5" are different keys in this table.
    const wchar_t* id;
    const wchar_t* name;
};

TEST_F(LevelTablesTest, LobbyTableKeepsTheFirstNameOfEachIdText) {
    ZorvLevelTable table(awkwardFile());
    const TextCase cases[] = {
        {L"3", L"First three"},   // the first name stays
        {L" 5", L"Padded five"},  // the text as written is the key
        {L"5", L""},
        {L"abc", L"Letters"},
        {L"4", L""},              // kept with an empty name
        {L"7x", L"Seven with a tail"},
        {L"7", L""},
        {L"", L"No id"},          // an element without an id is the empty key
        {L"12", L"\u9F99 twelve"},
        {L"13", L""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(table.getName(c.id), c.name) << vtl::toAnsi(c.id);
    // Odd ids and missing attributes are no read failure, so no box appears.
    EXPECT_TRUE(host.ui.boxes.empty());
}

TEST_F(LevelTablesTest, LobbyTableAddKeepsTheFirstName) {
    ZorvLevelTable table(awkwardFile());
    // The result is true even though the name is dropped: "3" is already present and keeps "First
    // three". The return value therefore does not tell whether the name was stored.
    EXPECT_TRUE(table.add(L"3", L"Replacement"));
    EXPECT_TRUE(table.add(L"40", L"Forty"));
    EXPECT_EQ(table.getName(L"3"), L"First three");
    EXPECT_EQ(table.getName(L"40"), L"Forty");
}

TEST_F(LevelTablesTest, AFailedLobbyReadEmptiesTheTableAndShowsTheHostsBox) {
    ZorvLevelTable table(awkwardFile());
    ASSERT_EQ(table.getName(L"3"), L"First three");
    // The file breaks off inside an attribute. The table was filled just before, so the empty
    // answer below proves that old names were removed and not merely that no new ones arrived.
    EXPECT_FALSE(table.load(vtl::toUnicode(folder.write("broken.xml", "<Levels><Level LevelID="))));
    EXPECT_EQ(table.getName(L"3"), L"") << "a failed read leaves nothing of the last one";

    ZorvLevelTable missing(L"");
    EXPECT_EQ(missing.getName(L"1"), L"");
    // Two reads have come to nothing by now, a direct load() and a construction with an empty
    // path, yet one box in total is expected.
    ASSERT_EQ(host.ui.boxes.size(), 1u) << "the box goes through the host, never the toolkit";
    const auto& box = host.ui.boxes[0];
    EXPECT_EQ(box.text, L"Fail");
    EXPECT_EQ(box.parent, nullptr);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_EQ(box.seconds, -1);
    EXPECT_TRUE(box.flag);
    EXPECT_FALSE(box.callback);
}

// A path is returned only when the folder is registered and the file is in it. The three steps add
// one condition at a time, so their order matters.
TEST_F(LevelTablesTest, LobbyPathComesFromTheLobbyFolder) {
    EXPECT_EQ(ZorvLevelTable::lobbyPath(), L"") << "no lobby folder";
    host.folders.setFolder("lobby", folder.path());
    EXPECT_EQ(ZorvLevelTable::lobbyPath(), L"") << "no file in it";
    const std::wstring path = awkwardFile();
    EXPECT_EQ(ZorvLevelTable::lobbyPath(), path);
}

TEST_F(LevelTablesTest, ModuleTableLoadsFromTheModuleFolderAndFeedsTheSeatBacks) {
    {
        // Each capture lives in its own block, so the second sees only the lines of the second
        // load and can demand that there are none.
        vtl::LogCapture log(7);
        LevelTable::instance().load();
        EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!"));
    }
    host.folders.setFolder("mahjong", folder.path());
    {
        vtl::LogCapture log(7);
        LevelTable::instance().load();
        EXPECT_TRUE(log.records().empty()) << "a missing file is not reported: " << log.text();
    }
    awkwardFile();
    LevelTable::instance().load();
    EXPECT_EQ(LevelTable::instance().getLevelName(3), L"Second three");
    // Registered when the module was loaded.
    EXPECT_EQ(levelName(3), L"Second three");
    EXPECT_EQ(levelName(8), L"");
}

TEST_F(LevelTablesTest, AnUnparsableModuleFileAddsNothingAndDropsNothing) {
    ASSERT_TRUE(LevelTable::instance().loadFile(awkwardFile()));
    EXPECT_FALSE(LevelTable::instance().loadFile(vtl::toUnicode(folder.write("a.xml", "not xml"))));
    // Level 3 is named again just before the text breaks off. The check below still finds the
    // earlier name, so nothing of a half-read file reaches the table.
    EXPECT_FALSE(LevelTable::instance().loadFile(
        vtl::toUnicode(folder.write("b.xml", "<Levels><Level LevelID=\"3\" LevelName=\"Cut"))));
    EXPECT_FALSE(LevelTable::instance().loadFile(L"/nonexistent/ZorvLevel.xml"));
    EXPECT_EQ(LevelTable::instance().getLevelName(3), L"Second three");
}

// Files no level table looks like, each refused by the bounded reader before
// a tree is built.
std::string deepLevels() {
    std::string nested;
    for (int i = 0; i < 40; ++i) nested += "<a>";
    for (int i = 0; i < 40; ++i) nested += "</a>";
    // The level comes before the 40 nested elements, so a reader that stored names while
    // descending would be caught with "Deep". With the root, the nesting is 41 deep.
    return "<Levels><Level LevelID=\"3\" LevelName=\"Deep\"/>" + nested + "</Levels>";
}

std::string hugeLevels() {
    std::string levels = "<Levels>";
    // The size ends the loop, not the counter: elements are added until 307200 bytes are reached.
    // The result is well formed, so only its size can be the reason for refusal.
    for (int i = 0; levels.size() < 300 * 1024; ++i)
        levels += "<Level LevelID=\"" + std::to_string(i) + "\" LevelName=\"Huge\"/>";
    return levels + "</Levels>";
}

TEST_F(LevelTablesTest, FilesBeyondALevelTablesBoundsAreRefusedWithALogLine) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"nested far too deep", deepLevels()},
        {"far too large", hugeLevels()},
        {"with a document type", "<!DOCTYPE Levels><Levels><Level LevelID=\"3\" LevelName=\"Typed\"/></Levels>"},
    };
    for (const Case& c : cases) {
        // Every case starts from the same known names, so a name let through by one case cannot
        // hide in the next.
        LevelTable::instance().clear();
        ASSERT_TRUE(LevelTable::instance().loadFile(awkwardFile()));
        const std::wstring path = vtl::toUnicode(folder.write("refused.xml", c.content));
        vtl::LogCapture log(7);
        EXPECT_FALSE(LevelTable::instance().loadFile(path)) << c.what;
        EXPECT_EQ(LevelTable::instance().getLevelName(3), L"Second three") << c.what;
        // The constructor reads the refused file too, which accounts for one host box per case and
        // the three counted after the loop.
        ZorvLevelTable lobby(path);
        EXPECT_EQ(lobby.getName(L"3"), L"") << c.what;
        EXPECT_TRUE(log.contains("Cannot read the XML file")) << c.what << ": " << log.text();
    }
    EXPECT_EQ(host.ui.boxes.size(), 3u) << "the lobby's table shows its box each time";
}

TEST_F(LevelTablesTest, ShippedCopiesNameEveryLevelInBothFolders) {
    const std::string built = windowstest::builtResources();
    ASSERT_TRUE(LevelTable::instance().loadFile(vtl::toUnicode(built + "/ZorvLevel.xml")));
    ZorvLevelTable lobby(vtl::toUnicode(built + "/lobby/ZorvLevel.xml"));
    EXPECT_TRUE(host.ui.boxes.empty());
    for (int level = 1; level <= 12; ++level) {
        // Without this check, a level missing from both files would pass the comparison below as
        // two equal empty names.
        EXPECT_NE(LevelTable::instance().getLevelName(level), L"") << level;
        // The lobby's key has to be the plain decimal text, such as "7", since that table does not
        // convert ids.
        EXPECT_EQ(lobby.getName(std::to_wstring(level)), LevelTable::instance().getLevelName(level)) << level;
    }
}

}  // namespace
