// Does a picture of the screen show one part of a button's bitmap strip at a
// place, as the button should show it? Every pixel of the part that the
// button's mask keeps (all but magenta) must stand in the picture unchanged.
//
//   picture_part_check PICTURE X Y STRIP PARTS INDEX
//
// Exit code 0 when it does; 1 when a pixel differs (the first one is told,
// with the count); 2 for a bad command line or a file that does not load.
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kBadUse = 2;

bool readNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

bool isMask(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 255;
}

}  // namespace

int main(int argc, char** argv) {
    long x = 0, y = 0, parts = 0, index = 0;
    if (argc != 7 || !readNumber(argv[2], x) || !readNumber(argv[3], y) || !readNumber(argv[5], parts) ||
        !readNumber(argv[6], index) || parts < 1 || index < 0 || index >= parts) {
        std::fprintf(stderr, "usage: picture_part_check PICTURE X Y STRIP PARTS INDEX\n");
        return kBadUse;
    }
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    wxImage picture, strip;
    if (!picture.LoadFile(argv[1]) || !strip.LoadFile(argv[4])) {
        std::fprintf(stderr, "picture_part_check: cannot load %s or %s\n", argv[1], argv[4]);
        return kBadUse;
    }
    const int width = strip.GetWidth() / static_cast<int>(parts);
    const int height = strip.GetHeight();
    const int left = static_cast<int>(index) * width;
    if (x < 0 || y < 0 || x + width > picture.GetWidth() || y + height > picture.GetHeight()) {
        std::printf("part %ld of %s (%d x %d) does not lie inside %s (%d x %d) at (%ld, %ld)\n", index, argv[4],
                    width, height, argv[1], picture.GetWidth(), picture.GetHeight(), x, y);
        return 1;
    }
    int kept = 0, differing = 0;
    std::string first;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            if (isMask(strip, left + px, py)) continue;
            ++kept;
            const int sx = static_cast<int>(x) + px, sy = static_cast<int>(y) + py;
            const bool same = picture.GetRed(sx, sy) == strip.GetRed(left + px, py) &&
                              picture.GetGreen(sx, sy) == strip.GetGreen(left + px, py) &&
                              picture.GetBlue(sx, sy) == strip.GetBlue(left + px, py);
            if (same) continue;
            if (differing++ == 0) {
                char text[200];
                std::snprintf(text, sizeof text, "(%d, %d): picture %d,%d,%d, part %d,%d,%d", px, py,
                              picture.GetRed(sx, sy), picture.GetGreen(sx, sy), picture.GetBlue(sx, sy),
                              strip.GetRed(left + px, py), strip.GetGreen(left + px, py),
                              strip.GetBlue(left + px, py));
                first = text;
            }
        }
    if (differing == 0) {
        std::printf("%s shows part %ld of %s at (%ld, %ld): %d pixels\n", argv[1], index, argv[4], x, y, kept);
        return 0;
    }
    std::printf("%s does not show part %ld of %s at (%ld, %ld): %d of %d pixels differ, the first at %s\n",
                argv[1], index, argv[4], x, y, differing, kept, first.c_str());
    return 1;
}
