#pragma once
// The user's hands on a window's controls, found by the names their layouts
// give them (a control made in code has a name of its own, as the README
// lists): typing into a text control, ticking a check box, and reading
// whether a window is shown and enabled. Like a press, typing and ticking
// reach the newest shown window holding such a control, after its update
// handlers have run; a hidden or disabled control is left as it is.
#include <string>

#include <wx/window.h>

class wxTopLevelWindow;

namespace devhost {

// A control of a shown window, with that window.
struct NamedControl {
    wxWindow* control = nullptr;
    wxTopLevelWindow* window = nullptr;
};

// The control named `name` in the newest shown window that holds one (not
// the window itself), once that window's update handlers have run. False
// with the reason when no shown window holds one.
bool findShownControl(const std::string& name, const char* what, NamedControl& found,
                      std::string& why);

// False with the reason ("the button is hidden in ...") when the user could
// not reach the control: hidden or disabled. `where` tells the window.
bool canReach(const NamedControl& found, const char* what, std::string& where, std::string& why);

// The control named `name`, of kind T (`what` names the kind), that the user
// can reach in the newest shown window holding one; null with the reason.
template <class T>
T* reachControl(const std::string& name, const char* what, std::string& where, std::string& why) {
    NamedControl found;
    if (!findShownControl(name, what, found, why)) return nullptr;
    T* control = dynamic_cast<T*>(found.control);
    if (!control) {
        why = "the window " + name + " is no " + what;
        return nullptr;
    }
    return canReach(found, what, where, why) ? control : nullptr;
}

// Types `keys` into the text control named `name`: the text goes in at the
// insertion point over the selection, within the control's length limit; a
// line break is the Enter key (a line break in a multi-line control, the
// Enter event in one that takes Enter, nothing in another). `held` tells
// what the control holds afterwards. False with the reason when nothing
// was typed.
bool typeText(const std::string& name, const std::wstring& keys, std::string& where,
              std::string& held, std::string& why);

// Clicks the check box named `name` into the state `ticked`, as the user's
// click would; a box already in that state is not clicked (`clicked`
// false). False with the reason when the box cannot be reached.
bool tickBox(const std::string& name, bool ticked, std::string& where, bool& clicked,
             std::string& why);

// The window of the given class name, layout name or title: the newest open
// top-level window that is one or holds one, searched in its own children
// first-found, after its update handlers have run. Null when none is open.
wxWindow* findOpenWindow(const std::string& name, wxTopLevelWindow** top);

// `wxBitmapButton "ID_ZORVRANK_FINAL" in QXMahjongFrame "Table 3"` for a
// child, describeWindow for a top-level window.
std::string describeControl(const wxWindow* window);

}  // namespace devhost
