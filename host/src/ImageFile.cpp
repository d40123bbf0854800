/*
 * Lets a picture reach the wxWidgets decoder only after its size and header have been checked.
 * Files are read whole under a byte limit and then take the same path as pictures already in
 * memory. A refusal for size or header is logged with its reason.
 */
#include "vtl/ImageFile.h"

#include <wx/mstream.h>

#include "vtl/BoundedFile.h"
#include "vtl/ImageHeader.h"
#include "vtl/Log.h"

namespace vtl {

namespace {

void tellRefused(const std::string& name, const std::string& why) {
    VTL_LOG(kLogError) << "Picture " << escapeForLog(name) << " refused: " << why;
}

// The whole file; a file too large is told.
FileRead readImageFile(const std::string& path, std::string& bytes) {
    std::string why;
    const FileRead result = readBoundedFile(path, kMaxImageFileBytes, bytes, why);
    if (result == FileRead::TooLarge) tellRefused(path, why);
    return result;
}

}  // namespace

bool loadImageData(const void* data, size_t size, const std::string& name, wxImage& image,
                   wxBitmapType type) {
    if (!data || size == 0) return false;
    const std::string fault = imageHeaderFault(static_cast<const unsigned char*>(data), size);
    if (!fault.empty()) {
        tellRefused(name, fault);
        return false;
    }
    // The stream reads from data without copying it, so the buffer has to stay alive until
    // LoadFile returns.
    wxMemoryInputStream in(data, size);
    return image.LoadFile(in, type);
}

bool loadImageFile(const std::string& path, wxImage& image, wxBitmapType type) {
    std::string bytes;
    return readImageFile(path, bytes) == FileRead::Done && loadImageData(bytes.data(), bytes.size(), path, image, type);
}

bool isImageFileSound(const std::string& path) {
    std::string bytes;
    const FileRead read = readImageFile(path, bytes);
    // A missing file passes as sound, while a read that failed otherwise, such as one over the
    // limit, does not.
    if (read != FileRead::Done) return read == FileRead::Missing;
    const std::string fault = imageHeaderFault(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (fault.empty()) return true;
    tellRefused(path, fault);
    return false;
}

}  // namespace vtl
