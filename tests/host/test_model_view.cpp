/*
 * Checks how a model passes updates on to its views and watchers. An update calls the views at
 * once, then the watchers; views made as asynchronous get a second call when the pending work is
 * run. The recording classes write each call to a shared journal, whose lines prove both which
 * calls came and in what order. Much of the rest is about lifetime: views, watchers or the model
 * itself going away before, during or after an update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vtl/Clock.h"
#include "vtl/ModelView.h"

namespace {

struct Journal {
    std::vector<std::string> lines;
};

class RecordingView : public vtl::View {
public:
    RecordingView(Journal& j, std::string name, bool async = false) : View(async), j_(j), name_(std::move(name)) {}
    void onSyncUpdate(uint32_t flags, void*, View*) override {
        j_.lines.push_back(name_ + " sync " + std::to_string(flags));
        // Runs inside the model's dispatch, which lets a test add or remove views in the middle of
        // an update.
        if (onSync) onSync();
    }
    void onAsynUpdate(uint32_t flags) override { j_.lines.push_back(name_ + " async " + std::to_string(flags)); }
    void onAttachModel() override { j_.lines.push_back(name_ + " attach"); }
    void onDetachModel() override { j_.lines.push_back(name_ + " detach"); }
    std::function<void()> onSync;

private:
    // Held by reference, so the journal has to outlive the view; the tests declare it first.
    Journal& j_;
    std::string name_;
};

// Counts how often the model says that its last view has gone, which should be once for each
// emptying and not once for each view.
class CountingModel : public vtl::Model {
public:
    int allRemoved = 0;

protected:
    void onAllViewRemoved() override { ++allRemoved; }
};

TEST(ModelView, SyncAtOnceAsyncFromTheLoop) {
    vtl::ManualClock clock;
    Journal j;
    CountingModel model;
    RecordingView a(j, "a"), b(j, "b", true);
    model.addView(&a);
    model.addView(&b);
    // Drops the attach lines, so the comparison below sees the update alone.
    j.lines.clear();
    model.update(0x20);
    // The asynchronous view gets the synchronous call too; 0x20 is written as 32.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a sync 32", "b sync 32"}));
    vtl::runPending();
    EXPECT_EQ(j.lines.back(), "b async 32");
    EXPECT_EQ(j.lines.size(), 3u);
}

TEST(ModelView, ViewRemovedDuringDispatchIsNotCalled) {
    vtl::ManualClock clock;
    Journal j;
    CountingModel model;
    RecordingView a(j, "a"), b(j, "b", true);
    model.addView(&a);
    model.addView(&b);
    // Views are called in the order they were added, so b is removed before its turn comes.
    a.onSync = [&] { model.removeView(&b); };
    j.lines.clear();
    model.update(1);
    vtl::runPending();
    // Neither call reaches b, not even the asynchronous one after runPending, and a is still
    // attached, so nothing counts as all removed.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a sync 1", "b detach"}));
    EXPECT_EQ(model.allRemoved, 0);
}

TEST(ModelView, ViewAddedDuringDispatchWaitsForTheNextUpdate) {
    vtl::ManualClock clock;
    Journal j;
    CountingModel model;
    RecordingView a(j, "a"), late(j, "late");
    model.addView(&a);
    a.onSync = [&] {
        // The hook runs again on update(2), when the view is already there.
        if (!model.hasView(&late)) model.addView(&late);
    };
    j.lines.clear();
    model.update(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a sync 1", "late attach"}));
    model.update(2);
    EXPECT_EQ(j.lines.back(), "late sync 2");
}

TEST(ModelView, AsyncUpdateOfADestroyedOrDetachedViewIsDropped) {
    vtl::ManualClock clock;
    Journal j;
    CountingModel model;
    // On the heap, so that it can be destroyed while its asynchronous update is still pending.
    auto* gone = new RecordingView(j, "gone", true);
    RecordingView detached(j, "detached", true);
    model.addView(gone);
    model.addView(&detached);
    model.update(4);
    delete gone;
    model.removeView(&detached);
    j.lines.clear();
    vtl::runPending();
    EXPECT_TRUE(j.lines.empty());
    // Deleting the first view left one attached; only the removal of the second emptied the model.
    EXPECT_EQ(model.allRemoved, 1);
}

TEST(ModelView, AViewBelongsToOneModelAndLeavesItWhenDestroyed) {
    Journal j;
    CountingModel first, second;
    {
        RecordingView v(j, "v");
        EXPECT_TRUE(first.addView(&v));
        // A view that has a model is refused by another and stays with the first.
        EXPECT_FALSE(second.addView(&v));
        EXPECT_FALSE(first.addView(nullptr));
        EXPECT_EQ(v.getModel(), &first);
    }
    // The view went out of scope without being removed by hand, so its destruction must have taken
    // it off the list.
    EXPECT_TRUE(first.getViews().empty());
    EXPECT_EQ(first.allRemoved, 1);
}

TEST(ModelView, RemoveAllViewsDetachesEachAndTellsOnce) {
    Journal j;
    CountingModel model;
    RecordingView a(j, "a"), b(j, "b");
    model.addView(&a);
    model.addView(&b);
    j.lines.clear();
    model.removeAllViews();
    // Each view is told in the order of adding, while the model is told once.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a detach", "b detach"}));
    EXPECT_EQ(model.allRemoved, 1);
    EXPECT_EQ(a.getModel(), nullptr);
}

TEST(ModelView, ModelDestroyedFirstLeavesViewsDetached) {
    Journal j;
    RecordingView v(j, "v");
    {
        CountingModel model;
        model.addView(&v);
    }
    EXPECT_EQ(v.getModel(), nullptr);
    EXPECT_EQ(j.lines.back(), "v detach");
}

// The counterpart of RecordingView for watchers, with a hook that runs during the watchers' part
// of an update.
class RecordingWatcher : public vtl::ModelWatcher {
public:
    RecordingWatcher(Journal& j, std::string name) : j_(j), name_(std::move(name)) {}
    void onWatchedUpdate(uint32_t flags) override {
        j_.lines.push_back(name_ + " heard " + std::to_string(flags));
        if (onHeard) onHeard();
    }
    void onWatchedGone() override { j_.lines.push_back(name_ + " gone"); }
    std::function<void()> onHeard;

private:
    Journal& j_;
    std::string name_;
};

TEST(ModelWatcher, HearsEachUpdateAfterTheSyncViewsWithoutBeingAView) {
    Journal j;
    CountingModel model;
    RecordingView view(j, "v");
    RecordingWatcher watcher(j, "w");
    EXPECT_TRUE(model.addWatcher(&watcher));
    EXPECT_FALSE(model.addWatcher(&watcher));
    // A watcher does not count as a view, so it cannot keep the model from being told that all
    // views have gone.
    EXPECT_TRUE(model.getViews().empty());
    model.addView(&view);
    j.lines.clear();
    model.update(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"v sync 2", "w heard 2"}));
    // The last view going is told as if no watcher were there.
    model.removeView(&view);
    EXPECT_EQ(model.allRemoved, 1);
    EXPECT_EQ(watcher.getWatched(), &model);
}

TEST(ModelWatcher, StopsWhenRemovedDestroyedOrWhenTheModelGoes) {
    Journal j;
    auto model = std::make_unique<CountingModel>();
    RecordingWatcher kept(j, "kept");
    {
        // Destroyed at the end of this block while still registered; the model must not call it
        // later.
        RecordingWatcher shortLived(j, "short");
        model->addWatcher(&shortLived);
        model->addWatcher(&kept);
    }
    RecordingWatcher removed(j, "removed");
    model->addWatcher(&removed);
    EXPECT_TRUE(model->removeWatcher(&removed));
    EXPECT_FALSE(model->removeWatcher(&removed));
    // A watcher removed by another one's handling is not called.
    RecordingWatcher late(j, "late");
    model->addWatcher(&late);
    kept.onHeard = [&] { model->removeWatcher(&late); };
    model->update(8);
    // The journal is not cleared in this test, so this also shows that removal and destruction
    // write no "gone" line.
    EXPECT_EQ(j.lines, std::vector<std::string>{"kept heard 8"});
    model.reset();
    // Only the model's own end is told to a watcher, and its pointer is then cleared.
    EXPECT_EQ(j.lines.back(), "kept gone");
    EXPECT_EQ(kept.getWatched(), nullptr);
}

}  // namespace
