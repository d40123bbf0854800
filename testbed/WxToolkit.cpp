/*
 * Starts and stops wxWidgets, with or without a GUI, and sends its log to the module's log. Each
 * start function pairs with the stop function of the same kind.
 */
#include "WxToolkit.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "vtl/Log.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

class ModuleLogTarget : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        // Lower wx levels are more severe: fatal errors and errors log as errors, warnings and the
        // rest as info.
        VTL_LOG(level <= wxLOG_Error ? vtl::kLogError : vtl::kLogInfo)
            << "toolkit: " << vtl::escapeForLog(text.utf8_string());
    }
};

}  // namespace

bool startGuiToolkit(const char* programName) {
    // Static because the toolkit keeps pointers to the arguments after this function returns.
    static int argc = 1;
    static char name[64];
    snprintf(name, sizeof name, "%s", programName);
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) return false;
    wxTheApp->CallOnInit();
    // SetActiveTarget() hands back the previous target, which the caller must delete.
    delete wxLog::SetActiveTarget(new ModuleLogTarget);
    return true;
}

void stopGuiToolkit() {
    delete wxLog::SetActiveTarget(nullptr);
    wxEntryCleanup();
}

bool startHeadlessToolkit() {
    if (!wxInitialize()) return false;
    delete wxLog::SetActiveTarget(new ModuleLogTarget);
    return true;
}

void stopHeadlessToolkit() {
    delete wxLog::SetActiveTarget(nullptr);
    wxUninitialize();
}
