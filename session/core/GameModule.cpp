/*
 * Ties the module to the host's life cycle. A static object registers the factory when the library
 * loads; the factory's first createModule() runs the queued entry work, and each module instance
 * then forwards its events to the game manager. Unloading unregisters the factory.
 */
#include "session/core/GameModule.h"

#include <vector>

#include "session/core/GameManager.h"
#include "session/core/HostServices.h"
#include "vtl/Log.h"
#include "vtl/ToolkitAsserts.h"

namespace {

// Filled at load, run on the GUI thread: no lock.
std::vector<ModuleEntryWork>& entryWork() {
    // A local static is built on first use, so static initialisers elsewhere can add work whatever
    // order they run in.
    static std::vector<ModuleEntryWork> work;
    return work;
}

void enterModuleOnce() {
    static bool entered = false;
    if (entered) return;
    // Set before the work runs, so work that leads back here does not start the list again.
    // Anything added later is stored but not run.
    entered = true;
    for (ModuleEntryWork work : entryWork()) work();
}

}  // namespace

void addModuleEntryWork(ModuleEntryWork work) { entryWork().push_back(work); }

GameModuleFactory::GameModuleFactory(std::string name, int32_t flag, std::string description)
    : name_(std::move(name)), description_(std::move(description)), flag_(flag) {}

GameModuleFactory::~GameModuleFactory() = default;

SafePtr<vtl::Module> GameModuleFactory::createModule() {
    enterModuleOnce();
    return SafePtr<vtl::Module>(new GameModule);
}

// Ends the shared manager even if another instance exists; the next event then makes a new one.
GameModule::~GameModule() { GameManager::destroy(); }

int GameModule::handleEvent(vtl::Event* event) { return GameManager::instance()->handleEvent(event); }

void registerModule(SafePtr<GameModuleFactory>& holder, const std::string& key,
                    const std::string& name, int32_t flag, const std::string& description) {
    holder.reset();
    vtl::ModuleRegistry* registry = hostModuleRegistry();
    if (!registry) return;
    holder = new GameModuleFactory(name, flag, description);
    if (!registry->registerFactory(holder.get(), key)) {
        VTL_LOG(vtl::kLogError) << "Cannot register the module factory under " << key;
        // Emptied on failure, so that unregisterModule() has nothing to undo.
        holder.reset();
    }
}

void unregisterModule(SafePtr<GameModuleFactory>& holder) {
    if (!holder) return;
    if (vtl::ModuleRegistry* registry = hostModuleRegistry()) registry->unregisterFactory(holder.get());
    holder.reset();
}

namespace {

// Registers the factory when the library is loaded and unregisters it when
// it is unloaded; meanwhile the toolkit's assertions go to the log.
struct ModuleLoad {
    ModuleLoad() { registerModule(factory, "mahjong", "mahjong", 1, ""); }
    ~ModuleLoad() { unregisterModule(factory); }
    // Declared before the factory and thus built first and destroyed last, which covers both
    // registration and unregistration.
    vtl::ToolkitAssertsToLog asserts;
    SafePtr<GameModuleFactory> factory;
};

ModuleLoad g_moduleLoad;

}  // namespace
