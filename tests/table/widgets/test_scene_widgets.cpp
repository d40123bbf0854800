/*
 * Runs the table's widgets against the fake host and checks what they would draw. A test sets a
 * widget's state, calls renderPass() and compares the recorded image and text items, and often the
 * place of the render node, with values written out here. Expected pictures come from picture()
 * and are shifted with moved() where the widget moves the item itself. The animated widgets are
 * stepped by hand with advance(), so visibility can be checked at exact frames. Case lists cover
 * the notices, the four seats and the kinds of win display.
 */
#include <string>
#include <tuple>
#include <vector>

#include "WidgetTestSupport.h"
#include "model/SessionInfo.h"
#include "model/TourAction.h"
#include "session/tournament/TournamentRecords.h"
#include "table/widgets/SeatWidgets.h"
#include "table/widgets/tblHu.h"
#include "table/widgets/tblShaZhi.h"
#include "table/widgets/tblTextObj.h"
#include "table/widgets/tblTourAction.h"
#include "vtl/Log.h"

namespace {

using widgettest::textOf;
using widgettest::WidgetTest;

// Works on its own copy of the item, so the caller's picture stays as it was. The depth is added
// to the picture's own depth, while the place of a node is compared as an absolute value through
// placeOf().
ImageItem moved(ImageItem item, int dx, int dy, float ddepth = 0.0f) {
    item.dst = item.dst.movedBy(dx, dy);
    item.depth += ddepth;
    return item;
}

// One tuple lets a single check compare all three values. The depth is compared exactly and as a
// float, so expected depths need the f suffix: -105.01 as a double does not equal -105.01f.
std::tuple<int, int, float> placeOf(const GDIRenderNode& node) {
    return std::make_tuple(node.x(), node.y(), node.depth());
}

TEST_F(WidgetTest, TextAndPictureObjectsDrawTheirOneItem) {
    tblTextObj line;
    line.setText(L"hello");
    line.setFont("simsun");
    line.setColour(0x123456);
    line.renderPass();
    ASSERT_EQ(texts(line).size(), 1u);
    EXPECT_EQ(texts(line)[0].text, L"hello");
    EXPECT_EQ(texts(line)[0].fontName, "simsun");
    EXPECT_EQ(texts(line)[0].colour, 0x123456u);

    tblRectObj rect;
    const ImageItem item = picture(15, 36, 2, "3D_01T");
    rect.setImage(item);
    rect.renderPass();
    ASSERT_EQ(images(rect).size(), 1u);
    EXPECT_EQ(images(rect)[0], item);
    // The same item is set again after a pass has drawn it. Unlike the seat setters further down,
    // this setter does not compare with the old value first.
    rect.setImage(item);
    EXPECT_TRUE(rect.isDirty()) << "every set marks the picture dirty";
}

TEST_F(WidgetTest, DieShowsTheFrameOfItsValue) {
    tblShaZhi die;
    die.setValue(7);
    die.renderPass();
    ASSERT_EQ(images(die).size(), 1u);
    // The value goes into the third argument of the picture, so value 7 must give frame 7 of the
    // same picture group.
    EXPECT_EQ(images(die)[0], picture(15, 36, 7, "3D_01T"));
    tblObject* asTarget = &die;
    tblValueKeyframes keys(&die);
    // One key at frame 0 with the value 3. Reaching that frame has to replace the 7 set above and
    // also mark the die dirty, or the new value would not be drawn.
    keys.keys = {{0, 3}};
    keys.onFrame(0);
    EXPECT_EQ(die.getValue(), 3);
    EXPECT_TRUE(asTarget->isDirty());
}

struct NoticeCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    int type;
    int text;  // 0: empty
};

class NoticeText : public WidgetTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeText, PicksTheModuleTextOfTheNotice) {
    const NoticeCase& c = GetParam();
    TournamentStatus status;
    tblTourAction line;
    line.makeActionText(TourAction(c.type, 0), &status, nullptr);
    EXPECT_EQ(line.getText(), c.text ? textOf(c.text) : L"");
}

