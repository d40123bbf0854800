#pragma once
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace tabletest {

// The resource folder the build writes: the committed resources and the art.
inline std::string builtResources() { return std::string(MAHJONG_BINARY_DIR) + "/resources"; }

// The "mahjong" resources of one folder; file paths only.
class FolderResource : public vtl::ModuleResource {
public:
    explicit FolderResource(std::string dir, std::function<void(const std::string&)> onFileLookup = {})
        : dir_(std::move(dir)), onFileLookup_(std::move(onFileLookup)) {}

    std::wstring getFilePath(const std::wstring& name) override {
        return vtl::toUnicode(getFilePathA(vtl::toAnsi(name)));
    }
    std::string getFilePathA(const std::string& name) override {
        if (onFileLookup_) onFileLookup_(name);
        const std::string path = vtl::composeFullFileName(dir_, name);
        return vtl::fileExists(path) ? path : std::string();
    }
    std::wstring getTextFilePath(const std::wstring& name) override { return getFilePath(name); }
    std::wstring getText(int32_t) override { return std::wstring(); }

private:
    std::string dir_;
    std::function<void(const std::string&)> onFileLookup_;
};

// Installed as host object 0x1949 for its lifetime. Without a folder the
// host has no resources for the module.
class ScopedResourceManager : public vtl::ResourceManager {
public:
    explicit ScopedResourceManager(std::string dir = std::string(),
                                   std::function<void(const std::string&)> onFileLookup = {})
        : dir_(std::move(dir)), onFileLookup_(std::move(onFileLookup)) {
        vtl::installHostObject(vtl::kResourceManager, this);
    }
    ~ScopedResourceManager() override { vtl::installHostObject(vtl::kResourceManager, nullptr); }

    SafePtr<vtl::ModuleResource> getModuleResource(const std::string& module, int) override {
        if (dir_.empty() || module != "mahjong") return SafePtr<vtl::ModuleResource>();
        return SafePtr<vtl::ModuleResource>(new FolderResource(dir_, onFileLookup_));
    }

private:
    std::string dir_;
    std::function<void(const std::string&)> onFileLookup_;
};

using ::TempFolder;

// Holds the loader thread at a point until the test lets it go; the test
// waits for it to arrive there (no timing involved).
class Gate {
public:
    void arriveAndWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrivals_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    void waitForArrival() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return arrivals_ > 0; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrivals_ = 0;
    bool open_ = false;
};

}  // namespace tabletest
