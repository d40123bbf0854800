#pragma once
#include <string>
#include <vector>

#include "vtl/SafeReferenced.h"

namespace vtl {
class IFlashContainer;
class ModuleResource;
}  // namespace vtl

// Calls the movie's function with text arguments; nothing without a movie.
void callMovie(vtl::IFlashContainer* movie, const std::wstring& function,
               std::vector<std::wstring> arguments = {});

// "true" for true, an empty text for false: how flags reach a movie.
inline std::wstring movieFlag(bool on) { return on ? L"true" : L""; }

// The module's resource folder; null and the level-6 line
// "Cannot find the resource of mahjong!" when the host has none.
SafePtr<vtl::ModuleResource> requireMahjongResource();
