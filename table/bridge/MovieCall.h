#pragma once
#include <string>
#include <vector>

namespace vtl {
class IFlashContainer;
}  // namespace vtl

// Calls the movie's function with text arguments; nothing without a movie.
void callMovie(vtl::IFlashContainer* movie, const std::wstring& function,
               std::vector<std::wstring> arguments = {});

// "true" for true, an empty text for false: how flags reach a movie.
inline std::wstring movieFlag(bool on) { return on ? L"true" : L""; }
