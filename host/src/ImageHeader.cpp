/*
 * Judges a picture by its header before any decoding and returns the reason to refuse it, or an
 * empty string. The leading bytes pick the check for one format, and the sizes found there go
 * through one shared limit test. Data of no recognised format, or a header in which no size turns
 * up, also gives an empty string. An empty result therefore means that no fault was found, not
 * that the picture will decode.
 */
#include "vtl/ImageHeader.h"

#include <cstring>

namespace vtl {

namespace {

class Bytes {
public:
    Bytes(const unsigned char* data, size_t size) : data_(data), size_(data ? size : 0) {}
    size_t size() const { return size_; }
    // The subtraction runs only once at <= size_ holds, so it cannot go below zero, and no sum of
    // at and length is formed that could wrap.
    bool has(uint64_t at, uint64_t length) const { return at <= size_ && length <= size_ - at; }
    bool startsWith(size_t at, const char* magic, size_t length) const {
        return has(at, length) && std::memcmp(data_ + at, magic, length) == 0;
    }
    // The readers below are called only where has() holds.
    unsigned byte(size_t at) const { return data_[at]; }
    uint32_t le16(size_t at) const { return data_[at] | data_[at + 1] << 8; }
    uint32_t le32(size_t at) const { return le16(at) | uint32_t(le16(at + 2)) << 16; }
    uint32_t be16(size_t at) const { return data_[at] << 8 | data_[at + 1]; }
    uint32_t be32(size_t at) const { return uint32_t(be16(at)) << 16 | be16(at + 2); }

private:
    const unsigned char* data_;
    size_t size_;
};

std::string claimed(int64_t width, int64_t height) {
    return "it claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// Why a picture of that many columns and rows cannot be, told as `claim`.
std::string sizeFaultAs(int64_t width, int64_t height, const std::string& claim) {
    if (width <= 0 || height <= 0) return claim;
    // The sides are tested first, so the product is formed only from bounded values.
    if (width > kMaxImageSide || height > kMaxImageSide ||
        uint64_t(width) * uint64_t(height) > kMaxImagePixels)
        return claim + ", more than a picture can have";
    return std::string();
}

std::string sizeFault(int64_t width, int64_t height) {
    return sizeFaultAs(width, height, claimed(width, height));
}

const char kTruncated[] = "its header is cut short";

bool isBitCount(unsigned bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// A device-independent bitmap's header at `at`, in the bytes up to `end`.
// `pixelsAt` is where its pixels begin (0: right after the header and its
// palette); an icon's image counts its height twice (picture and mask).
std::string dibFault(const Bytes& b, size_t at, uint64_t end, uint64_t pixelsAt, bool icon) {
    if (!b.has(at, 4) || at + 4 > end) return kTruncated;
    const uint32_t headerSize = b.le32(at);
    // A 12-byte header is the core form, with 16-bit sizes, 3-byte palette entries and no
    // compression field. The longer headers agree with each other in their first 40 bytes.
    const bool core = headerSize == 12;
    if (!core && (headerSize < 40 || headerSize > 124)) return "header size " + std::to_string(headerSize) + " is none";
    if (!b.has(at, core ? 12 : 40) || at + headerSize > end) return kTruncated;
    const int64_t width = core ? int64_t(b.le16(at + 4)) : int64_t(int32_t(b.le32(at + 4)));
    const int64_t height = core ? int64_t(b.le16(at + 6)) : int64_t(int32_t(b.le32(at + 8)));
    const unsigned planes = b.le16(at + (core ? 8 : 12));
    const unsigned bits = b.le16(at + (core ? 10 : 14));
    const uint32_t compression = core ? 0 : b.le32(at + 16);
    const uint32_t colours = core ? 0 : b.le32(at + 32);
    if (planes != 1) return std::to_string(planes) + " planes";
    if (!isBitCount(bits)) return std::to_string(bits) + " bits per pixel";
    const bool topDown = height < 0;
    // A negative height marks rows stored from the top down; in 64 bits even -2147483648 can be
    // negated. An icon height of 1 halves to 0 rows and is refused as no size.
    const int64_t rows = (topDown ? -height : height) / (icon ? 2 : 1);
    // The limit applies to the real rows, but the message quotes the stored height: an icon
    // storing 64 is tested as 32 and told as 64.
    const std::string fault = sizeFaultAs(width, rows, claimed(width, height));
    if (!fault.empty()) return fault;
    const bool runLength = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
    const bool plain = compression == 0 || (compression == 3 && (bits == 16 || bits == 32));
    if (!runLength && !plain) return "compression " + std::to_string(compression) + " with " + std::to_string(bits) + " bits per pixel";
    if (runLength && topDown) return "run-length pixels stored top down";
    // Run-length pixels have no length that follows from the size, so only uncompressed ones are
    // measured against the data.
    if (!plain) return std::string();
    // A colour count of 0 stands for the full palette: at 8 bits that is 256 entries, or 1024
    // bytes at 4 bytes each.
    const uint64_t paletteEntries = bits <= 8 ? (colours ? colours : uint64_t(1) << bits) : 0;
    // Behind a 40-byte header the three 4-byte channel masks follow separately; longer headers
    // contain them.
    const uint64_t masks = compression == 3 && headerSize == 40 ? 12 : 0;
    const uint64_t start = pixelsAt ? pixelsAt : at + headerSize + masks + paletteEntries * (core ? 3 : 4);
    // Each row is padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes.
    const uint64_t needed = (uint64_t(width) * bits + 31) / 32 * 4 * uint64_t(rows);
    // Testing start > end first keeps end - start from wrapping to a huge value.
    if (start > end || needed > end - start)
        return claimed(width, height) + ": " + std::to_string(needed) + " bytes of pixels, the data holds " +
               std::to_string(start > end ? 0 : end - start);
    return std::string();
}

std::string bmpFault(const Bytes& b) {
    if (!b.has(0, 14)) return kTruncated;
    const uint32_t pixelsAt = b.le32(10);
    // Zero is let through, and dibFault then works out the start itself. An offset equal to the
    // file size also passes here, but leaves no room for uncompressed pixels.
    if (pixelsAt != 0 && (pixelsAt < 14 || pixelsAt > b.size())) return "its pixels begin at " + std::to_string(pixelsAt) + ", outside the file";
    return dibFault(b, 14, b.size(), pixelsAt, false);
}

std::string pngFaultAt(const Bytes& b, size_t at) {
    // 26 bytes reach from the signature (8) over the chunk's length and type (8), width and height
    // (8) to the bit depth and colour type. The offset is not 0 for a picture inside an icon.
    if (!b.has(at, 26)) return kTruncated;
    if (b.be32(at + 8) != 13 || !b.startsWith(at + 12, "IHDR", 4)) return "no header chunk first";
    const std::string fault = sizeFault(b.be32(at + 16), b.be32(at + 20));
    if (!fault.empty()) return fault;
    const unsigned depth = b.byte(at + 24), colour = b.byte(at + 25);
    // Only the pairs that PNG defines pass: a palette picture (colour type 3) may have 8 bits, but
    // not 16.
    const bool sound = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                       (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
                       ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
    return sound ? std::string() : "bit depth " + std::to_string(depth) + " with colour type " + std::to_string(colour);
}

bool isPng(const Bytes& b, size_t at) { return b.startsWith(at, "\x89PNG\r\n\x1a\n", 8); }

std::string iconFault(const Bytes& b) {
    const unsigned count = b.le16(4);
    if (count == 0) return "no image in its directory";
    // Each directory entry takes 16 bytes, so 2 images need 6 + 32 = 38 bytes before their data.
    if (!b.has(6, uint64_t(16) * count)) return kTruncated;
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = 6 + size_t(16) * i;
        const uint64_t length = b.le32(entry + 8), at = b.le32(entry + 12);
        if (!b.has(at, length)) return "image " + std::to_string(i + 1) + " lies outside the file";
        // An icon's image is either a whole PNG or a bitmap without the file header. Its own
        // header is judged, not the size given in the directory.
        const std::string fault = isPng(b, at) ? pngFaultAt(b, at) : dibFault(b, at, at + length, 0, true);
        if (!fault.empty()) return "image " + std::to_string(i + 1) + ": " + fault;
    }
    return std::string();
}

// Bit 0x80 says that a table follows, and the low three bits n give 2^(n+1) colours of 3 bytes: n
// = 7 makes 3 << 8 = 768 bytes.
size_t colourTableBytes(unsigned flags) { return flags & 0x80 ? size_t(3) << ((flags & 7) + 1) : 0; }

// Past the data sub-blocks from `at` on (their closing empty block
// included); past the end when they are cut short.
size_t skipSubBlocks(const Bytes& b, size_t at) {
    while (b.has(at, 1) && b.byte(at) != 0) at += 1 + b.byte(at);
    // With the bytes 02 AA BB 00 at 20, the loop stops on the empty block at 23 and the result is
    // 24.
    return at + 1;
}

std::string gifFault(const Bytes& b) {
    if (!b.has(6, 7)) return kTruncated;
    // A screen of no size leaves it to the frames.
    if (b.le16(6) && b.le16(8)) {
        const std::string fault = sizeFault(b.le16(6), b.le16(8));
        if (!fault.empty()) return "its screen: " + fault;
    }
    size_t at = 13 + colourTableBytes(b.byte(10));
    // Each pass that goes on moves at forward, so the walk ends on any input. Every frame reached
    // is checked, as each brings its own size.
    while (b.has(at, 1)) {
        const unsigned kind = b.byte(at);
        if (kind == 0x21) {
            at = skipSubBlocks(b, at + 2);
        } else if (kind == 0x2C) {
            if (!b.has(at, 10)) return kTruncated;
            const std::string fault = sizeFault(b.le16(at + 5), b.le16(at + 7));
            if (!fault.empty()) return "a frame: " + fault;
            // Between the frame's colour table and its sub-blocks stands one byte, the minimum
            // code size.
            at = skipSubBlocks(b, at + 10 + colourTableBytes(b.byte(at + 9)) + 1);
        } else {
            break;  // the trailer, or what the decoder is to refuse
        }
    }
    return std::string();
}

std::string tiffFault(const Bytes& b) {
    const bool little = b.byte(0) == 'I';
    auto u16 = [&](size_t at) { return little ? b.le16(at) : b.be16(at); };
    auto u32 = [&](size_t at) { return little ? b.le32(at) : b.be32(at); };
    const uint32_t directory = u32(4);
    if (!b.has(directory, 2)) return "its first image lies outside the file";
    const unsigned entries = u16(directory);
    // -1 means not found yet, which keeps a missing tag apart from a stored size of 0.
    int64_t width = -1, height = -1;
    for (unsigned i = 0; i < entries && b.has(directory + 2 + uint64_t(12) * i, 12); ++i) {
        const size_t entry = directory + 2 + size_t(12) * i;
        const unsigned tag = u16(entry), type = u16(entry + 2);
        // Tags 256 and 257 are width and height, types 3 and 4 are 16-bit and 32-bit values. A
        // short value fills the first two bytes of its slot in either byte order, so both are read
        // at entry + 8.
        if ((tag != 256 && tag != 257) || (type != 3 && type != 4)) continue;
        (tag == 256 ? width : height) = type == 3 ? u16(entry + 8) : u32(entry + 8);
    }
    return width < 0 || height < 0 ? std::string() : sizeFault(width, height);
}

bool isFrameMarker(unsigned marker) {
    // C4, C8 and CC lie within the range but do not start a frame; C4, for one, holds Huffman
    // tables.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::string jpegFault(const Bytes& b) {
    size_t at = 2;
    while (b.has(at, 4) && b.byte(at) == 0xFF) {
        const unsigned marker = b.byte(at + 1);
        if (marker == 0xFF) {
            ++at;  // fill byte
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            // These markers stand alone, with no length after them to skip by.
            at += 2;
        } else if (isFrameMarker(marker)) {
            if (!b.has(at, 9)) return kTruncated;
            // A JPEG frame stores its height before its width.
            return sizeFault(b.be16(at + 7), b.be16(at + 5));
        } else if (marker == 0xDA || marker == 0xD9) {
            break;  // the scan, or the end, before any frame
        } else {
            // The length counts its own two bytes but not the marker's: a length of 16 moves at by
            // 18.
            at += 2 + b.be16(at + 2);
        }
    }
    return std::string();
}

}  // namespace

std::string imageHeaderFault(const unsigned char* data, size_t size) {
    const Bytes b(data, size);
    if (b.startsWith(0, "BM", 2)) return bmpFault(b);
    if (isPng(b, 0)) return pngFaultAt(b, 0);
    if (b.startsWith(0, "GIF87a", 6) || b.startsWith(0, "GIF89a", 6)) return gifFault(b);
    // The explicit length makes the zero byte inside the magic part of the comparison.
    if (b.startsWith(0, "II*\0", 4) || b.startsWith(0, "MM\0*", 4)) return tiffFault(b);
    if (b.startsWith(0, "\xFF\xD8", 2)) return jpegFault(b);
    // Icons and cursors: reserved 0, type 1 or 2.
    if (b.has(0, 6) && b.le16(0) == 0 && (b.le16(2) == 1 || b.le16(2) == 2)) return iconFault(b);
    return std::string();
}

}  // namespace vtl
