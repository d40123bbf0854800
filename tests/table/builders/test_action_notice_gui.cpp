// The notice of a claim on a real table window under Xvfb: when its two
// seconds end it is gone from the window's picture, whether a timer frame
// or a paint of the window ends them, with no frame after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include "GuiTestHelpers.h"
#include "InPlayFixture.h"
#include "LoopSettle.h"
#include "TableFakes.h"
#include "WidgetTestSupport.h"
#include "scene/GDIRenderNode.h"
#include "scene/tblAnimation.h"
#include "table/art/MahjongResource.h"
#include "table/art/TRLoaderThread.h"
#include "table/builders/ActionInfoBuilder.h"
#include "table/view/tlbView.h"
#include "table/widgets/SeatWidgets.h"
#include "table/window/tblTable.h"

namespace {

// As the game windows' view does: every update of the client marks the
// table and asks its window for a frame.
class RedrawingView : public tabletest::FakeGameView {
public:
    void onSyncUpdate(uint32_t flags, void*, vtl::View*) override {
        dirtyFlags |= flags != 0 ? flags : UPDATE_WITHOUT_FLAGS;
        if (tableWindow) tableWindow->invalidate();
    }
};

::testing::AssertionResult samePixels(const wxImage& a, const wxImage& b) {
    if (a.GetSize() != b.GetSize()) return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    wxPoint first;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (!near(a, x, y, b.GetRed(x, y), b.GetGreen(x, y), b.GetBlue(x, y), 0) && differing++ == 0)
                first = wxPoint(x, y);
    if (differing == 0) return ::testing::AssertionSuccess();
    const auto rgb = [](const wxImage& i, wxPoint p) {
        return std::to_string(i.GetRed(p.x, p.y)) + "," + std::to_string(i.GetGreen(p.x, p.y)) + "," +
               std::to_string(i.GetBlue(p.x, p.y));
    };
    return ::testing::AssertionFailure() << differing << " of " << a.GetWidth() * a.GetHeight()
                                         << " pixels differ, the first at " << first.x << "," << first.y << ": "
                                         << rgb(a, first) << " against " << rgb(b, first);
}

// In play on a shown table window; the user discards 1B and seat 3 (on the
// user's left) takes it for a kong: its notice shows, drawn on the window.
class KongNotice : public InPlayFixture {
public:
    static void SetUpTestSuite() {
        art_ = std::make_unique<widgettest::ScopedTableArt>();
        // The sheets the widgets are cut from, in the render system's caches:
        // read while the built resources are the host's.
        tabletest::ScopedResourceManager files(tabletest::builtResources());
        sheets_ = std::make_unique<MahjongResource>();
        sheets_->start();
        if (TRLoaderNotifier* notifier = sheets_->notifier())
            if (SafePtr<TRLoaderThread> thread = notifier->thread()) thread->join();
        EXPECT_TRUE(sheets_->isLoaded());
    }
    static void TearDownTestSuite() {
        sheets_.reset();
        art_.reset();
    }

