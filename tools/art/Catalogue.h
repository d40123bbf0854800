#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextRaster.h"

enum class Sheet { First, Second };  // "3D_01.tif", "3D_02.tif"

const char* sheetFileName(Sheet sheet);
int sheetWidth(Sheet sheet);
int sheetHeight(Sheet sheet);

// Where one painted cell lies in its picture's block, in frame units.
struct Cell {
    int index;   // what the painter is asked for (frame or face index)
    int column;
    int row;
};

// One item of the art description and how to paint it.
struct Picture {
    std::string what;  // a note for the description file
    int type = 0;
    int subType = 0;
    Sheet sheet = Sheet::First;
    int width = 0;   // of one frame
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    std::vector<Cell> cells;
    std::function<void(Canvas& cell, int index)> paint;

    // The packer's result: the top-left corner of frame 0.
    int x = 0;
    int y = 0;

    int blockColumns() const;
    int blockRows() const;
    int blockWidth() const { return blockColumns() * width; }
    int blockHeight() const { return blockRows() * height; }
};

// Every picture the table asks for. The painters keep a reference to text.
std::vector<Picture> makeCatalogue(const TextRaster& text);
