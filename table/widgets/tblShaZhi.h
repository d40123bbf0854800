#pragma once
#include <string>

#include "scene/Keyframes.h"
#include "scene/tblObject.h"

// A die: faces at frames 0..5 of its picture, rolling pictures at 6..20.
class tblShaZhi : public tblObject, public ValueTarget {
public:
    std::string className() const override { return "tblShaZhi"; }
    void draw() override;
    void onCreate() override {}
    void update() override {}

    // Written by the die's value keyframes; marks it and its ancestors dirty.
    void setValue(int value) override;
    int getValue() const { return value_; }

private:
    int value_ = 0;
};
