#pragma once
#include <array>
#include <memory>
#include <string>

#include "scene/tblAnimation.h"
#include "scene/tblObject.h"
#include "table/widgets/tblTextObj.h"

// The win display by a seat: five pictures one after another, the last one
// staying for ten seconds.
class tblHu : public tblObject {
public:
    // 0 the winner on a discard, 1 the self-drawn winner, 2 the discarder.
    enum Kind { WON_ON_DISCARD = 0, SELF_DRAWN = 1, DISCARDER = 2 };
    static constexpr int kKinds = 3;
    static constexpr int kPictures = 5;
    static constexpr int kFrames = 10000;
    static constexpr float kDepth = -105.01f;
    using Group = std::array<tblRectObj, kPictures>;

    tblHu();
    tblHu(const tblHu& other);
    tblHu& operator=(const tblHu&) = delete;
    ~tblHu() override;

    std::string className() const override { return "tblHu"; }
    // Places the display by its seat; it draws no items of its own.
    void draw() override;
    void onCreate() override {}
    // Redraws the pictures of every group that hangs under the display.
    void update() override;

    int getRelativeSeat() const { return relativeSeat_; }
    void setRelativeSeat(int seat) { relativeSeat_ = seat; }
    int getKind() const { return kind_; }
    void setKind(int kind) { kind_ = kind; }

    tblAnimation* getAnimation();
    // Keys the pictures of the current kind afresh and gives the animation
    // for the caller to start.
    tblAnimation* play();

    Group& group(int kind) { return *pictures_[kind]; }

private:
    int relativeSeat_ = 0;
    int kind_ = WON_ON_DISCARD;
    std::unique_ptr<tblAnimation> animation_;
    std::array<std::unique_ptr<Group>, kKinds> pictures_;
};
