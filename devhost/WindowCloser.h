#pragma once
// Ends the windows still open when a run is over, as the user's close
// buttons would: each open top-level window, and each that opens meanwhile,
// is asked once to close; what is still open when the caller's bound has
// passed is told and destroyed. GUI thread only.
#include <vector>

#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "Reporter.h"

namespace devhost {

class WindowCloser {
public:
    explicit WindowCloser(const Reporter& reporter) : reporter_(reporter) {}

    // Asks every open window not asked yet to close; true when no window is
    // open any more.
    bool closeOpen();
    // Tells and destroys every window still open.
    void destroyRest();

private:
    bool asked(const wxTopLevelWindow* window) const;

    const Reporter& reporter_;
    std::vector<wxWeakRef<wxTopLevelWindow>> asked_;
};

}  // namespace devhost
