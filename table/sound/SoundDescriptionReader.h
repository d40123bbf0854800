#pragma once
#include <string>
#include <vector>

#include "table/sound/SoundItem.h"

// Reads the sound description into out, in document order. False when the
// document does not load (out unchanged): missing, unreadable, nested far
// deeper or far larger than a description can be, or no XML (the loader
// logs why). A root other than "Items" loads but yields nothing. An "Item"
// without "Sound", or without a "Type" that parses, is skipped silently; one
// whose Type or SubType lies outside the key's ranges is skipped with a log
// line.
bool readSoundItems(const std::wstring& path, std::vector<SoundItem>& out);

// The Gender of an item's attribute text: absent, "Common" or "COMMON" 0;
// "male", "Male" or "MALE" 1; any other text 2.
int32_t parseSoundGender(const std::wstring* text);
