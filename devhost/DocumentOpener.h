#pragma once
// Documents the module asks to open (the tracking report it copied to the
// desktop) are told on the host's output, "open document PATH", and never
// launched: a run starts no other program.
#include "Reporter.h"

namespace devhost {

// The module's entry that takes the opener; a module without it opens
// nothing through the host.
extern const char* const kDocumentOpenerEntry;
using DocumentOpenerEntry = void (*)(void (*opener)(const char* path, void* context), void* context);

// The opener handed to the module: one line on `reporter` (a Reporter*).
void tellDocumentRequest(const char* path, void* reporter);

// Hands tellDocumentRequest to the module through `entry` (the symbol found
// by kDocumentOpenerEntry, or null: nothing to do). The reporter must stay
// alive as long as the module's code may run.
void installDocumentOpener(void* entry, const Reporter& reporter);

}  // namespace devhost
