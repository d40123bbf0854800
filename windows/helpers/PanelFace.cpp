/*
 * Gets a face name from the string table and lets it through only when plainFaceName accepts it;
 * otherwise the built-in name stands in, so callers always receive a non-empty one.
 */
#include "windows/helpers/PanelFace.h"

#include <atomic>

#include "vtl/Log.h"
#include "windows/helpers/WindowHelpers.h"

namespace {
constexpr int kFaceNameText = 4;
const char kDefaultFace[] = "Arial";
}  // namespace

wxString plainFaceName(const wxString& text) {
    // Stripping comes before the check, so "Arial\n" passes as "Arial", while a line break inside
    // the text rejects it.
    const wxString name = text.Strip(wxString::both);
    for (const wxUniChar c : name) {
        const wxUint32 code = c.GetValue();
        if (code == '"' || code == '\\' || code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 ||
            code == 0x2029)
            return wxString();
    }
    return name;
}

wxString panelFaceName() {
    const wxString text(loadString("mahjong", kFaceNameText));
    const wxString face = plainFaceName(text);
    if (!face.empty()) return face;
    static std::atomic<bool> told{false};
    // exchange returns the old value, so of several concurrent first calls just one logs.
    if (!told.exchange(true))
        VTL_LOG(vtl::kLogInfo) << "Text " << kFaceNameText << " is no plain face name, " << kDefaultFace
                               << " is taken: " << vtl::escapeForLog(text.utf8_string());
    return kDefaultFace;
}
