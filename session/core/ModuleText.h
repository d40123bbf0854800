#pragma once
#include <cstdint>
#include <string>

// The text of that id in the host's string table of the module; empty when
// the host has no resources for the module or no such text.
std::wstring moduleText(int32_t id);
