#pragma once
#include <cstdint>
#include <vector>

#include <wx/event.h>

#include "vtl/SafeReferenced.h"

namespace vtl {

class View;
class ModelWatcher;

// Observer subject. update() reaches synchronous views at once and
// asynchronous views later, from the event loop (vtl::runPending). Views may
// be added or removed while an update is being dispatched: a view removed
// meanwhile is not called, a view added meanwhile is called from the next
// update on.
class Model : public SafeReferenced {
public:
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override;  // detaches every view (onDetachModel)

    virtual void update(uint32_t flags, void* data = nullptr, View* source = nullptr);

    bool addView(View* view);     // false when null or already attached elsewhere
    bool removeView(View* view);  // false when not one of ours
    void removeAllViews();
    bool hasView(const View* view) const;
    const std::vector<View*>& getViews() const { return views_; }

    // Watchers hear the updates but are none of the views (below).
    bool addWatcher(ModelWatcher* watcher);     // false when null or watching already
    bool removeWatcher(ModelWatcher* watcher);  // false when not one of ours

protected:
    // The last view went away (removeView or removeAllViews).
    virtual void onAllViewRemoved() {}

private:
    friend class View;
    void deliverAsync(View* view, uint32_t flags, void* data, View* source, uint64_t generation);
    std::vector<View*> views_;
    std::vector<ModelWatcher*> watchers_;
};

// Hears every update of one model, after its synchronous views, without being
// one of its views: the model's view list, and what the model does when its
// last view goes, know nothing of it. For tools that look on from outside
// (the development host's account of a run), never for the module's views.
class ModelWatcher {
public:
    ModelWatcher() = default;
    ModelWatcher(const ModelWatcher&) = delete;
    ModelWatcher& operator=(const ModelWatcher&) = delete;
    virtual ~ModelWatcher();  // stops watching

    Model* getWatched() const { return watched_; }
    virtual void onWatchedUpdate(uint32_t flags) = 0;
    // The model is being destroyed; the watcher may delete itself here.
    virtual void onWatchedGone() {}

private:
    friend class Model;
    Model* watched_ = nullptr;
};

class View : public wxEvtHandler {
public:
    explicit View(bool asynchronous = false) : asynchronous_(asynchronous) {}
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    ~View() override;  // leaves its model

    Model* getModel() const { return model_; }
    bool isAsynchronous() const { return asynchronous_; }
    void setAsynchronous(bool on) { asynchronous_ = on; }

    virtual void activate() {}
    virtual void onSyncUpdate(uint32_t /*flags*/, void* /*data*/, View* /*source*/) {}
    virtual void onAsynUpdate(uint32_t /*flags*/) {}
    virtual void onAttachModel() {}
    virtual void onDetachModel() {}

    // An update of this view alone, as its model would send it.
    void update(uint32_t flags, void* data = nullptr, View* source = nullptr);

private:
    friend class Model;
    Model* model_ = nullptr;
    bool asynchronous_;
    uint64_t generation_ = 0;  // bumped at each attach/detach; stale async updates drop
};

}  // namespace vtl
