#pragma once
#include <cstdint>
#include <string>

// The name of a scoring item (FAN) by its id. The table of names belongs to
// the result windows, which register their lookup when the module loads; the
// model only asks through this seam.
using FanNameLookup = std::wstring (*)(uint16_t fanId);

// Null removes the lookup.
void setFanNameLookup(FanNameLookup lookup);

// The registered lookup's answer; the empty text when none is registered.
std::wstring getFanName(uint16_t fanId);
