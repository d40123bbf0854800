/*
 * Renders small scenes into memory canvases and checks the resulting pixels, so it covers the
 * whole path from a node's items through the dirty areas to the drawing. A test adds nodes,
 * renders a first frame, usually repaints the target in a marker colour, changes a node and
 * renders again. Whatever lost the marker was written by the last frame. Some tests instead
 * compare the target with a second canvas drawn in one go, which shows whether partial repaints
 * add up to the same picture.
 */
#include <gtest/gtest.h>

#include "GuiTestHelpers.h"
#include "SceneTestHelpers.h"
#include "scene/GDIRenderNode.h"
#include "vtl/Log.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// A scene rendered over a green background into a target that is painted
// yellow before each frame under test, so every pixel the frame writes shows.
class RendererPixelTest : public ::testing::Test {
protected:
    // The colours tell the layers apart: green is the background, red and half-transparent blue
    // are images, and black in the target means never written. The font "ghost" names a face that
    // should not exist, to reach the fallback.
    RendererPixelTest() : renderer_(kWidth, kHeight), background_(kWidth, kHeight), target_(kWidth, kHeight) {
        system_->clearCaches();
        system_->storeImage("red", solidImage(40, 40, 255, 0, 0), false);
        system_->storeImage("halfblue", solidImage(100, 100, 0, 0, 255, 128), true);
        FontDesc font;
        font.name = "simsun";
        font.face = "Arial";
        font.size = 15.0f;
        system_->loadFont(font);
        font.name = "ghost";
        font.face = "NoSuchFaceAnywhere";
        system_->loadFont(font);
        background_.fill(*wxGREEN);
        target_.fill(*wxBLACK);
    }
    ~RendererPixelTest() override { system_->clearCaches(); }

    // Gives the item a node of its own. The nodes are held by pointer, so the returned reference
    // stays valid when nodes_ grows. They register with the current renderer, and as nodes_ is
    // declared after renderer_ they are destroyed before it.
    GDIRenderNode& emit(const ImageItem& item) {
        nodes_.push_back(std::make_unique<GDIRenderNode>());
        nodes_.back()->addImage(item);
        return *nodes_.back();
    }
    GDIRenderNode& emitText(const TextItem& item) {
        nodes_.push_back(std::make_unique<GDIRenderNode>());
        nodes_.back()->addText(item);
        return *nodes_.back();
    }
    // Extra areas to repaint may be passed in. They are copied to dirty_, which renderFrame
    // extends with the areas it found changed, so a test can read them after the frame.
    void render(DirtySet dirty = {}) {
        dirty_ = dirty;
        renderer_->renderFrame(target_.dc(), &background_.dc(), dirty_);
    }
    void markTarget() { target_.fill(*wxYELLOW); }
    // Every pixel outside `changed` still shows the yellow mark.
    ::testing::AssertionResult untouchedOutside(const std::vector<wxRect>& changed) {
        // Fetches the pixels once for the whole scan. wxRect leaves out its right and bottom edge,
        // so wxRect(100, 10, 60, 40) covers x 100..159 and y 10..49.
        wxImage px = target_.pixels();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                bool inside = false;
                for (const wxRect& r : changed) inside = inside || r.Contains(x, y);
                if (!inside && !near(px, x, y, 255, 255, 0, 0))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " was repainted";
            }
        }
        return ::testing::AssertionSuccess();
    }

    GDIRenderSystem* system_ = GDIRenderSystem::instance();
    CurrentRenderer renderer_;
    Canvas background_;
    Canvas target_;
    DirtySet dirty_;
    std::vector<std::unique_ptr<GDIRenderNode>> nodes_;
};

TEST_F(RendererPixelTest, FirstFrameDrawsTheItemsOverTheBackground) {
    emit(imageAt({10, 10, 50, 50}, "red"));
    render();
    wxImage px = target_.pixels();
    EXPECT_TRUE(pixelIs(px, 10, 10, 255, 0, 0));
    // Drawing leaves out right and bottom: an image from 10 to 50 paints its last pixel at 49, and
    // 50 stays black.
    EXPECT_TRUE(pixelIs(px, 49, 49, 255, 0, 0));
    EXPECT_TRUE(pixelIs(px, 50, 30, 0, 0, 0)) << "outside every item the target is not written";
    EXPECT_EQ(renderer_->lastCounts().images, 1);
    ASSERT_NE(renderer_->backBuffer(), nullptr);
}

