#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <wx/xml/xml.h>

#include "FileNameConversions.h"
#include "TestFiles.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/ToolkitPath.h"
#include "vtl/XmlFile.h"

namespace {

// A file name's bytes and the wide text the module holds it as.
struct NamedBytes {
    const char* what;
    std::string bytes;
    std::wstring wide;
    enum { Invalid, Valid, Lax } utf8;  // Lax: some decoders take it, others do not
};

const NamedBytes kNames[] = {
    {"ASCII", "res/a.xml", L"res/a.xml", NamedBytes::Valid},
    {"valid UTF-8", "j\xc3\xbcrgen \xc4\x9f", L"j\u00fcrgen \u011f", NamedBytes::Valid},
    {"a Latin-1 byte", "lat\xfc" "n", L"lat\U001000FCn", NamedBytes::Invalid},
    {"a lone continuation byte", "a\x80z", L"a\U00100080z", NamedBytes::Invalid},
    {"mixed", "\xc3\xbc\xfc\xe2\x82\xac\xff", L"\u00fc\U001000FC\u20ac\U001000FF", NamedBytes::Invalid},
    {"a sequence cut short", "a\xe2\x82", L"a\U001000E2\U00100082", NamedBytes::Invalid},
    {"an overlong slash", "\xc0\xaf", L"\U001000C0\U001000AF", NamedBytes::Invalid},
    {"a surrogate", "\xed\xa0\x80", L"\U001000ED\U001000A0\U00100080", NamedBytes::Lax},
    {"past U+10FFFF", "\xf4\x90\x80\x80", L"\U001000F4\U00100090\U00100080\U00100080", NamedBytes::Lax},
    // U+1000FC, a character of the range the other bytes are held in.
    {"the UTF-8 of a held byte", "\xf4\x80\x83\xbc", L"\U001000F4\U00100080\U00100083\U001000BC",
     NamedBytes::Valid},
};

std::string shown(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, c < 0x80 ? "%c" : "\\x%02X", c);
        out += hex;
    }
    return out;
}

class FilePath : public ::testing::TestWithParam<NamedBytes> {};

TEST_P(FilePath, IsHeldWideAndComesBackByteForByte) {
    const NamedBytes& name = GetParam();
    EXPECT_EQ(vtl::widePath(name.bytes), name.wide) << shown(name.bytes);
    EXPECT_EQ(vtl::bytePath(vtl::widePath(name.bytes)), name.bytes) << shown(name.bytes);
    EXPECT_EQ(vtl::bytePath(name.wide), name.bytes) << shown(name.bytes);
}

// The module opens the file its wide path names, and tells that path in
// the log with the bytes it has.
TEST_P(FilePath, NamesTheFileTheModuleOpens) {
    const NamedBytes& name = GetParam();
    TempFolder dir("filepath");
    const std::string file = dir.write(name.bytes + "/t.xml", "<Items/>");
    EXPECT_TRUE(vtl::fileExists(vtl::widePath(file))) << shown(file);
    wxXmlDocument document;
    EXPECT_TRUE(vtl::loadXmlFile(vtl::widePath(file), 4, 1024, document)) << shown(file);
    vtl::LogCapture capture;
    EXPECT_FALSE(vtl::loadXmlFile(vtl::widePath(dir.file(name.bytes + "/none.xml")), 4, 1024, document));
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_NE(capture.records()[0].find("Cannot read the XML file " + dir.file(name.bytes + "/none.xml") + ":"),
              std::string::npos)
        << shown(capture.records()[0]);
}

INSTANTIATE_TEST_SUITE_P(Names, FilePath, ::testing::ValuesIn(kNames));

// What the toolkit is given decodes to the same bytes again, in whatever
// charset it takes file names; a name its charset cannot hold is refused.
TEST(ToolkitPath, CarriesEveryNameItsConversionCanGiveBack) {
    for (const FileNameConversion& c : fileNameConversions()) {
        const UseFileNameConversion use(c);
        for (const NamedBytes& name : kNames) {
            if (!c.anyBytes && name.utf8 == NamedBytes::Lax) continue;
            SCOPED_TRACE(std::string(c.what) + ": " + name.what);
            wxString given;
            const bool carried = c.anyBytes || name.utf8 == NamedBytes::Valid;
            EXPECT_EQ(vtl::toolkitPath(name.bytes, given), carried);
            EXPECT_EQ(vtl::pathFromToolkit(given), carried ? name.bytes : std::string());
            EXPECT_EQ(vtl::toolkitPath(name.wide, given), carried);
            EXPECT_EQ(vtl::pathFromToolkit(given), carried ? name.bytes : std::string());
        }
    }
}

}  // namespace
