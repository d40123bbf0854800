#pragma once
#include <string>

#include "scene/tblObject.h"

// The turn clock: the foreground movie draws it.
class tblClock : public tblObject {
public:
    std::string className() const override { return "tblClock"; }
    void draw() override {}
    void onCreate() override {}
    void update() override {}

    // "Bottom", "Right", "Top", "Left" for relative seats 0..3, empty for
    // any other value.
    void setArrow(int relativeSeat);
    void setTimer(int seconds);
};