TEST_F(RendererPixelTest, OnlyTheChangedRegionsAreRepainted) {
    emit(imageAt({10, 10, 50, 50}, "red"));
    GDIRenderNode& moving = emit(imageAt({100, 10, 140, 50}, "red"));
    render();
    markTarget();
    moving.moveBy(20, 0, 0.0f);
    render();
    // The image goes from 100..140 to 120..160, so old and new place together are 60 pixels wide.
    // The still image at 10..50 must keep the marker.
    EXPECT_TRUE(untouchedOutside({wxRect(100, 10, 60, 40)}));
    wxImage px = target_.pixels();
    EXPECT_TRUE(pixelIs(px, 105, 20, 0, 255, 0)) << "where it left, the background shows";
    EXPECT_TRUE(pixelIs(px, 150, 20, 255, 0, 0));
    EXPECT_EQ(renderer_->lastCounts().images, 1);
    EXPECT_EQ(dirty_, (DirtySet{{100, 10, 140, 50}, {120, 10, 160, 50}}));

    markTarget();
    render();
    EXPECT_TRUE(untouchedOutside({})) << "an unchanged frame paints nothing";
    EXPECT_EQ(renderer_->lastCounts().images, 0);
    EXPECT_EQ(renderer_->drawnTotal(), 3) << "two pictures, then the one that moved, then none";
}

TEST_F(RendererPixelTest, EachFrameClipsToItsOwnRegion) {
    GDIRenderNode& left = emit(imageAt({10, 10, 50, 50}, "red"));
    GDIRenderNode& right = emit(imageAt({120, 10, 160, 50}, "red"));
    render();
    left.setVisible(false);
    // This frame settles the left image's removal before the marker is painted, so the next frame
    // has just the right image's area to repaint.
    render();
    markTarget();
    right.setVisible(false);
    render();
    EXPECT_TRUE(pixelIs(target_.pixels(), 130, 20, 0, 255, 0))
        << "the second region is not cut by the first";
    EXPECT_TRUE(untouchedOutside({wxRect(120, 10, 40, 40)}));
}

TEST_F(RendererPixelTest, AlphaBlendsOverTheBackgroundOnceThroughSeveralAreas) {
    emit(imageAt({0, 0, 100, 100}, "halfblue"));
    render();
    // Alpha 128 gives 128 of blue and leaves 255 * 127 / 255 = 127 of the green below.
    EXPECT_TRUE(pixelIs(target_.pixels(), 50, 50, 0, 127, 128));

    markTarget();
    // Overlapping areas as well as separate ones: the picture is blended once.
    render({{5, 5, 20, 20}, {10, 10, 30, 30}, {80, 80, 90, 90}});
    wxImage px = target_.pixels();
    // This point lies in two of the areas. Blending there twice would give about (0, 63, 192), so
    // the areas have to act as one clip region for a single draw.
    EXPECT_TRUE(pixelIs(px, 15, 15, 0, 127, 128));
    EXPECT_TRUE(pixelIs(px, 85, 85, 0, 127, 128));
    EXPECT_TRUE(pixelIs(px, 50, 50, 255, 255, 0));
    EXPECT_EQ(renderer_->lastCounts().images, 1);
}

TEST_F(RendererPixelTest, NearerItemsAreDrawnLater) {
    emit(imageAt({0, 0, 40, 40}, "red", -1.0f));
    emit(imageAt({0, 0, 100, 100}, "halfblue", 0.0f));
    render();
    // Red has the smaller depth and is drawn last, although it was added first. In the other order
    // the blue would have tinted it.
    EXPECT_TRUE(pixelIs(target_.pixels(), 20, 20, 255, 0, 0));
}

