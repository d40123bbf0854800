#include "dialogs/common/UnloadSweep.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/window.h>

namespace {

class Sweep {
public:
    ~Sweep() { destroyAll(); }

    void keep(wxWindow* window) {
        if (window && std::find(windows_.begin(), windows_.end(), window) == windows_.end())
            windows_.push_back(window);
    }
    void forget(wxWindow* window) { windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end()); }
    size_t size() const { return windows_.size(); }

    void destroyAll() {
        // Once the toolkit has gone it has deleted every top-level window.
        if (!wxAppConsole::GetInstance()) {
            windows_.clear();
            return;
        }
        // At once: the module's code is about to go, so nothing may be left
        // for the toolkit to delete later. Each window forgets itself.
        while (!windows_.empty()) {
            wxWindow* window = windows_.back();
            wxPendingDelete.DeleteObject(window);  // a window already closed goes now too
            delete window;
            forget(window);
        }
    }

private:
    std::vector<wxWindow*> windows_;
};

Sweep& sweep() {
    static Sweep windows;
    return windows;
}

}  // namespace

void keepUntilUnload(wxWindow* window) { sweep().keep(window); }
void forgetAtUnload(wxWindow* window) { sweep().forget(window); }
size_t windowsKeptUntilUnload() { return sweep().size(); }
void destroyWindowsKeptUntilUnload() { sweep().destroyAll(); }
