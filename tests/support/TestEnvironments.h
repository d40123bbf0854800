#pragma once
#include <gtest/gtest.h>

#include "WxToolkit.h"

// One gtest environment for every kind of test set-up; each environment
// source file registers the one its test target needs.
class WxTestEnvironment : public ::testing::Environment {
public:
    using Hook = void (*)();
    // start runs after the toolkit is up, stop before it goes (either may be null).
    WxTestEnvironment(bool display, Hook start, Hook stop)
        : display_(display), start_(start), stop_(stop) {}
    void SetUp() override {
        if (display_)
            ASSERT_TRUE(startGuiToolkit("mahjong_gui_test")) << "the GUI tests need a display (xvfb-run -a)";
        else
            ASSERT_TRUE(startHeadlessToolkit());
        if (start_) start_();
    }
    void TearDown() override {
        if (stop_) stop_();
        if (display_)
            stopGuiToolkit();
        else
            stopHeadlessToolkit();
    }

private:
    bool display_;
    Hook start_;
    Hook stop_;
};
