#pragma once
#include <cstddef>
#include <string>

class wxXmlDocument;

namespace vtl {

// The one way the module reads its XML tables. The document tree is built,
// and freed, by recursion, so a file nested deeper than its table's format
// allows is refused before any tree exists, as is a file larger than the
// table can be. False, with one log line at level 6 that names the file and
// the reason, when the file is missing or unreadable (or no plain file),
// larger than maxBytes, not UTF-8 text, carries a document type declaration
// (no table has one; it could define entities), nests elements deeper than
// maxDepth (the root is depth 1), or is no well-formed XML.
bool loadXmlFile(const std::wstring& path, size_t maxDepth, size_t maxBytes,
                 wxXmlDocument& document);

// The same reading without the log line: false with the reason in `why`
// ("larger than 1048576 bytes"), for a caller that tells it in its own words.
bool readXmlFile(const std::wstring& path, size_t maxDepth, size_t maxBytes,
                 wxXmlDocument& document, std::string& why);

// The deepest element nesting of a UTF-8 document, counted without building
// anything; stops counting (and gives what it has) once past `limit`.
size_t xmlElementDepth(const std::string& text, size_t limit);

}  // namespace vtl
