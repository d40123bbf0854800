// Draws every tile face of every face set on its tile body, cut from the
// built sheets through the art description, into one PNG for a person to
// look at. Then every tile body with and without its shading, and meld
// tiles with their claim markers.
//   mahjong_tilechart --resources DIR --out FILE --bold-font FILE --narrow-font FILE
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <wx/image.h>

#include "art/Canvas.h"
#include "art/TextRaster.h"
#include "art/DrawingTool.h"
#include "table/art/ResourceDescriptionReader.h"
#include "table/art/ResourceDescriptions.h"
#include "vtl/Text.h"

namespace {

// The body each face set lies on, as the table pairs them.
const int kFaceSetBodies[] = {0, 0, 1, 2, 3, 4, 16, 17, 18, 19};
const char* const kFaceSetNames[] = {
    "0 bottom discards", "1 top seat",        "2 left seat",   "3 right seat",
    "4 bottom standing", "5 bottom melds",    "6 flowers, bottom", "7 flowers, top",
    "8 flowers, left",   "9 flowers, right"};
constexpr int kGap = 4;
constexpr int kLabelHeight = 22;

using Sheets = std::map<std::string, Canvas>;

bool loadSheets(const std::string& dir, Sheets& sheets) {
    for (const char* base : {"3D_01", "3D_02"}) {
        wxImage image;
        if (!image.LoadFile(wxString::FromUTF8(dir + "/" + base + ".tif"), wxBITMAP_TYPE_TIFF))
            return false;
        sheets.emplace(std::string(base) + "T", Canvas::fromImage(image));
        image.ClearAlpha();  // as the render system caches the opaque name
        sheets.emplace(base, Canvas::fromImage(image));
    }
    return true;
}

void drawItem(Canvas& target, const Sheets& sheets, const ImageItem& item, int x, int y) {
    auto sheet = sheets.find(item.imageName);
    if (sheet == sheets.end()) return;
    const Canvas piece = sheet->second.cut(item.src.left, item.src.top,
                                           item.dst.right - item.dst.left,
                                           item.dst.bottom - item.dst.top);
    target.draw(piece, x + item.dst.left, y + item.dst.top);
}

struct Tile {
    ImageItem body, face, shade;
    int width = 0, height = 0;
};

Tile tileOf(const ResourceDescriptions& art, int bodyType, int faceSet, int face) {
    Tile t;
    if (art.getDescription(1, bodyType, 0, t.body)) t.body.imageName = "3D_02T";
    if (art.getDescription(1, bodyType, 3, t.shade)) t.shade.imageName = "3D_02T";
    if (faceSet >= 0) art.getTileFaceDescription(faceSet, face, t.face);
    t.width = t.body.dst.right;
    t.height = t.body.dst.bottom;
    return t;
}

// One face set in the rows of the sheet: 9, 9, 9, 7 and 9 faces.
Canvas faceSetBlock(const ResourceDescriptions& art, const Sheets& sheets, const TextRaster& text,
                    int faceSet) {
    static const int kRows[] = {9, 9, 9, 7, 9};
    const bool flowers = faceSet >= 6;
    const Tile sample = tileOf(art, kFaceSetBodies[faceSet], faceSet, 0);
    const int rows = flowers ? 1 : 5;
    Canvas block(9 * (sample.width + kGap), kLabelHeight + rows * (sample.height + kGap));
    text.draw(block, TextRaster::Narrow, std::string("face set ") + kFaceSetNames[faceSet], 15,
              0, 16, Colour::rgb(0xFFFFFF));
    int face = 0;
    for (int row = 0; row < rows; ++row) {
        const int count = flowers ? 8 : kRows[row];
        for (int col = 0; col < count; ++col, ++face) {
            const Tile t = tileOf(art, kFaceSetBodies[faceSet], faceSet, face);
            const int x = col * (t.width + kGap), y = kLabelHeight + row * (t.height + kGap);
            drawItem(block, sheets, t.body, x, y);
            drawItem(block, sheets, t.face, x, y);
        }
    }
    return block;
}

// Every body, then the same with its shading (frame 3).
Canvas bodyBlock(const ResourceDescriptions& art, const Sheets& sheets, const TextRaster& text) {
    Canvas block(20 * (49 + kGap), kLabelHeight + 2 * (72 + kGap));
    text.draw(block, TextRaster::Narrow, "tile bodies 0..19; below, shaded", 15, 0, 16,
              Colour::rgb(0xFFFFFF));
    int x = 0;
    for (int body = 0; body < 20; ++body) {
        const Tile t = tileOf(art, body, -1, 0);
        drawItem(block, sheets, t.body, x, kLabelHeight);
        drawItem(block, sheets, t.body, x, kLabelHeight + 72 + kGap);
        drawItem(block, sheets, t.shade, x, kLabelHeight + 72 + kGap);
        x += t.width + kGap;
    }
    return block;
}

// Meld tiles of each seat with the claim marker of each direction (from
// the left, top, right and bottom seat).
Canvas claimBlock(const ResourceDescriptions& art, const Sheets& sheets, const TextRaster& text) {
    const int faceSets[] = {5, 3, 1, 2}, bodies[] = {4, 2, 0, 1};
    // Room around each tile: the markers of the small tiles lie beside them.
    const int room = 12;
    Canvas block(room + 16 * (49 + room), kLabelHeight + 66 + room);
    text.draw(block, TextRaster::Narrow, "claimed meld tiles of the four seats", 15, 0, 16,
              Colour::rgb(0xFFFFFF));
    int x = room;
    for (int seat = 0; seat < 4; ++seat) {
        for (int frame = 0; frame < 4; ++frame) {
            const Tile t = tileOf(art, bodies[seat], faceSets[seat], 4 + 9 * frame);
            ImageItem marker;
            if (art.getDescription(4, seat, frame, marker)) marker.imageName = "3D_01T";
            drawItem(block, sheets, t.body, x, kLabelHeight);
            drawItem(block, sheets, t.face, x, kLabelHeight);
            drawItem(block, sheets, marker, x, kLabelHeight);
            x += t.width + room;
        }
    }
    return block;
}

}  // namespace