// Type 3 is left out because its text depends on the status, and types 304 to 306 because they
// need session info; both have tests of their own. The two unknown types expect an empty line: 6
// lies in a gap between known types, and 307 comes right after the last blind notice.
INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeText,
    ::testing::Values(NoticeCase{"Started", 1, 190}, NoticeCase{"Seated", 2, 191},
                      NoticeCase{"Cancelled", 4, 195}, NoticeCase{"Paused", 5, 196},
                      NoticeCase{"FinalTable", 10, 197}, NoticeCase{"FinalOver", 11, 198},
                      NoticeCase{"Forming", 15, 199}, NoticeCase{"Back", 16, 200},
                      NoticeCase{"Break", 20, 201}, NoticeCase{"BreakOver", 21, 202},
                      NoticeCase{"Balancing", 30, 203}, NoticeCase{"Balanced", 31, 204},
                      NoticeCase{"HandForHand", 40, 205}, NoticeCase{"HandForHandOver", 41, 206},
                      NoticeCase{"AddOn", 50, 207}, NoticeCase{"AddOnOver", 51, 208},
                      NoticeCase{"Director", 100, 209}, NoticeCase{"Unknown", 6, 0},
                      NoticeCase{"OwnUnknown", 307, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, FinishNoticeDependsOnTheStatus) {
    tblTourAction line;
    // With no status to look at, the notice falls back to text 194. With a status, code 1 selects
    // 192 and code 2 selects 193.
    line.makeActionText(TourAction(3, 0), nullptr, nullptr);
    EXPECT_EQ(line.getText(), textOf(194));
    TournamentStatus status;
    status.finishCode = 1;
    line.makeActionText(TourAction(3, 0), &status, nullptr);
    EXPECT_EQ(line.getText(), textOf(192));
    // 0x10001 & 0xFFFF is 1, so the text must be that of code 1.
    status.finishCode = 0x10001;  // only the low 16 bits count
    line.makeActionText(TourAction(3, 0), &status, nullptr);
    EXPECT_EQ(line.getText(), textOf(192));
    status.finishCode = 2;
    line.makeActionText(TourAction(3, 0), &status, nullptr);
    EXPECT_EQ(line.getText(), textOf(193));
}

TEST_F(WidgetTest, BlindNoticesNameBaseAndAnteAsWholeNumbers) {
    // Replaces the whole text table with templates, so the checks can see which value lands in
    // which placeholder: %1 is the base in 212 and %2 the ante.
    host.resources->texts = {{210, L"base %1"}, {211, L"ante %1"}, {212, L"base %1 ante %2"}};
    SessionInfo info;
    // Larger than any 32-bit integer can hold, so a base narrowed on its way into the text would
    // show a different number.
    info.Base = 6000000000LL;
    info.Ante = 25;
    tblTourAction line;
    line.makeActionText(TourAction(304, 0), nullptr, &info);
    EXPECT_EQ(line.getText(), L"base 6000000000");
    line.makeActionText(TourAction(305, 0), nullptr, &info);
    EXPECT_EQ(line.getText(), L"ante 25");
    line.makeActionText(TourAction(306, 0), nullptr, &info);
    EXPECT_EQ(line.getText(), L"base 6000000000 ante 25");
    // The pass clears the dirty flag. The isDirty() check at the end therefore proves that the
    // last call marks the line dirty even though it leaves the text alone.
    line.renderPass();
    line.makeActionText(TourAction(305, 0), nullptr, nullptr);
    EXPECT_EQ(line.getText(), L"base 6000000000 ante 25") << "without session info the text stays";
    EXPECT_TRUE(line.isDirty());
}

TEST_F(WidgetTest, NoticeLineIsCentredUpToEighteenCharacters) {
    struct Case {
        std::wstring text;
        int x;
    };
    // The expected x is 410 minus 10 for each character, counting at most 18: 10 characters give
    // 310, one gives 400, 18 give 230, and 25 give 230 as well.
    for (const Case& c : {Case{L"0123456789", 310}, Case{std::wstring(25, L'x'), 230},
                          Case{std::wstring(18, L'x'), 230}, Case{L"x", 400}}) {
        // Text 190 belongs to notice type 1, so replacing this entry gives the line a text of the
        // wanted length.
        host.resources->texts[190] = c.text;
        tblTourAction line;
        line.makeActionText(TourAction(1, 0), nullptr, nullptr);
        line.renderPass();
        EXPECT_EQ(placeOf(nodeOf(line)), std::make_tuple(c.x, 560, -120.0f)) << c.text.size();
        ASSERT_EQ(texts(line).size(), 1u);
        EXPECT_EQ(texts(line)[0].fontName, "simsun20");
        EXPECT_EQ(texts(line)[0].colour, 0xD0C6A9u);
        // The centring moves the node; the text item inside it stays at its origin.
        EXPECT_EQ(std::make_tuple(texts(line)[0].x, texts(line)[0].y), std::make_tuple(0, 0));
    }
    // A line that was never given a notice must add no item at all, not an item with an empty
    // text.
    tblTourAction empty;
    empty.renderPass();
    EXPECT_TRUE(images(empty).empty() && texts(empty).empty());
}

// The parameter is the relative seat, 0 to 3, and the tests use it directly as an index into their
// tables of places.
class SeatCase : public WidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(SeatCase, ActionNoticeStandsBesideItsSeat) {
    const int seat = GetParam();
    const int xs[] = {70, 664, 575, 60};
    const int ys[] = {446, 157, 21, 157};
    tblActionInfo notice;
    notice.setRelativeSeat(seat);
    notice.setKind(2);
    notice.renderPass();
    EXPECT_EQ(placeOf(nodeOf(notice)), std::make_tuple(xs[seat], ys[seat], -105.0f));
    // Kind 2 gives 2 * 2 + 13 = 17, and seats 0 and 3 take the next picture, 18. The two forms of
    // a kind are thus neighbours in the picture group.
    const int subType = 2 * 2 + 13 + (seat == 0 || seat == 3 ? 1 : 0);
    // The item is expected unmoved, since this widget puts the seat's place on its node.
    EXPECT_EQ(images(notice), std::vector<ImageItem>{picture(15, subType, 0, "3D_02T")});
}

TEST_P(SeatCase, SeatMarkerMovesByItsSeat) {
    const int seat = GetParam();
    const int xs[] = {286, 637, 286, 97};
    const int ys[] = {547, 192, 84, 364};
    for (int kind : {0, 1, 3, 4}) {  // the builders never show kind 2
        tblPlayerFlag flag;
        flag.setRelativeSeat(seat);
        flag.setKind(kind);
        flag.renderPass();
        // Here the item itself carries the offset, on top of the picture's own place. Kind 1
        // stands 25 pixels higher than the others: at seat 1 it is moved by 192 - 25 = 167 instead
        // of 192.
        const ImageItem expected =
            moved(picture(15, 23 + kind, 0, "3D_01T"), xs[seat], ys[seat] - (kind == 1 ? 25 : 0), -101.0f);
        EXPECT_EQ(images(flag), std::vector<ImageItem>{expected}) << "kind " << kind;
    }
    // Kind 5 does not follow the seat: all four seats expect the same offset, and the picture
    // comes from the other image group.
    tblPlayerFlag standing;
    standing.setRelativeSeat(seat);
    standing.setKind(5);
    standing.renderPass();
    EXPECT_EQ(images(standing),
              std::vector<ImageItem>{moved(picture(15, 28, 0, "3D_02T"), 294, 527, -113.0f)});
}

TEST_P(SeatCase, HandFlagLaysOutTheFlowersThenTheWind) {
    const int seat = GetParam();
    struct Point {
        int x, y;
    };
    const Point places[] = {{181, 550}, {687, 464}, {603, 59}, {132, 117}};
    // Flower i is moved by first + i * step relative to the node. At seat 1 the third flower is
    // moved by (-17, -20 - 2 * 22) = (-17, -64). Seats 0 and 2 lay their flowers out in a row,
    // seats 1 and 3 in a column.
    const Point first[] = {{20, 12}, {-17, -20}, {-51, 5}, {-20, 56}};
    const Point step[] = {{22, 0}, {0, -22}, {-22, 0}, {0, 22}};
    const int side[] = {0, 3, 1, 2};
    tblHandFlag flag;
    flag.setRelativeSeat(seat);
    flag.setWind(2);
    flag.setFlowerCount(3);
    flag.renderPass();
    EXPECT_EQ(placeOf(nodeOf(flag)), std::make_tuple(places[seat].x, places[seat].y, 5.0f));
    std::vector<ImageItem> expected;
    for (int i = 0; i < 3; ++i)
        expected.push_back(moved(picture(15, 8, 0, "3D_01T"), first[seat].x + i * step[seat].x,
                                 first[seat].y + i * step[seat].y));
    // The wind comes last and unmoved. The lists are compared in order, so drawing it before the
    // flowers would fail. The seat selects the picture's second number through side, and the wind,
    // 2, is its third.
    expected.push_back(picture(3, side[seat], 2, "3D_01"));
    EXPECT_EQ(images(flag), expected);
}

// The end of Range is not included, so the seats are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seats, SeatCase, ::testing::Range(0, 4));

TEST_F(WidgetTest, HandFlagWithTooManyFlowersShowsEight) {
    vtl::LogCapture log;
    tblHandFlag flag;
    // The setter takes 11 without complaint. The pass is what warns and cuts the stored count to
    // 8, which is why getFlowerCount() is read after it.
    flag.setFlowerCount(11);
    EXPECT_FALSE(log.contains("flowers")) << "the warning comes with the draw";
    flag.renderPass();
    EXPECT_TRUE(log.contains("How can you get 11 flowers !"));
    EXPECT_EQ(flag.getFlowerCount(), 8);
    EXPECT_EQ(images(flag).size(), 9u) << "eight flowers and the wind";
}

TEST_F(WidgetTest, SeatSettersMarkDirtyOnlyOnChange) {
    tblHandFlag flag;
    flag.setWind(1);
    flag.renderPass();
    flag.setWind(1);
    // A new flag already stands at seat 0, so this counts as no change, just like setting wind 1
    // for the second time.
    flag.setRelativeSeat(0);
    EXPECT_FALSE(flag.isDirty());
    flag.setFlowerCount(2);
    EXPECT_TRUE(flag.isDirty());
}

TEST_F(WidgetTest, ActionNoticeShowsForTwoSeconds) {
    tblActionInfo notice;
    tblAnimation* show = notice.getShowAnimation();
    EXPECT_FALSE(notice.isVisible()) << "keyed notices start hidden";
    // Spoils the length on purpose, so that the next getShowAnimation() can be seen to return the
    // same animation with 2000 frames again. One frame is one millisecond here.
    show->setFrameCount(5);
    EXPECT_EQ(notice.getShowAnimation(), show);
    EXPECT_EQ(show->getFrameCount(), 2000) << "every call sets the length again";
    show->start();
    EXPECT_TRUE(notice.isVisible());
    show->advance(1999);
    EXPECT_TRUE(notice.isVisible());
    // The notice is still visible at frame 1999 and goes at frame 2000, the step that also ends
    // the animation.
    show->advance(1);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(show->isRunning());
}

TEST_F(WidgetTest, WinDisplayStandsByItsSeatAndDrawsNoItems) {
    const int xs[] = {370, 671, 370, 122};
    const int ys[] = {556, 338, 88, 338};
    for (int seat = 0; seat < 4; ++seat) {
        tblHu hu;
        hu.setRelativeSeat(seat);
        hu.renderPass();
        EXPECT_EQ(placeOf(nodeOf(hu)), std::make_tuple(xs[seat], ys[seat], -105.01f));
        // The display's own node holds no picture; what is seen comes from the child pictures
        // keyed by play().
        EXPECT_TRUE(images(hu).empty());
    }
}

struct HuCase {
    int kind;
    int firstSubType;
    const char* image;
    // Extra downward shift in pixels on top of the centring; a negative number moves the picture
    // up. Pictures 3 and 4 have none.
    std::vector<int> drop;  // of pictures 0, 1, 2
};

class WinDisplay : public WidgetTest, public ::testing::WithParamInterface<HuCase> {};

TEST_P(WinDisplay, PlaysFivePicturesCentredOnTheDisplay) {
    const HuCase& c = GetParam();
    tblHu hu;
    hu.setKind(c.kind);
    tblAnimation* animation = hu.play();
    EXPECT_EQ(animation->getFrameCount(), 10000);
    EXPECT_EQ(animation->listeners().size(), 1u);
    tblHu::Group& pictures = hu.group(c.kind);
    for (int i = 0; i < 5; ++i) {
        ImageItem expected = picture(15, c.firstSubType + i, 0, c.image);
        const int w = expected.dst.right - expected.dst.left;
        const int h = expected.dst.bottom - expected.dst.top;
        // The halves are whole numbers: a width of 51 would move the picture 25 to the left. For
        // kind 1, picture 2 then goes another 13 pixels up.
        expected = moved(expected, -(w / 2), -(h / 2) + (i < 3 ? c.drop[i] : 0));
        EXPECT_EQ(pictures[i].image(), expected) << "picture " << i;
        EXPECT_EQ(pictures[i].getParentObject(), &hu);
        // play() prepares the pictures but leaves them hidden; they appear once the animation
        // starts.
        EXPECT_FALSE(pictures[i].isVisible());
    }
    animation->start();
    hu.renderPass();
    EXPECT_TRUE(pictures[0].isVisible());
    EXPECT_FALSE(images(pictures[0]).empty()) << "the display draws its pictures in its pass";
    struct Step {
        int advance, shown;
    };
    // The steps end at frames 100, 101, 401, 801 and 9999. Picture 0 is thus still shown at 100
    // and replaced at 101, and picture 4 stays to the last frame before the end. Comparing with i
    // == s.shown also checks that the other four are hidden.
    for (const Step s : {Step{100, 0}, Step{1, 1}, Step{300, 2}, Step{400, 4}, Step{9198, 4}}) {
        animation->advance(s.advance);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(pictures[i].isVisible(), i == s.shown)
                << "picture " << i << " at frame " << animation->getCurrentFrame();
    }
    animation->advance(1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(pictures[i].isVisible()) << "all hidden at 10 s";
}

// The kinds use five consecutive pictures each, 44 to 48, 49 to 53 and 54 to 58, the last group
// from another image set.
INSTANTIATE_TEST_SUITE_P(Kinds, WinDisplay,
                         ::testing::Values(HuCase{0, 44, "3D_01T", {0, 0, 0}},
                                           HuCase{1, 49, "3D_01T", {15, 2, -13}},
                                           HuCase{2, 54, "3D_02T", {0, 0, 0}}));

TEST_F(WidgetTest, ReplayingAWinKeysItAfresh) {
    tblHu hu;
    hu.setKind(0);
    tblAnimation* animation = hu.play();
    animation->start();
    animation->advance(300);
    ASSERT_TRUE(hu.group(0)[1].isVisible());
    // Changes the kind while the first win is still running, so play() has to end that run before
    // it sets new keys on the same animation.
    hu.setKind(2);
    EXPECT_EQ(hu.play(), animation);
    EXPECT_FALSE(animation->isRunning()) << "finished before it was keyed again";
    EXPECT_EQ(animation->listeners().size(), 1u) << "the old listener went";
    // Shown by hand as a probe. If keys of the old group were left on the animation, running it to
    // frame 9999 would hide this picture again.
    hu.group(0)[3].setVisible(true);
    animation->start();
    EXPECT_TRUE(hu.group(2)[0].isVisible());
    animation->advance(9999);
    EXPECT_TRUE(hu.group(0)[3].isVisible()) << "the old group is keyed no more";
    EXPECT_FALSE(hu.group(0)[4].isVisible());
}

}  // namespace
