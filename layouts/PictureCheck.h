#pragma once
#include <wx/string.h>

class wxXmlNode;

// The toolkit's layout loader reads the pictures of a layout itself, trusting
// their headers, and finds their format from their content, whatever their
// names. Each picture a window of the layout loads (a button's bitmaps, a
// frame's icon) is found here first as the loader finds it (relative to the
// layout at `layoutUrl`, the environment's variables expanded, each file of a
// list) and read: one the module would refuse (vtl/ImageFile.h), or an SVG
// picture whose size is not given or is beyond a picture's, is taken out of
// the layout (its element left empty), told in the log, and the window shows
// none there. A file the loader cannot open is left to it: it says so.
void dropUnsoundPictures(wxXmlNode& root, const wxString& layoutUrl);
