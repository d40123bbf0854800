/*
 * Keeps one lookup for the whole program; registering another replaces it.
 */
#include "model/FanNames.h"

namespace {

FanNameLookup g_lookup = nullptr;

}  // namespace

void setFanNameLookup(FanNameLookup lookup) { g_lookup = lookup; }

std::wstring getFanName(uint16_t fanId) { return g_lookup ? g_lookup(fanId) : std::wstring(); }
