/*
 * Strips a leading byte order mark, finds one anywhere in a text and words the complaint about a
 * misplaced one.
 */
#include "ByteOrderMark.h"

namespace devhost {

std::string_view withoutByteOrderMark(std::string_view text) {
    // For a text shorter than the mark, substr returns what there is, so the comparison fails
    // without reading past the end.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text;
}

bool holdsByteOrderMark(std::string_view text) { return text.find(kByteOrderMark) != std::string_view::npos; }

std::string misplacedByteOrderMark(const std::string& what) {
    return what + " holds a byte order mark (U+FEFF), which only the very start of the file may have";
}

}  // namespace devhost
