#pragma once
#include <string>

// Where a console's lines go: its window's two lists, or whatever else
// listens (a console without a window). Texts are narrow and may hold
// several lines separated by line feeds.
class ConsoleOutput {
public:
    virtual ~ConsoleOutput() = default;
    // Adds the lines at the end of the running history.
    virtual void appendAction(const std::string& text) = 0;
    // Replaces the picture of the model by these lines.
    virtual void appendStatus(const std::string& text) = 0;
};
