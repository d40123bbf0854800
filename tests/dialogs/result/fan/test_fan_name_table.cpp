/*
 * Checks how FanNameTable reads names from an XML file and finds them by a 16-bit id. The shared
 * instance is tested on the module's own file, reached through a resource manager that serves the
 * source tree. The other tests write a small temporary file and hand its path to a table of their
 * own. They cover odd ids, duplicates, and files that are refused, which must leave the table
 * empty.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "dialogs/result/fan/FanNameTable.h"
#include "model/FanNames.h"
#include "model/FanRecord.h"
#include "vtl/Host.h"
#include "vtl/Log.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace {

// The module's resource folder of the source tree.
class SourceResources : public vtl::ModuleResource {
public:
    std::wstring getFilePath(const std::wstring& name) override { return getTextFilePath(name); }
    std::string getFilePathA(const std::string& name) override {
        return vtl::toAnsi(getTextFilePath(vtl::toUnicode(name)));
    }
    std::wstring getTextFilePath(const std::wstring& name) override {
        const std::wstring path =
            vtl::composeFullFileName(vtl::toUnicode(MAHJONG_SOURCE_DIR "/resources"), name);
        // An empty path is the answer for a file that does not exist.
        return vtl::fileExists(path) ? path : std::wstring();
    }
    std::wstring getText(int32_t) override { return std::wstring(); }
};

class SourceResourceManager : public vtl::ResourceManager {
public:
    // Any module other than "mahjong" gets a null pointer.
    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        return module == "mahjong" ? SafePtr<vtl::ModuleResource>(new SourceResources())
                                   : SafePtr<vtl::ModuleResource>();
    }
};

// Runs first: the module's table is made once, from the host's resources.
TEST(FanNameTableInstance, ModulesTableNamesAllEightyOneFans) {
    SourceResourceManager resources;
    vtl::installHostObject(vtl::kResourceManager, &resources);
    FanNameTable& table = FanNameTable::instance();
    // The manager is a local of this test, so the host must let go of it before it is destroyed.
    // The lookups below work without it because the table is already loaded.
    vtl::installHostObject(vtl::kResourceManager, nullptr);

    EXPECT_EQ(&table, &FanNameTable::instance());
    ASSERT_EQ(81u, table.size());
    EXPECT_EQ(L"Big Four Winds", table.getName(1));
    EXPECT_EQ(L"Seven Pairs", table.getName(19));
    EXPECT_EQ(L"Chicken Hand", table.getName(43));
    // The six-fan block, in the official table's order.
    const wchar_t* const sixFans[] = {L"All Pungs", L"Half Flush", L"Mixed Shifted Chows",
                                      L"All Types", L"Melded Hand", L"Two Concealed Kongs"};
    // Ids 48 to 53 map to indices 0 to 5 of the list.
    for (uint16_t id = 48; id <= 53; ++id) EXPECT_EQ(sixFans[id - 48], table.getName(id)) << id;
    EXPECT_EQ(L"Two Dragon Pungs", table.getName(54));
    EXPECT_EQ(L"Self-Drawn", table.getName(80));
    EXPECT_EQ(L"Flower Tiles", table.getName(81));  // an id equal to the entry count
    EXPECT_EQ(L"", table.getName(0));
    EXPECT_EQ(L"", table.getName(82));

    // The game model's records are named through the table.
    EXPECT_EQ(L"All Simples", getFanName(68));
    EXPECT_EQ("{name=Pure Double Chow/69,fan=1,tiles=[]}", FANRecord(69, 1, {}).toLongString());
}

class FanFileTest : public ::testing::Test {
protected:
    std::wstring write(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when its path is returned. Each call overwrites the same file, so a test has just one at
        // a time.
        std::ofstream(path_) << text;
        return vtl::toUnicode(path_.string());
    }
    // Removing a file that was never written is not an error here, so tests without a file pass
    // too.
    void TearDown() override { std::filesystem::remove(path_); }

    // The process id keeps test processes that run side by side from overwriting each other's
    // file.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("faninfo-test-" + std::to_string(::getpid()) + ".xml");
};

// Id 300 in a table of three entries shows that the entry count does not limit the lookup.
TEST_F(FanFileTest, EveryIdIsNamedWhateverTheEntryCount) {
    FanNameTable table(write(
        "<FanName><Fan ID=\"1\" Name=\"One\"/><Fan ID=\"2\" Name=\"Two\"/>"
        "<Fan ID=\"300\" Name=\"Far\"/></FanName>"));
    EXPECT_EQ(3u, table.size());
    EXPECT_EQ(L"Two", table.getName(2));
    EXPECT_EQ(L"Far", table.getName(300));
    EXPECT_EQ(L"One", table.getName(1));
}

TEST_F(FanFileTest, FirstEntryOfAnIdGivesTheName) {
    FanNameTable table(write(
        "<FanName><A ID=\"5\" Name=\"first\"/><B ID=\"5\" Name=\"second\"/></FanName>"));
    EXPECT_EQ(L"first", table.getName(5));
}

// An entry without a name is called by its id text, and one without an id gets id 0. Ids are cut
// to 16 bits: 65537 - 65536 = 1, and -1 becomes 0xFFFF. The bytes C3 A9 are the UTF-8 form of the
// accented e, and the element's own name does not matter.
TEST_F(FanFileTest, AttributesAsStrtolReadsThem) {
    FanNameTable table(write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FanName>\n"
        "  <Fan ID=\"12\"/>\n"
        "  <Fan Name=\"no id\"/>\n"
        "  <Fan ID=\"34abc\" Name=\"digits then letters\"/>\n"
        "  <Fan ID=\" 56\" Name=\"leading blank\"/>\n"
        "  <Fan ID=\"65537\" Name=\"wraps\"/>\n"
        "  <Other ID=\"-1\" Name=\"m\xC3\xA9lange\"/>\n"
        "</FanName>\n"));
    EXPECT_EQ(6u, table.size());
    EXPECT_EQ(L"12", table.getName(12));
    EXPECT_EQ(L"no id", table.getName(0));
    EXPECT_EQ(L"digits then letters", table.getName(34));
    EXPECT_EQ(L"leading blank", table.getName(56));
    EXPECT_EQ(L"wraps", table.getName(1));
    EXPECT_EQ(L"m\u00e9lange", table.getName(0xFFFF));
}

// strtol returns 0 when it finds no digits, so the entry is kept under id 0.
TEST_F(FanFileTest, TextWithoutDigitsIsIdZero) {
    FanNameTable table(write("<FanName><Fan ID=\"abc\" Name=\"zero\"/></FanName>"));
    EXPECT_EQ(L"zero", table.getName(0));
}

TEST_F(FanFileTest, LoadFailuresLeaveTheTableEmpty) {
    const char* const bad[] = {
        "<fanname><Fan ID=\"1\" Name=\"x\"/></fanname>",
        "<FanName><Fan ID=\"1\" Name=\"x\">",
        "",
    };
    for (const char* text : bad) {
        // Starts each round with one loaded entry, so a size of 0 afterwards proves that the
        // failed load cleared the old contents.
        FanNameTable table(write("<FanName><Fan ID=\"1\" Name=\"x\"/></FanName>"));
        ASSERT_EQ(1u, table.size());
        EXPECT_FALSE(table.load(write(text))) << text;
        EXPECT_EQ(0u, table.size()) << text;
        EXPECT_EQ(L"", table.getName(1));
    }
    FanNameTable missing(L"/nonexistent/faninfo.xml");
    EXPECT_EQ(0u, missing.size());
    FanNameTable none(L"");
    EXPECT_EQ(L"", none.getName(1));
}

// A file nested far deeper than the table is, or one that is not there, is
// refused with one log line, before any document tree exists.
TEST_F(FanFileTest, DeepMissingOrUnnamedFileIsRefusedWithOneLine) {
    // One level costs 11 bytes, 5 to open and 6 to close. 200000 levels make 2200019 bytes with
    // the root and exceed the size limit of 1048576; 50000 levels make 550019, pass it and meet
    // the depth limit instead.
    auto nested = [](int depth) {
        std::string text = "<FanName>";
        for (int i = 0; i < depth; ++i) text += "<Fan>";
        for (int i = 0; i < depth; ++i) text += "</Fan>";
        return text + "</FanName>";
    };
    struct Case {
        const char* what;
        std::function<std::wstring()> path;  // written when the case runs
        const char* line;
    };
    const Case cases[] = {
        {"200000 nested elements", [&] { return write(nested(200000)); },
         "larger than 1048576 bytes"},
        {"50000 nested elements", [&] { return write(nested(50000)); },
         "nested deeper than 8 elements"},
        {"missing", [] { return std::wstring(L"/nonexistent/faninfo.xml"); },
         "Cannot read the XML file /nonexistent/faninfo.xml"},
        {"no file of the host", [] { return std::wstring(); },
         "Cannot find the faninfo file of mahjong!"},
        {"another root", [&] { return write("<fanname/>"); }, "has no FanName root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = c.path();
        // Starts after the file is written and before the table is built, so the lines counted
        // come from the table's own loading.
        vtl::LogCapture capture;
        FanNameTable table(path);
        EXPECT_EQ(0u, table.size());
        ASSERT_EQ(capture.records().size(), 1u);
        EXPECT_TRUE(capture.contains(c.line)) << capture.text();
    }
}

// An empty root is a success with no entries, to be told apart from a failed load, which also
// leaves size 0.
TEST_F(FanFileTest, RootWithoutChildrenLoads) {
    FanNameTable table(L"");
    EXPECT_TRUE(table.load(write("<FanName/>")));
    EXPECT_EQ(0u, table.size());
}

}  // namespace
