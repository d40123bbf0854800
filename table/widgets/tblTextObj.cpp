/*
 * Holds the content of a text line or a picture; each setter stores it and asks for a redraw, and
 * draw adds it to the scene.
 */
#include "table/widgets/tblTextObj.h"

void tblTextObj::setText(const std::wstring& text) {
    item_.text = text;
    invalidate();
}

void tblTextObj::setFont(const std::string& font) {
    item_.fontName = font;
    invalidate();
}

void tblTextObj::setColour(uint32_t colour) {
    item_.colour = colour;
    invalidate();
}

void tblRectObj::setImage(const ImageItem& item) {
    item_.depth = item.depth;
    item_.dst = item.dst;
    item_.src = item.src;
    item_.imageName = item.imageName;
    invalidate();
}

void placeLine(tblTextObj& line, tblObject& panel, const std::wstring& text,
               const std::string& font, uint32_t colour, int x, int y, float depth) {
    line.setText(text);
    line.setFont(font);
    line.setColour(colour);
    line.setParent(&panel);
    line.setPosition(x, y, depth);
    // Rendering comes last so that the pass uses the new text, parent and position.
    line.renderPass();
}
