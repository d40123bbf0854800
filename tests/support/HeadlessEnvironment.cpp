/*
 * Registers the shared environment for the headless toolkit, without hooks.
 */
#include "TestEnvironments.h"

[[maybe_unused]] static ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new WxTestEnvironment(false, nullptr, nullptr));