    void SetUp() override {
        play();
        frame_ = new wxFrame(nullptr, wxID_ANY, "table");
        table_ = new tblTable(frame_, wxID_ANY);
        view.show(client.get());
        view.mySeat = client->getMySeat();
        table_->init(&view);
        table_->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
            ++paints;
            e.Skip();  // to the table's own handler
        });
        frame_->Show();
        settle();
        ASSERT_GT(paints, 0) << "its first paint";
        ASSERT_EQ(deliver(action(0, PAT_DISCARD_TILE, k1B)), 1);
        settle();
        ASSERT_EQ(deliver(action(3, PAT_OTHER_MINGGANG, k1B)), 1) << log.text();
        settle();
        auto* notices = dynamic_cast<ActionInfoBuilder*>(table_->getTableView()->getBuilder(BuilderSlot::ActionInfo));
        ASSERT_NE(notices, nullptr);
        notice_ = notices->notice(3);
        ASSERT_NE(notice_, nullptr);
        ASSERT_TRUE(notice_->isVisible());
        ASSERT_EQ(notice_->getKind(), 2) << "the kong's icon";
        const auto& node = *static_cast<const GDIRenderNode*>(notice_->node());
        ASSERT_EQ(node.images().size(), 1u);
        const ItemRect r = node.images().front().dst.movedBy(node.x(), node.y());
        area_ = wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        ASSERT_FALSE(area_.IsEmpty());
    }
    void TearDown() override {
        if (frame_) frame_->Destroy();
        wxYield();
        view.show(nullptr);
    }

    // What the display, the toolkit and the table were asked to do, done.
    void settle() {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        devhost::settleLoop();
    }
    int interval() const { return table_->getFrameTimer().getInterval(); }
    int shownFor() { return notice_->getShowAnimation()->getCurrentFrame(); }
    // Timer frames, each a frame interval later, while the next one would
    // not reach the end of the notice's show.
    void timerFramesBeforeTheEnd() {
        for (int i = 0; i <= tblActionInfo::kShowMs / interval() && shownFor() + interval() < tblActionInfo::kShowMs;
             ++i) {
            clock.advance(interval());
            settle();
        }
    }
    bool anAnimationRuns() const {
        for (tblAnimation* animation : table_->getTableView()->getAnimations())
            if (animation->isRunning()) return true;
        return false;
    }
    // The table window's composed picture where the notice stands.
    // Copied out through a context of its own: a picture converted from the
    // layer itself would be kept and given again after the layer changed.
    wxImage noticeArea() const {
        const wxBitmap* composed = table_->getCompositionLayer();
        if (!composed) return wxImage();
        wxMemoryDC source;
        source.SelectObjectAsSource(*composed);
        Canvas copy(area_.width, area_.height);
        copy.dc().Blit(0, 0, area_.width, area_.height, &source, area_.x, area_.y);
        source.SelectObject(wxNullBitmap);
        return copy.pixels();
    }

    tabletest::TableResources resources;  // the movies' files
    RedrawingView view;
    int paints = 0;  // of the table window
    tblTable* table_ = nullptr;
    tblActionInfo* notice_ = nullptr;
    wxRect area_;

private:
    static std::unique_ptr<widgettest::ScopedTableArt> art_;
    static std::unique_ptr<MahjongResource> sheets_;
    wxFrame* frame_ = nullptr;
};

std::unique_ptr<widgettest::ScopedTableArt> KongNotice::art_;
std::unique_ptr<MahjongResource> KongNotice::sheets_;

struct EndCase {
    const char* name;
    bool byPaint;  // else by a timer frame
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class NoticeEnd : public KongNotice, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NoticeEnd, TheNoticeIsGoneFromTheWindowsPictureWhenItsShowEnds) {
    timerFramesBeforeTheEnd();
    const int left = tblActionInfo::kShowMs - shownFor();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, interval()) << "timer frames ran the show";
    const wxImage shown = noticeArea();
    if (GetParam().byPaint) {
        clock.advance(left);  // no timer frame is due yet
        ASSERT_TRUE(notice_->isVisible()) << "no frame fell meanwhile";
        // A window over the notice goes away: the toolkit asks for a paint.
        const int before = paints;
        table_->RefreshRect(area_, false);
        settle();
        ASSERT_GT(paints, before) << "the window was painted";
    } else {
        clock.advance(interval());
    }
    ASSERT_FALSE(notice_->isVisible()) << "the show ended";
    ASSERT_FALSE(anAnimationRuns()) << "so no timer frame follows";
    clock.advance(interval());
    settle();
    const wxImage after = noticeArea();

    // The next server action has the table rebuilt and drawn again.
    table_->invalidate();
    settle();
    const wxImage redrawn = noticeArea();
    EXPECT_FALSE(samePixels(shown, redrawn)) << "the notice was drawn there";
    EXPECT_TRUE(samePixels(after, redrawn)) << "the notice still shows after its show ended";
}

INSTANTIATE_TEST_SUITE_P(Ends, NoticeEnd,
                         ::testing::Values(EndCase{"ByAPaint", true}, EndCase{"ByATimerFrame", false}),
                         tabletest::ByName());

}  // namespace
