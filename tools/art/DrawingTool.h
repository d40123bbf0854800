#pragma once
#include <memory>
#include <string>

#include "TextRaster.h"
#include "common/ToolOptions.h"

class wxInitializer;

// What every drawing tool starts with: its command line (the two lettering
// fonts last), the toolkit for the image files, and the fonts opened.
class DrawingTool {
public:
    explicit DrawingTool(std::string name);
    ~DrawingTool();
    DrawingTool(const DrawingTool&) = delete;
    DrawingTool& operator=(const DrawingTool&) = delete;

    // 0 once started; else the exit code (2 for the usage, 1 when the toolkit
    // or the fonts fail), the reason printed.
    int start(int argc, char** argv, ToolOptions::Wanted wanted);

    const ToolOptions& options() const { return options_; }
    const TextRaster& text() const { return *text_; }

private:
    std::string name_;
    ToolOptions options_;
    std::unique_ptr<wxInitializer> wx_;
    std::unique_ptr<TextRaster> text_;
};
