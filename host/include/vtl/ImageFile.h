#pragma once
#include <cstddef>
#include <string>

#include <wx/image.h>

namespace vtl {

// A picture file is read whole up to this size.
constexpr size_t kMaxImageFileBytes = size_t(64) << 20;

// The one way the module and its host decode pictures: the header is
// checked (vtl::imageHeaderFault) before the toolkit's decoder sees the
// bytes. A picture refused for its header, or a file larger than
// kMaxImageFileBytes, gives false with one log line at level 6 that names it
// and the reason; a file that cannot be read, or data the decoder does not
// take, gives false as the decoder would, for the caller to tell.
bool loadImageFile(const std::string& path, wxImage& image, wxBitmapType type = wxBITMAP_TYPE_ANY);
// `name` names the data in the log line.
bool loadImageData(const void* data, size_t size, const std::string& name, wxImage& image,
                   wxBitmapType type = wxBITMAP_TYPE_ANY);

// Only the check, for a picture the toolkit reads itself (a layout's
// bitmap): false, with the same log line, when it would be refused; true
// too when there is no such file (the toolkit then finds nothing).
bool isImageFileSound(const std::string& path);

}  // namespace vtl
