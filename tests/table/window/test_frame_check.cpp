#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>

#include "TableWindowFixture.h"
#include "scene/GDIRenderSystem.h"
#include "table/window/FrameCheck.h"

namespace {

struct Told {
    const void* table;
    long frame;
    std::string difference;  // "" when the frame equals the full repaint
};

// Takes the check's reports while it lives.
class CheckSink {
public:
    CheckSink() { setFrameCheck(&CheckSink::tell, this); }
    ~CheckSink() { setFrameCheck(nullptr, nullptr); }
    std::vector<Told> told;

private:
    static void tell(void* context, const void* table, long frame, const char* difference) {
        static_cast<CheckSink*>(context)->told.push_back({table, frame, difference ? difference : ""});
    }
};

// A picture of 60 x 40 whose right strip (x 50 and beyond) is never painted.
class FrameCheckTest : public ::testing::Test {
protected:
    FrameCheckTest() : composed(60, 40) { composed.fill(wxColour(0, 0, 255)); }

    // The full repaint: the composed picture, but green in the strip.
    void repaintWhole() {
        check.wholePicture().SetBackground(wxBrush(wxColour(0, 0, 255)));
        check.wholePicture().Clear();
        check.wholePicture().SetPen(*wxTRANSPARENT_PEN);
        check.wholePicture().SetBrush(*wxGREEN_BRUSH);
        check.wholePicture().DrawRectangle(50, 0, 10, 40);
    }
    void present(const wxRect& r) { check.presented(composed.dc(), wxRegion(r)); }

    CheckSink sink;
    int table = 0;
    TableFrameCheck check{&table, 60, 40, wxRect(50, 0, 10, 40)};
    Canvas composed;
};

TEST_F(FrameCheckTest, AWindowShowingTheFullRepaintPasses) {
    present(wxRect(0, 0, 50, 40));
    repaintWhole();
    check.compare(wxRegion());
    ASSERT_EQ(sink.told.size(), 1u);
    EXPECT_EQ(sink.told[0].table, &table);
    EXPECT_EQ(sink.told[0].frame, 1);
    EXPECT_EQ(sink.told[0].difference, "") << "the strip never painted is not compared";
}

TEST_F(FrameCheckTest, TheFirstDifferingPixelOfTheFrameIsTold) {
    present(wxRect(0, 0, 30, 40));
    repaintWhole();
    check.compare(wxRegion());
    present(wxRect(30, 0, 20, 40));
    check.compare(wxRegion());
    ASSERT_EQ(sink.told.size(), 2u);
    EXPECT_EQ(sink.told[0].frame, 1);
    EXPECT_EQ(sink.told[0].difference, "pixel (30, 0) shows #FF00FF, a full repaint #0000FF")
        << "nothing was put there yet";
    EXPECT_EQ(sink.told[1].frame, 2);
    EXPECT_EQ(sink.told[1].difference, "");
}

TEST_F(FrameCheckTest, AnExposedRegionDiffersUntilAFramePutsItBack) {
    present(wxRect(0, 0, 50, 40));
    check.exposed(wxRegion(10, 20, 5, 5));
    repaintWhole();
    check.compare(wxRegion());
    check.compare(wxRegion(10, 20, 5, 5));
    present(wxRect(10, 20, 5, 5));
    check.compare(wxRegion());
    ASSERT_EQ(sink.told.size(), 3u);
    EXPECT_EQ(sink.told[0].difference, "pixel (10, 20) shows #FF00FF, a full repaint #0000FF");
    EXPECT_EQ(sink.told[1].difference, "") << "what is on its way to the window is not compared";
    EXPECT_EQ(sink.told[2].difference, "");
}

TEST_F(FrameCheckTest, NothingIsToldOnceTheCheckEnds) {
    setFrameCheck(nullptr, nullptr);
    EXPECT_FALSE(isFrameCheckOn());
    repaintWhole();
    check.compare(wxRegion());
    EXPECT_TRUE(sink.told.empty());
}

// A shown table under the check: paints, redraw requests, timer frames and
// exposes, every frame equal to a full repaint.
class CheckedTable : public TableWindowTest {
protected:
    void SetUp() override {
        GDIRenderSystem::instance()->storeImage("red", solidImage(50, 50, 200, 0, 0), false);
        GDIRenderSystem::instance()->storeImage("blue", solidImage(50, 50, 0, 0, 200), false);
        init();
        moving = addBox<tabletest::PlainBox>({100, 100, 150, 150}, "red", false);
        addBox({120, 120, 170, 170}, "blue");
        window->Show();
        wxYield();
    }
    // Waits for what the toolkit was asked to do and the frames posted.
    void settle() {
        table->Update();
        wxTheApp->ProcessPendingEvents();
    }
    std::vector<std::string> differences() const {
        std::vector<std::string> found;
        for (const Told& t : sink.told)
            if (!t.difference.empty()) found.push_back(std::to_string(t.frame) + ": " + t.difference);
        return found;
    }

    CheckSink sink;  // on before the table is bound
    tblObject* moving = nullptr;
};

TEST_F(CheckedTable, EveryFrameOfAShownTableEqualsAFullRepaint) {
    for (int step = 0; step < 3; ++step) {
        moving->setPosition(40 * step, 10 * step, 0.0f);
        table->invalidate();
        settle();
    }
    table->RefreshRect(wxRect(130, 130, 300, 20), false);  // as when a window over it goes
    settle();
    clock.now += table->getFrameTimer().getInterval();
    vtl::fireDueTimers();  // no animation runs: no frame
    ASSERT_GE(sink.told.size(), 4u);
    EXPECT_EQ(differences(), std::vector<std::string>());
    EXPECT_TRUE(table->getUnpresented().empty());
}

}  // namespace
