/*
 * Keeps a font's description and builds the wxFont from it on the first font() call; later calls
 * return the same object.
 */
#include "scene/FontCache.h"

#include <wx/settings.h>

#include "vtl/Log.h"

FontEntry::FontEntry(std::string name, std::string face, int height, bool bold, float size)
    : name_(std::move(name)), face_(std::move(face)), height_(height), bold_(bold), size_(size) {}

const wxFont& FontEntry::font() const {
    if (made_) return font_;
    // Set before the attempt, so a face that fails is logged once and its fallback kept.
    made_ = true;
    // The height is the cell height in pixels, as the table's layout expects.
    font_ = wxFont(wxFontInfo(wxSize(0, height_))
                       .FaceName(wxString::FromUTF8(face_.c_str()))
                       .Bold(bold_));
    if (!font_.IsOk()) {
        VTL_LOG(vtl::kLogCritical) << "Cannot load font " << face_;
        font_ = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    }
    return font_;
}
