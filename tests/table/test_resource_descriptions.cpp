/*
 * Checks how the XML description of the art becomes a list and how that list answers requests for
 * pictures. The reader tests write small XML texts to a temporary folder and look at which items
 * survive. The lookup tests build descriptions by hand and compare source and destination
 * rectangles, depth, image name and log lines. Items are filled with marker values beforehand
 * where a refused request must leave them as they were.
 */
#include <gtest/gtest.h>

#include "TableTestHelpers.h"
#include "table/art/ResourceDescriptionReader.h"
#include "table/art/ResourceDescriptions.h"
#include "vtl/Log.h"

namespace {

using tabletest::TempFolder;

// Writes the text to a file, reads it back and returns the items. The temporary folder goes when
// the function returns. A caller interested in success passes ok; without it a failed read looks
// like an empty list.
std::vector<ResourceDescription> readText(const std::string& xml, bool* ok = nullptr) {
    TempFolder dir;
    std::vector<ResourceDescription> out;
    const bool loaded = readResourceDescriptions(vtl::toUnicode(dir.write("d.xml", xml)), out);
    if (ok) *ok = loaded;
    return out;
}

// Of the five entries two survive. The second lacks Height, the third has "12px" for X, and the
// fourth is not an Item element. The last is kept although its OffSetX is no number, because
// offsets are optional and fall back to 0.
TEST(ResourceDescriptionReader, ReadsItemsInOrderAndSkipsIncompleteOnes) {
    const auto items = readText(R"(<?xml version="1.0" encoding="UTF-8"?>
<Items>
  <!-- a note -->
  <Item Image="3D_01.tif" Type="15" SubType="36" X="10" Y="20" Width="32" Height="30" OffSetX="-4" OffSetY="5"/>
  <Item Image="3D_02.tif" Type="1" SubType="3" X="0" Y="0" Width="49"/>
  <Item Image="3D_02.tif" Type="1" SubType="4" X="12px" Y="0" Width="49" Height="66"/>
  <Other Image="3D_02.tif" Type="1" SubType="5" X="0" Y="0" Width="49" Height="66"/>
  <Item Image="3D_02.tif" Type="1" SubType="6" X="7" Y="8" Width="37" Height="30" OffSetX="x"/>
</Items>)");
    ASSERT_EQ(items.size(), 2u);
    const ResourceDescription& a = items[0];
    EXPECT_EQ(a.image, "3D_01.tif");
    EXPECT_EQ(std::make_tuple(a.type, a.subType, a.x, a.y, a.width, a.height, a.offsetX, a.offsetY),
              std::make_tuple(15, 36, 10, 20, 32, 30, -4, 5));
    const ResourceDescription& b = items[1];
    EXPECT_EQ(std::make_tuple(b.subType, b.x, b.y, b.offsetX, b.offsetY),
              std::make_tuple(6, 7, 8, 0, 0));
}

TEST(ResourceDescriptionReader, OtherRootLoadsNothingBrokenOrMissingFileFails) {
    bool ok = false;
    // A well-formed file with another root counts as a successful read of nothing, unlike the
    // truncated text below.
    EXPECT_TRUE(readText(R"(<Pictures><Item Image="a" Type="1" SubType="1" X="0" Y="0" Width="1" Height="1"/></Pictures>)", &ok).empty());
    EXPECT_TRUE(ok);
    readText("<Items><Item", &ok);
    EXPECT_FALSE(ok);

    // One default element serves as a marker: a reader that cleared the list before failing would
    // leave it empty.
    std::vector<ResourceDescription> out(1);
    EXPECT_FALSE(readResourceDescriptions(L"/nonexistent/resourceinfo.xml", out));
    EXPECT_EQ(out.size(), 1u) << "a failed read leaves the list alone";
}

TEST(ResourceDescriptionReader, FarTooDeepADescriptionIsRefusedWithOneLine) {
    std::string deep = "<Items>";
    // The elements are properly closed, so the text is well formed and the depth alone is the
    // reason for refusal.
    for (int i = 0; i < 50000; ++i) deep += "<Item>";
    for (int i = 0; i < 50000; ++i) deep += "</Item>";
    deep += "</Items>";
    vtl::LogCapture capture;
    // Starts as true so that the false below must come from the reader.
    bool ok = true;
    EXPECT_TRUE(readText(deep, &ok).empty());
    EXPECT_FALSE(ok);
    // One record in all, not one for each of the 50000 levels.
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_TRUE(capture.contains("nested deeper than 8 elements")) << capture.text();
}

// The first item holds the two limits of a 32-bit integer and is kept. The others are dropped for
// X alone: 2147483648 is one too large, 0x10 is not decimal, and an empty text is no number.
TEST(ResourceDescriptionReader, NumbersMustBeWholeDecimal32BitIntegers) {
    const auto items = readText(R"(<Items>
  <Item Image="i" Type="1" SubType="1" X="2147483647" Y="-2147483648" Width="1" Height="1"/>
  <Item Image="i" Type="1" SubType="2" X="2147483648" Y="0" Width="1" Height="1"/>
  <Item Image="i" Type="1" SubType="3" X="0x10" Y="0" Width="1" Height="1"/>
  <Item Image="i" Type="1" SubType="4" X="" Y="0" Width="1" Height="1"/>
</Items>)");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].x, 2147483647);
    // The minus sign is applied to 2147483648, which does not fit an int, so the literal is a long
    // long and the comparison widens y.
    EXPECT_EQ(items[0].y, -2147483648LL);
}

// Shortens the tables below. The arguments keep the order in which a ResourceDescription is
// initialised, and the offsets default to 0.
ResourceDescription item(const char* image, int type, int subType, int x, int y, int w, int h,
                         int offsetX = 0, int offsetY = 0) {
    return {image, type, subType, x, y, w, h, offsetX, offsetY};
}

// The two entries share type and sub-type and differ only in x, which shows which one was found.
TEST(ResourceDescriptions, FindGivesTheFirstOfEqualKeys) {
    const ResourceDescriptions art({item("3D_01.tif", 15, 2, 1, 0, 5, 5),
                                    item("3D_01.tif", 15, 2, 2, 0, 5, 5)});
    ASSERT_NE(art.find(15, 2), nullptr);
    EXPECT_EQ(art.find(15, 2)->x, 1);
    EXPECT_EQ(art.find(15, 3), nullptr);
}

// The T suffix asks for the sheet with alpha. Names outside the two known sheets give an empty
// string, and the match is case-sensitive, as "3d_01.tif" shows.
TEST(ResourceDescriptions, ImageNames) {
    struct Case { const char* image; bool transparent; const char* name; };
    for (const Case c : {Case{"3D_01.tif", true, "3D_01T"}, Case{"3D_01.tif", false, "3D_01"},
                         Case{"3D_02.tif", true, "3D_02T"}, Case{"3D_02.tif", false, "3D_02"},
                         Case{"3D_03.tif", true, ""}, Case{"3d_01.tif", false, ""}}) {
        EXPECT_EQ(ResourceDescriptions::getImageName(item(c.image, 0, 0, 0, 0, 1, 1), c.transparent),
                  c.name)
            << c.image;
    }
}

TEST(ResourceDescriptions, FramesStandSideBySideAndBodyOverlaysAreNearer) {
    const ResourceDescriptions art({item("3D_02.tif", 1, 7, 100, 50, 40, 30, 3, -2),
                                    item("3D_01.tif", 15, 36, 100, 50, 40, 30)});
    struct Case { int type, frame, srcLeft, srcRight; float depth; };
    // A frame moves the source right by whole widths: frame 2 starts at 100 + 2 x 40 = 180 and
    // ends at 220. Frame 2 of type 1 gets a depth of -0.8, while its frame 0 and frame 3 of type
    // 15 stay at 0.
    for (const Case c : {Case{1, 2, 180, 220, -0.8f}, Case{1, 0, 100, 140, 0.0f},
                         Case{15, 3, 220, 260, 0.0f}}) {
        ImageItem out;
        out.imageName = "kept";
        ASSERT_TRUE(art.getDescription(c.type, c.type == 1 ? 7 : 36, c.frame, out));
        EXPECT_EQ(out.src, (ItemRect{c.srcLeft, 50, c.srcRight, 80}));
        EXPECT_EQ(out.depth, c.depth);
        EXPECT_EQ(out.imageName, "kept") << "the caller names the image";
    }
    ImageItem out;
    art.getDescription(1, 7, 1, out);
    // The destination is the offset plus the size, 3 + 40 = 43 and -2 + 30 = 28. Unlike the
    // source, it does not move with the frame.
    EXPECT_EQ(out.dst, (ItemRect{3, -2, 43, 28}));
}

TEST(ResourceDescriptions, MissingPictureIsLoggedAndLeavesTheItem) {
    const ResourceDescriptions art;
    vtl::LogCapture log;
    ImageItem out;
    // Marker values that both failed requests must leave in place.
    out.src = {1, 2, 3, 4};
    EXPECT_FALSE(art.getDescription(15, 99, 0, out));
    EXPECT_FALSE(art.getTileFaceDescription(4, 0, out));
    EXPECT_EQ(out.src, (ItemRect{1, 2, 3, 4}));
    for (const std::string& record : log.records()) EXPECT_EQ(record.substr(0, 2), "6 ") << record;
    EXPECT_TRUE(log.contains("Cannot get the description of resource type (15,99)"));
    EXPECT_TRUE(log.contains("Cannot get the description for resource of tileface , type = 4"));
}

// The fourth row holds seven faces, so a plain division by nine works only up to face 33. Faces 27
// to 33 fill columns 0 to 6 of row 3, and 34 starts row 4 instead of taking column 7.
TEST(ResourceDescriptions, TileFacesLieInRowsOfNineNineNineSevenNine) {
    const ResourceDescriptions art({item("3D_02.tif", 0, 4, 10, 20, 43, 55, 3, 12)});
    struct Case { int face, column, row; };
    for (const Case c : {Case{0, 0, 0}, Case{8, 8, 0}, Case{9, 0, 1}, Case{26, 8, 2},
                         Case{27, 0, 3}, Case{33, 6, 3}, Case{34, 0, 4}, Case{42, 8, 4}}) {
        ImageItem out;
        ASSERT_TRUE(art.getTileFaceDescription(4, c.face, out)) << c.face;
        // For face 33, column 6 and row 3 give a left edge of 10 + 43 x 6 = 268 and a top of 20 +
        // 55 x 3 = 185.
        EXPECT_EQ(out.src, (ItemRect{10 + 43 * c.column, 20 + 55 * c.row, 53 + 43 * c.column,
                                     75 + 55 * c.row}))
            << "face " << c.face;
        EXPECT_EQ(out.dst, (ItemRect{3, 12, 46, 67}));
        EXPECT_EQ(out.depth, -0.4f);
        // Faces name their own image, unlike getDescription, and take the sheet without alpha
        // because they are drawn opaque.
        EXPECT_EQ(out.imageName, "3D_02");
    }
    vtl::LogCapture log;
    // The values just outside both ends, and one further below.
    for (int face : {-1, 43, -2}) {
        ImageItem out;
        EXPECT_FALSE(art.getTileFaceDescription(4, face, out));
        EXPECT_TRUE(out.imageName.empty());
    }
    EXPECT_TRUE(log.records().empty()) << "faces outside 0..42 are not logged";
}

TEST(ResourceDescriptions, SourcesOutsideTheirSheetAreRefused) {
    const ResourceDescriptions art({item("3D_01.tif", 15, 36, 992, 0, 32, 32),
                                    item("3D_02.tif", 15, 11, 0, 1100, 57, 80),
                                    item("3D_02.tif", 0, 6, 1000, 0, 18, 20),
                                    item("3D_01.tif", 15, 5, -4, 0, 10, 10),
                                    item("3D_01.tif", 15, 6, 0, 0, 2000000000, 10),
                                    item("other.tif", 15, 9, 5000, 0, 10, 10)});
    ImageItem ok;
    // 992 + 32 = 1024 is exactly the sheet's width; the right edge is exclusive, so this still
    // fits.
    EXPECT_TRUE(art.getDescription(15, 36, 0, ok)) << "the last 32 pixels of the sheet";

    vtl::LogCapture log;
    struct Case { int type, subType, frame; };
    // Frame 1 would cover 1024 to 1056, and frame -40 would start at 992 - 1280 = -288. Sub-type
    // 11 ends at 1100 + 80 = 1180, below a sheet 1124 high, and sub-type 5 starts at -4. Frame 3
    // of sub-type 6 would start at 6000000000, more than 32 bits hold, and must be refused rather
    // than wrap round into the sheet.
    for (const Case c : {Case{15, 36, 1}, Case{15, 36, -40}, Case{15, 11, 0}, Case{15, 5, 0},
                         Case{15, 6, 3}}) {
        ImageItem out = ok;
        EXPECT_FALSE(art.getDescription(c.type, c.subType, c.frame, out)) << c.subType;
        EXPECT_EQ(out.src, ok.src) << "a refused picture leaves the item alone";
    }
    ImageItem face;
    // Face 0 covers 1000 to 1018 and fits within the width of 1024.
    EXPECT_TRUE(art.getTileFaceDescription(6, 0, face));
    EXPECT_FALSE(art.getTileFaceDescription(6, 1, face)) << "1018..1036 runs past the edge";
    EXPECT_TRUE(log.contains("Source of resource type (15,36), frame 1 lies outside its image 3D_01.tif"))
        << log.text();
    EXPECT_TRUE(log.contains("Source of tileface , type = 6, face 1 lies outside its image 3D_02.tif"));
    for (const std::string& record : log.records()) EXPECT_EQ(record.substr(0, 2), "6 ") << record;
    // Five refused pictures and one refused face, with one line for each.
    EXPECT_EQ(log.records().size(), 6u);

    ImageItem unknown;
    // The source starts at 5000, far beyond the two known sheets, yet it is accepted because the
    // check applies only where a size is known.
    EXPECT_TRUE(art.getDescription(15, 9, 0, unknown)) << "no bounds are known for other images";
}

}  // namespace
