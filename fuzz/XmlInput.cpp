/*
 * Puts each fuzz input on disk under a name made from the process id, so that processes running
 * side by side do not overwrite each other's file.
 */
#include "XmlInput.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <wx/log.h>

#include "FuzzSupport.h"

namespace fuzz {

namespace {

// The process's input file, removed when the process ends normally.
class InputFile {
public:
    explicit InputFile(const char* suffix)
        : path_(std::filesystem::temp_directory_path() /
                ("mahjong-fuzz-" + std::to_string(getpid()) + suffix)) {
        wxLog::EnableLogging(false);
    }
    ~InputFile() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::wstring writeInputFile(const uint8_t* data, size_t size, const char* suffix) {
    // Built on the first call only, so a later call's suffix is ignored.
    static const InputFile input(suffix);
    std::FILE* file = std::fopen(input.path().c_str(), "wb");
    FUZZ_REQUIRE(file, "cannot write " << input.path());
    FUZZ_REQUIRE(std::fwrite(data, 1, size, file) == size, "short write to " << input.path());
    // Closing flushes the buffer; the reader opens the file by path afterwards.
    std::fclose(file);
    return input.path().wstring();
}

}  // namespace fuzz
