#pragma once
// The traits of the host's application with windows. The log the toolkit
// makes for itself whenever none is set (while it starts, before the host
// routes it to host.log, and while it ends) writes to stderr, as it does
// headless, never to a dialog: a message of the toolkit (an argument it
// cannot decode) must not stop the run for a user who is not there.
#include <wx/apptrait.h>

namespace devhost {

class QuietTraits : public wxGUIAppTraits {
public:
    wxLog* CreateLogTarget() override;
};

}  // namespace devhost
