#include "layouts/ToolkitMinimum.h"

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

// GTK's style sheets, for one widget.
struct GtkStyle {
    using NewProvider = void* (*)();
    using LoadProvider = int (*)(void* provider, const char* data, long length, void** error);
    using Context = void* (*)(void* widget);
    using AddProvider = void (*)(void* context, void* provider, unsigned priority);
    using Unref = void (*)(void* object);

    NewProvider newProvider = Gtk::entry<NewProvider>("gtk_css_provider_new");
    LoadProvider load = Gtk::entry<LoadProvider>("gtk_css_provider_load_from_data");
    Context context = Gtk::entry<Context>("gtk_widget_get_style_context");
    AddProvider add = Gtk::entry<AddProvider>("gtk_style_context_add_provider");
    Unref unref = Gtk::entry<Unref>("g_object_unref");
    // GTK would take the new sheet into account at its next frame only; the
    // size is measured before the window is shown.
    Unref invalidate = Gtk::entry<Unref>("gtk_style_context_invalidate");

    bool found() const { return newProvider && load && context && add && unref && invalidate; }
};

// Above the toolkit's own sheet for the widget (its fonts and colours, at
// the application's priority), below the user's.
constexpr unsigned kAboveTheToolkit = 700;
#endif

}  // namespace

bool dropThemePadding(wxWindow& window) {
#ifdef __WXGTK3__
    static const GtkStyle gtk;
    void* widget = window.GetHandle();
    if (!gtk.found() || !widget) return false;
    void* provider = gtk.newProvider();
    if (!provider) return false;
    const bool loaded = gtk.load(provider, "* { padding: 0; min-width: 0; min-height: 0; }", -1, nullptr);
    if (loaded) {
        gtk.add(gtk.context(widget), provider, kAboveTheToolkit);
        gtk.invalidate(gtk.context(widget));
    }
    gtk.unref(provider);  // the widget's style keeps what it added
    return loaded;
#else
    (void)window;
    return false;
#endif
}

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
