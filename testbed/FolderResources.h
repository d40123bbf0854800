#pragma once
// A module resource folder on disk for the host's resource manager.
#include <functional>
#include <string>
#include <utility>

#include "vtl/Host.h"
#include "vtl/ResourceManager.h"
#include "vtl/Text.h"

namespace tabletest {

// The "mahjong" resources of one folder; file paths only.
class FolderResource : public vtl::ModuleResource {
public:
    explicit FolderResource(std::string dir, std::function<void(const std::string&)> onFileLookup = {})
        : dir_(std::move(dir)), onFileLookup_(std::move(onFileLookup)) {}

    std::wstring getFilePath(const std::wstring& name) override {
        return vtl::widePath(getFilePathA(vtl::bytePath(name)));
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

}  // namespace tabletest
