#include "layouts/PictureCheck.h"

#include <memory>

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "layouts/Walk.h"
#include "vtl/ImageFile.h"
#include "vtl/ImageHeader.h"
#include "vtl/Log.h"
#include "vtl/ToolkitPath.h"

namespace {

struct PictureProperties {
    const char* className;
    std::initializer_list<const char*> properties;
};

// What the loader makes a picture of, by class.
const PictureProperties kPictures[] = {
    {"wxButton", {"bitmap", "pressed", "focus", "disabled", "current"}},
    {"wxBitmapButton", {"bitmap", "pressed", "selected", "focus", "disabled", "current", "hover"}},
    {"wxFrame", {"icon"}},
};

// The file the loader opens for `path`, as its file system finds it; empty
// when it finds none (it then tells so itself).
wxString fileOpened(wxFileSystem& files, const wxString& path) {
    std::unique_ptr<wxFSFile> file(files.OpenFile(path, wxFS_READ));
    if (!file) return wxString();
    return wxFileSystem::URLToFileName(file->GetLocation()).GetFullPath();
}

bool isFileSound(wxFileSystem& files, const wxString& path) {
    const wxString opened = fileOpened(files, path);
    return opened.empty() || vtl::isImageFileSound(vtl::pathFromToolkit(opened));
}

// An SVG picture is drawn at the size its element gives, in pixels or
// dialog units (a few pixels each; bounded here as if 4 across, 8 down).
std::string svgSizeFault(const wxXmlNode& element) {
    wxString size = element.GetAttribute("default_size");
    if (size.empty()) return "an SVG picture needs its size (default_size)";
    long scaleX = 1, scaleY = 1;
    if (size.Last() == 'd') {
        size.RemoveLast();
        scaleX = 4;
        scaleY = 8;
    }
    long width = 0, height = 0;
    if (!size.BeforeFirst(',').ToLong(&width) || !size.AfterLast(',').ToLong(&height) || width <= 0 || height <= 0)
        return "its size " + layoutTextShown(size.utf8_string()) + " is no picture's";
    if (width > vtl::kMaxImageSide / scaleX || height > vtl::kMaxImageSide / scaleY ||
        uint64_t(width * scaleX) * uint64_t(height * scaleY) > vtl::kMaxImagePixels)
        return "its size " + layoutTextShown(size.utf8_string()) + " is more than a picture can have";
    return std::string();
}

// Whether the picture the element names is sound; one that is not is told
// (a file refused for what it holds, by that check).
bool isPictureSound(wxFileSystem& files, const wxXmlNode& element, const wxString& path) {
    auto refuse = [&path](const std::string& why) {
        VTL_LOG(vtl::kLogError) << "Picture " << vtl::escapeForLog(path.utf8_string()) << " refused: " << why;
        return false;
    };
    const bool svg = path.EndsWith(".svg");
    if ((svg && path.Contains(";")) || path.Contains(".svg;")) return refuse("an SVG picture stands alone, not in a list");
    if (svg) {
        const std::string fault = svgSizeFault(element);
        return fault.empty() ? isFileSound(files, path) : refuse(fault);
    }
    for (const wxString& part : wxSplit(path, ';', '\0'))
        if (!isFileSound(files, part)) return false;
    return true;
}

void emptyTexts(wxXmlNode& element) {
    for (wxXmlNode* child = element.GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            child->SetContent(wxString());
}

void dropUnsoundOf(wxXmlNode& object, const PictureProperties& pictures, wxFileSystem& files) {
    for (const char* name : pictures.properties) {
        wxXmlNode* element = layoutProperty(object, name);
        wxString path = layoutPropertyText(element);
        if (wxXmlResource::Get()->GetFlags() & wxXRC_USE_ENVVARS) path = wxExpandEnvVars(path);
        if (!path.empty() && !isPictureSound(files, *element, path)) emptyTexts(*element);
    }
}

}  // namespace

void dropUnsoundPictures(wxXmlNode& root, const wxString& layoutUrl) {
    wxFileSystem files;
    files.ChangePathTo(layoutUrl);
    visitElements(root, [&files](wxXmlNode& element) {
        const wxString className = layoutObjectClass(element);
        for (const PictureProperties& pictures : kPictures)
            if (className == pictures.className) dropUnsoundOf(element, pictures, files);
        return false;
    });
}