int main(int argc, char** argv) {
    DrawingTool tool("mahjong_tilechart");
    if (int failed = tool.start(argc, argv, {{"--resources", "DIR"}, {"--out", "FILE"}})) return failed;
    const std::string& dir = tool.options()["--resources"];
    const std::string& out = tool.options()["--out"];
    const TextRaster& text = tool.text();
    wxImage::AddHandler(new wxTIFFHandler);
    wxImage::AddHandler(new wxPNGHandler);
    std::vector<ResourceDescription> list;
    Sheets sheets;
    if (!readResourceDescriptions(vtl::widePath(dir + "/resourceinfo.xml"), list) ||
        !loadSheets(dir, sheets)) {
        std::fprintf(stderr, "mahjong_tilechart: cannot read the art in %s\n", dir.c_str());
        return 1;
    }
    const ResourceDescriptions art(list);
    std::vector<Canvas> blocks;
    for (int set = 0; set < 10; ++set) blocks.push_back(faceSetBlock(art, sheets, text, set));
    blocks.push_back(bodyBlock(art, sheets, text));
    blocks.push_back(claimBlock(art, sheets, text));

    // Blocks left to right, wrapping at a fixed width.
    const int width = 1100;
    int x = kGap, y = kGap, rowHeight = 0, height = 0;
    std::vector<std::pair<int, int>> places;
    for (const Canvas& b : blocks) {
        if (x > kGap && x + b.width() > width) {
            x = kGap;
            y += rowHeight + 3 * kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += b.width() + 4 * kGap;
        rowHeight = std::max(rowHeight, b.height());
        height = std::max(height, y + b.height() + kGap);
    }
    Canvas chart(std::max(width, 20 * (49 + kGap) + 2 * kGap), height);
    chart.fillRect(0, 0, chart.width(), chart.height(), Colour::rgb(0x0C3325));
    for (size_t i = 0; i < blocks.size(); ++i) chart.draw(blocks[i], places[i].first, places[i].second);
    wxImage image = chart.toImage();
    image.ClearAlpha();
    if (!image.SaveFile(wxString::FromUTF8(out), wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "mahjong_tilechart: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
