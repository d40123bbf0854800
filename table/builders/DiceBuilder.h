#pragma once
#include <array>
#include <memory>

#include "table/view/TableBuilder.h"

class tblAnimation;
class tblShaZhi;

// Where one die flies: from the left of the table to its right, the first
// die in the upper band, the second in the lower one.
struct DiceFlight {
    int startX, startY, endX, endY;

    bool operator==(const DiceFlight& o) const {
        return startX == o.startX && startY == o.startY && endX == o.endX && endY == o.endY;
    }
};
// die: 0 or 1; r: four numbers of the runtime's rand(), in the order start
// x, start y, end x, end y.
DiceFlight diceFlight(int die, const std::array<int, 4>& r);
// Seconds a die flies over that distance at `speed` pixels per second,
// never more than the cap (0.8 s).
double diceFlightSeconds(double distance, int speed);

// The two dice rolled across the table at each dice step of the opening
// script (in the dice slot): each flies, rolling, to its place and shows
// the face the step gives it.
class DiceBuilder : public TableBuilder {
public:
    static constexpr int kFrames = 1260;
    static constexpr int kStopFrame = 1251;
    static constexpr int kRollStep = 50;
    static constexpr float kDepth = -120.0f;
    static constexpr double kMaxFlightSeconds = 0.8;

    explicit DiceBuilder(tlbView& view);
    ~DiceBuilder() override;

    void build(BuilderSlot slot) override;

    // Null until the first roll.
    tblAnimation* getAnimation() const { return animation_.get(); }
    tblShaZhi* die(int index) const { return index == 0 || index == 1 ? dice_[index] : nullptr; }

private:
    void roll(int first, int second);

    std::unique_ptr<tblAnimation> animation_;
    std::array<tblShaZhi*, 2> dice_{};
};
