// The toolkit without a display, as the loader thread and the art use it:
// images and events only.
#include <gtest/gtest.h>
#include <wx/init.h>

#include "scene/GDIRenderSystem.h"

namespace {

class HeadlessWxEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override {
        GDIRenderSystem::instance()->clearCaches();
        wxUninitialize();
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new HeadlessWxEnvironment);

}  // namespace
