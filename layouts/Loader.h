#pragma once
#include <cstddef>
#include <string>

// The module's window layouts reach the toolkit's global layout resource
// only through here. The toolkit's layout loader works by recursion over the
// document, so a file nested deeper, or larger, than a window layout can be
// is refused before it sees it: false with one log line that names the file
// and the reason ("Cannot take the layout PATH: larger than 1048576 bytes",
// the bounded XML loader's reason), and so is one holding an object
// of a class the module's windows are not built from, or a reference
// (layouts/ClassCheck.h), a number beyond what a screen holds
// (layouts/ValueCheck.h), or a value the toolkit does not take
// (layouts/PropertyCheck.h), or a sizer asking more room than its
// window holds (layouts/Fit.h), before any window is built from it; the
// elements meant for other platforms are dropped first, as the toolkit drops
// them. False, too, when the toolkit does not take the document.
// A picture the layout names that the module would refuse is taken out of
// it (layouts/PictureCheck.h), with its log line: the window shows
// none in its place.
bool loadLayoutFile(const std::wstring& path);

// The one line a refused layout is told with, whatever refused it (the file,
// a check, or a frame that cannot hold its items): "Cannot take the layout
// PATH: WHY", PATH as the log shows a path. Always false.
bool refuseLayout(const std::string& shownPath, const std::string& why);

// What a layout may be: far beyond the module's own (a few kilobytes, a
// dozen levels deep), and well inside what the toolkit's recursion bears.
constexpr size_t kMaxLayoutDepth = 64;
constexpr size_t kMaxLayoutBytes = 1 << 20;
