#pragma once
// The words of a scenario line: blanks separate them, a quoted text (with
// \" and \\ escapes) stays one word; numbers are decimal or 0x hexadecimal.
#include <cstdint>
#include <string>
#include <vector>

namespace devhost {

std::string trim(const std::string& text);

// False, with the reason, for an unterminated quoted text.
bool splitWords(const std::string& text, std::vector<std::string>& words, std::string& error);

// The whole word as a number with an optional sign; false when it is not one
// or does not fit in 64 bits.
bool parseNumber(const std::string& word, int64_t& out);
bool parseInt32(const std::string& word, int32_t& out);

// A bare word or a quoted text, as wide text; false for a malformed quote.
// A quoted text knows the escapes \", \\ and \n (a line break).
bool parseText(const std::string& value, std::wstring& out);

// A path whose file name ends in ".png" (any case) after at least one other
// character.
bool isPngFileName(const std::string& path);

}  // namespace devhost
