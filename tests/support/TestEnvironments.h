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
        started_ = display_ ? startGuiToolkit("mahjong_gui_test") : startHeadlessToolkit();
        ASSERT_TRUE(started_) << (display_ ? "no display could be opened (the GUI tests need one: "
                                             "xvfb-run -a -s \"-noreset\")"
                                           : "the toolkit could not start");
        if (start_) start_();
    }
    // Without a toolkit nothing may be torn down: it would reach for the
    // display that never opened.
    void TearDown() override {
        if (!started_) return;
        if (stop_) stop_();
        if (display_)
            stopGuiToolkit();
        else
            stopHeadlessToolkit();
    }

private:
    bool display_;
    bool started_ = false;
    Hook start_;
    Hook stop_;
};
