/*
 * Answers whether a parent is minimised and restores it, through the toolkit unless a replacement
 * is installed.
 */
#include "dialogs/common/ParentWindows.h"

#include <wx/toplevel.h>

namespace {

class ToolkitParents : public ParentWindows {
public:
    bool isMinimised(wxWindow& parent) override {
        // The cast is null for a window that is not top-level, which then counts as not minimised.
        auto* frame = wxDynamicCast(&parent, wxTopLevelWindow);
        return frame && frame->IsIconized();
    }
    void restore(wxWindow& parent) override {
        if (auto* frame = wxDynamicCast(&parent, wxTopLevelWindow)) frame->Iconize(false);
    }
};

ToolkitParents g_toolkitParents;
ParentWindows* g_parents = nullptr;

}  // namespace

void setParentWindows(ParentWindows* windows) { g_parents = windows; }

ParentWindows& parentWindows() { return g_parents ? *g_parents : g_toolkitParents; }
