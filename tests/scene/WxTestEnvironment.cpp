// The toolkit, started once for the GUI tests (they run under Xvfb). Its log
// goes to the module's log, never to a dialog.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "scene/GDIRenderSystem.h"
#include "scene/RasterImage.h"
#include "scene/RenderDriver.h"
#include "vtl/Log.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

class ModuleLogTarget : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        vtl::Log(level <= wxLOG_Error ? 6 : 7) << "toolkit: " << vtl::escapeForLog(text.utf8_string());
    }
};

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_scene_gui";
        static char* argv[] = {name, nullptr};
        wxApp::SetInstance(new TestApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "the GUI tests need a display (xvfb-run -a)";
        wxTheApp->CallOnInit();
        delete wxLog::SetActiveTarget(new ModuleLogTarget);
        initRenderSystem();
        ensureImageHandlers();
    }
    void TearDown() override {
        // Bitmaps go before the toolkit does.
        GDIRenderSystem::instance()->clearCaches();
        delete wxLog::SetActiveTarget(nullptr);
        wxEntryCleanup();
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);

}  // namespace
