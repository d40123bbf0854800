#pragma once
#include "vtl/ModelView.h"

// The panels follow the lobby's models through views they own and move from
// one model to the next as the user scrolls or the tournament changes.

// Takes the view off its model, when it has one.
inline void detachView(vtl::View* view) {
    if (vtl::Model* model = view ? view->getModel() : nullptr) model->removeView(view);
}

// Takes the view off its model and onto `to`; without one it stays detached.
inline void moveView(vtl::View& view, vtl::Model* to) {
    detachView(&view);
    if (to) to->addView(&view);
}
