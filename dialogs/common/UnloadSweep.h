#pragma once
#include <cstddef>

class wxWindow;

// Top-level windows of the module that have no parent: no table window
// takes them along, so the module destroys those still open when it is
// unloaded. A window registers itself when it is made and is forgotten when
// it is deleted.
void keepUntilUnload(wxWindow* window);
void forgetAtUnload(wxWindow* window);
size_t windowsKeptUntilUnload();
// What the unload does; also for tests.
void destroyWindowsKeptUntilUnload();
