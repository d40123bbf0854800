/*
 * Starts a drawing tool in an order where each step needs the one before: options, then wxWidgets,
 * then the fonts the options name.
 */
#include "DrawingTool.h"

#include <cstdio>
#include <utility>

#include <wx/init.h>

DrawingTool::DrawingTool(std::string name) : name_(std::move(name)) {}

DrawingTool::~DrawingTool() {
    text_.reset();  // before the toolkit goes
}

int DrawingTool::start(int argc, char** argv, ToolOptions::Wanted wanted) {
    // Works on a by-value copy, so the caller's list keeps its own entries.
    wanted.emplace_back("--bold-font", "FILE");
    wanted.emplace_back("--narrow-font", "FILE");
    if (!options_.read(argc, argv, wanted)) return 2;
    wx_ = std::make_unique<wxInitializer>();
    if (!wx_->IsOk()) {
        std::fprintf(stderr, "%s: cannot initialise wxWidgets\n", name_.c_str());
        return 1;
    }
    const std::string& bold = options_["--bold-font"];
    const std::string& narrow = options_["--narrow-font"];
    // Until this point text_ is null, so text() must not be used before start has succeeded.
    text_ = std::make_unique<TextRaster>(bold, narrow);
    if (!text_->isOk()) {
        std::fprintf(stderr, "%s: cannot open the fonts %s, %s\n", name_.c_str(), bold.c_str(), narrow.c_str());
        return 1;
    }
    return 0;
}