TEST_F(RendererPixelTest, TextsAreDrawnWithRealFontsFromTheFirstFrame) {
    emitText(textAt(20, 60, L"Mahjong 東", "simsun", 0.0f, 0x00FFFFFF));
    emitText(textAt(120, 60, L"Mahjong", "ghost", 0.0f, 0x00FFFFFF));
    render();
    ImageItem measured = renderer_->measureText(textAt(20, 60, L"Mahjong 東", "simsun"));
    EXPECT_GT(measured.dst.right - measured.dst.left, 20);
    EXPECT_GE(measured.dst.bottom - measured.dst.top, 12);
    EXPECT_EQ(renderer_->lastCounts().texts, 2);

    wxImage px = target_.pixels();
    // Counts nearly white pixels in the rows from 60 to 79. The tolerance of 60 lets smoothed
    // glyph edges count as well.
    auto whiteIn = [&](int left, int right) {
        int count = 0;
        for (int y = 60; y < 80; ++y)
            for (int x = left; x < right; ++x) count += near(px, x, y, 255, 255, 255, 60);
        return count;
    };
    EXPECT_GT(whiteIn(20, 100), 10);
    EXPECT_GT(whiteIn(120, 199), 10) << "a missing face still draws in a fallback";

    markTarget();
    render();
    EXPECT_TRUE(untouchedOutside({})) << "unchanged texts are not drawn again";
}

TEST_F(RendererPixelTest, ChangedTextRepaintsItsOldAndNewExtent) {
    GDIRenderNode& node = emitText(textAt(20, 60, L"0123456789", "simsun", 0.0f, 0x00FFFFFF));
    render();
    ImageItem longText = renderer_->measureText(textAt(20, 60, L"0123456789", "simsun"));
    markTarget();
    node.clear();
    node.addText(textAt(20, 60, L"01", "simsun", 0.0f, 0x00FFFFFF));
    render();
    const ItemRect& r = longText.dst;
    // Both texts start at the same corner, so the longer old extent also encloses the new one.
    EXPECT_TRUE(untouchedOutside({wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top)}));
    wxImage px = target_.pixels();
    // Two pixels in from the old right edge, far beyond the two digits that remain, so the
    // background has to show here.
    EXPECT_TRUE(pixelIs(px, r.right - 2, r.top + 2, 0, 255, 0)) << "the old tail is gone";
}

// A font far from the context's own, so that a text measured in the wrong
// one comes out too small.
class LargeTextTest : public RendererPixelTest {
protected:
    // Starts from a green target instead of a black one. Areas that no frame paints then match the
    // background, and the whole canvas can be compared.
    LargeTextTest() {
        FontDesc font;
        font.name = "large";
        font.face = "Arial";
        font.size = 26.0f;
        system_->loadFont(font);
        target_.fill(*wxGREEN);  // what the background gives wherever a frame paints
    }
    // Where the text draws white on green, in its own pixels.
    wxRect inkOf(const wxImage& px) {
        // Grows from the first pixel that differs from green to the box around all of them. It
        // stays empty if nothing was drawn.
        wxRect ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (!near(px, x, y, 0, 255, 0, 8)) ink = ink.IsEmpty() ? wxRect(x, y, 1, 1) : ink.Union(wxRect(x, y, 1, 1));
        return ink;
    }
    static constexpr const wchar_t* kLine = L"Game over.";
};

TEST_F(LargeTextTest, ATextIsMeasuredInItsOwnFont) {
    emitText(textAt(4, 40, kLine, "large", 0.0f, 0x00FFFFFF));
    render();
    const ItemRect m = renderer_->measureText(textAt(4, 40, kLine, "large")).dst;
    const wxRect measured(m.left, m.top, m.right - m.left, m.bottom - m.top);
    // The text drawn whole, unclipped by any frame.
    Canvas alone(kWidth, kHeight);
    alone.fill(*wxGREEN);
    // Draws directly, without the clipping of a frame, so ink outside the measured box would be
    // visible here and fail the check below.
    renderer_->drawText(alone.dc(), 4, 40, "large", kLine, 0x00FFFFFF);
    const wxRect ink = inkOf(alone.pixels());
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(measured.Contains(ink)) << "ink " << ink.x << "," << ink.y << " " << ink.width << "x"
                                        << ink.height << " outside the measured " << measured.x << ","
                                        << measured.y << " " << measured.width << "x" << measured.height;
}

