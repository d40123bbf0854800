#pragma once
#include <functional>
#include <string>

// The name of a player level, from the module's level table. The game
// windows own that table and register its lookup at load; with none
// registered every level has the empty name.
using LevelNameLookup = std::function<std::wstring(int level)>;

void setLevelNameLookup(LevelNameLookup lookup);  // empty removes
std::wstring levelName(int level);
