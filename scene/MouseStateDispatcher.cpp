/*
 * Passes pointer events on to windows as mouse states and remembers the latest target as hovered.
 * The watcher link moves together with hovered_.
 */
#include "scene/MouseStateDispatcher.h"

MouseStateDispatcher::~MouseStateDispatcher() {
    // Otherwise the window would keep a pointer to a destroyed watcher.
    if (hovered_) hovered_->removeWatcher(this);
}

void MouseStateDispatcher::dispatch(EventKind kind, tblWindow* target) {
    switch (kind) {
        case kMotion:
            // The old window gets its leave before the new one gets its enter; motion within one
            // window sends just the move.
            if (hovered_ && hovered_ != target) hovered_->setMouseState(tblWindow::kLeave);
            if (target) {
                if (target != hovered_) target->setMouseState(tblWindow::kEnter);
                target->setMouseState(tblWindow::kMove);
            }
            break;
        case kLeftDown:
            if (target) target->setMouseState(tblWindow::kLeftDown);
            break;
        case kLeftUp:
            if (target) target->setMouseState(tblWindow::kLeftUp);
            break;
        case kLeaveWindow:
            if (hovered_) hovered_->setMouseState(tblWindow::kLeave);
            break;
    }
    if (hovered_) hovered_->removeWatcher(this);
    hovered_ = target;
    if (hovered_) hovered_->addWatcher(this);
}

void keepNearerHit(tblObject* object, int x, int y, tblObject*& nearest, float& nearestDepth) {
    if (!object->isVisible()) return;
    float depth = 0.0f;
    if (!object->hitTest(x, y, depth)) return;
    // The first hit is taken whatever its depth; later ones must be strictly nearer, so of depths
    // 5, 3 and 3 the second stays.
    if (!nearest || depth < nearestDepth) {
        nearest = object;
        nearestDepth = depth;
    }
}
