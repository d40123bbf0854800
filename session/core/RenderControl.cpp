/*
 * Holds one borrowed pointer: a later registration replaces the earlier one, and null clears it.
 */
#include "session/core/RenderControl.h"

namespace {
RenderControl* g_renderControl = nullptr;
}

void setRenderControl(RenderControl* control) { g_renderControl = control; }
RenderControl* getRenderControl() { return g_renderControl; }
