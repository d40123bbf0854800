/*
 * Derives the charset's name from the environment, else the locale, and installs a matching
 * conversion.
 */
#include "FileNameCharset.h"

#include <wx/defs.h>  // before fontmap.h, which it configures
#include <wx/fontmap.h>
#include <wx/intl.h>
#include <wx/strconv.h>
#include <wx/utils.h>

namespace devhost {

std::string gtkFileNameCharset() {
    wxString name;
    if (wxGetEnv("G_FILENAME_ENCODING", &name)) name = name.BeforeFirst(',');
    // "@locale,UTF-8" was cut to "@locale", which is cleared here so that the locale decides.
    if (name.CmpNoCase("@locale") == 0) name.clear();
    if (name.empty()) {
        name = wxLocale::GetSystemEncodingName();
        if (wxFontMapperBase::GetEncodingFromName(name) == wxFONTENCODING_DEFAULT) name.clear();  // ASCII
    }
    return name.empty() ? std::string("UTF-8") : name.Upper().ToStdString();
}

void convertFileNamesAsGtk() {
    // Static because wxConvFileName keeps only a pointer to it.
    static wxConvBrokenFileNames conversion{wxString(gtkFileNameCharset())};
    wxConvFileName = &conversion;
}

}  // namespace devhost
