/*
 * Checks the option that asks for frame checks and the FrameChecker that carries them out. Entry
 * plays the module's side: start() hands it a sink and a context, and a call of that sink reports
 * one frame by window address, frame number and either null or a text telling the difference. The
 * checker gathers such reports until verdict() sums them up as a pass or a failure text. Two of
 * the tests leave the entry out and work on the checker directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameChecker.h"
#include "Options.h"

namespace {

using namespace devhost;

TEST(FrameCheckOption, IsAskedForWithWindowsOnly) {
    Options options;
    std::string error;
    ASSERT_TRUE(parseOptions({"--scenario", "a.scn", "--check-frames"}, options, error)) << error;
    EXPECT_TRUE(options.checkFrames);
    EXPECT_FALSE(parseOptions({"--scenario", "a.scn", "--headless", "--check-frames"}, options, error));
    EXPECT_EQ(error, "--check-frames needs windows (not --headless)");
}

// The module's entry as the checker calls it: the sink it is given, or none.
struct Entry {
    static void install(void (*sink)(void*, const void*, long, const char*), void* context) {
        installed = sink;
        installedContext = context;
        ++calls;
    }
    // Static, because the checker receives a bare function address and so has no object to pass
    // along.
    static void (*installed)(void*, const void*, long, const char*);
    static void* installedContext;
    static int calls;
};
void (*Entry::installed)(void*, const void*, long, const char*) = nullptr;
void* Entry::installedContext = nullptr;
int Entry::calls = 0;

void* entryAddress() { return reinterpret_cast<void*>(&Entry::install); }

TEST(FrameChecker, TurnsTheModulesCheckOnAndOff) {
    Reporter reporter;
    std::string error;
    {
        // The inner block ends the checker's life before the last check, so its destructor must
        // have handed the entry a null sink by then.
        FrameChecker checker(reporter);
        // A refused start leaves the checker usable: the same object starts properly two lines on.
        EXPECT_FALSE(checker.start(nullptr, error));
        EXPECT_EQ(error, "--check-frames: the module has no entry mahjong_check_frames");
        ASSERT_TRUE(checker.start(entryAddress(), error));
        ASSERT_NE(Entry::installed, nullptr);
        int table = 0;
        Entry::installed(Entry::installedContext, &table, 1, nullptr);
        std::string failure;
        EXPECT_TRUE(checker.verdict(failure)) << failure;
    }
    EXPECT_EQ(Entry::installed, nullptr) << "off when the checker goes";
}

TEST(FrameChecker, NoFrameAtAllFails) {
    Reporter reporter;
    FrameChecker checker(reporter);
    std::string failure;
    EXPECT_FALSE(checker.verdict(failure));
    EXPECT_EQ(failure, "frame check: no table window drew a frame");
}

TEST(FrameChecker, TheFirstDifferingFrameIsTheOneTold) {
    Reporter reporter;
    FrameChecker checker(reporter);
    int first = 0;
    int second = 0;
    checker.frameChecked(&first, 1, nullptr);
    checker.frameChecked(&second, 1, nullptr);
    checker.frameChecked(&second, 2, "pixel (3, 4) shows #FF00FF, a full repaint #000000");
    checker.frameChecked(&first, 2, "pixel (9, 9) shows #FFFFFF, a full repaint #000000");
    checker.frameChecked(&first, 1, nullptr);  // a new window where the first one was
    std::string failure;
    EXPECT_FALSE(checker.verdict(failure));
    // Frame number 1 opens a new window even at a known address, so two addresses make three
    // windows here. "First" goes by order of arrival, not by window number: window 2 reported its
    // difference before window 1 did.
    EXPECT_EQ(failure, "frame check: 2 of 5 frames (3 table windows) differed from a full repaint; the first: "
                       "table window 2, frame 2: pixel (3, 4) shows #FF00FF, a full repaint #000000");
}

}  // namespace
