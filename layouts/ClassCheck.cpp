#include "layouts/ClassCheck.h"

#include <wx/xml/xml.h>

#include "layouts/Walk.h"

namespace {

// The classes the module's windows are built from, as its layouts name them:
// frames and panels, the controls on them, the console's sizers and their
// items, and the placeholders the module's own controls are put in.
constexpr const char* kBuiltClasses[] = {"wxFrame",    "wxPanel",    "wxButton",   "wxBitmapButton",
                                         "wxCheckBox", "wxComboBox", "wxListBox",  "wxTextCtrl",
                                         "wxBoxSizer", "sizeritem",  "unknown"};

struct Subclass {
    const char* name;
    const char* of;  // the class it is one of
};

// The module's own windows its layouts make.
constexpr Subclass kBuiltSubclasses[] = {
    {"QXCashierFrame", "wxFrame"},      {"QXTicketFrame", "wxFrame"},        {"QXBalancePanel2", "wxPanel"},
    {"QXCashierPanel", "wxPanel"},      {"QXChatPanel", "wxPanel"},          {"QXMJSystemPanel", "wxPanel"},
    {"QXMahjongPanel", "wxPanel"},      {"QXMahjongPlayerPanel", "wxPanel"}, {"QXMahjongTitlePanel", "wxPanel"},
    {"QXTicketPanel", "wxPanel"},       {"QXTingOptionPanel", "wxPanel"},    {"QXTourResultPanel", "wxPanel"},
    {"QXZorvRankPanel", "wxPanel"},
};

bool isBuilt(const wxString& className) {
    for (const char* built : kBuiltClasses)
        if (className == built) return true;
    return false;
}

bool isBuiltAs(const wxString& subclass, const wxString& className) {
    for (const Subclass& built : kBuiltSubclasses)
        if (subclass == built.name && className == built.of) return true;
    return false;
}

std::string told(const wxXmlNode& element, const std::string& what) {
    return element.GetName().utf8_string() + " " + what + " on line " + std::to_string(element.GetLineNumber()) +
           " is not one the module's windows are built from";
}

std::string shown(const wxString& text) { return layoutTextShown(text.utf8_string()); }

std::string notBuilt(const wxXmlNode& element) {
    if (element.GetName() == "object_ref") return told(element, "ref " + shown(element.GetAttribute("ref")));
    wxString className, subclass;
    if (element.GetName() != "object" || !element.GetAttribute("class", &className)) return std::string();
    const bool subclassed = element.GetAttribute("subclass", &subclass);
    if (isBuilt(className) && (!subclassed || isBuiltAs(subclass, className))) return std::string();
    return told(element, "class " + shown(className) + (subclassed ? " subclass " + shown(subclass) : ""));
}

}  // namespace

std::string layoutClassNotBuilt(const wxXmlNode& root) { return firstRefusedElement(root, notBuilt); }
