// Tells in one line whether two pictures show the same pixels, as the
// demonstration tells of each picture it saves beside its copy in docs/:
//
//   mahjong_picturecompare PICTURE REFERENCE
//
// Exit code 0 when every pixel is the same (the files' encoding aside), 1
// when the sizes or some pixels differ (the count and the first one are
// told), 2 for a bad command line or a file that does not load.
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

constexpr int kBadUse = 2;

bool samePixel(const wxImage& a, const wxImage& b, int x, int y) {
    return a.GetRed(x, y) == b.GetRed(x, y) && a.GetGreen(x, y) == b.GetGreen(x, y) &&
           a.GetBlue(x, y) == b.GetBlue(x, y);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mahjong_picturecompare PICTURE REFERENCE\n");
        return kBadUse;
    }
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    const char* pictureFile = argv[1];
    const char* referenceFile = argv[2];
    wxImage picture, reference;
    if (!picture.LoadFile(pictureFile) || !reference.LoadFile(referenceFile)) {
        std::fprintf(stderr, "mahjong_picturecompare: cannot load %s or %s\n", pictureFile, referenceFile);
        return kBadUse;
    }
    if (picture.GetSize() != reference.GetSize()) {
        std::printf("%s is %d x %d, %s %d x %d\n", pictureFile, picture.GetWidth(), picture.GetHeight(),
                    referenceFile, reference.GetWidth(), reference.GetHeight());
        return 1;
    }
    long differing = 0;
    int firstX = 0, firstY = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (samePixel(picture, reference, x, y)) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (differing == 0) {
        std::printf("%s equals %s pixel for pixel\n", pictureFile, referenceFile);
        return 0;
    }
    std::printf("%s differs from %s in %ld pixels, the first at (%d, %d)\n", pictureFile, referenceFile,
                differing, firstX, firstY);
    return 1;
}
