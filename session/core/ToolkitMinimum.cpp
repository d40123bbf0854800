#include "session/core/ToolkitMinimum.h"

#include <wx/window.h>

#include <dlfcn.h>

namespace {

#ifdef __WXGTK3__
struct Requisition {
    int width;
    int height;
};

// GTK's calls, looked up in the process, which the toolkit has linked them
// into (its headers are not part of the toolkit's development files).
struct Gtk {
    using GetRequest = void (*)(void* widget, int* width, int* height);
    using SetRequest = void (*)(void* widget, int width, int height);
    using Preferred = void (*)(void* widget, Requisition* least, Requisition* natural);
    using IsVisible = int (*)(void* widget);
    using Toggle = void (*)(void* widget);

    template <class F>
    static F entry(const char* name) {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }

    GetRequest getRequest = entry<GetRequest>("gtk_widget_get_size_request");
    SetRequest setRequest = entry<SetRequest>("gtk_widget_set_size_request");
    Preferred preferred = entry<Preferred>("gtk_widget_get_preferred_size");
    IsVisible isVisible = entry<IsVisible>("gtk_widget_get_visible");
    Toggle show = entry<Toggle>("gtk_widget_show");
    Toggle hide = entry<Toggle>("gtk_widget_hide");

    bool found() const { return getRequest && setRequest && preferred && isVisible && show && hide; }
};
#endif

}  // namespace

wxSize toolkitMinimumOf(wxWindow& window) {
#ifdef __WXGTK3__
    static const Gtk gtk;
    void* widget = window.GetHandle();
    if (!gtk.found() || !widget) return wxDefaultSize;
    // As the port measures a control's best size: without the size it asked
    // for, and shown (GTK measures a hidden widget as nothing).
    int width = -1, height = -1;
    gtk.getRequest(widget, &width, &height);
    const bool hidden = !gtk.isVisible(widget);
    if (hidden) gtk.show(widget);
    gtk.setRequest(widget, -1, -1);
    Requisition least{0, 0};
    gtk.preferred(widget, &least, nullptr);
    gtk.setRequest(widget, width, height);
    if (hidden) gtk.hide(widget);
    return wxSize(least.width, least.height);
#else
    (void)window;
    return wxDefaultSize;
#endif
}
