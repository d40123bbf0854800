#pragma once
#include <cstdint>
#include <string>

// 1: Tile::toText gives full names; 0: short names.
constexpr int kTileNameStyle = 1;

// Names of a bare code; "!INVALID!" for a value without a name.
std::string tileName(int16_t code);
std::string tileShortName(int16_t code);

// Code of a full name (any case) or "HIDDEN"; -1 when unknown.
int16_t tileCode(const std::string& name);

// Builds the name tables; run once at load.
bool initTileNames();
