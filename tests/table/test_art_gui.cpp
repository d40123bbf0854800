// Under Xvfb: the loaded sheets drawn as the renderer draws them.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "TableTestHelpers.h"
#include "scene/GDIRenderSystem.h"
#include "table/art/MahjongResource.h"
#include "table/art/TRLoaderThread.h"

namespace {

// The sheet placed so that the source's corner lands on the destination's,
// clipped to the destination.
void drawItem(wxDC& dc, const ImageItem& item) {
    auto entry = GDIRenderSystem::instance()->findImage(item.imageName);
    ASSERT_TRUE(entry) << item.imageName;
    // Subtracting the source corner shifts the whole sheet: a source left of 100 with a
    // destination left of 3 puts the sheet at x = -97, so its pixel 100 falls on 3. The rectangle
    // then hides the rest of the sheet.
    entry->image.draw(dc, item.dst.left - item.src.left, item.dst.top - item.src.top,
                      wxRect(item.dst.left, item.dst.top, item.dst.right - item.dst.left,
                             item.dst.bottom - item.dst.top));
}

TEST(ArtDrawing, FacesCoverTheirPlaceAndBodiesBlendOverTheTable) {
    tabletest::ScopedResourceManager host(tabletest::builtResources());
    MahjongResource art;
    art.start();
    // The caches are filled on the loader's thread, so nothing can be looked up or asserted before
    // it has ended.
    art.notifier()->thread()->join();
    ASSERT_TRUE(art.isLoaded());

    ImageItem body, face;
    ASSERT_TRUE(art.getTileDescription(3, 0, body));
    // getDescription leaves the image name to its caller. The T sheet is the one that keeps its
    // alpha, which the rounded corners need.
    body.imageName = "3D_02T";
    ASSERT_TRUE(art.getTileFaceDescription(4, 22, face));  // the five of characters

    wxBitmap bitmap(body.dst.right, body.dst.bottom, 24);
    {
        // The DC lives in its own scope because the bitmap must be released from it before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        // Pure blue makes the table easy to tell from the art: a high blue value means the
        // background shows.
        dc.SetBackground(wxBrush(wxColour(0, 0, 255)));
        dc.Clear();
        drawItem(dc, body);
        drawItem(dc, face);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    wxImage sheet;
    ASSERT_TRUE(sheet.LoadFile(tabletest::builtResources() + "/3D_02.tif", wxBITMAP_TYPE_TIFF));

    int differing = 0;
    for (int y = 0; y < face.dst.bottom - face.dst.top; ++y)
        for (int x = 0; x < face.dst.right - face.dst.left; ++x) {
            const int sx = face.src.left + x, sy = face.src.top + y;
            const int dx = face.dst.left + x, dy = face.dst.top + y;
            if (drawn.GetRed(dx, dy) != sheet.GetRed(sx, sy) ||
                drawn.GetGreen(dx, dy) != sheet.GetGreen(sx, sy) ||
                drawn.GetBlue(dx, dy) != sheet.GetBlue(sx, sy))
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "the face is drawn opaque, exactly as painted";
    EXPECT_GT(drawn.GetBlue(0, 0), 200) << "the body's rounded corner lets the table show";
    EXPECT_LT(drawn.GetBlue(body.dst.right / 2, 4), 200) << "the body itself covers it";
}

}  // namespace
