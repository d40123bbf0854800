#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vtl {

// The largest picture the module or its host takes: a side of 16384 pixels,
// 64 million pixels in all (the module's own are at most 1024 wide).
constexpr int64_t kMaxImageSide = 16384;
constexpr uint64_t kMaxImagePixels = uint64_t(64) << 20;

// Why the picture whose bytes (the whole file or buffer) are `data` cannot
// be what its header claims; empty when it can. The toolkit's decoders trust
// a header: they assert, or reserve what it claims, before they find out.
// Read are BMP, ICO and CUR (each image of the directory), PNG, GIF (the
// screen and each frame), TIFF (the first image) and JPEG; a header is
// impossible when it claims no pixel or more than the limits above, a format
// field no picture has (planes, bits per pixel, compression), an image of
// the directory outside the file, or more uncompressed pixel data than the
// file holds. Other data passes: its decoder finds out.
std::string imageHeaderFault(const unsigned char* data, size_t size);

}  // namespace vtl
