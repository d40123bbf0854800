/*
 * Creates a folder named from the process ID and an atomic counter, so parallel programs and
 * repeated calls get different paths.
 */
#include "TableTestHelpers.h"

#include <atomic>

#include <unistd.h>

namespace tabletest {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("mahjong-table-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::create_directories(path_);
}

}  // namespace tabletest
