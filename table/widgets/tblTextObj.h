#pragma once
#include <cstdint>
#include <string>

#include "scene/tblObject.h"

// One line of text.
class tblTextObj : public tblObject {
public:
    std::string className() const override { return "tblTextObj"; }
    void draw() override { addText(item_); }
    void onCreate() override {}
    void update() override {}

    void setText(const std::wstring& text);
    void setFont(const std::string& font);
    void setColour(uint32_t colour);
    const TextItem& item() const { return item_; }

private:
    TextItem item_;
};

// One picture.
class tblRectObj : public tblObject {
public:
    std::string className() const override { return "tblRectObj"; }
    void draw() override { addImage(item_); }
    void onCreate() override {}
    void update() override {}

    // Takes depth, both rectangles and the image name.
    void setImage(const ImageItem& item);
    const ImageItem& image() const { return item_; }

private:
    ImageItem item_;
};

// How the panels put a line of theirs: text, font and colour, under the
// panel at (x, y) one step nearer than it, then drawn.
void placeLine(tblTextObj& line, tblObject& panel, const std::wstring& text,
               const std::string& font, uint32_t colour, int x, int y, float depth = -1.0f);
