/*
 * Passes lines to the given output or else to a window it opens itself. View and window point to
 * each other, and whichever is destroyed first unlinks the other.
 */
#include "console/ConsoleView.h"

#include "console/ConsoleFrame.h"
#include "console/ConsoleLayout.h"
#include "vtl/Display.h"

ConsoleView::ConsoleView(ConsoleOutput* output) : output_(output) {
    if (output_ || !vtl::windowsAllowed("console window")) return;
    ConsoleLayout::module().ensureLoaded();
    frame_ = new ConsoleFrame(nullptr);
    frame_->setOwner(this);
    frame_->Show();
}

ConsoleView::~ConsoleView() {
    ConsoleFrame* frame = frame_;
    frame_ = nullptr;
    if (!frame) return;
    // No later Enter or close on the window may reach this view.
    frame->setOwner(nullptr);
    frame->Destroy();
}

void ConsoleView::closeConsole() {
    // The window's destructor deletes this view, so a view with a window must live on the heap.
    if (frame_) frame_->Destroy();
}

void ConsoleView::forgetFrame() { frame_ = nullptr; }

ConsoleOutput* ConsoleView::output() const {
    if (output_) return output_;
    // Null when no window was opened; the lines are then dropped.
    return frame_;
}

void ConsoleView::appendAction(const std::string& text) {
    if (ConsoleOutput* out = output()) out->appendAction(text);
}

void ConsoleView::appendStatus(const std::string& text) {
    if (ConsoleOutput* out = output()) out->appendStatus(text);
}
