/*
 * Keeps one lookup function for the process, built on first use by either function.
 */
#include "table/LevelNames.h"

namespace {
LevelNameLookup& lookup() {
    static LevelNameLookup instance;
    return instance;
}
}  // namespace

void setLevelNameLookup(LevelNameLookup fn) { lookup() = std::move(fn); }

std::wstring levelName(int level) { return lookup() ? lookup()(level) : std::wstring(); }
