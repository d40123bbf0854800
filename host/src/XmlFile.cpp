/*
 * Reads an XML file into a wxXmlDocument, but looks at the raw text before the parser gets it.
 * readXmlFile reads the file within a size limit, refuses zero bytes, document type declarations
 * and too deep nesting, and then parses from memory. xmlElementDepth measures the nesting in a
 * plain loop, without recursion or building a tree. The reason for a refusal travels in `why`,
 * which loadXmlFile writes to the log.
 */
#include "vtl/XmlFile.h"

#include <cstring>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "vtl/BoundedFile.h"
#include "vtl/Log.h"
#include "vtl/Text.h"

namespace vtl {

namespace {

bool startsWith(const std::string& text, size_t at, const char* prefix) {
    // When fewer characters are left than the prefix has, the compare simply finds them unequal.
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// The position just past `end` from `at` on; npos when it never comes.
size_t skipPast(const std::string& text, size_t at, const char* end) {
    const size_t found = text.find(end, at);
    return found == std::string::npos ? found : found + std::strlen(end);
}

}  // namespace

size_t xmlElementDepth(const std::string& text, size_t limit) {
    size_t depth = 0, deepest = 0;
    size_t at = text.find('<');
    // Stops as soon as the limit is passed, so a text nested 1000 deep with a limit of 10 gives
    // 11; above the limit the result is not the true depth.
    while (at != std::string::npos && deepest <= limit) {
        if (startsWith(text, at, "<!--")) {
            // Tags inside a comment are not counted. The search starts after the opening four
            // characters, so its own dashes cannot serve as the end.
            at = skipPast(text, at + 4, "-->");
        } else if (startsWith(text, at, "<![CDATA[")) {
            at = skipPast(text, at + 9, "]]>");
        } else if (startsWith(text, at, "<?")) {
            at = skipPast(text, at + 2, "?>");
        } else if (startsWith(text, at, "</")) {
            // An end tag without a start leaves the depth at 0, where the unsigned count would
            // otherwise wrap around.
            if (depth > 0) --depth;
            at = skipPast(text, at + 2, ">");
        } else {
            // A start tag: to its '>', passing over quoted attribute values
            // (which may hold '>' and '/').
            size_t i = at + 1;
            char quote = 0;
            for (; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            // The text ends inside a tag, which is not counted.
            if (i >= text.size()) break;
            const bool empty = text[i - 1] == '/';  // <a/> opens and closes at once
            // In <a><b/></a> the element b raises deepest to 2 while depth stays at 1, so that
            // </a> brings it back to 0.
            if (depth + 1 > deepest) deepest = depth + 1;
            if (!empty) ++depth;
            at = i + 1;
        }
        if (at != std::string::npos) at = text.find('<', at);
    }
    return deepest;
}

bool readXmlFile(const std::wstring& path, size_t maxDepth, size_t maxBytes,
                 wxXmlDocument& document, std::string& why) {
    const std::string file = bytePath(path);
    std::string text;
    why.clear();
    if (file.empty()) {
        why = "no file name";
    } else if (readBoundedFile(file, maxBytes, text, why) == FileRead::Done) {
        // The first test that fails gives the reason. The declaration is looked for in the whole
        // text, so one inside a comment is refused as well.
        if (text.find('\0') != std::string::npos)
            why = "not UTF-8 text";
        else if (text.find("<!DOCTYPE") != std::string::npos)
            why = "it has a document type declaration";
        else if (xmlElementDepth(text, maxDepth) > maxDepth)
            why = "nested deeper than " + std::to_string(maxDepth) + " elements";
    }
    // An empty `why` is the go-ahead for parsing, so any failure above has to leave a reason,
    // readBoundedFile's included.
    if (why.empty()) {
        wxLogNull quiet;  // the reason goes to the module's log, never to a dialog
        wxMemoryInputStream in(text.data(), text.size());
        // A document counts as read when it loaded, is valid and has a root element.
        if (document.Load(in, "UTF-8") && document.IsOk() && document.GetRoot()) return true;
        why = "not well-formed XML";
    }
    return false;
}

bool loadXmlFile(const std::wstring& path, size_t maxDepth, size_t maxBytes,
                 wxXmlDocument& document) {
    std::string why;
    if (readXmlFile(path, maxDepth, maxBytes, document, why)) return true;
    VTL_LOG(kLogError) << "Cannot read the XML file " << escapeForLog(bytePath(path)) << ": " << why;
    return false;
}

}  // namespace vtl
