/*
 * Finds, loads and unloads the module library. Loading lets the library register its factory,
 * which then makes the instance; unloading goes backwards, first the instance, then the calls it
 * left in the loop, then the library. The order matters because the code of both instance and
 * factory lies in the library.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#include "vtl/Clock.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace devhost {

std::string defaultModulePath() {
    char self[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = ".";
    if (n > 0) {
        std::string exe(self, static_cast<size_t>(n));
        dir = exe.substr(0, exe.rfind('/'));
    }
    return vtl::composeFullFileName(dir, "libmahjong.so");
}

bool ModuleLoader::load(const std::string& path, std::string& error) {
    if (!vtl::fileExists(path)) {
        error = "module library not found: " + path;
        return false;
    }
    // RTLD_NOW makes unresolved functions fail here, with a reason, instead of at their first
    // call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = "cannot load the module library " + path + ": " + (why ? why : "unknown error");
        return false;
    }
    // Stored before the factory is looked up, so that unload() can close the library if no
    // instance comes of it.
    handle_ = handle;
    path_ = path;
    vtl::ModuleFactory* factory = registry_.find("mahjong");
    module_ = factory ? factory->createModule() : SafePtr<vtl::Module>();
    if (!module_) {
        error = factory ? "the factory of " + path + " made no module instance"
                        : "the module library " + path +
                              " registered no factory under \"mahjong\"";
        unload();
        return false;
    }
    VTL_LOG(vtl::kLogInfo) << "Module " << path << " loaded, \"" << factory->getName() << "\" instance made";
    return true;
}

void ModuleLoader::releaseInstance() {
    module_.reset();
    vtl::runPending();  // nothing posted by the module may run once it is gone
}

void ModuleLoader::unload() {
    releaseInstance();
    // Lets the destructor follow an explicit unload() without closing twice.
    if (!handle_) return;
    dlclose(handle_);
    handle_ = nullptr;
    // Still mapped (other references to it), its factory's code is there; an
    // unloaded library that left its factory registered took that code along.
    void* still = dlopen(path_.c_str(), RTLD_NOW | RTLD_NOLOAD);
    stillMapped_ = still != nullptr;
    // A successful RTLD_NOLOAD probe takes a reference of its own, which is given back here.
    if (still)
        dlclose(still);
    else
        registry_.abandonAll();
    VTL_LOG(vtl::kLogInfo) << "Module " << path_
                           << (stillMapped_ ? " released; the library stays mapped until exit" : " unloaded");
}

void* ModuleLoader::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace devhost
