/*
 * Holds the style names known for each window class and the names and values of the sizer flags,
 * and answers questions about them. layoutStyleNames splits a text into names; the callers then
 * ask about each one, by class through isLayoutStyleName or for its value through sizerStyleValue.
 * The window styles are kept as names only, since nothing here adds them up, while the sizer names
 * carry values because orientations and alignments are compared by them. The tables are constant,
 * so the functions share no changing state and may be called in any order.
 */
#include "layouts/StyleCheck.h"


#include <wx/defs.h>
#include <wx/wrapsizer.h>
#include <wx/tokenzr.h>

namespace {

// What every window class but the placeholder knows.
constexpr const char* kWindowStyles[] = {
    "wxCLIP_CHILDREN", "wxSIMPLE_BORDER", "wxBORDER_SIMPLE", "wxSUNKEN_BORDER", "wxBORDER_SUNKEN",
    "wxDOUBLE_BORDER", "wxBORDER_DOUBLE", "wxBORDER_THEME", "wxRAISED_BORDER", "wxBORDER_RAISED",
    "wxSTATIC_BORDER", "wxBORDER_STATIC", "wxNO_BORDER", "wxBORDER_NONE", "wxBORDER_DEFAULT",
    "wxTRANSPARENT_WINDOW", "wxWANTS_CHARS", "wxTAB_TRAVERSAL", "wxNO_FULL_REPAINT_ON_RESIZE",
    "wxFULL_REPAINT_ON_RESIZE", "wxVSCROLL", "wxHSCROLL", "wxALWAYS_SHOW_SB", "wxWS_EX_BLOCK_EVENTS",
    "wxWS_EX_VALIDATE_RECURSIVELY", "wxWS_EX_TRANSIENT", "wxWS_EX_CONTEXTHELP", "wxWS_EX_PROCESS_IDLE",
    "wxWS_EX_PROCESS_UI_UPDATES"};

// One class and the names it takes: its own, and those of kWindowStyles as well when windowStyles
// is true.
struct ClassStyles {
    const char* className;
    bool windowStyles;
    std::vector<const char*> own;
};

// A class without a row here takes no style name at all, so a class added to the layouts needs
// one. The vectors are filled at start-up, unlike the constexpr tables beside this one.
const ClassStyles kClassStyles[] = {
    {"wxFrame", true, {"wxSTAY_ON_TOP", "wxCAPTION", "wxDEFAULT_DIALOG_STYLE", "wxDEFAULT_FRAME_STYLE",
                       "wxSYSTEM_MENU", "wxRESIZE_BORDER", "wxCLOSE_BOX", "wxFRAME_NO_TASKBAR", "wxFRAME_SHAPED",
                       "wxFRAME_TOOL_WINDOW", "wxFRAME_FLOAT_ON_PARENT", "wxMAXIMIZE_BOX", "wxMINIMIZE_BOX",
                       "wxFRAME_EX_METAL", "wxFRAME_EX_CONTEXTHELP"}},
    {"wxPanel", true, {}},
    {"wxButton", true, {"wxBU_LEFT", "wxBU_RIGHT", "wxBU_TOP", "wxBU_BOTTOM", "wxBU_EXACTFIT", "wxBU_NOTEXT"}},
    {"wxBitmapButton", true, {"wxBU_AUTODRAW", "wxBU_LEFT", "wxBU_RIGHT", "wxBU_TOP", "wxBU_BOTTOM", "wxBU_EXACTFIT"}},
    {"wxCheckBox", true, {"wxCHK_2STATE", "wxCHK_3STATE", "wxCHK_ALLOW_3RD_STATE_FOR_USER", "wxALIGN_RIGHT"}},
    {"wxComboBox", true, {"wxCB_SIMPLE", "wxCB_SORT", "wxCB_READONLY", "wxCB_DROPDOWN", "wxTE_PROCESS_ENTER"}},
    {"wxListBox", true, {"wxLB_SINGLE", "wxLB_MULTIPLE", "wxLB_EXTENDED", "wxLB_HSCROLL", "wxLB_ALWAYS_SB",
                         "wxLB_NEEDED_SB", "wxLB_SORT"}},
    {"wxTextCtrl", true, {"wxTE_NO_VSCROLL", "wxTE_PROCESS_ENTER", "wxTE_PROCESS_TAB", "wxTE_MULTILINE",
                          "wxTE_PASSWORD", "wxTE_READONLY", "wxHSCROLL", "wxTE_RICH", "wxTE_RICH2", "wxTE_AUTO_URL",
                          "wxTE_NOHIDESEL", "wxTE_LEFT", "wxTE_CENTRE", "wxTE_RIGHT", "wxTE_DONTWRAP",
                          "wxTE_CHARWRAP", "wxTE_WORDWRAP"}},
    // The placeholder's loader knows this one only.
    {"unknown", false, {"wxNO_FULL_REPAINT_ON_RESIZE"}},
};

struct SizerName {
    const char* name;
    int value;
};

// The values are the toolkit's own constants. Several names share one, as wxEXPAND and wxGROW do,
// and wxALIGN_LEFT and wxALIGN_TOP are both 0, so a value does not lead back to its name.
constexpr SizerName kSizerNames[] = {
    {"wxHORIZONTAL", wxHORIZONTAL},
    {"wxVERTICAL", wxVERTICAL},
    {"wxLEFT", wxLEFT},
    {"wxRIGHT", wxRIGHT},
    {"wxTOP", wxTOP},
    {"wxBOTTOM", wxBOTTOM},
    {"wxNORTH", wxNORTH},
    {"wxSOUTH", wxSOUTH},
    {"wxEAST", wxEAST},
    {"wxWEST", wxWEST},
    {"wxALL", wxALL},
    {"wxGROW", wxGROW},
    {"wxEXPAND", wxEXPAND},
    {"wxSHAPED", wxSHAPED},
    {"wxSTRETCH_NOT", wxSTRETCH_NOT},
    {"wxALIGN_CENTER", wxALIGN_CENTER},
    {"wxALIGN_CENTRE", wxALIGN_CENTRE},
    {"wxALIGN_LEFT", wxALIGN_LEFT},
    {"wxALIGN_TOP", wxALIGN_TOP},
    {"wxALIGN_RIGHT", wxALIGN_RIGHT},
    {"wxALIGN_BOTTOM", wxALIGN_BOTTOM},
    {"wxALIGN_CENTER_HORIZONTAL", wxALIGN_CENTER_HORIZONTAL},
    {"wxALIGN_CENTRE_HORIZONTAL", wxALIGN_CENTRE_HORIZONTAL},
    {"wxALIGN_CENTER_VERTICAL", wxALIGN_CENTER_VERTICAL},
    {"wxALIGN_CENTRE_VERTICAL", wxALIGN_CENTRE_VERTICAL},
    {"wxFIXED_MINSIZE", wxFIXED_MINSIZE},
    {"wxRESERVE_SPACE_EVEN_IF_HIDDEN", wxRESERVE_SPACE_EVEN_IF_HIDDEN},
    {"wxADJUST_MINSIZE", 0},  // kept for old layouts, of no effect
    {"wxEXTEND_LAST_ON_EACH_LINE", wxEXTEND_LAST_ON_EACH_LINE},
    {"wxREMOVE_LEADING_SPACES", wxREMOVE_LEADING_SPACES},
};

}  // namespace

