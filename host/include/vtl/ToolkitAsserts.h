#pragma once
#include <wx/debug.h>

namespace vtl {

// While it lives, a failed assertion of the toolkit is one log record at
// level 6 ("Toolkit assertion failed: ..."), never a dialog that waits for a
// user nor a trap that ends the process; the toolkit goes on as its check
// says. The handler before it is back at its end, unless another has been
// installed meanwhile. The module holds one while it is loaded, the host one
// for its whole run.
class ToolkitAssertsToLog {
public:
    ToolkitAssertsToLog();
    ~ToolkitAssertsToLog();
    ToolkitAssertsToLog(const ToolkitAssertsToLog&) = delete;
    ToolkitAssertsToLog& operator=(const ToolkitAssertsToLog&) = delete;

private:
    wxAssertHandler_t previous_;
};

}  // namespace vtl
