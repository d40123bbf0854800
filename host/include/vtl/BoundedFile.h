#pragma once
#include <cstddef>
#include <string>

namespace vtl {

enum class FileRead {
    Done,
    Missing,   // nothing at the name
    TooLarge,  // larger than the bound, or it grew past it while read
    Failed,    // no plain file, or it cannot be read
};

// Reads the whole of a plain file of at most `maxBytes` into `out`. A folder,
// a FIFO or a device is never read, nor waited on ("a FIFO, not a plain
// file"). Other than Done, the reason is in `why`.
FileRead readBoundedFile(const std::string& path, size_t maxBytes, std::string& out, std::string& why);

}  // namespace vtl
