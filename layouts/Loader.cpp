#include "layouts/Loader.h"

#include <memory>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/platinfo.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "layouts/ClassCheck.h"
#include "layouts/Fit.h"
#include "layouts/PictureCheck.h"
#include "layouts/PropertyCheck.h"
#include "layouts/ValueCheck.h"
#include "layouts/Walk.h"
#include "vtl/Log.h"
#include "vtl/Text.h"
#include "vtl/ToolkitPath.h"
#include "vtl/XmlFile.h"

namespace {

// The loader drops the elements meant for other platforms before it reads
// anything; the checks see the layout as it will be read.
void dropOtherPlatforms(wxXmlNode& node) {
    for (wxXmlNode* child = node.GetChildren(); child;) {
        wxXmlNode* next = child->GetNext();
        wxString platforms;
        bool here = !child->GetAttribute("platform", &platforms);
        wxStringTokenizer tokens(platforms, " |");
        while (!here && tokens.HasMoreTokens()) here = wxPlatformId::MatchesCurrent(tokens.GetNextToken());
        if (here) {
            dropOtherPlatforms(*child);
        } else {
            node.RemoveChild(child);
            delete child;
        }
        child = next;
    }
}

// The first check that refuses the layout tells why; empty when none does.
std::string refusalOf(const wxXmlNode& root) {
    for (auto check : {layoutClassNotBuilt, layoutValueBeyondScreen, layoutPropertyRefused}) {
        std::string refusal = check(root);
        if (!refusal.empty()) return refusal;
    }
    // The room its sizers ask, once every value in it is one the toolkit reads.
    return layoutItemsBeyondWindow(root, layoutScreen());
}

}  // namespace

bool refuseLayout(const std::string& shownPath, const std::string& why) {
    VTL_LOG(vtl::kLogError) << "Cannot take the layout " << shownPath << ": " << why;
    return false;
}

bool loadLayoutFile(const std::wstring& path) {
    auto document = std::make_unique<wxXmlDocument>();
    const std::string shownPath = vtl::escapeForLog(vtl::bytePath(path));
    std::string unread;
    if (!vtl::readXmlFile(path, kMaxLayoutDepth, kMaxLayoutBytes, *document, unread))
        return refuseLayout(shownPath, unread);
    // The toolkit finds the layout's pictures from its file's name, in the
    // charset it takes file names in.
    wxString file;
    if (!vtl::toolkitPath(path, file))
        return refuseLayout(shownPath, "the toolkit cannot name its file in the charset it takes file names in");
    dropOtherPlatforms(*document->GetRoot());
    const std::string refusal = refusalOf(*document->GetRoot());
    if (!refusal.empty()) return refuseLayout(shownPath, refusal);
    // The layout resource owns the document from here on, under the name the
    // toolkit gives a file it loads itself (its Unload finds it by the path);
    // its pictures are found from there.
    const wxString name = wxFileSystem::FileNameToURL(wxFileName(file));
    dropUnsoundPictures(*document->GetRoot(), name);
    if (wxXmlResource::Get()->LoadDocument(document.release(), name)) return true;
    VTL_LOG(vtl::kLogError) << "The layout " << shownPath << " was not taken";
    return false;
}
