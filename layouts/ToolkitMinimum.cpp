#include "layouts/ToolkitMinimum.h"

#include <wx/window.h>

#include <algorithm>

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
    using Child = void* (*)(void* widget);
    using Type = unsigned long (*)();
    using IsA = int (*)(void* instance, unsigned long type);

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
    Child child = entry<Child>("gtk_bin_get_child");
    Type binType = entry<Type>("gtk_bin_get_type");
    IsA isA = entry<IsA>("g_type_check_instance_is_a");

    bool found() const {
        return getRequest && setRequest && preferred && isVisible && show && hide && child && binType && isA;
    }

    // The one child of a container of one, or null.
    void* onlyChild(void* widget) const { return isA(widget, binType()) ? child(widget) : nullptr; }

    // As the port measures a control's best size: without the size it asked
    // for, and shown (GTK measures a hidden widget as nothing).
    wxSize least(void* widget) const {
        int width = -1, height = -1;
        getRequest(widget, &width, &height);
        const bool hidden = !isVisible(widget);
        if (hidden) show(widget);
        setRequest(widget, -1, -1);
        Requisition size{0, 0};
        preferred(widget, &size, nullptr);
        setRequest(widget, width, height);
        if (hidden) hide(widget);
        return wxSize(size.width, size.height);
    }
};

const Gtk* gtkFor(wxWindow& window) {
    static const Gtk gtk;
    return gtk.found() && window.GetHandle() ? &gtk : nullptr;
}
#endif

// GTK's least size of the window's widget; with `lessChild`, less its one
// child's.
wxSize leastOf(wxWindow& window, bool lessChild) {
#ifdef __WXGTK3__
    const Gtk* gtk = gtkFor(window);
    if (!gtk) return wxDefaultSize;
    const wxSize whole = gtk->least(window.GetHandle());
    void* child = lessChild ? gtk->onlyChild(window.GetHandle()) : nullptr;
    if (!child) return whole;
    const wxSize content = gtk->least(child);
    return wxSize(std::max(0, whole.x - content.x), std::max(0, whole.y - content.y));
#else
    (void)window;
    (void)lessChild;
    return wxDefaultSize;
#endif
}

#ifdef __WXGTK3__
// Above the toolkit's own sheet for the widget (its fonts and colours, at
// the application's priority), below the user's.
constexpr unsigned kAboveTheToolkit = 700;

// GTK's style sheets, for one widget.
struct GtkStyle {
    using NewProvider = void* (*)();
    using LoadProvider = int (*)(void* provider, const char* data, long length, void** error);
    using Context = void* (*)(void* widget);
    using AddProvider = void (*)(void* context, void* provider, unsigned priority);
    using Unref = void (*)(void* object);
    using Visit = void (*)(void* widget, void* data);
    using ForAll = void (*)(void* container, Visit visit, void* data);

    NewProvider newProvider = Gtk::entry<NewProvider>("gtk_css_provider_new");
    LoadProvider load = Gtk::entry<LoadProvider>("gtk_css_provider_load_from_data");
    Context context = Gtk::entry<Context>("gtk_widget_get_style_context");
    AddProvider add = Gtk::entry<AddProvider>("gtk_style_context_add_provider");
    Unref unref = Gtk::entry<Unref>("g_object_unref");
    // GTK would take the new sheet into account at its next frame only; the
    // size is measured before the window is shown.
    Unref invalidate = Gtk::entry<Unref>("gtk_style_context_invalidate");
    // A control's own parts (a combo box's entry and arrow button) are
    // widgets inside it, each with a style of its own.
    Gtk::Type containerType = Gtk::entry<Gtk::Type>("gtk_container_get_type");
    Gtk::IsA isA = Gtk::entry<Gtk::IsA>("g_type_check_instance_is_a");
    ForAll forAll = Gtk::entry<ForAll>("gtk_container_forall");

    bool found() const {
        return newProvider && load && context && add && unref && invalidate && containerType && isA && forAll;
    }

    // The sheet for the widget and every widget inside it, its own parts
    // among them. The parts nest as deep as GTK builds the control.
    void addToAll(void* widget, void* provider) const {
        add(context(widget), provider, kAboveTheToolkit);
        invalidate(context(widget));
        if (!isA(widget, containerType())) return;
        struct Visitor {
            const GtkStyle* style;
            void* provider;
        } visitor{this, provider};
        forAll(widget, [](void* child, void* data) {
            auto* v = static_cast<Visitor*>(data);
            v->style->addToAll(child, v->provider);
        }, &visitor);
    }
};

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
    if (loaded) gtk.addToAll(widget, provider);
    gtk.unref(provider);  // the widgets' styles keep what they added
    return loaded;
#else
    (void)window;
    return false;
#endif
}

wxSize toolkitMinimumOf(wxWindow& window) { return leastOf(window, false); }

wxSize toolkitFrameOf(wxWindow& window) { return leastOf(window, true); }
