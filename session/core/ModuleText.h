#pragma once
#include <cstdint>
#include <string>

#include "vtl/ResourceManager.h"

// The text of that id in the host's string table of the module; empty when
// the host has no resources for the module or no such text.
std::wstring moduleText(int32_t id);

// The module's resource folder and string table from the host; null when the
// host has none for it.
SafePtr<vtl::ModuleResource> mahjongResources();

// The same for a caller that needs them: when the host has none, also the
// level-6 line "Cannot find the resource of mahjong!".
SafePtr<vtl::ModuleResource> requireMahjongResource();
