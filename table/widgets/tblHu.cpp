/*
 * Builds the win display, five pictures per kind keyed one after another on an animation. draw
 * only moves the display to its seat's place, while update renders the pictures hanging under it.
 * The kind must be set before play, which uses it to choose the art and the picture group.
 */
#include "table/widgets/tblHu.h"

#include "scene/Keyframes.h"
#include "table/art/WidgetArt.h"
#include "vtl/Log.h"

tblHu::tblHu() {
    for (auto& group : pictures_) group.reset(new Group);
}

// A copy takes the seat and kind but starts with new pictures and no animation, so the two
// displays share no scene objects.
tblHu::tblHu(const tblHu& other)
    : tblObject(other), relativeSeat_(other.relativeSeat_), kind_(other.kind_) {
    for (auto& group : pictures_) group.reset(new Group);
}

tblHu::~tblHu() {
    if (animation_) animation_->clear(true);
}

void tblHu::draw() {
    struct Point {
        int x, y;
    };
    static const Point kPlaces[] = {{370, 556}, {671, 338}, {370, 88}, {122, 338}};
    if (relativeSeat_ < 0 || relativeSeat_ > 3) return;
    setPosition(kPlaces[relativeSeat_].x, kPlaces[relativeSeat_].y, kDepth);
}

void tblHu::update() {
    // Pictures get their parent in play, so groups not yet played are skipped.
    for (auto& group : pictures_)
        for (tblRectObj& picture : *group)
            if (picture.getParentObject() == this) picture.renderPass();
}

tblAnimation* tblHu::getAnimation() {
    if (!animation_) animation_.reset(new tblAnimation(kFrames));
    return animation_.get();
}

tblAnimation* tblHu::play() {
    ensureNode();
    tblAnimation* animation = getAnimation();
    animation->finish();
    animation->clear(true);
    // This also guards the array lookups below; the caller still gets an animation, but without
    // new keys.
    if (kind_ < 0 || kind_ >= kKinds) {
        VTL_LOG(vtl::kLogInfo) << "Warning!!!" << "No win display of kind " << kind_;
        return animation;
    }
    static const int kFirstSubType[] = {44, 49, 54};
    static const int kKindOneDrop[] = {15, 2, -13};
    const char* name = kind_ == DISCARDER ? "3D_02T" : "3D_01T";
    auto* keys = new tblFlipKeyframes;
    Group& pictures = group(kind_);
    for (int i = 0; i < kPictures; ++i) {
        ImageItem item;
        widgetPicture(15, kFirstSubType[kind_] + i, 0, name, item);
        const int halfWidth = (item.dst.right - item.dst.left) / 2;
        const int halfHeight = (item.dst.bottom - item.dst.top) / 2;
        // Moving by half its size centres the picture on the display: one spanning 0 to 80 across
        // then spans -40 to 40.
        item.dst = item.dst.movedBy(-halfWidth, -halfHeight);
        if (kind_ == SELF_DRAWN && i < 3) item.dst = item.dst.movedBy(0, kKindOneDrop[i]);
        pictures[i].setParent(this);
        pictures[i].setImage(item);
        keys->setKeyframe(200 * i, &pictures[i]);
    }
    // The pictures start at 0, 200, 400, 600 and 800; this key holds the last one until the null
    // key at 10000.
    keys->setKeyframe(9999, &pictures[kPictures - 1]);
    keys->setKeyframe(kFrames, nullptr);
    animation->addListener(keys);
    animation->setFrameCount(kFrames);
    return animation;
}
