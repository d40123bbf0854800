#pragma once
// Host object 0x918: the factories that modules register under their keys.
#include <map>
#include <string>

#include "vtl/ModuleRegistry.h"

namespace devhost {

class HostModuleRegistry : public vtl::ModuleRegistry {
public:
    HostModuleRegistry() = default;
    HostModuleRegistry(const HostModuleRegistry&) = delete;
    HostModuleRegistry& operator=(const HostModuleRegistry&) = delete;
    ~HostModuleRegistry() override;

    bool registerFactory(vtl::ModuleFactory* factory, const std::string& key) override;
    bool unregisterFactory(vtl::ModuleFactory* factory) override;

    vtl::ModuleFactory* find(const std::string& key) const;

    // Forgets every factory still registered without releasing it: its code
    // left with a library that was unloaded without unregistering it.
    void abandonAll();

private:
    std::map<std::string, vtl::ModuleFactory*> factories_;  // each holds one reference
};

}  // namespace devhost
