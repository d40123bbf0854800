/*
 * Links views and watchers to a model and passes updates on to them. An update first runs through
 * the views synchronously, then through the watchers, and last posts an onAsynUpdate for the views
 * that are asynchronous. A link has two ends, an entry in the model's list and a back pointer in
 * the view or watcher, and both are set before that view's attach or detach hook runs. A
 * generation number, held in the view and in a shared map, lets a posted update find out whether
 * the attachment it was meant for still stands.
 */
#include "vtl/ModelView.h"

#include <algorithm>
#include <unordered_map>

#include "vtl/Clock.h"

namespace vtl {

namespace {
// Live views with the generation of their current attachment, so that an
// asynchronous update posted earlier never reaches a view that was removed,
// re-attached or destroyed since. GUI thread only.
std::unordered_map<const View*, uint64_t>& liveViews() {
    static std::unordered_map<const View*, uint64_t> views;
    return views;
}
uint64_t nextGeneration() {
    static uint64_t generation = 0;
    return ++generation;
}
void markGeneration(View* view, uint64_t& generation) {
    // The number changes on attach and on detach: a view attached as 5 and then removed as 6 no
    // longer matches an update posted under 5.
    generation = nextGeneration();
    liveViews()[view] = generation;
}
}  // namespace

Model::~Model() {
    std::vector<View*> views;
    // With the list swapped out first, a hook that calls removeView on this model finds no entry
    // and cannot change the list being walked. Unlike removeAllViews, this path does not call
    // onAllViewRemoved.
    views.swap(views_);
    for (View* v : views) {
        v->model_ = nullptr;
        markGeneration(v, v->generation_);
        v->onDetachModel();
    }
    std::vector<ModelWatcher*> watchers;
    watchers.swap(watchers_);
    for (ModelWatcher* w : watchers) {
        w->watched_ = nullptr;
        w->onWatchedGone();
    }
}

void Model::update(uint32_t flags, void* data, View* source) {
    // A copy, because a handler may add or remove views during the walk. A view added meanwhile
    // gets neither the synchronous nor the posted call of this update.
    const std::vector<View*> snapshot = views_;
    for (View* v : snapshot) {
        if (!hasView(v)) continue;  // removed by an earlier view's handling
        v->onSyncUpdate(flags, data, source);
    }
    // Copied after the views have run, so a watcher added by a view's handler still hears this
    // update.
    const std::vector<ModelWatcher*> watching = watchers_;
    for (ModelWatcher* w : watching)
        if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end())
            w->onWatchedUpdate(flags);
    for (View* v : snapshot) {
        if (!hasView(v) || !v->isAsynchronous()) continue;
        // Read after the synchronous pass, so a view that was removed and attached again during it
        // is posted under its present attachment.
        uint64_t generation = v->generation_;
        postToLoop([v, flags, generation] {
            auto it = liveViews().find(v);
            // The map is asked before v is used: the tests stop at the first that holds, so model_
            // is not read through a pointer whose view is gone.
            if (it == liveViews().end() || it->second != generation || !v->model_) return;
            v->onAsynUpdate(flags);
        });
    }
}

bool Model::addView(View* view) {
    // A view has one model at a time; it must be removed from the old one before it can be added
    // here, and adding it twice returns false.
    if (!view || view->model_) return false;
    views_.push_back(view);
    view->model_ = this;
    markGeneration(view, view->generation_);
    view->onAttachModel();
    return true;
}

bool Model::removeView(View* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return false;
    views_.erase(it);
    view->model_ = nullptr;
    markGeneration(view, view->generation_);
    view->onDetachModel();
    if (views_.empty()) onAllViewRemoved();
    return true;
}

void Model::removeAllViews() {
    if (views_.empty()) return;
    std::vector<View*> views;
    views.swap(views_);
    for (View* v : views) {
        v->model_ = nullptr;
        markGeneration(v, v->generation_);
        v->onDetachModel();
    }
    onAllViewRemoved();
}

bool Model::addWatcher(ModelWatcher* watcher) {
    if (!watcher || watcher->watched_) return false;
    watchers_.push_back(watcher);
    watcher->watched_ = this;
    return true;
}

bool Model::removeWatcher(ModelWatcher* watcher) {
    auto it = std::find(watchers_.begin(), watchers_.end(), watcher);
    if (it == watchers_.end()) return false;
    watchers_.erase(it);
    watcher->watched_ = nullptr;
    return true;
}

ModelWatcher::~ModelWatcher() {
    // Takes the watcher out of the model's list, so that a later update does not call a destroyed
    // object. onWatchedGone is not called on this path.
    if (watched_) watched_->removeWatcher(this);
}

bool Model::hasView(const View* view) const {
    return std::find(views_.begin(), views_.end(), view) != views_.end();
}

View::~View() {
    if (model_) model_->removeView(this);
    // Must follow removeView, which writes a fresh map entry for this view; erased earlier, the
    // entry would come back and outlive the view.
    liveViews().erase(this);
}

void View::update(uint32_t flags, void* data, View* source) {
    onSyncUpdate(flags, data, source);
    if (!asynchronous_) return;
    View* self = this;
    uint64_t generation = generation_;
    postToLoop([self, flags, generation] {
        auto it = liveViews().find(self);
        // Unlike the model's posted update, this one does not ask for a model, so it can reach a
        // detached view as long as its generation is unchanged.
        if (it == liveViews().end() || it->second != generation) return;
        self->onAsynUpdate(flags);
    });
}

}  // namespace vtl
