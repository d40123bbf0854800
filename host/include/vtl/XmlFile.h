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

// The deepest element nesting of a UTF-8 document, counted without building
// anything; stops counting (and gives what it has) once past `limit`.
size_t xmlElementDepth(const std::string& text, size_t limit);

}  // namespace vtl
