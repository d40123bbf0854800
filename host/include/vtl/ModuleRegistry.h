#pragma once
#include <string>

#include "vtl/Event.h"
#include "vtl/Host.h"
#include "vtl/SafeReferenced.h"

namespace vtl {

// A module instance: the host hands it every host event.
class Module : public SafeReferenced {
public:
    // Result code of the event for the host.
    virtual int handleEvent(Event* event) = 0;
};

// What a module registers with the host under its key.
class ModuleFactory : public SafeReferenced {
public:
    // A new instance; the factory keeps no reference to it.
    virtual SafePtr<Module> createModule() = 0;
    virtual std::string getName() const = 0;
    virtual int getFlag() const = 0;
    virtual std::string getDescription() const = 0;  // "" when there is none
};

// Host object 0x918; may be missing.
class ModuleRegistry : public HostObject {
public:
    // False when the key is taken or the factory is null; the registry holds
    // its own reference while registered.
    virtual bool registerFactory(ModuleFactory* factory, const std::string& key) = 0;
    // False when the factory is not registered.
    virtual bool unregisterFactory(ModuleFactory* factory) = 0;
};

}  // namespace vtl
