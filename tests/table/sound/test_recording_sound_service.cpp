/*
 * Drives the recording sound service through its calls and compares two results: the list it keeps
 * in calls() and the lines its reporter prints to standard output. A manual clock supplies the
 * bracketed time, which makes the printed text exact. Capturing has to start before the first call
 * and end before the comparison, because only what is printed in between is seen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Reporter.h"
#include "Services.h"
#include "vtl/Clock.h"

namespace {

// Stand-ins for two windows: the service only tells them apart, never
// looks into them.
wxWindow* window(int n) { return reinterpret_cast<wxWindow*>(static_cast<uintptr_t>(0x1000 * n)); }

TEST(RecordingSoundService, PrintsAndKeepsEveryCallWithItsOwner) {
    vtl::ManualClock clock;
    devhost::Reporter reporter;
    devhost::RecordingSoundService sound(reporter);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(sound.play(L"/res/sound/effect/discard.wav", window(7)));
    clock.advance(250);
    EXPECT_TRUE(sound.playLoop(L"/res/sound/effect/tick.wav", window(7)));
    sound.stop(L"/res/sound/effect/tick.wav", window(3));
    sound.setSoundList({L"/res/a.wav", L"/res/b.wav"}, window(3));
    sound.setSoundList({}, window(7));
    sound.onOwnerDeactivated(window(7));
    sound.onOwnerActivated(window(7));
    sound.stopAll(window(3));
    EXPECT_TRUE(sound.play(L"/res/x.wav", nullptr));
    const std::string out = testing::internal::GetCapturedStdout();

    // Windows are numbered in the order the service meets them, not by the argument: window(7)
    // comes first and is 1, window(3) is 2, and a null owner gets no number.
    const std::vector<std::string> calls = {
        "play \"/res/sound/effect/discard.wav\" (window 1)",
        "loop \"/res/sound/effect/tick.wav\" (window 1)",
        "stop \"/res/sound/effect/tick.wav\" (window 2)",
        "list [\"/res/a.wav\", \"/res/b.wav\"] (window 2)",
        "list [] (window 1)",
        "owner deactivated (window 1)",
        "owner activated (window 1)",
        "stop all (window 2)",
        "play \"/res/x.wav\" (no window)",
    };
    EXPECT_EQ(sound.calls(), calls);
    std::string expected;
    for (size_t i = 0; i < calls.size(); ++i)
        expected += std::string(i == 0 ? "[     0]" : "[   250]") + " sound " + calls[i] + "\n";
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(sound.isDeviceReady());
}

TEST(RecordingSoundService, APathStaysOnItsLine) {
    vtl::ManualClock clock;
    devhost::Reporter reporter;
    devhost::RecordingSoundService sound(reporter);
    testing::internal::CaptureStdout();
    sound.play(L"/res/odd\nname.wav", window(1));
    const std::string out = testing::internal::GetCapturedStdout();
    // The line break in the path is printed as a backslash and an n.
    EXPECT_EQ(out, "[     0] sound play \"/res/odd\\nname.wav\" (window 1)\n");
}

}  // namespace
