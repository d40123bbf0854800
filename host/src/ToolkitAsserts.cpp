/*
 * Sends wxWidgets assertion failures to the log for as long as a ToolkitAssertsToLog object lives,
 * and puts the previous handler back when it ends.
 */
#include "vtl/ToolkitAsserts.h"

#include <wx/string.h>

#include "vtl/Log.h"

namespace vtl {

namespace {

// Escaped because file names, conditions and messages can hold characters that would break up a
// log entry.
std::string text(const wxString& s) { return escapeForLog(s.utf8_string()); }

void logAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
    VTL_LOG(kLogError) << "Toolkit assertion failed: " << text(file) << "(" << line << ") in " << text(function)
                       << ": " << text(condition) << (message.empty() ? "" : ": ") << text(message);
}

}  // namespace

ToolkitAssertsToLog::ToolkitAssertsToLog() : previous_(wxSetAssertHandler(&logAssertion)) {}

ToolkitAssertsToLog::~ToolkitAssertsToLog() {
    const wxAssertHandler_t current = wxSetAssertHandler(previous_);
    // Setting a handler returns the one it replaces. If that is not ours, another was installed in
    // the meantime, and it is put back in place of the previous one.
    if (current != &logAssertion) wxSetAssertHandler(current);
}

}  // namespace vtl
