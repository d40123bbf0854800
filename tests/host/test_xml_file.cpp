/*
 * Checks that an XML file is loaded within a depth and a size limit, and that a refused one leaves
 * one log line naming the file and the reason. The fixture writes each file into a temporary
 * folder, loads it under a log capture and hands back the lines. A separate test covers the depth
 * count, which works on the raw text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include <wx/xml/xml.h>

#include "TestFiles.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/XmlFile.h"

namespace {

// Gives `depth` elements, one inside the other, at seven characters each.
std::string nested(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "<a>";
    for (size_t i = 0; i < depth; ++i) text += "</a>";
    return text;
}

class XmlFileTest : public ::testing::Test {
protected:
    std::wstring write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return vtl::toUnicode(dir.file(name));
    }
    // Loads with depth 8 and 4 MiB; gives the log lines written.
    bool load(const std::wstring& path, std::vector<std::string>& lines) {
        // The capture is local, so the lines of one load do not run into those of the next.
        vtl::LogCapture capture;
        const bool ok = vtl::loadXmlFile(path, 8, kMaxBytes, document);
        lines = capture.records();
        return ok;
    }

    // 4194304 bytes, the number the refusal of a too large file spells out.
    static constexpr size_t kMaxBytes = 4 << 20;

    TempFolder dir{"xmlfile"};
    wxXmlDocument document;
};

TEST_F(XmlFileTest, ATableWithinItsLimitsLoadsWithoutALine) {
    std::vector<std::string> lines;
    // Items and the seven elements in it make depth 8, exactly the limit, so the bound is
    // inclusive.
    ASSERT_TRUE(load(write("t.xml", "<?xml version=\"1.0\"?><Items><Item A=\"1\"/>" + nested(7) +
                                        "</Items>"),
                     lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(document.GetRoot()->GetName(), "Items");
}

TEST_F(XmlFileTest, FilesBeyondTheLimitsOrUnreadableAreRefusedWithOneLine) {
    // Opening a FIFO for reading blocks until a writer comes, and none does here: a loader that
    // opened it plainly would hang the test.
    mkfifo(dir.file("fifo.xml").c_str(), 0644);
    mkdir(dir.file("folder.xml").c_str(), 0755);
    struct Case {
        const char* what;
        std::wstring path;
        const char* reason;
    };
    // The deep file has 200000 x 7 = 1400000 bytes, below the size limit, so depth must be what
    // refuses it. The large file passes the size limit by the seven characters of its tags. The
    // UTF-16 text needs its length of 10 because it holds zero bytes.
    const Case cases[] = {
        {"200000 nested elements", write("deep.xml", nested(200000)), "nested deeper than 8"},
        {"one level too deep", write("nine.xml", nested(9)), "nested deeper than 8"},
        {"too large", write("large.xml", "<a>" + std::string(kMaxBytes, ' ') + "</a>"),
         "larger than 4194304 bytes"},
        {"missing", vtl::toUnicode(dir.file("missing.xml")), "No such file"},
        {"FIFO", vtl::toUnicode(dir.file("fifo.xml")), "not a plain file"},
        {"folder", vtl::toUnicode(dir.file("folder.xml")), "not a plain file"},
        {"no name", L"", "no file name"},
        {"document type", write("dtd.xml", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"),
         "document type declaration"},
        {"UTF-16", write("wide.xml", std::string("\xFF\xFE<\0a\0/\0>\0", 10)), "not UTF-8"},
        {"broken", write("broken.xml", "<a><b></a>"), "not well-formed"},
        {"empty", write("empty.xml", ""), "not well-formed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        EXPECT_FALSE(load(c.path, lines));
        // Fatal, because the checks below read lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Cannot read the XML file " + vtl::toAnsi(c.path)),
                  std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].compare(0, 2, "6 "), 0) << lines[0];
    }
}

// Signs inside quoted attributes, comments, CDATA sections and processing instructions must not
// open or close an element. Siblings do not add up either: b and c beside each other in a give 2.
TEST(XmlElementDepth, CountsElementsOnlyWhateverElseTheTextHolds) {
    const std::pair<const char*, size_t> cases[] = {
        {"<a/>", 1},
        {"<a><b/><c></c></a>", 2},
        {"<a x=\"/>\" y='<'><b/></a>", 2},
        {"<a><!-- <b><c><d> --><![CDATA[<e><f>]]><?pi <g>?></a>", 1},
        {"<?xml version=\"1.0\"?>\n<a>\n <b>\n  <c>text</c>\n </b>\n</a>\n", 3},
        {"plain text", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(vtl::xmlElementDepth(c.first, 100), c.second) << c.first;
    // The count ends at 11, one past the limit of 10, which is enough to tell that the text is too
    // deep.
    EXPECT_EQ(vtl::xmlElementDepth(nested(1000), 10), 11u);  // stops past the limit
}

}  // namespace
