#pragma once
#include <string>

namespace vtl {

// `name` with every path separator, quote and control character made "_",
// so that a text from outside (a user's name) stays one plain entry of the
// folder it names a file in. Other bytes, UTF-8 included, stay as they are.
std::string safeFileName(const std::string& name);

}  // namespace vtl
