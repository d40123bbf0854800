#pragma once
#include <wx/event.h>

class Script;

// Posted by a script to its view's event target after its last step (id -1).
// The event carries the script that finished (scriptOf), so that the view
// deletes only the script that is still the running one.
wxDECLARE_EVENT(EVT_SCRIPT_FINISHED, wxCommandEvent);

inline void setScriptOf(wxCommandEvent& event, Script* script) { event.SetClientData(script); }
inline Script* scriptOf(const wxCommandEvent& event) { return static_cast<Script*>(event.GetClientData()); }
