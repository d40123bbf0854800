#pragma once
// The toolkit converts every file name it is given (a layout and its
// pictures, a screenshot) with one conversion, wxConvFileName. Its GTK port
// chooses that conversion when it starts: the charset G_FILENAME_ENCODING
// names (its first), else the locale's unless that is plain ASCII, else
// UTF-8, with the bytes that are not UTF-8 kept as private-use characters.
// Headless the toolkit keeps the C library's conversion, which fails on any
// byte of a name that the locale's charset does not have.
#include <string>

namespace devhost {

// The charset the GTK port takes file names in, for this environment.
std::string gtkFileNameCharset();

// Headless runs take file names as runs with windows do: the toolkit's
// conversion made the GTK port's choice (once).
void convertFileNamesAsGtk();

}  // namespace devhost
