// Another thread reads the time and the log's level (a loader thread stamps
// and filters its records) while the GUI thread moves the clock and a test
// changes the level. Under ThreadSanitizer (scripts/tsan.sh) a plain value
// shared so is a report, and the report fails the test.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vtl/Clock.h"
#include "vtl/Log.h"

namespace {

// Runs `read` over and over on a thread of its own, at least once, until
// the test is done with what it does meanwhile.
class Reader {
public:
    template <class Read>
    explicit Reader(Read read)
        : thread_([this, read] {
              do read();
              while (!done_.load());
          }) {}
    ~Reader() { stop(); }
    void stop() {
        done_.store(true);
        if (thread_.joinable()) thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST(TimeAcrossThreads, AnotherThreadReadsTheManualClockWhileItIsAdvanced) {
    constexpr int64_t kWallStart = 5000;
    constexpr int kSteps = 2000;
    vtl::ManualClock clock(kWallStart);
    std::vector<int64_t> ticks, walls;  // each reading that differs from the one before
    Reader reader([&] {
        const int64_t t = vtl::clock().ticks();
        const int64_t w = vtl::clock().wallMilliseconds();
        if (ticks.empty() || ticks.back() != t) ticks.push_back(t);
        if (walls.empty() || walls.back() != w) walls.push_back(w);
    });
    for (int i = 0; i < kSteps; ++i) clock.advance(1);
    reader.stop();

    ASSERT_FALSE(ticks.empty());
    EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end())) << "time went back";
    EXPECT_TRUE(std::is_sorted(walls.begin(), walls.end())) << "wall time went back";
    EXPECT_GE(ticks.front(), 0);
    EXPECT_LE(ticks.back(), kSteps);
    EXPECT_GE(walls.front(), kWallStart);
    EXPECT_LE(walls.back(), kWallStart + kSteps);
    EXPECT_EQ(clock.ticks(), kSteps);
}

TEST(TimeAcrossThreads, AnotherThreadStampsItsRecordsWhileTheClockMovesAndTheLevelChanges) {
    vtl::ManualClock clock;
    vtl::LogCapture all(vtl::kLogInfo, vtl::LogCapture::AllThreads);
    Reader reader([] { VTL_LOG(vtl::kLogInfo) << "from the other thread"; });
    for (int i = 0; i < 200; ++i) {
        clock.advance(1);
        // A capture of this thread's records sends the other's on to `all`
        // and sets the level meanwhile.
        vtl::LogCapture mine(i % 2 ? vtl::kLogInfo : vtl::kLogError);
        VTL_LOG(vtl::kLogError) << "from the GUI thread";
        EXPECT_EQ(mine.records().size(), 1u);
    }
    reader.stop();

    const std::vector<std::string> records = all.records();
    ASSERT_FALSE(records.empty());
    for (const std::string& record : records)
        ASSERT_EQ(record.substr(record.size() - 21), "from the other thread") << record;
}

}  // namespace
