/*
 * Tests the table window from creation to destruction: its start in init(), the composed picture,
 * the frame timer, the mouse and the order of its clean-up. Resources, configuration and client
 * are read by init(), so tests change them before calling it. Boxes put on the table appear
 * through a builder that shows them on each rebuild, which means a dirty frame has to run before
 * they can be seen or hit. Most picture checks draw into a canvas filled with a marker colour, so
 * a pixel still in that colour was not touched. The clock moves only when a test moves it, which
 * makes timer frames repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/app.h>

#include "TableWindowFixture.h"
#include "scene/GDIRenderSystem.h"
#include "scene/Keyframes.h"
#include "scene/tblAnimation.h"
#include "table/tiles/tblTile.h"
#include "table/window/MouseHelper.h"
#include "vtl/Text.h"

namespace {

using tabletest::BoxWindow;
using tabletest::PlainBox;

// Turns each recorded call into one line of name and arguments, so a whole sequence of calls can
// be compared, order included.
std::vector<std::wstring> callsOf(vtl::FlashStandIn* movie) {
    std::vector<std::wstring> texts;
    for (const vtl::FlashCall& call : movie->getCalls()) texts.push_back(movie->describe(call));
    return texts;
}

TEST_F(TableWindowTest, IsAFullRepaintChildNamedAsTheToolkitExpects) {
    EXPECT_EQ(table->GetParent(), window);
    EXPECT_STREQ(table->GetClassInfo()->GetClassName(), L"tblTable");
    EXPECT_EQ(table->GetName(), "GLCanvas");
    EXPECT_TRUE(table->HasFlag(wxFULL_REPAINT_ON_RESIZE));
    // init() has not run yet: the window exists, but it has neither a view nor a renderer.
    EXPECT_EQ(table->getClientView(), nullptr);
    EXPECT_EQ(table->getRenderer(), nullptr);
}

TEST_F(TableWindowTest, InitSizesTheTableAndStartsItsParts) {
    // Comes before init(), which binds the table to the view and passes the client's user value to
    // the foreground movie.
    withClient();
    init();
    EXPECT_EQ(table->GetClientSize(), wxSize(kWidth, kHeight));
    // The fixture makes the frame 400 x 300, so this also shows that init() resizes the parent to
    // the table.
    EXPECT_EQ(window->GetSize(), wxSize(kWidth, kHeight));
    EXPECT_EQ(view.getTableWindow(), static_cast<ITableWindow*>(table));
    ASSERT_NE(table->getRenderer(), nullptr);
    EXPECT_EQ(table->getRenderer()->width(), kWidth);
    EXPECT_EQ(table->getRenderer()->height(), kHeight);
    EXPECT_EQ(table->getMouseHelper()->getTableView(), table->getTableView());
    EXPECT_TRUE(table->getFrameTimer().isRunning());
    EXPECT_FALSE(table->getFrameTimer().isOneShot());
    EXPECT_EQ(table->getFrameTimer().getInterval(), 30);
    EXPECT_EQ(table->getFrameTimer().getId(), 117);
}

TEST_F(TableWindowTest, TheTwoMoviesAreWindowlessLayersOfTheWholeTable) {
    withClient();
    init();
    ASSERT_NE(background(), nullptr);
    ASSERT_NE(foreground(), nullptr);
    EXPECT_EQ(background()->getMoviePath(), L"/res/background.swf");
    EXPECT_EQ(foreground()->getMoviePath(), L"/res/action.swf");
    for (vtl::FlashStandIn* movie : {background(), foreground()}) {
        EXPECT_EQ(movie->getKind(), vtl::FlashStandIn::kWindowless);
        EXPECT_EQ(movie->getPlayerRect().right, kWidth);
        EXPECT_EQ(movie->getPlayerRect().bottom, kHeight);
    }
    EXPECT_EQ(background()->getLayer(), 0);
    EXPECT_EQ(foreground()->getLayer(), 1);
    EXPECT_TRUE(callsOf(background()).empty());
    // The 5 is the movie user value set by withClient(). The order matters in this comparison: the
    // ring game movie is named first and the user info follows.
    EXPECT_EQ(callsOf(foreground()),
              (std::vector<std::wstring>{L"setRingGameSwf(\"/res/ringgame.swf\")",
                                         L"setUserInfo(\"5\", \"1\", \"me\")"}));
}

TEST_F(TableWindowTest, WithoutAClientTheUserInfoHasNoMovieValue) {
    init();
    // The last call of init() is the user info; without a client its first argument falls back to
    // 0.
    EXPECT_EQ(callsOf(foreground()).back(), L"setUserInfo(\"0\", \"1\", \"me\")");
}

struct MovieCase {
    const char* name;
    bool resources;
    bool disableFlash;
    // This and resourceLine are expected results, while the two flags before them are the setup.
    bool movies;
    bool resourceLine;
};

// The test framework finds this by argument lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const MovieCase& c, std::ostream* out) { *out << c.name; }

class MoviesOff : public TableWindowTest, public ::testing::WithParamInterface<MovieCase> {};

TEST_P(MoviesOff, TheRendererAndTheTimerStillStart) {
    // Both switches have to be set before init(), which decides there whether to make the movies.
    // Missing resources are logged, but movies turned off by the configuration are not.
    resources.present = GetParam().resources;
    config.bools["DisableFlash"] = GetParam().disableFlash;
    init();
    EXPECT_EQ(table->getForegroundMovie() != nullptr, GetParam().movies);
    EXPECT_EQ(table->getBackgroundMovie() != nullptr, GetParam().movies);
    EXPECT_EQ(log.contains("Cannot find the resource of mahjong!"), GetParam().resourceLine);
    EXPECT_NE(table->getRenderer(), nullptr);
    EXPECT_TRUE(table->getFrameTimer().isRunning());
}

INSTANTIATE_TEST_SUITE_P(Cases, MoviesOff,
                         ::testing::Values(MovieCase{"Shown", true, false, true, false},
                                           MovieCase{"NoResources", false, false, false, true},
                                           MovieCase{"DisableFlash", true, true, false, false}),
                         tabletest::ByName());

TEST_F(TableWindowTest, APaintBeforeInitDrawsNothing) {
    table->renderFrame(canvas.dc());
    wxImage pixels = canvas.pixels();
    // The canvas starts in magenta, and this point takes the table's colour once a frame has been
    // composed.
    EXPECT_TRUE(pixelIs(pixels, 500, 300, 255, 0, 255));
    EXPECT_EQ(table->getCompositionLayer(), nullptr);
}

TEST_F(TableWindowTest, TheLayersAreMadeWithTheFirstFrame) {
    init();
    // init() alone makes no layer; the bitmaps of the full table size come with the first drawn
    // frame.
    EXPECT_EQ(table->getSceneLayer(), nullptr);
    frame();
    for (const wxBitmap* layer : {table->getCompositionLayer(), table->getBackgroundLayer(), table->getSceneLayer()}) {
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetSize(), wxSize(kWidth, kHeight));
    }
}

class ComposedTable : public TableWindowTest {
protected:
    void SetUp() override {
        // The picture is as large as the box that uses it, 50 x 50, so a point inside the box
        // shows plain red without scaling.
        GDIRenderSystem::instance()->storeImage("red", solidImage(50, 50, 200, 0, 0), false);
        init();
        addBox({100, 100, 150, 150}, "red");
    }
    // The table's own colour from the background movie.
    ::testing::AssertionResult isTable(const wxImage& pixels, int x, int y) {
        return pixelIs(pixels, x, y, vtl::FlashStandIn::kTableRed, vtl::FlashStandIn::kTableGreen,
                       vtl::FlashStandIn::kTableBlue);
    }
    void expectComposed() {
        wxImage pixels = canvas.pixels();
        EXPECT_TRUE(pixelIs(pixels, 120, 120, 200, 0, 0)) << "the scene";
        EXPECT_TRUE(isTable(pixels, 500, 300));
        // The never painted area runs from x 839 to 1001 and from y 1 to 588, both ends included.
        // The first loop below takes its corners and middle, the second the nearest painted pixels
        // beyond each side, so a border off by one pixel is caught.
        EXPECT_TRUE(isTable(pixels, 5, 690));
        // The area the table never paints, and just outside it.
        for (wxPoint p : {wxPoint(839, 1), wxPoint(1001, 1), wxPoint(839, 588), wxPoint(1001, 588), wxPoint(920, 300)})
            EXPECT_TRUE(pixelIs(pixels, p.x, p.y, 255, 0, 255)) << p.x << "," << p.y;
        for (wxPoint p : {wxPoint(838, 100), wxPoint(900, 0), wxPoint(900, 589), wxPoint(1002, 300)})
            EXPECT_TRUE(isTable(pixels, p.x, p.y)) << p.x << "," << p.y;
    }
};

TEST_F(ComposedTable, TheFirstFrameShowsTheSceneOnThePlainTable) {
    frame();
    expectComposed();
}

TEST_F(ComposedTable, ACleanFrameLeavesTheSamePicture) {
    frame();
    // Called directly instead of through frame(), which would mark the table dirty first.
    table->renderFrame(canvas.dc());
    expectComposed();
}

// The target holds the frame put there last: a frame puts into it only what
// changed, which the marker left elsewhere shows.
::testing::AssertionResult markedOutside(const wxImage& pixels, const std::vector<wxRect>& changed) {
    // Goes through the picture row by row and stops at the first pixel that lies in none of the
    // given rectangles and has lost the marker colour. With an empty list the whole picture must
    // be untouched.
    for (int y = 0; y < pixels.GetHeight(); ++y)
        for (int x = 0; x < pixels.GetWidth(); ++x) {
            bool inside = false;
            for (const wxRect& r : changed) inside = inside || r.Contains(x, y);
            // The tolerance is 0: even a pixel almost like the marker counts as written.
            if (!inside && !near(pixels, x, y, 255, 0, 255, 0))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " was put into the target";
        }
    return ::testing::AssertionSuccess();
}

TEST_F(ComposedTable, AFrameWithNothingChangedPutsNothingIntoTheTarget) {
    frame();
    const long presents = table->getPresentCount();
    // Wipes the target after the first frame. The table still believes its picture is there, so
    // anything it puts again stands out against the marker.
    canvas.fill(wxColour(255, 0, 255));
    table->renderFrame(canvas.dc());
    EXPECT_TRUE(markedOutside(canvas.pixels(), {}));
    frame();  // rebuilt, to the same scene
    EXPECT_TRUE(markedOutside(canvas.pixels(), {}));
    EXPECT_TRUE(table->getUnpresented().empty());
    EXPECT_EQ(table->getPresentCount(), presents);
    // Nothing is waiting to go to the window, so this call must not count as a present either.
    table->drawOnWindow();
    EXPECT_EQ(table->getPresentCount(), presents);
}

TEST_F(ComposedTable, ARedrawRequestDrawsItsOwnFrameSoon) {
    PlainBox* box = addBox<PlainBox>({400, 100, 450, 150}, "red", false);
    table->invalidate();
    table->invalidate();
    EXPECT_EQ(box->draws, 0) << "not at once";
    // The request is served by a posted event, so the frame is drawn when pending events are
    // processed. The second invalidate() found the first one still waiting and added no further
    // frame.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(box->draws, 1) << "one frame for both requests";
    EXPECT_FALSE(table->isDirty());
}

TEST_F(ComposedTable, AMovedObjectIsRedrawnOverTheTable) {
    frame();
    // The builder holds a reference to this list, so the first box is not shown by the next
    // rebuild although the view still owns it. The list is emptied before addBox() enters the new
    // one.
    shown.clear();
    addBox({300, 300, 350, 350}, "red");
    canvas.fill(wxColour(255, 0, 255));
    frame();
    // A box from 100 to 150 touches the cells from 96 to 160, and one from 300 to 350 those from
    // 288 to 352, which gives the two 64 x 64 squares below. The old place is among them because
    // the table has to be put back there.
    wxImage pixels = canvas.pixels();
    EXPECT_TRUE(pixelIs(pixels, 320, 320, 200, 0, 0));
    EXPECT_TRUE(isTable(pixels, 120, 120)) << "the first box is no longer shown";
    // Put in cells of 32 pixels: only those around the two boxes' places.
    EXPECT_TRUE(markedOutside(pixels, {wxRect(96, 96, 64, 64), wxRect(288, 288, 64, 64)}));
}

TEST_F(TableWindowTest, WithoutMoviesTheSceneIsBuiltButNothingIsCopied) {
    config.bools["DisableFlash"] = true;
    init();
    PlainBox* box = addBox<PlainBox>({0, 0, 50, 50}, "box", false);
    frame();
    // Building and rendering the scene do not depend on the movies; only the copy into the target
    // is left out.
    EXPECT_EQ(box->draws, 1) << "the scene was rebuilt and rendered";
    wxImage pixels = canvas.pixels();
    EXPECT_TRUE(pixelIs(pixels, 25, 25, 255, 0, 255));
    EXPECT_TRUE(pixelIs(pixels, 500, 300, 255, 0, 255));
}

TEST_F(TableWindowTest, AComposedFrameClearsTheDirtyFlags) {
    init();
    // Set by hand so that the clearing can be seen. The composed frame clears the view's flags
    // once, and the clean frame after it must not clear them again, or the count would reach 2.
    view.dirtyFlags = 0x100;
    frame();
    EXPECT_FALSE(table->isDirty());
    EXPECT_EQ(view.clearDirtyCount, 1);
    EXPECT_EQ(view.dirtyFlags, 0u);
    table->renderFrame(canvas.dc());
    EXPECT_EQ(view.clearDirtyCount, 1) << "a clean frame leaves them";
}

TEST_F(TableWindowTest, ShowChatGoesToTheForegroundMovie) {
    init();
    view.mySeat = 0;
    // Removes the calls made by init(), leaving showChat as the one call to look at.
    foreground()->clearCalls();
    table->showChat(ChatAction(2, ChatAction::kEverybody, L"hi", 0), nullptr);
    ASSERT_EQ(foreground()->getCalls().size(), 1u);
    EXPECT_EQ(foreground()->getCalls().front().name, L"showChat");
    EXPECT_EQ(foreground()->getCalls().front().arguments[1], L"/res/chat02.png");
}

TEST_F(TableWindowTest, EveryEventReachesTheForegroundMovieFirst) {
    init();
    // The count is taken after init() and compared as a difference, so events forwarded earlier do
    // not matter.
    const size_t before = foreground()->getForwardedEventCount();
    mouse(wxEVT_MOTION, 10, 10);
    EXPECT_EQ(foreground()->getForwardedEventCount(), before + 1);
    EXPECT_EQ(foreground()->getLastForwardedEventType(), wxEVT_MOTION);
    mouse(wxEVT_LEFT_DOWN, 10, 10);
    EXPECT_EQ(foreground()->getLastForwardedEventType(), wxEVT_LEFT_DOWN);
}

TEST_F(TableWindowTest, TheCursorIsTheViewsAsking) {
    init();
    wxSetCursorEvent event(5, 5);
    event.SetEventObject(table);
    // Sent straight to the handler, without moving a real pointer. The table has to ask the view
    // once and put the cursor it gets into the event.
    table->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(view.cursorRequests, 1);
    EXPECT_TRUE(event.HasCursor());
}

// ---- frames of the timer ----

class FrameTimer : public TableWindowTest {
protected:
    void SetUp() override {
        init();
        // The looping animation never ends by itself, so the timer always has a reason to draw
        // until a test finishes it.
        spinner.setLoop(true);
        spinner.start();
        table->getTableView()->addAnimation(&spinner);
        PlainBox* slow = addBox<PlainBox>({0, 0, 10, 10}, "box", false);
        // Runs on each update of the box. It counts the frames and moves the clock on by cost, so
        // a frame seems to take that long without any waiting.
        slow->onUpdate = [this] {
            ++passes;
            clock.now += cost;
        };
        frame();  // the first frame is a paint
        // The first frame has run the update too, so the count and the log start afresh for the
        // test.
        passes = 0;
        log.clear();
    }
    // One tick of the frame timer whose frame takes `ms` on the clock.
    void tick(int ms) {
        cost = ms;
        // Moves the clock by exactly the current interval, so the timer is due once, also after
        // the interval has grown to 60 or 90.
        clock.now += table->getFrameTimer().getInterval();
        vtl::fireDueTimers();
        // Set back so that frames drawn outside a tick take no time.
        cost = 0;
    }

    tblAnimation spinner{320};
    int cost = 0;
    int passes = 0;
};

struct IntervalCase {
    const char* name;
    // Time taken by each frame in turn, in milliseconds; one entry means one tick.
    std::vector<int> frameMs;
    std::vector<int> intervals;  // after each frame
    // Expected log texts. A tick that keeps the interval must log nothing, so this list can be
    // shorter than the others.
    std::vector<std::string> resets;
};

void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

class FrameInterval : public FrameTimer, public ::testing::WithParamInterface<IntervalCase> {};

// In these cases a frame calls for the next multiple of 30 above its time: 29 ms gives 30, 30 ms
// gives 60, 75 ms gives 90. A larger interval is taken at once. A smaller one is taken when it is
// more than 30 away: after 10 ms an interval of 60 stays, but 90 drops to 30.
TEST_P(FrameInterval, GrowsAtOnceAndShrinksByMoreThanAStep) {
    std::vector<int> intervals;
    for (int ms : GetParam().frameMs) {
        tick(ms);
        intervals.push_back(table->getFrameTimer().getInterval());
    }
    EXPECT_EQ(intervals, GetParam().intervals);
    EXPECT_EQ(table->getFrameInterval(), GetParam().intervals.back());
    std::vector<std::string> resets;
    for (const std::string& record : log.records()) {
        const size_t at = record.find("Reset timer to ");
        // Cuts off whatever the log puts before the message, so only the message text is compared.
        if (at != std::string::npos) resets.push_back(record.substr(at));
    }
    EXPECT_EQ(resets, GetParam().resets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameInterval,
    ::testing::Values(IntervalCase{"FastFramesKeep30", {0, 29}, {30, 30}, {}},
                      IntervalCase{"A45msFrameGives60", {45}, {60}, {"Reset timer to 60"}},
                      IntervalCase{"At60A10msFrameKeeps60", {45, 10}, {60, 60}, {"Reset timer to 60"}},
                      IntervalCase{"At90A10msFrameResetsTo30", {75, 10}, {90, 30},
                                   {"Reset timer to 90", "Reset timer to 30"}},
                      IntervalCase{"A30msFrameGives60", {30}, {60}, {"Reset timer to 60"}}),
    tabletest::ByName());

TEST_F(FrameTimer, NoFrameWithoutARunningAnimation) {
    // Ends the only animation the fixture started; the timer still fires but finds nothing to draw
    // for.
    spinner.finish();
    tick(0);
    EXPECT_EQ(passes, 0);
}

TEST_F(FrameTimer, NoFrameWhileTheAnimationSwitchIsOff) {
    // Read again at each tick: switching it back on brings the frames back without restarting the
    // timer.
    config.animation = false;
    tick(0);
    EXPECT_EQ(passes, 0);
    config.animation = true;
    tick(0);
    EXPECT_EQ(passes, 1);
}

TEST_F(FrameTimer, TheAnimationsAdvanceByTheTimeSinceTheLastStep) {
    const int before = spinner.getCurrentFrame();
    tick(0);
    // One tick is 30 ms and one frame of the animation is 1 ms. The remainder covers the loop:
    // from frame 300 the next one would be 330 % 320 = 10.
    EXPECT_EQ(spinner.getCurrentFrame(), (before + 30) % 320);
}

TEST_F(FrameTimer, AClockSetBackDoesNotRunTheAnimationsBackwards) {
    tick(0);
    const int frame = spinner.getCurrentFrame();
    clock.now -= 500;
    // The step counts as zero when the clock went back 500 ms. The call still returns true, since
    // an animation is running, but the frame must not move.
    EXPECT_TRUE(table->tickAnimations());
    EXPECT_EQ(spinner.getCurrentFrame(), frame);
}

struct StaleCase {
    const char* name;
    // True lets the frame timer draw the dirty frame, false draws it as a paint would.
    bool byTimer;
};

void PrintTo(const StaleCase& c, std::ostream* out) { *out << c.name; }

class StaleObjects : public FrameTimer, public ::testing::WithParamInterface<StaleCase> {};

// What no builder shows again is hidden by every rebuild, paint or timer.
TEST_P(StaleObjects, ADirtyFrameHidesWhatNoBuilderShows) {
    // Owned by the view and open to hits but not entered in shown, so the builder will not show it
    // again.
    BoxWindow* stale = table->getTableView()->adopt(std::make_unique<BoxWindow>(ItemRect{200, 200, 250, 250}));
    table->getTableView()->addHitObject(stale);
    stale->setVisible(true);
    table->invalidate();
    if (GetParam().byTimer)
        tick(0);
    else
        table->renderFrame(canvas.dc());
    EXPECT_FALSE(stale->isVisible());
    EXPECT_TRUE(shown.front()->isVisible()) << "what a builder shows stays";
    // The object is still in the list of hit objects; being hidden is enough to keep the pointer
    // from finding it.
    EXPECT_EQ(table->getTableView()->hitTest(220, 220), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Frames, StaleObjects,
                         ::testing::Values(StaleCase{"Paint", false}, StaleCase{"Timer", true}), tabletest::ByName());

TEST_F(FrameTimer, AShownTableDrawsItsTimerFramesIntoTheWindow) {
    window->Show();
    wxYield();  // its first paint
    // The window's first paint has already updated the boxes, so the count starts again and holds
    // the timer's frame alone.
    passes = 0;
    tick(0);
    EXPECT_EQ(passes, 1);
}

// ---- mouse ----

class TableMouse : public TableWindowTest {
protected:
    void SetUp() override {
        init();
        a = addBox({100, 100, 150, 150});
        b = addBox({200, 100, 250, 150});
        // The boxes become visible in this rebuild; without it the pointer would find nothing.
        frame();
    }
    BoxWindow* a = nullptr;
    BoxWindow* b = nullptr;
};

TEST_F(TableMouse, MovingFromOneObjectToAnotherLeavesTheFirst) {
    mouse(wxEVT_MOTION, 120, 120);
    // The numbers are the states handed to the object: 0 on entering, 1 on a move, 4 on leaving.
    // The first move onto an object gives both 0 and 1.
    EXPECT_EQ(a->states, (std::vector<int>{0, 1}));
    mouse(wxEVT_MOTION, 125, 120);
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 1}));
    mouse(wxEVT_MOTION, 220, 120);
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 1, 4}));
    EXPECT_EQ(b->states, (std::vector<int>{0, 1}));
    EXPECT_EQ(table->getMouseHelper()->hovered(), b);
}

TEST_F(TableMouse, ButtonsGoToTheObjectUnderThePointer) {
    mouse(wxEVT_LEFT_DOWN, 220, 120);
    mouse(wxEVT_LEFT_UP, 220, 120);
    // 2 is the button going down and 3 its release. No move came before, so there is no 0: a
    // button alone does not enter the object.
    EXPECT_EQ(b->states, (std::vector<int>{2, 3}));
    EXPECT_TRUE(a->states.empty());
}

TEST_F(TableMouse, LeavingTheTableLeavesTheHoveredObjectAndHoversNothing) {
    mouse(wxEVT_MOTION, 120, 120);
    mouse(wxEVT_LEAVE_WINDOW, 120, 120);
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(table->getMouseHelper()->hovered(), nullptr);
    mouse(wxEVT_MOTION, 120, 120);
    // The 0 appears again because leaving the window made the helper forget the object; had it
    // been kept, only a 1 would follow.
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 4, 0, 1})) << "coming back enters again";
}

TEST_F(TableMouse, AMoveOverNothingLeavesTheHoveredObject) {
    mouse(wxEVT_MOTION, 120, 120);
    // No box covers this point. The table itself was not left, yet the hovered object gets its 4
    // just the same.
    mouse(wxEVT_MOTION, 500, 500);
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(table->getMouseHelper()->hovered(), nullptr);
}

struct RetryCase {
    const char* name;
    // Whether the tile is made the view's hovered tile before the frame is drawn.
    bool raised;
    // Adds a second box from y 152 to 170, which begins below the tile and does not overlap it.
    bool otherBelow;
    int y;
    const char* hit;  // "tile", "other" or "none"
};

void PrintTo(const RetryCase& c, std::ostream* out) { *out << c.name; }

// A hand tile drawn as a plain box, recording its mouse states.
class BoxTile : public tblTile {
public:
    // Takes the three arguments addBox() passes to each box; the depth and the image name are not
    // needed here.
    BoxTile(ItemRect rect, float, const std::string&) : tblTile(TileDesc()), rect_(rect) {}
    void draw() override {
        ImageItem item;
        item.dst = rect_;
        addImage(item);
    }
    // This and update() are emptied so that the tile's own behaviour does not run and change what
    // the test has set up.
    void onCreate() override {}
    void update() override {}
    // Records the state instead of acting on it, so the test can tell whether the tile was hit.
    void setMouseState(int state) override { states.push_back(state); }
    std::vector<int> states;

private:
    ItemRect rect_;
};

class RaisedTile : public TableWindowTest, public ::testing::WithParamInterface<RetryCase> {};

// The tile ends at y 150. While raised it is still hit down to 160, ten pixels below, but not at
// 161. An object that is really at the point goes first: at 155 the other box gets the hit
// although the tile is raised.
TEST_P(RaisedTile, IsStillHitJustBelowItsPlace) {
    init();
    BoxTile* tile = addBox<BoxTile>({100, 100, 150, 150});
    BoxWindow* other = GetParam().otherBelow ? addBox({100, 152, 150, 170}) : nullptr;
    if (GetParam().raised) table->getTableView()->setHoveredTile(tile);
    frame();
    mouse(wxEVT_MOTION, 120, GetParam().y);
    // The tile is looked at first, so "other" also means that the tile received nothing.
    const std::string hit = !tile->states.empty() ? "tile" : other && !other->states.empty() ? "other" : "none";
    EXPECT_EQ(hit, GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaisedTile,
                         ::testing::Values(RetryCase{"FiveBelowARaisedTile", true, false, 155, "tile"},
                                           RetryCase{"TenBelowARaisedTile", true, false, 160, "tile"},
                                           RetryCase{"ElevenBelowARaisedTile", true, false, 161, "none"},
                                           RetryCase{"FiveBelowATileNotRaised", false, false, 155, "none"},
                                           RetryCase{"AnotherObjectThere", true, true, 155, "other"}),
                         tabletest::ByName());

TEST_F(TableWindowTest, APartOfASceneWindowHandsItsStatesToTheWindow) {
    init();
    // Shown but not open to hits itself, so a state can reach it only through its part.
    BoxWindow* panel = addBox({100, 100, 300, 300}, "box", false);
    BoxWindow* part = table->getTableView()->adopt(std::make_unique<BoxWindow>(ItemRect{120, 120, 140, 140}));
    part->setParent(panel);
    table->getTableView()->addHitObject(part);
    shown.push_back(part);
    frame();
    mouse(wxEVT_LEFT_DOWN, 130, 130);
    // The part is what lies under the pointer, but its parent window receives the button state and
    // the part gets none.
    EXPECT_EQ(panel->states, std::vector<int>{2});
    EXPECT_TRUE(part->states.empty());
}

TEST_F(TableWindowTest, AHitOutsideEverySceneWindowIsNoHit) {
    init();
    BoxWindow* a = addBox({0, 0, 50, 50});
    // A PlainBox, unlike the BoxWindow used as the parent in the test before.
    PlainBox* holder = addBox<PlainBox>({100, 100, 300, 300}, "box", false);
    BoxWindow* part = table->getTableView()->adopt(std::make_unique<BoxWindow>(ItemRect{120, 120, 140, 140}));
    part->setParent(holder);
    table->getTableView()->addHitObject(part);
    shown.push_back(part);
    frame();
    mouse(wxEVT_MOTION, 20, 20);
    mouse(wxEVT_MOTION, 130, 130);
    // The second move lands on the part, yet it is treated like a move over nothing: the box
    // hovered before gets its 4, and nothing is hovered afterwards.
    EXPECT_EQ(a->states, (std::vector<int>{0, 1, 4}));
    EXPECT_TRUE(part->states.empty());
    EXPECT_EQ(table->getMouseHelper()->hovered(), nullptr);
}

TEST_F(TableWindowTest, MouseEventsBeforeInitReachNobody) {
    // The table has no view or movie yet, so both kinds of event must pass without using either.
    mouse(wxEVT_MOTION, 10, 10);
    mouse(wxEVT_LEAVE_WINDOW, 10, 10);
    EXPECT_EQ(table->getMouseHelper()->hovered(), nullptr);
}

// ---- lifetime ----

TEST_F(TableWindowTest, TheDestructorLogsItsStepsInOrder) {
    init();
    BoxWindow* a = addBox({100, 100, 150, 150});
    frame();
    // Makes the mouse helper hold an object, so the table is destroyed while something is hovered.
    mouse(wxEVT_MOTION, 120, 120);
    ASSERT_EQ(table->getMouseHelper()->hovered(), a);
    // Counted beforehand because the render system is shared; the check at the end asks for
    // exactly one renderer fewer.
    const size_t renderers = GDIRenderSystem::instance()->rendererCount();
    log.clear();
    // A child window is deleted at once, unlike a frame, so the log is complete on the next line.
    // The fixture later destroys only the frame around it.
    table->Destroy();
    std::vector<std::string> steps;
    for (const std::string& record : log.records()) {
        const size_t at = record.find("Deleting ");
        if (at != std::string::npos) steps.push_back(record.substr(at));
    }
    ASSERT_EQ(steps.size(), 6u) << log.text();
    // The view goes before the mouse helper, and both go between the first and the last line of
    // the table.
    const char* expected[] = {"Deleting tlbTable 0x", "Deleting tlbView 0x", "Deleting tlbView OK.",
                              "Deleting mouseHelper 0x", "Deleting mouseHelper OK.", "Deleting tlbTable OK."};
    // Searching backwards from position 0 can match at the start only, so this tests for a prefix.
    // The address after 0x differs from run to run and is not compared.
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].rfind(expected[i], 0), 0u) << steps[i];
    EXPECT_EQ(GDIRenderSystem::instance()->rendererCount(), renderers - 1);
    EXPECT_TRUE(vtl::liveFlashStandIns().empty());
}

}  // namespace
