/*
 * Replaces slashes, backslashes, quotes and ASCII control characters with underscores, one for
 * one, so a/b becomes a_b and the length stays the same.
 */
#include "vtl/SafeFileName.h"

namespace vtl {

namespace {
bool mapsToUnderscore(unsigned char c) {
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 characters whole. The unsigned type
    // matters, as a negative char would count as below 0x20.
    return c == '/' || c == '\\' || c == '"' || c == '\'' || c < 0x20 || c == 0x7f;
}
}  // namespace

std::string safeFileName(const std::string& name) {
    std::string safe = name;
    for (char& c : safe)
        if (mapsToUnderscore(static_cast<unsigned char>(c))) c = '_';
    return safe;
}

}  // namespace vtl
