/*
 * Converts paths between bytes and wxString with wxConvFileName, and accepts a path for the
 * toolkit only if it converts back to the same bytes.
 */
#include "vtl/ToolkitPath.h"

#include <wx/strconv.h>

#include "vtl/Text.h"

namespace vtl {

bool toolkitPath(const std::string& bytes, wxString& name) {
    name = wxString(bytes.data(), *wxConvFileName, bytes.size());
    // A conversion that loses or changes a byte would make the toolkit open another file, so the
    // name is then cleared and refused.
    if (pathFromToolkit(name) == bytes) return true;
    name.clear();
    return false;
}

bool toolkitPath(const std::wstring& path, wxString& name) { return toolkitPath(bytePath(path), name); }

std::string pathFromToolkit(const wxString& name) {
    const wxScopedCharBuffer bytes = name.mb_str(*wxConvFileName);
    // A name the conversion cannot take gives no bytes.
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

}  // namespace vtl
