/*
 * Checks the shared count behind SafePtr with an object that reports its own destruction. The
 * counter of deaths lives outside the object, so it can still be read once the last holder has
 * deleted it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "vtl/SafeReferenced.h"

namespace {

struct Counted : vtl::SafeReferenced {
    explicit Counted(std::atomic<int>& deaths) : deaths_(deaths) {}
    ~Counted() override { ++deaths_; }
    std::atomic<int>& deaths_;
};

TEST(SafePtr, LastHolderDeletesOnce) {
    std::atomic<int> deaths{0};
    {
        SafePtr<Counted> a(new Counted(deaths));
        SafePtr<Counted> b = a;
        SafePtr<Counted> c(std::move(b));
        EXPECT_FALSE(b);
        // The move handed b's share to c without raising the count, so a and c are the two
        // holders.
        EXPECT_EQ(a->refCount(), 2);
        a.reset();
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(c->refCount(), 1);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(SafePtr, SelfAssignmentKeepsTheObject) {
    std::atomic<int> deaths{0};
    SafePtr<Counted> a(new Counted(deaths));
    // Releasing the old object before taking the new one would delete it here, since a is its sole
    // holder.
    a = a;
    a = a.get();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(a->refCount(), 1);
}

TEST(SafePtr, CopiesAcrossThreadsCountExactly) {
    std::atomic<int> deaths{0};
    SafePtr<Counted> shared(new Counted(deaths));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([shared] {
            for (int i = 0; i < 20000; ++i) {
                SafePtr<Counted> copy = shared;
                SafePtr<Counted> moved(std::move(copy));
            }
        });
    for (auto& th : threads) th.join();
    // An increment or decrement lost between the eight threads would leave a count other than 1.
    EXPECT_EQ(shared->refCount(), 1);
    EXPECT_EQ(deaths, 0);
    shared.reset();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
