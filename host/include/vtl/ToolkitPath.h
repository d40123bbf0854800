#pragma once
#include <string>

#include <wx/string.h>

namespace vtl {

// A file name as the toolkit takes one: its bytes decoded by the toolkit's
// file-name conversion (wxConvFileName: on GTK the locale's charset, or
// UTF-8 with the bytes that are not UTF-8 kept), which its own file calls
// encode with again. False (and `name` empty) when that conversion cannot
// give these bytes back: the toolkit cannot open that file.
bool toolkitPath(const std::string& bytes, wxString& name);
// The same for a path as the module holds it (widePath).
bool toolkitPath(const std::wstring& path, wxString& name);

// A file name the toolkit gives (a file it found), as its bytes.
std::string pathFromToolkit(const wxString& name);

}  // namespace vtl
