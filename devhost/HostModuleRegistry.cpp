/*
 * Maps keys to module factories and holds one counted reference for each entry. registerFactory
 * takes it, and unregisterFactory or the destructor gives it back; abandonAll drops the entries
 * without touching the factories. Refusals are logged and answered with false.
 */
#include "HostModuleRegistry.h"

#include "vtl/Log.h"

namespace devhost {

HostModuleRegistry::~HostModuleRegistry() {
    for (auto& entry : factories_) entry.second->unref();
}

bool HostModuleRegistry::registerFactory(vtl::ModuleFactory* factory, const std::string& key) {
    if (!factory || factories_.count(key)) {
        VTL_LOG(vtl::kLogError) << "Module registry: cannot register " << (factory ? "a second" : "no")
                                << " factory under \"" << key << "\"";
        return false;
    }
    factory->ref();
    factories_[key] = factory;
    VTL_LOG(vtl::kLogInfo) << "Module registry: \"" << factory->getName() << "\" registered under \"" << key
                           << "\"";
    return true;
}

bool HostModuleRegistry::unregisterFactory(vtl::ModuleFactory* factory) {
    // Searched by pointer, as the key is not given. One call removes one entry, so a factory
    // registered under two keys needs two calls.
    for (auto it = factories_.begin(); it != factories_.end(); ++it) {
        if (it->second != factory) continue;
        VTL_LOG(vtl::kLogInfo) << "Module registry: \"" << it->first << "\" unregistered";
        // The entry goes first, so the map does not hold a factory that unref may have destroyed.
        factories_.erase(it);
        factory->unref();
        return true;
    }
    VTL_LOG(vtl::kLogError) << "Module registry: unregistering a factory that is not registered";
    return false;
}

vtl::ModuleFactory* HostModuleRegistry::find(const std::string& key) const {
    auto it = factories_.find(key);
    return it == factories_.end() ? nullptr : it->second;
}

void HostModuleRegistry::abandonAll() {
    for (auto& entry : factories_)
        VTL_LOG(vtl::kLogError) << "Module registry: \"" << entry.first
                                << "\" was not unregistered before its library was unloaded";
    // Leaves the destructor nothing to unref, which would call into unloaded code.
    factories_.clear();
}

}  // namespace devhost
