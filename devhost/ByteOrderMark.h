#pragma once
// The host's own text files (configuration, scenarios) are UTF-8. An editor
// may begin such a file with the byte order mark U+FEFF: it is no part of the
// first line. Anywhere else it is no part of a key or a step word either.
#include <string>
#include <string_view>

namespace devhost {

// U+FEFF in UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `text` without the one mark it may begin with.
std::string_view withoutByteOrderMark(std::string_view text);

bool holdsByteOrderMark(std::string_view text);

// Why a line is refused whose `what` ("the key", "the step") holds a mark.
std::string misplacedByteOrderMark(const std::string& what);

}  // namespace devhost
