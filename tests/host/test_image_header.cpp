// Picture headers checked before the toolkit's decoders trust them, and the
// toolkit's assertions turned into log records.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/debug.h>

#include "TestFiles.h"
#include "vtl/ImageHeader.h"
#include "vtl/Log.h"
#include "vtl/ToolkitAsserts.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the low `width` bytes, least significant first: putLe(b, 54, 4) adds 36 00 00 00.
// `width` must not pass 8, as a shift by 64 bits is undefined.
void putLe(Bytes& b, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) b.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
// The same bytes from the top down, as PNG and JPEG store numbers: putBe(b, 13, 4) adds 00 00 00
// 0D.
void putBe(Bytes& b, uint64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) b.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
void putText(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

// A BMP info header (40 bytes): size, width, height, planes, bits,
// compression, then zeros.
Bytes dibHeader(int32_t width, int32_t height, int bits, uint32_t compression = 0, int planes = 1) {
    Bytes b;
    putLe(b, 40, 4);
    putLe(b, static_cast<uint32_t>(width), 4);
    // A negative height, meaning rows stored top down, keeps its two's complement bits: -30000 is
    // 0xFFFF8AD0 and goes out as D0 8A FF FF.
    putLe(b, static_cast<uint32_t>(height), 4);
    putLe(b, planes, 2);
    putLe(b, bits, 2);
    putLe(b, compression, 4);
    // The fields so far take 20 bytes; the other 20 are zeros.
    b.resize(40, 0);
    return b;
}

// A BMP file: the file header, the info header and `pixels` bytes.
Bytes bmp(int32_t width, int32_t height, int bits, size_t pixels, uint32_t compression = 0, int planes = 1) {
    Bytes b{'B', 'M'};
    // 54 is the file header of 14 bytes (2 + 4 + 4 + 4) plus the info header of 40. It is also the
    // offset of the pixels written below.
    putLe(b, 54 + pixels, 4);
    putLe(b, 0, 4);
    putLe(b, 54, 4);
    const Bytes info = dibHeader(width, height, bits, compression, planes);
    b.insert(b.end(), info.begin(), info.end());
    // `pixels` is independent of width and height, so a case can hold fewer bytes than its header
    // claims.
    b.resize(54 + pixels, 0);
    return b;
}

// Signature and IHDR chunk only. The chunk's length of 13 is 4 + 4 for the size, depth, colour
// type and three method bytes. The check value stays zero and no pixel data follows, yet such a
// header has to pass.
Bytes png(uint32_t width, uint32_t height, int depth = 8, int colour = 2) {
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putBe(b, 13, 4);
    putText(b, "IHDR");
    putBe(b, width, 4);
    putBe(b, height, 4);
    b.push_back(static_cast<unsigned char>(depth));
    b.push_back(static_cast<unsigned char>(colour));
    b.resize(b.size() + 3 + 4, 0);  // methods and the chunk's check
    return b;
}

// An icon directory of one image, the image (PNG or DIB) right after it.
Bytes icon(const Bytes& image, uint32_t claimedLength = 0) {
    Bytes b;
    putLe(b, 0, 2);
    putLe(b, 1, 2);
    putLe(b, 1, 2);
    b.insert(b.end(), {0, 0, 0, 0});
    putLe(b, 1, 2);
    putLe(b, 32, 2);
    // A `claimedLength` of 0 stands for the true length. With 4096 the entry reaches to byte 22 +
    // 4096, while a file around the 33-byte PNG ends at 55.
    putLe(b, claimedLength ? claimedLength : image.size(), 4);
    // The image starts at 22: 6 bytes of directory header and one entry of 16.
    putLe(b, 22, 4);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// The screen and the frame have sizes of their own, so each can be made wrong alone. The flags
// byte after the screen size is 0, so no colour table comes before the first block.
Bytes gif(uint16_t screenWidth, uint16_t screenHeight, uint16_t frameWidth, uint16_t frameHeight) {
    Bytes b;
    putText(b, "GIF89a");
    putLe(b, screenWidth, 2);
    putLe(b, screenHeight, 2);
    b.insert(b.end(), {0, 0, 0});
    b.push_back(0x21);  // an extension with one sub-block
    // Four bytes of data and a closing empty sub-block. A reader has to step over them to reach
    // the frame at 0x2C.
    b.insert(b.end(), {0xF9, 4, 0, 0, 0, 0, 0});
    b.push_back(0x2C);
    putLe(b, 0, 2);
    putLe(b, 0, 2);
    putLe(b, frameWidth, 2);
    putLe(b, frameHeight, 2);
    b.insert(b.end(), {0, 2, 2, 0x4C, 0x01, 0, ';'});
    return b;
}

// Little-endian, with its one directory at offset 8, right after the header. The directory holds
// two entries of 12 bytes, tag 256 for the width and 257 for the height, each a single 32-bit
// value.
Bytes tiff(uint32_t width, uint32_t height) {
    Bytes b{'I', 'I', '*', 0};
    putLe(b, 8, 4);
    putLe(b, 2, 2);
    for (auto [tag, value] : {std::pair<int, uint32_t>{256, width}, {257, height}}) {
        putLe(b, tag, 2);
        putLe(b, 4, 2);
        putLe(b, 1, 4);
        putLe(b, value, 4);
    }
    putLe(b, 0, 4);
    return b;
}

// The segment of type E0 comes first, so the size is found only by skipping a segment by its
// length. That length counts its own two bytes: 4 is 2 + 2 zeros, and 11 is 2 + 1 + 2 + 2 + 1 + 3
// for one component.
Bytes jpeg(uint16_t width, uint16_t height) {
    Bytes b{0xFF, 0xD8, 0xFF, 0xE0};
    putBe(b, 4, 2);
    b.insert(b.end(), {0, 0});
    b.insert(b.end(), {0xFF, 0xC0});
    putBe(b, 11, 2);
    b.push_back(8);
    // A JPEG frame header gives the height before the width.
    putBe(b, height, 2);
    putBe(b, width, 2);
    b.insert(b.end(), {1, 1, 0x11, 0, 0xFF, 0xD9});
    return b;
}

std::string faultOf(const Bytes& b) { return vtl::imageHeaderFault(b.data(), b.size()); }

struct HeaderCase {
    const char* what;
    Bytes bytes;
    const char* fault;  // a piece of the reason; null: sound
};

TEST(ImageHeader, ImpossibleHeadersAreToldAndSoundOnesPass) {
    // Several sizes sit on an edge. A row of 33 one-bit pixels pads to 8 bytes, so two rows need
    // exactly 16; 3 x 2 at 24 bits needs 2 x 12 = 24. 8192 x 8193 is one row past 67108864 pixels.
    // The square of 2^31 - 1 would wrap to 1 in 32 bits, and INT32_MIN has no positive counterpart
    // in 32 bits. Bytes of no known format are no fault.
    const HeaderCase cases[] = {
        {"the lying BMP header of 54 bytes", bmp(30000, -30000, 24, 0), "it claims 30000 x -30000 pixels, more than"},
        {"a BMP whose pixels the file lacks", bmp(100, 100, 24, 100), "30000 bytes of pixels, the data holds 100"},
        {"a BMP top down, its pixels all there", bmp(3, -2, 24, 24), nullptr},
        {"a BMP of 1 bit, rows padded to 4 bytes", bmp(33, 2, 1, 16), nullptr},
        {"a BMP of no width", bmp(0, 5, 24, 0), "it claims 0 x 5 pixels"},
        {"a BMP of the least height", bmp(1, INT32_MIN, 24, 0), "it claims 1 x -2147483648 pixels"},
        {"a BMP of 7 bits per pixel", bmp(2, 2, 7, 64), "7 bits per pixel"},
        {"a BMP of 2 planes", bmp(2, 2, 24, 64, 0, 2), "2 planes"},
        {"a BMP of run-length pixels", bmp(16, 16, 8, 1024 + 10, 1), nullptr},
        {"a BMP of run-length pixels stored top down", bmp(16, -16, 8, 1034, 1), "top down"},
        {"a BMP of an unknown compression", bmp(2, 2, 24, 64, 9), "compression 9"},
        {"a BMP cut inside its header", Bytes{'B', 'M', 0, 0}, "cut short"},
        {"a PNG header", png(1024, 738), nullptr},
        {"a PNG of 2^31 - 1 square", png(0x7FFFFFFF, 0x7FFFFFFF), "more than a picture can have"},
        {"a PNG of no height", png(10, 0), "it claims 10 x 0 pixels"},
        {"a PNG of 64 million pixels and one row more", png(8192, 8193), "more than a picture can have"},
        {"a PNG of bit depth 3", png(4, 4, 3, 0), "bit depth 3 with colour type 0"},
        {"an icon of a lying bitmap", icon(dibHeader(30000, 60000, 32)), "image 1: it claims 30000 x 60000 pixels"},
        {"an icon whose image lies past the end", icon(png(16, 16), 4096), "image 1 lies outside the file"},
        {"an icon of a PNG", icon(png(16, 16)), nullptr},
        {"a GIF of a screen too large", gif(65535, 65535, 1, 1), "its screen: it claims 65535 x 65535 pixels"},
        {"a GIF frame too large", gif(10, 10, 20000, 5), "a frame: it claims 20000 x 5 pixels"},
        {"a GIF frame of no width", gif(10, 10, 0, 5), "a frame: it claims 0 x 5 pixels"},
        {"a small GIF", gif(10, 10, 10, 10), nullptr},
        {"a TIFF too large", tiff(30000, 30000), "it claims 30000 x 30000 pixels"},
        {"a small TIFF", tiff(6, 4), nullptr},
        {"a JPEG too large", jpeg(30000, 30000), "it claims 30000 x 30000 pixels"},
        {"a small JPEG", jpeg(640, 480), nullptr},
        {"no picture at all", Bytes{'h', 'e', 'l', 'l', 'o'}, nullptr},
    };
    for (const HeaderCase& c : cases) {
        const std::string fault = faultOf(c.bytes);
        // A faulty header needs only the given piece in its reason; a sound one must give an empty
        // string.
        if (c.fault)
            EXPECT_NE(std::string::npos, fault.find(c.fault)) << c.what << ": \"" << fault << "\"";
        else
            EXPECT_EQ("", fault) << c.what;
    }
}

TEST(ImageHeader, EveryPictureOfTheResourceFolderPasses) {
    size_t pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MAHJONG_BINARY_DIR "/resources")) {
        const std::string ext = entry.path().extension().string();
        // The comparison is case-sensitive, so a file ending in ".PNG" is neither checked nor
        // counted.
        if (ext != ".bmp" && ext != ".png" && ext != ".tif" && ext != ".ico") continue;
        ++pictures;
        const std::string bytes = readFile(entry.path().string());
        EXPECT_EQ("", vtl::imageHeaderFault(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << entry.path();
    }
    // Without this a nearly empty folder would pass with hardly a picture checked.
    EXPECT_GT(pictures, 50u);
}

wxAssertHandler_t g_before = nullptr;
// Global because the toolkit takes a plain function pointer, which cannot carry a counter of its
// own.
int g_beforeCalls = 0;
void countingHandler(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++g_beforeCalls; }

TEST(ToolkitAsserts, GoToTheLogWhileRoutedAndToTheHandlerBeforeAfterwards) {
    // Installed before the routing object is built, so this is the handler that object has to put
    // back when it goes.
    g_before = wxSetAssertHandler(&countingHandler);
    g_beforeCalls = 0;
    {
        const vtl::ToolkitAssertsToLog routed;
        vtl::LogCapture log;
        wxFAIL_MSG("a picture of 30000 x -30000");
        ASSERT_EQ(1u, log.records().size()) << log.text();
        EXPECT_TRUE(log.contains("Toolkit assertion failed: ")) << log.text();
        EXPECT_TRUE(log.contains(": a picture of 30000 x -30000")) << log.text();
        // While routed, the assertion reaches the log alone and is not passed on to the earlier
        // handler as well.
        EXPECT_EQ(0, g_beforeCalls);
    }
    // The routing object is gone here, so the count rising from 0 to 1 shows the earlier handler
    // is back.
    wxFAIL_MSG("after");
    EXPECT_EQ(1, g_beforeCalls);
    wxSetAssertHandler(g_before);
}

}  // namespace
