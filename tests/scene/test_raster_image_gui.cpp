/*
 * Loads pictures from memory and from files, draws them into a small bitmap and reads the pixels
 * back. The load tests encode a plain image as their input, apart from one fixture with a false
 * header. The draw tests share a canvas filled blue, so red shows where the picture landed and
 * blue where nothing was drawn.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "scene/RasterImage.h"
#include "vtl/Log.h"

namespace {

// Uses EXPECT rather than ASSERT, since gtest's fatal checks need a function that returns void.
std::vector<unsigned char> encoded(const wxImage& image, wxBitmapType type) {
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST(RasterImageTest, LoadsAMemoryBufferByType) {
    auto png = encoded(solidImage(7, 5, 10, 20, 30), wxBITMAP_TYPE_PNG);
    RasterImage image;
    ASSERT_TRUE(image.loadMemory(png.data(), png.size(), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.width(), 7);
    EXPECT_EQ(image.height(), 5);

    // A buffer of another type fails and leaves the picture as it was.
    vtl::LogCapture log;
    EXPECT_FALSE(image.loadMemory(png.data(), png.size(), wxBITMAP_TYPE_BMP));
    EXPECT_FALSE(image.loadMemory(nullptr, 0));
    EXPECT_EQ(image.width(), 7);
    EXPECT_FALSE(log.contains("Error")) << "the toolkit's complaint stays quiet";
}

TEST(RasterImageTest, LoadsATiffSheetWithItsAlpha) {
    TempFolder dir("raster");
    std::string path = dir.file("sheet.tif");
    ASSERT_TRUE(solidImage(6, 4, 1, 2, 3, 100).SaveFile(path, wxBITMAP_TYPE_TIFF));
    RasterImage image;
    ASSERT_TRUE(image.load(path));
    EXPECT_TRUE(image.hasAlpha());
    image.removeAlpha();
    EXPECT_FALSE(image.hasAlpha());
    // A failed load keeps the picture already there, so isValid() stays true.
    EXPECT_FALSE(image.load(path + ".missing"));
    EXPECT_TRUE(image.isValid());
}

TEST(RasterImageTest, AHeaderThatCannotBeIsRefusedBeforeTheDecoderSeesIt) {
    TempFolder dir("raster-lie");
    // 54 bytes of a BMP header claiming 30000 x -30000 pixels.
    const std::string bytes = readFile(MAHJONG_SOURCE_DIR "/tests/fixtures/lying_header.bmp");
    // Makes sure the fixture is the bare header, with no pixel data behind it.
    ASSERT_EQ(54u, bytes.size());
    const std::string path = dir.write("lie.bmp", bytes);
    RasterImage image;
    vtl::LogCapture log;
    EXPECT_FALSE(image.load(path));
    EXPECT_FALSE(image.loadMemory(bytes.data(), bytes.size()));
    EXPECT_FALSE(image.isValid());
    // One record for the file and one for the buffer.
    ASSERT_EQ(2u, log.records().size()) << log.text();
    EXPECT_TRUE(log.contains("Picture " + path + " refused: it claims 30000 x -30000 pixels")) << log.text();
    EXPECT_TRUE(log.contains("Picture in memory refused: it claims 30000 x -30000 pixels")) << log.text();
}

class RasterDrawTest : public ::testing::Test {
protected:
    RasterDrawTest() : canvas_(60, 40) { canvas_.fill(*wxBLUE); }
    Canvas canvas_;
};

TEST_F(RasterDrawTest, DrawsOnlyInsideTheClipRectangle) {
    RasterImage image;
    image.assign(solidImage(20, 20, 255, 0, 0));
    // The image covers 10 to 29 both ways, the clip columns 15 to 19 and rows 12 to 41, so red is
    // left in columns 15 to 19 and rows 12 to 29.
    EXPECT_TRUE(image.draw(canvas_.dc(), 10, 10, wxRect(15, 12, 5, 30)));
    wxImage px = canvas_.pixels();
    EXPECT_TRUE(pixelIs(px, 15, 12, 255, 0, 0));
    EXPECT_TRUE(pixelIs(px, 19, 29, 255, 0, 0));
    EXPECT_TRUE(pixelIs(px, 14, 12, 0, 0, 255));
    EXPECT_TRUE(pixelIs(px, 20, 12, 0, 0, 255));
    EXPECT_TRUE(pixelIs(px, 15, 30, 0, 0, 255)) << "the image ends at 30";
    EXPECT_FALSE(image.draw(canvas_.dc(), 10, 10, wxRect(40, 0, 5, 5))) << "nothing in the clip";
}

TEST_F(RasterDrawTest, KeepsTheContextsOwnClip) {
    RasterImage image;
    image.assign(solidImage(20, 20, 255, 0, 0));
    canvas_.dc().SetClippingRegion(wxRect(0, 0, 15, 40));
    // The clip passed in covers the whole canvas, so only the context's own, ending before column
    // 15, can stop the red there. draw() has to narrow that region, not replace it.
    image.draw(canvas_.dc(), 10, 10, wxRect(0, 0, 60, 40));
    canvas_.dc().DestroyClippingRegion();
    wxImage px = canvas_.pixels();
    EXPECT_TRUE(pixelIs(px, 14, 15, 255, 0, 0));
    EXPECT_TRUE(pixelIs(px, 15, 15, 0, 0, 255));
}

TEST_F(RasterDrawTest, BlendsItsAlphaUnlessRemoved) {
    RasterImage image;
    image.assign(solidImage(10, 10, 255, 0, 0, 128));
    image.draw(canvas_.dc(), 0, 0, wxRect(0, 0, 60, 40));
    image.removeAlpha();
    image.draw(canvas_.dc(), 20, 0, wxRect(0, 0, 60, 40));
    wxImage px = canvas_.pixels();
    // 128/255 of red over blue leaves 255 - 128 = 127 of the blue; the tolerance of 2 allows for
    // rounding in the blend.
    EXPECT_TRUE(pixelIs(px, 5, 5, 128, 0, 127));
    EXPECT_TRUE(pixelIs(px, 25, 5, 255, 0, 0));
}

TEST_F(RasterDrawTest, EmptyImageDrawsNothing) {
    RasterImage image;
    EXPECT_FALSE(image.draw(canvas_.dc(), 0, 0, wxRect(0, 0, 60, 40)));
    EXPECT_TRUE(pixelIs(canvas_.pixels(), 0, 0, 0, 0, 255));
}

}  // namespace
