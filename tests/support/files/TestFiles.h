#pragma once
// A fresh folder of a test's own under the temporary folder, removed with
// everything in it at the end. Test programs run in parallel, so no two of
// them may share a fixed path.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "mahjong") {
        std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        EXPECT_FALSE(path_.empty()) << "no temporary folder for " << prefix;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes the file (creating its folder) and gives its path.
    std::string write(const std::string& name, const std::string& content) const {
        const std::filesystem::path target = file(name);
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
        std::ofstream(target, std::ios::binary) << content;
        return target.string();
    }

private:
    std::string path_;
};

// The whole file as it stands on disk; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
