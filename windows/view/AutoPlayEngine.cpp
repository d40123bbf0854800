/*
 * Keeps one engine pointer for the whole process, without owning it.
 */
#include "windows/view/AutoPlayEngine.h"

namespace {
AutoPlayEngine* g_engine = nullptr;
}

AutoPlayEngine* getAIEngine() { return g_engine; }
void setAIEngine(AutoPlayEngine* engine) { g_engine = engine; }
