#pragma once
#include <cstdint>
#include <string>

#include "vtl/ModuleRegistry.h"

// What the module registers with the host: it makes the module instances.
class GameModuleFactory : public vtl::ModuleFactory {
public:
    GameModuleFactory(std::string name, int32_t flag, std::string description = "");
    ~GameModuleFactory() override;

    // The module's entry: the first call runs the entry work.
    SafePtr<vtl::Module> createModule() override;
    std::string getName() const override { return name_; }
    int getFlag() const override { return flag_; }
    std::string getDescription() const override { return description_; }

private:
    std::string name_;
    std::string description_;
    int32_t flag_;
};

// A module instance: every host event goes to the game manager.
class GameModule : public vtl::Module {
public:
    ~GameModule() override;  // ends the game manager
    int handleEvent(vtl::Event* event) override;
};

// What the module starts when the host first has its factory make an
// instance: its threads (the table's resource loaders), which must not run
// before the host's toolkit is up, as it is by then; never at library load.
// The subsystems above the session add theirs at load; each runs once.
using ModuleEntryWork = void (*)();
void addModuleEntryWork(ModuleEntryWork work);

// Makes the factory into the holder and registers it under the key; the
// holder stays empty when the host has no module registry.
void registerModule(SafePtr<GameModuleFactory>& holder, const std::string& key,
                    const std::string& name, int32_t flag, const std::string& description);
// Unregisters the holder's factory (when there is a registry) and clears it.
void unregisterModule(SafePtr<GameModuleFactory>& holder);
