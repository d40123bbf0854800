// Under Xvfb: the picture of a frame that holds the module's table window
// shows the table's composed picture: the scene over the background movie.
#include <gtest/gtest.h>
#include <wx/image.h>

#include <filesystem>

#include "Screenshot.h"
#include "TableWindowFixture.h"
#include "scene/GDIRenderSystem.h"

namespace {

class TableShot : public TableWindowTest {
protected:
    // The image is stored under its name before a box refers to it, and the yield lets the shown
    // window handle its first events before a picture is taken.
    void SetUp() override {
        GDIRenderSystem::instance()->storeImage("red", solidImage(50, 50, 200, 0, 0), false);
        init();
        addBox({100, 100, 150, 150}, "red");
        window->Show();
        wxYield();
    }
    // The folder is not made by the fixture; saving the screenshot makes it.
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string dir = ::testing::TempDir() + "table-shot";
    std::string file = dir + "/shot.png";
};

TEST_F(TableShot, ATableFramesPictureHoldsTheTablesComposedPicture) {
    std::vector<std::string> written;
    std::string why;
    ASSERT_EQ(devhost::saveScreenshot(file, written, why), devhost::ShotResult::Saved) << why;
    ASSERT_EQ(written, (std::vector<std::string>{file, dir + "/shot-table.png"}));

    wxImage alone;
    ASSERT_TRUE(alone.LoadFile(written[1], wxBITMAP_TYPE_PNG));
    EXPECT_EQ(alone.GetSize(), window->GetSize());
    // The picture covers the whole frame, so points given in table coordinates are shifted by the
    // table's place in it. The point 120,120 falls inside the box placed at 100,100, whose image
    // is 50 by 50.
    const wxPoint at = table->GetPosition();
    EXPECT_TRUE(pixelIs(alone, at.x + 120, at.y + 120, 200, 0, 0)) << "the scene";
    // None of these points touches the box, so the movie's colour must show through the scene
    // there.
    for (wxPoint p : {wxPoint(500, 300), wxPoint(5, 690), wxPoint(838, 100)})
        EXPECT_TRUE(pixelIs(alone, at.x + p.x, at.y + p.y, vtl::FlashStandIn::kTableRed,
                            vtl::FlashStandIn::kTableGreen, vtl::FlashStandIn::kTableBlue))
            << p.x << "," << p.y;
}

}  // namespace
