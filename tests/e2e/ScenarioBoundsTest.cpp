// What a scenario may ask the parser to read: plain files only, none larger
// than its bound, and, its includes expanded, no more steps or text than the
// scenario's bounds. Each is refused with the file and line that asked, and
// nothing runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "Scenario.h"
#include "TestFiles.h"

namespace {

using devhost::Scenario;

// The errors of loading `path`; none when it loaded.
std::vector<std::string> loadErrors(const std::string& path, Scenario& scenario) {
    std::vector<std::string> errors;
    const bool loaded = devhost::loadScenario(path, scenario, errors);
    EXPECT_EQ(loaded, errors.empty());
    return errors;
}

TEST(ScenarioFiles, WhatIsNoPlainFileIsRefusedUnreadAsTheScenarioOrAnInclude) {
    TempFolder dir{"scenario_kinds"};
    ASSERT_EQ(mkfifo(dir.file("fifo.scn").c_str(), 0644), 0);  // nobody writes it
    ASSERT_EQ(mkdir(dir.file("folder.scn").c_str(), 0755), 0);
    const struct {
        const char* what;
        std::string path;
        const char* reason;
    } cases[] = {
        {"a folder, a mistyped path", dir.file("folder.scn"), "a folder, not a plain file"},
        {"a FIFO nobody writes", dir.file("fifo.scn"), "a FIFO, not a plain file"},
        {"a device without end", "/dev/zero", "a device, not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        EXPECT_EQ(loadErrors(c.path, s),
                  std::vector<std::string>{c.path + ": cannot read the scenario file: " + c.reason});
        const std::string main = dir.write("main.scn", "pause 1\ninclude \"" + c.path + "\"\npause 2\n");
        EXPECT_EQ(loadErrors(main, s),
                  std::vector<std::string>{main + ":2: cannot read the included file " + c.path +
                                           ": " + c.reason});
        EXPECT_TRUE(s.steps.empty());
    }
}

TEST(ScenarioFiles, AFileLargerThanItsBoundIsRefused) {
    TempFolder dir{"scenario_size"};
    // One long comment line, then a step: exactly the bound.
    const std::string step = "pause 1\n";
    const std::string atBound =
        std::string(devhost::kLargestScenarioFile - step.size() - 1, '#') + "\n" + step;
    const std::string fits = dir.write("fits.scn", atBound);
    const std::string over = dir.write("over.scn", atBound + "\n");
    const std::string main = dir.write("main.scn", "include over.scn\n");
    Scenario s;
    EXPECT_EQ(loadErrors(fits, s), std::vector<std::string>{});
    EXPECT_EQ(s.steps.size(), 1u);
    const std::string reason = "larger than " + std::to_string(devhost::kLargestScenarioFile) + " bytes";
    EXPECT_EQ(loadErrors(over, s),
              std::vector<std::string>{over + ": cannot read the scenario file: " + reason});
    EXPECT_EQ(loadErrors(main, s),
              std::vector<std::string>{main + ":1: cannot read the included file " + over + ": " + reason});
    EXPECT_TRUE(s.steps.empty());
}

const std::string kStepsReason = "the scenario, its includes expanded, runs past " +
                                 std::to_string(devhost::kMostScenarioSteps) + " steps";

TEST(ScenarioBounds, TheStepBoundHoldsAtTheLineThatCrossesIt) {
    std::string text;
    for (int i = 0; i < devhost::kMostScenarioSteps; ++i) text += "pause 1\n\n# no step\n";
    Scenario s;
    std::vector<std::string> errors;
    EXPECT_TRUE(devhost::parseScenario(text, "s.scn", s, errors));
    EXPECT_EQ(s.steps.size(), static_cast<size_t>(devhost::kMostScenarioSteps));
    EXPECT_FALSE(devhost::parseScenario(text + "pause 2\npause 3\n", "s.scn", s, errors));
    EXPECT_EQ(errors, std::vector<std::string>{
                          "s.scn:" + std::to_string(3 * devhost::kMostScenarioSteps + 1) + ": " +
                          kStepsReason});
    EXPECT_TRUE(s.steps.empty());
}

// Files t0 to t15, each including the next ten times, the last holding
// `leaf`: no file is read deeper than 16 nor inside itself, and expanded the
// whole is 10^15 times the leaf. Gives the first file.
std::string includeTree(const TempFolder& dir, const std::string& leaf) {
    const int last = devhost::kDeepestInclude - 1;
    for (int k = 0; k < last; ++k) {
        std::string text;
        for (int i = 0; i < 10; ++i) text += "include t" + std::to_string(k + 1) + ".scn\n";
        dir.write("t" + std::to_string(k) + ".scn", text);
    }
    dir.write("t" + std::to_string(last) + ".scn", leaf);
    return dir.file("t0.scn");
}

TEST(ScenarioBounds, AnIncludeTreeIsStoppedAtTheBoundAsItIsExpanded) {
    const std::string textReason =
        " here takes the scenario, its includes expanded, past " +
        std::to_string(devhost::kMostScenarioText) + " bytes of text";
    const struct {
        const char* what;
        std::string leaf;
        std::string reason;  // the end of the one error
        bool leafErrors;     // each leaf read is an error of its own before the bound's
    } cases[] = {
        {"a step in each leaf", "pause 1\n", kStepsReason, false},
        {"empty leaves: includes only", "", kStepsReason, false},
        {"a malformed line in each leaf", "fly\n", kStepsReason, true},
        {"a long comment in each leaf", "#" + std::string(1 << 20, '-') + "\n",
         "t15.scn" + textReason, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir{"scenario_tree"};
        Scenario s;
        const std::vector<std::string> errors = loadErrors(includeTree(dir, c.leaf), s);
        ASSERT_FALSE(errors.empty());
        const std::string& bound = errors.back();
        EXPECT_EQ(bound.rfind(dir.file("t"), 0), 0u) << bound;
        ASSERT_GE(bound.size(), c.reason.size());
        EXPECT_EQ(bound.substr(bound.size() - c.reason.size()), c.reason) << bound;
        if (c.leafErrors)
            EXPECT_LT(errors.size(), static_cast<size_t>(devhost::kMostScenarioSteps));
        else
            EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(s.steps.empty());
    }
}

}  // namespace