TEST_F(LargeTextTest, ATextRisingAPixelAFrameLeavesNothingBehind) {
    GDIRenderNode& node = emitText(textAt(4, 70, kLine, "large", 0.0f, 0x00FFFFFF));
    render();
    // Thirty steps of one pixel take the text from y = 70 to y = 40, where the comparison draws
    // it. If the measured box missed a row of ink, every step would leave a trace of it.
    for (int frame = 0; frame < 30; ++frame) {
        node.moveBy(0, -1, 0.0f);
        render();
    }
    // The whole scene drawn afresh: the background, then the text where it is now.
    Canvas whole(kWidth, kHeight);
    whole.fill(*wxGREEN);
    renderer_->drawText(whole.dc(), 4, 40, "large", kLine, 0x00FFFFFF);
    const wxImage expected = whole.pixels();
    const wxImage px = target_.pixels();
    // The tolerance is 0: partial repaints must match the fresh drawing exactly.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(pixelIs(px, x, y, expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y), 0));
}

TEST_F(RendererPixelTest, AFullRepaintDrawsWhatTheFramesBuiltUp) {
    target_.fill(*wxGREEN);  // the background, where no frame paints
    GDIRenderNode& moving = emit(imageAt({10, 10, 50, 50}, "red", -1.0f));
    GDIRenderNode& going = emit(imageAt({100, 20, 140, 60}, "red"));
    emit(imageAt({30, 30, 130, 130}, "halfblue", 0.0f));
    emitText(textAt(60, 70, L"Mahjong", "simsun", -2.0f, 0x00FFFFFF));
    render();
    // Moves the red image to 35..75 by 15..55, where it overlaps the translucent image. Old and
    // new area must be rebuilt from the background up, or the blue would be blended twice.
    moving.moveBy(25, 5, 0.0f);
    render();
    // The emptied node covered x 100..140, and the blue image reaches to 130. The repaint must
    // restore that blended strip as well as the bare background.
    going.clear();
    render();
    Canvas whole(kWidth, kHeight);
    whole.fill(*wxRED);  // every pixel is drawn again
    renderer_->repaintWhole(whole.dc(), &background_.dc());
    const wxImage expected = whole.pixels();
    const wxImage px = target_.pixels();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_TRUE(pixelIs(px, x, y, expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y), 0));
}

TEST_F(RendererPixelTest, OutOfRangeSourcesAndMissingImagesDrawNothing) {
    vtl::LogCapture log(6);
    // The image is 40x40, so a source reaching to 70 and one starting at -1 both leave it. Such
    // items are refused whole, not cut to the part that exists.
    emit(imageAt({10, 10, 50, 50}, "red", 0.0f, {30, 30, 70, 70}));
    emit(imageAt({60, 10, 100, 50}, "red", 0.0f, {-1, 0, 39, 40}));
    emit(imageAt({110, 10, 150, 50}, "nosuchimage"));
    render();
    wxImage px = target_.pixels();
    // The refused items' areas are still repainted, which is why the background's green shows here
    // and not the black of an unwritten target.
    EXPECT_TRUE(pixelIs(px, 20, 20, 0, 255, 0));
    EXPECT_TRUE(pixelIs(px, 70, 20, 0, 255, 0));
    EXPECT_TRUE(pixelIs(px, 120, 20, 0, 255, 0));
    EXPECT_EQ(renderer_->lastCounts().images, 0);
    EXPECT_TRUE(log.contains("Refused to draw red: source (30,30,70,70) lies outside the image 40x40"));
    EXPECT_TRUE(log.contains("Refused to draw red: source (-1,0,39,40)"));
}

TEST_F(RendererPixelTest, SourceCornerSelectsThePicture) {
    wxImage sheet = solidImage(80, 40, 255, 0, 0);
    // The left half of the sheet stays red and x 40..79 turns blue, so the colour drawn tells
    // which half the source rectangle chose.
    sheet.SetRGB(wxRect(40, 0, 40, 40), 0, 0, 255);
    system_->storeImage("sheet", sheet, false);
    emit(imageAt({10, 10, 50, 50}, "sheet", 0.0f, {40, 0, 80, 40}));
    render();
    wxImage px = target_.pixels();
    EXPECT_TRUE(pixelIs(px, 10, 10, 0, 0, 255));
    EXPECT_TRUE(pixelIs(px, 49, 49, 0, 0, 255));
    EXPECT_TRUE(pixelIs(px, 9, 10, 0, 0, 0));
}

}  // namespace
