#include "XmlInput.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include <wx/log.h>

#include "FuzzSupport.h"

namespace fuzz {

std::wstring writeInputFile(const uint8_t* data, size_t size, const char* suffix) {
    static const std::filesystem::path path = [suffix] {
        wxLog::EnableLogging(false);
        return std::filesystem::temp_directory_path() /
               ("mahjong-fuzz-" + std::to_string(getpid()) + suffix);
    }();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    FUZZ_REQUIRE(file, "cannot write " << path);
    FUZZ_REQUIRE(std::fwrite(data, 1, size, file) == size, "short write to " << path);
    std::fclose(file);
    return path.wstring();
}

}  // namespace fuzz
