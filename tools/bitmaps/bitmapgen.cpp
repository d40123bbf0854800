// Draws every picture of the module's windows into the resource folder:
//   mahjong_bitmapgen --out DIR --bold-font FILE --narrow-font FILE
// Pictures of the "mahjong" module land in DIR, those of "lobby" in DIR/lobby.
// Masked and shaped pictures are written without alpha: their cut-away parts
// are magenta (255, 0, 255), as the windows expect.
#include <cstdio>
#include <cctype>
#include <set>
#include <string>

#include <wx/filename.h>
#include <wx/image.h>

#include "BitmapCatalogue.h"
#include "DrawingTool.h"

namespace {

wxBitmapType typeOf(const std::string& file) {
    auto dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png") return wxBITMAP_TYPE_PNG;
    if (ext == "ico") return wxBITMAP_TYPE_ICO;
    if (ext == "gif") return wxBITMAP_TYPE_GIF;
    if (ext == "jpg" || ext == "jpeg") return wxBITMAP_TYPE_JPEG;
    return wxBITMAP_TYPE_BMP;
}

bool write(const WindowBitmap& b, const TextRaster& text, const std::string& outDir) {
    Canvas canvas(b.width, b.height);
    b.paint(canvas, text);
    wxImage image = canvas.toImage();
    wxBitmapType type = typeOf(b.file);
    if (type != wxBITMAP_TYPE_PNG) image.ClearAlpha();  // masks are colours, not alpha
    std::string dir = b.module == "lobby" ? outDir + "/lobby" : outDir;
    wxFileName::Mkdir(wxString::FromUTF8(dir), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string path = dir + "/" + b.file;
    if (!image.SaveFile(wxString::FromUTF8(path), type)) {
        std::fprintf(stderr, "mahjong_bitmapgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DrawingTool tool("mahjong_bitmapgen");
    if (int failed = tool.start(argc, argv, {{"--out", "DIR"}})) return failed;
    const std::string& outDir = tool.options()["--out"];
    wxInitAllImageHandlers();
    std::set<std::string> seen;
    bool ok = true;
    for (const WindowBitmap& b : allWindowBitmaps()) {
        if (!seen.insert(b.module + "/" + b.file).second) {
            std::fprintf(stderr, "mahjong_bitmapgen: %s/%s is registered twice\n", b.module.c_str(),
                         b.file.c_str());
            ok = false;
            continue;
        }
        ok = write(b, tool.text(), outDir) && ok;
    }
    return ok ? 0 : 1;
}
