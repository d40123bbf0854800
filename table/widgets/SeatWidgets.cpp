/*
 * Draws the small markers that belong to a seat: the action notice, the player flag, and the
 * flowers with the seat wind. Setters go through change(), and draw() uses the relative seat to
 * pick places from fixed tables. The action notice also makes and owns the animation that shows
 * and hides it.
 */
#include "table/widgets/SeatWidgets.h"

#include "scene/Keyframes.h"
#include "table/art/WidgetArt.h"
#include "vtl/Log.h"

namespace {

struct Point {
    int x, y;
};

// Guards the four-entry tables below, which are indexed by the seat.
bool validSeat(int seat) { return seat >= 0 && seat < 4; }

}  // namespace

// Setting the same value again, as a rebuild may do, causes no redraw.
void tblSeatWidget::change(int& field, int value) {
    if (field == value) return;
    field = value;
    invalidate();
}

tblActionInfo::~tblActionInfo() {
    if (show_) show_->clear(true);
}

tblAnimation* tblActionInfo::getShowAnimation() {
    if (!show_) {
        show_.reset(new tblAnimation(kShowMs));
        auto* keys = new tblFlipKeyframes;
        keys->setKeyframe(0, this);
        keys->setKeyframe(kShowMs - 1, this);
        keys->setKeyframe(kShowMs, nullptr);
        show_->addListener(keys);
    }
    // Outside the branch, so that a reused animation also gets its full length back.
    show_->setFrameCount(kShowMs);
    return show_.get();
}

void tblActionInfo::draw() {
    static const Point kPlaces[] = {{70, 446}, {664, 157}, {575, 21}, {60, 157}};
    const int seat = getRelativeSeat();
    if (!validSeat(seat)) return;
    setPosition(kPlaces[seat].x, kPlaces[seat].y, kDepth);
    // Each kind has two neighbouring pictures, the higher for seats 0 and 3. Kind 3 gives 20 at
    // seat 0 and 19 at seat 1.
    const int subType = 2 * kind_ + 13 + (seat == 0 || seat == 3 ? 1 : 0);
    ImageItem item;
    if (widgetPicture(15, subType, 0, "3D_02T", item)) addImage(item);
}

void tblPlayerFlag::draw() {
    static const Point kOffsets[] = {{286, 547}, {637, 192}, {286, 84}, {97, 364}};
    const int seat = getRelativeSeat();
    // Kind 5 has one fixed place whatever the seat; the other kinds need a seat from 0 to 3.
    const bool standing = kind_ == 5;
    if (!standing && !validSeat(seat)) return;
    ImageItem item;
    if (!widgetPicture(15, 23 + kind_, 0, standing ? "3D_02T" : "3D_01T", item)) return;
    if (standing) {
        item.depth -= 113.0f;
        item.dst = item.dst.movedBy(294, 527);
    } else {
        item.depth -= 101.0f;
        // Kind 1 sits 25 higher than the others: at seat 0 its y offset is 547 - 25 = 522.
        item.dst = item.dst.movedBy(kOffsets[seat].x, kOffsets[seat].y - (kind_ == 1 ? 25 : 0));
    }
    addImage(item);
}

void tblHandFlag::draw() {
    static const Point kPlaces[] = {{181, 550}, {687, 464}, {603, 59}, {132, 117}};
    static const Point kFirst[] = {{20, 12}, {-17, -20}, {-51, 5}, {-20, 56}};
    static const Point kStep[] = {{22, 0}, {0, -22}, {-22, 0}, {0, 22}};
    static const int kWindSide[] = {0, 3, 1, 2};
    const int seat = getRelativeSeat();
    if (!validSeat(seat)) return;
    setPosition(kPlaces[seat].x, kPlaces[seat].y, kDepth);
    if (flowerCount_ > kMaxFlowers) {
        VTL_LOG(vtl::kLogError) << "How can you get " << flowerCount_ << " flowers !";
        // Written directly, not through change(), so that drawing does not invalidate the widget
        // again.
        flowerCount_ = kMaxFlowers;
    }
    ImageItem flower;
    if (widgetPicture(15, 8, 0, "3D_01T", flower)) {
        flower.dst = flower.dst.movedBy(kFirst[seat].x, kFirst[seat].y);
        for (int i = 0; i < flowerCount_; ++i) {
            addImage(flower);
            // Each flower starts one step from the last: at seat 1 the third is moved by (-17,
            // -64).
            flower.dst = flower.dst.movedBy(kStep[seat].x, kStep[seat].y);
        }
    }
    ImageItem wind;
    if (widgetPicture(3, kWindSide[seat], wind_, "3D_01", wind)) addImage(wind);
}
