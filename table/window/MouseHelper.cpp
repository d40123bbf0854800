#include "table/window/MouseHelper.h"

#include <wx/event.h>

#include "table/layout/TableMetrics.h"
#include "table/tiles/tblTile.h"
#include "table/view/tlbView.h"

tblWindow* MouseHelper::findTarget(int x, int y) const {
    if (!view_) return nullptr;
    tblObject* hit = view_->hitTest(x, y);
    // A raised hand tile is drawn above its place: a miss just below the
    // pointer's spot may still be that tile.
    tblObject* raised = view_->getHoveredTile();
    if (!hit && raised && view_->hitTest(x, y - tableMetrics().hoverOffset) == raised) hit = raised;
    if (!hit) return nullptr;
    while (tblObject* parent = hit->getParentObject()) hit = parent;
    // Only scene windows take mouse states.
    return dynamic_cast<tblWindow*>(hit);
}

void MouseHelper::onMouse(const wxMouseEvent& event) {
    const wxEventType type = event.GetEventType();
    EventKind kind;
    if (type == wxEVT_MOTION) {
        kind = kMotion;
    } else if (type == wxEVT_LEFT_DOWN) {
        kind = kLeftDown;
    } else if (type == wxEVT_LEFT_UP) {
        kind = kLeftUp;
    } else if (type == wxEVT_LEAVE_WINDOW) {
        kind = kLeaveWindow;
    } else {
        return;
    }
    // Once the pointer has left the table nothing stays hovered.
    tblWindow* target = kind == kLeaveWindow ? nullptr : findTarget(event.GetX(), event.GetY());
    dispatch(kind, target);
}
