#pragma once
#include "scene/tblObject.h"

// Turns pointer events over the scene into the mouse states of the window
// under the pointer, and follows the hovered window (joining its watcher set,
// so that a window that goes away cannot be left hovered).
class MouseStateDispatcher : public HoverWatcher {
public:
    enum EventKind { kMotion, kLeftDown, kLeftUp, kLeaveWindow };

    MouseStateDispatcher() = default;
    MouseStateDispatcher(const MouseStateDispatcher&) = delete;
    MouseStateDispatcher& operator=(const MouseStateDispatcher&) = delete;
    ~MouseStateDispatcher() override;

    // target: the top-level window under the pointer, or null.
    void dispatch(EventKind kind, tblWindow* target);
    tblWindow* hovered() const { return hovered_; }
    void onTargetDeleted() override { hovered_ = nullptr; }

private:
    tblWindow* hovered_ = nullptr;
};

// Takes the object as the nearest hit so far when it is visible, under the
// point and nearer than `nearest` (or the first hit).
void keepNearerHit(tblObject* object, int x, int y, tblObject*& nearest, float& nearestDepth);

// The visible object under the point that lies nearest (smallest hit depth);
// among equal depths the first in the objects' order. Null when none is hit.
template <class Objects>
tblObject* hitTestNearest(const Objects& objects, int x, int y) {
    tblObject* nearest = nullptr;
    float nearestDepth = 0.0f;
    for (tblObject* object : objects) keepNearerHit(object, x, y, nearest, nearestDepth);
    return nearest;
}