bool isLayoutStyleName(const wxString& className, const wxString& name) {
    for (const ClassStyles& styles : kClassStyles) {
        if (className != styles.className) continue;
        for (const char* own : styles.own)
            if (name == own) return true;
        // "unknown" stops here: wxTAB_TRAVERSAL, good for a wxPanel, is refused for it.
        if (!styles.windowStyles) return false;
        for (const char* window : kWindowStyles)
            if (name == window) return true;
        // The class's row has been searched in full and no later row can add to it.
        return false;
    }
    return false;
}

std::vector<wxString> layoutStyleNames(const wxString& text) {
    std::vector<wxString> names;
    // wxTOKEN_STRTOK gives no empty tokens: "wxLEFT | wxTOP" is two names, and an empty text none.
    // Names come out in the order of the text with repeats kept, which lets sizerFlagsFault see a
    // name given twice.
    wxStringTokenizer tokens(text, "| \t\n", wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens()) names.push_back(tokens.GetNextToken());
    return names;
}

std::optional<int> sizerStyleValue(const wxString& name) {
    for (const SizerName& sizer : kSizerNames)
        if (name == sizer.name) return sizer.value;
    // Not 0, which is the proper value of names such as wxALIGN_LEFT; callers must test for a
    // value, not for a value other than 0.
    return std::nullopt;
}

int sizerStyleOf(const wxString& text) {
    int style = 0;
    // ORed, not added, so a repeated name changes nothing: "wxLEFT|wxTOP|wxLEFT" is 0x10 | 0x40 =
    // 0x50. An unknown name adds no bits, and an empty text gives 0, which is no orientation;
    // boxOrientation() handles that case before it calls this.
    for (const wxString& name : layoutStyleNames(text)) style |= sizerStyleValue(name).value_or(0);
    return style;
}
