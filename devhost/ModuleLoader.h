#pragma once
// Loads the module library (its load-time objects register its factory),
// makes the instance of "mahjong", and unloads it again in reverse order.
#include <string>

#include "HostModuleRegistry.h"

namespace devhost {

class ModuleLoader {
public:
    explicit ModuleLoader(HostModuleRegistry& registry) : registry_(registry) {}
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;
    ~ModuleLoader() { unload(); }

    // False with a reason naming the path when the library is missing, cannot
    // be loaded, or registers no factory under "mahjong".
    bool load(const std::string& path, std::string& error);
    vtl::Module* module() const { return module_.get(); }
    // A function the loaded library exports by that name, or null.
    void* symbol(const char* name) const;

    // Releases the instance; the library stays loaded, so that what the host
    // still holds of the module can be let go while its code is there.
    void releaseInstance();
    // Releases the instance, then unloads the library.
    void unload();
    // After unload: the library is still mapped (the system keeps libraries
    // with unique symbols), so its load-time objects do their unload work only
    // when the process exits.
    bool stillMapped() const { return stillMapped_; }

private:
    HostModuleRegistry& registry_;
    std::string path_;
    void* handle_ = nullptr;
    bool stillMapped_ = false;
    SafePtr<vtl::Module> module_;
};

// The default module: libmahjong.so beside the running program.
std::string defaultModulePath();

}  // namespace devhost
