#pragma once
#include "scene/MouseStateDispatcher.h"

class tlbView;
class wxMouseEvent;

// The table window's mouse: finds the scene window under the pointer
// through the table view and hands it its mouse states.
class MouseHelper : public MouseStateDispatcher {
public:
    void setTableView(tlbView* view) { view_ = view; }
    tlbView* getTableView() const { return view_; }

    // Motion, left button down and up, and leaving the window.
    void onMouse(const wxMouseEvent& event);
    // The top-level scene window under the point, or null.
    tblWindow* findTarget(int x, int y) const;

private:
    tlbView* view_ = nullptr;
};
