// Draws the table's two image sheets and writes their description.
//   mahjong_artgen --out DIR --bold-font FILE --narrow-font FILE
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/imagtiff.h>

#include "Catalogue.h"
#include "DrawingTool.h"
#include "SheetPacker.h"

namespace {

// Escapes text for the comments in the description. XML forbids "--" inside a comment, so a hyphen
// after a hyphen gets a space before it: "a--b" becomes "a- -b". Testing the end of out rather
// than s splits longer runs as well.
std::string xmlText(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else if (c == '-' && !out.empty() && out.back() == '-') out += " -";  // no "--" in comments
        else out += c;
    }
    return out;
}

bool writeDescription(const std::vector<Picture>& pictures, const std::string& path) {
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Where each picture of the table lies in its sheet. Written by mahjong_artgen. -->\n"
        << "<Items>\n";
    for (const Picture& p : pictures) {
        out << "  <!-- " << xmlText(p.what) << " -->\n"
            << "  <Item Image=\"" << sheetFileName(p.sheet) << "\" Type=\"" << p.type
            << "\" SubType=\"" << p.subType << "\" X=\"" << p.x << "\" Y=\"" << p.y
            << "\" Width=\"" << p.width << "\" Height=\"" << p.height << "\"";
        // Offsets are left out when both are 0; if one is set, both are written.
        if (p.offsetX || p.offsetY)
            out << " OffSetX=\"" << p.offsetX << "\" OffSetY=\"" << p.offsetY << "\"";
        out << "/>\n";
    }
    out << "</Items>\n";
    // Also false when the file could not be opened, as the stream then stays failed through the
    // writes above.
    return static_cast<bool>(out);
}

bool writeSheet(const std::vector<Picture>& pictures, Sheet sheet, const std::string& path) {
    Canvas canvas(sheetWidth(sheet), sheetHeight(sheet));
    for (const Picture& p : pictures) {
        if (p.sheet != sheet) continue;
        for (const Cell& cell : p.cells) {
            // A cell gets a canvas of its own, so its painter starts at (0, 0) and cannot reach
            // into the neighbours. With p.x = 100 and a width of 40, column 2 lands at 180.
            Canvas c(p.width, p.height);
            p.paint(c, cell.index);
            canvas.copy(c, p.x + cell.column * p.width, p.y + cell.row * p.height);
        }
    }
    wxImage image = canvas.toImage();
    image.SetOption(wxIMAGE_OPTION_COMPRESSION, 5);  // LZW
    return image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_TIFF);
}

}  // namespace

int main(int argc, char** argv) {
    DrawingTool tool("mahjong_artgen");
    if (int failed = tool.start(argc, argv, {{"--out", "DIR"}})) return failed;
    const std::string& outDir = tool.options()["--out"];
    // SaveFile needs this handler to write TIFF; wxImage takes over its ownership.
    wxImage::AddHandler(new wxTIFFHandler);
    std::vector<Picture> pictures = makeCatalogue(tool.text());
    std::string error;
    // Has to come before both writers, which read each picture's position in its sheet.
    if (!packSheets(pictures, error)) {
        std::fprintf(stderr, "mahjong_artgen: %s\n", error.c_str());
        return 1;
    }
    for (Sheet sheet : {Sheet::First, Sheet::Second}) {
        const std::string path = outDir + "/" + sheetFileName(sheet);
        if (!writeSheet(pictures, sheet, path)) {
            std::fprintf(stderr, "mahjong_artgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // Written last, so a sheet that fails to save leaves the description untouched.
    const std::string description = outDir + "/resourceinfo.xml";
    if (!writeDescription(pictures, description)) {
        std::fprintf(stderr, "mahjong_artgen: cannot write %s\n", description.c_str());
        return 1;
    }
    return 0;
}
