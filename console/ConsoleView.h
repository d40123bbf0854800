#pragma once
#include <string>

#include "vtl/ModelView.h"

class ConsoleFrame;
class ConsoleOutput;

// The base of the developer consoles: a view of one model with a window of
// its own that takes typed lines. Built without an output, it opens its
// window (shown when the constructor returns) and its lines go there, or,
// headless (no display), none and its lines are dropped; built with one, it
// opens none and its lines go to that output.
//
// The view and its window live together: closing the window deletes the
// view, and a view deleted by anything else unlinks and closes its window.
class ConsoleView : public vtl::View {
public:
    explicit ConsoleView(ConsoleOutput* output = nullptr);
    ~ConsoleView() override;

    // One typed line as narrow text, blanks kept.
    virtual void handleCommand(const std::string& line) = 0;
    // Closes the window, which then deletes this view; nothing without one.
    virtual void closeConsole();

    // Output to a console whose window is gone is dropped.
    void appendAction(const std::string& text);
    void appendStatus(const std::string& text);

    ConsoleFrame* getFrame() const { return frame_; }
    // The window is being destroyed: it must not be reached any more.
    void forgetFrame();

private:
    ConsoleOutput* output() const;

    ConsoleFrame* frame_ = nullptr;
    ConsoleOutput* output_ = nullptr;
};
