#include "session/core/LayoutFile.h"

#include <memory>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/XmlFile.h"

bool loadLayoutFile(const std::wstring& path) {
    auto document = std::make_unique<wxXmlDocument>();
    if (!vtl::loadXmlFile(path, kMaxLayoutDepth, kMaxLayoutBytes, *document)) return false;
    // The layout resource owns the document from here on, under the name the
    // toolkit gives a file it loads itself (its Unload finds it by the path).
    const wxString name = wxFileSystem::FileNameToURL(wxFileName(wxString(path)));
    if (wxXmlResource::Get()->LoadDocument(document.release(), name)) return true;
    VTL_LOG(6) << "The layout " << vtl::escapeForLog(vtl::toAnsi(path)) << " was not taken";
    return false;
}
