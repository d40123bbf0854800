/*
 * Drives timers from a clock that moves when a test advances it, so no test sleeps. Each test
 * makes its ManualClock first and then starts timers against it; the handlers due have run by the
 * time advance() returns. Inside a handler the clock reads that timer's due time, not the end of
 * the step. The cases cover firing order, restarting, deletion from handlers, posted calls and the
 * far end of the clock's range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vtl/Clock.h"
#include "vtl/Time.h"
#include "vtl/Timer.h"

namespace {

TEST(Timer, DueTimersFireInOrderOfDueTimeThenStart) {
    vtl::ManualClock clock;
    std::vector<std::string> fired;
    auto record = [&](const char* name) {
        // The tick is recorded inside the handler. One step of 250 therefore yields 100 and 200,
        // where a clock that jumped first would give 250 for all three.
        return [&fired, name](vtl::Timer&) { fired.push_back(name + std::string("@") + std::to_string(vtl::Timer::getTicks())); };
    };
    vtl::Timer late(record("late")), early(record("early")), tie1(record("tie1")), tie2(record("tie2"));
    late.start(300);
    early.start(100);
    tie1.start(200);
    tie2.start(200);
    clock.advance(250);
    EXPECT_EQ(fired, (std::vector<std::string>{"early@100", "tie1@200", "tie2@200"}));
    EXPECT_TRUE(late.isRunning());
    EXPECT_FALSE(early.isRunning());
    clock.advance(50);
    EXPECT_EQ(fired.back(), "late@300");
}

TEST(Timer, RestartReplacesTheTimeAndStopCancels) {
    vtl::ManualClock clock;
    int fires = 0;
    vtl::Timer t([&](vtl::Timer&) { ++fires; });
    t.start(5000);
    clock.advance(4000);
    // The restart at 4000 moves the due time from 5000 to 14000, so the next step, ending at
    // 13999, still fires nothing.
    t.start(10000);
    clock.advance(9999);
    EXPECT_EQ(fires, 0);
    clock.advance(1);
    EXPECT_EQ(fires, 1);
    t.start(100);
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(fires, 1);
}

TEST(Timer, PeriodicTimerFiresEachPeriod) {
    vtl::ManualClock clock;
    std::vector<int64_t> at;
    vtl::Timer t([&](vtl::Timer&) { at.push_back(vtl::Timer::getTicks()); });
    t.start(40, false);
    // One step covers three periods, with 120 the last multiple of 40 within 130.
    clock.advance(130);
    EXPECT_EQ(at, (std::vector<int64_t>{40, 80, 120}));
}

TEST(Timer, DeletingADueTimerFromAnEarlierHandlerKeepsItFromFiring) {
    vtl::ManualClock clock;
    int secondFired = 0;
    auto second = std::make_unique<vtl::Timer>([&](vtl::Timer&) { ++secondFired; });
    // Both timers are due at 100 and first was started earlier, so its handler runs while second
    // is already due. A list of due timers gathered beforehand would hold a dangling pointer.
    vtl::Timer first([&](vtl::Timer&) { second.reset(); });
    first.start(100);
    second->start(100);
    clock.advance(100);
    EXPECT_EQ(secondFired, 0);
    EXPECT_FALSE(second);
}

TEST(Timer, HandlerMayDeleteItsOwnTimer) {
    vtl::ManualClock clock;
    int fired = 0;
    vtl::Timer* self = new vtl::Timer();
    self->setHandler([&](vtl::Timer& t) {
        ++fired;
        delete &t;
    });
    self->start(10, false);
    // A repeating timer of 10 would fire ten times in this step; deleted in its first firing, it
    // must be neither restarted nor touched again.
    clock.advance(100);
    EXPECT_EQ(fired, 1);
}

TEST(Timer, ManualClockMovesWallTimeToo) {
    vtl::ManualClock clock(1000000);
    vtl::Time start = vtl::Time::now();
    clock.advance(1500);
    EXPECT_EQ((vtl::Time::now() - start).getMilliseconds(), 1500);
    EXPECT_EQ(vtl::Time::now().getMilliseconds(), 1001500);
}

TEST(Timer, PostedCallsRunAfterEachFiring) {
    vtl::ManualClock clock;
    std::vector<std::string> order;
    vtl::Timer a([&](vtl::Timer&) {
        order.push_back("a");
        vtl::postToLoop([&] { order.push_back("posted by a"); });
    });
    vtl::Timer b([&](vtl::Timer&) { order.push_back("b"); });
    a.start(10);
    b.start(20);
    // Both timers fall in one step, yet the call posted by a runs before b. Posted calls are not
    // held back until the step ends.
    clock.advance(20);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "posted by a", "b"}));
}

TEST(Timer, ManualClockAdvancedPastItsRangeStopsAtTheEnd) {
    vtl::ManualClock clock;
    const int64_t end = vtl::ManualClock::kEndOfTime;
    int early = 0, late = 0;
    vtl::Timer first([&](vtl::Timer&) { ++early; });
    first.start(1000);
    // The step is far larger than the range left, so adding it to the time must not overflow. The
    // timer at 1000 still fires on the way.
    clock.advance(INT64_MAX);
    EXPECT_EQ(clock.ticks(), end);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(clock.wallMilliseconds(), 1767225600000LL + end);
    EXPECT_FALSE(vtl::Time::now().format("%Y").empty());

    // At the end nothing moves; a timer due there fires once, and a
    // periodic one does not hold the clock.
    vtl::Timer periodic([&](vtl::Timer&) { ++late; });
    periodic.start(0, false);
    clock.advance(INT64_MAX);
    clock.advance(INT64_MAX);
    EXPECT_EQ(clock.ticks(), end);
    // Two steps at the end give one firing. A period of 0 would otherwise be due again at once and
    // keep advance() from returning.
    EXPECT_EQ(late, 1);
    EXPECT_TRUE(periodic.isRunning());
}

TEST(Timer, ManualClockIgnoresNegativeSteps) {
    vtl::ManualClock clock;
    clock.advance(500);
    clock.advance(-400);
    clock.advance(INT64_MIN);
    EXPECT_EQ(clock.ticks(), 500);
}

}  // namespace
