/*
 * Draws the shown top-level windows into pictures, pastes them onto one grey picture of the screen
 * and saves that, followed by a separate picture for each table window. Drawing goes through GTK
 * rather than the screen, so a covered window still comes out whole. The windows are all drawn
 * before the first file is written, so a failed drawing saves nothing.
 */
#include "Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "OpenWindows.h"
#include "vtl/ToolkitPath.h"

namespace devhost {

namespace {

// The toolkit's GTK port draws any widget into a cairo context on request,
// whatever covers it on the screen; the two calls are looked up in the
// process, which the toolkit has linked them into.
using DrawWidget = void (*)(void* widget, void* cairo);
using Relayout = void (*)(void* container);

// Null when the process has no such symbol, so the caller must test it. The cast is unchecked: F
// has to match the C signature of the named function.
template <class F>
F gtkEntry(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

const wxColour kScreenColour(kScreenGrey, kScreenGrey, kScreenGrey);

// Makes the file's folder when it is missing.
bool savePng(const wxImage& picture, const std::string& file, std::string& why) {
    // Added only when missing, so repeated screenshots do not pile up handlers.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxString name;
    if (!vtl::toolkitPath(file, name)) {
        why = "cannot write " + file + ": its name cannot be given to the toolkit";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    // A folder that could not be made skips the save, and its error then ends the message; a
    // failed save adds no cause.
    if (!ec && picture.SaveFile(name, wxBITMAP_TYPE_PNG)) return true;
    why = "cannot write " + file + (ec ? ": " + ec.message() : std::string());
    return false;
}

}  // namespace

bool drawWindow(wxTopLevelWindow* window, wxImage& picture, std::string& why) {
    if (!window || !window->IsShownOnScreen()) {
        why = "the window is not shown";
        return false;
    }
#ifdef __WXGTK3__
    static const auto draw = gtkEntry<DrawWidget>("gtk_widget_draw");
    static const auto relayout = gtkEntry<Relayout>("gtk_container_check_resize");
    if (!draw || !relayout) {
        why = "the toolkit cannot draw a window into a picture here";
        return false;
    }
    const wxSize size = window->GetSize();
    if (size.x <= 0 || size.y <= 0) {
        why = "the window has no area";
        return false;
    }
    // Sizes changed since the last layout are laid out first: a widget
    // waiting for its layout draws nothing.
    relayout(window->GetHandle());
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The block ends the memory DC before the bitmap is converted, since a bitmap should not
        // be read while a DC still has it selected.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kScreenColour));
        dc.Clear();
        // Belongs to the DC and must not be deleted here.
        wxGraphicsContext* context = dc.GetGraphicsContext();
        if (!context || !context->GetNativeContext()) {
            why = "no drawing context for the picture";
            return false;
        }
        draw(window->GetHandle(), context->GetNativeContext());
    }
    picture = bitmap.ConvertToImage();
    return picture.IsOk();
#else
    why = "the toolkit cannot draw a window into a picture here";
    return false;
#endif
}

// The last four characters are cut off unseen, so file must end in an extension of that length.
// "a/shot.png" gives "a/shot-table.png" for 1 and "a/shot-table2.png" for 2.
std::string tableShotName(const std::string& file, int n) {
    const std::string stem = file.substr(0, file.size() - 4);
    return stem + "-table" + (n > 1 ? std::to_string(n) : std::string()) + ".png";
}

namespace {
// The area of every display, or of the windows when they lie off them all.
wxRect screenArea(const wxRect& windows) {
    wxRect displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        displays = i == 0 ? wxDisplay(i).GetGeometry() : displays.Union(wxDisplay(i).GetGeometry());
    // Parts of windows beyond the displays are cut off: a window area from x -100, 800 wide, on a
    // display starting at 0 keeps the 700 columns from 0 on.
    const wxRect shown = windows.Intersect(displays);
    return shown.IsEmpty() ? windows : shown;
}
}  // namespace

// On failure written still names the files saved before it, such as the whole screen when a table
// picture fails.
ShotResult saveScreenshot(const std::string& file, std::vector<std::string>& written,
                          std::string& why) {
    written.clear();
    const std::vector<wxTopLevelWindow*> shown = shownTopLevelWindows();
    if (shown.empty()) {
        why = "no window is shown";
        return ShotResult::NothingShown;
    }
    std::vector<wxImage> pictures(shown.size());
    wxRect screen;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!drawWindow(shown[i], pictures[i], why)) {
            why = describeWindow(shown[i]) + ": " + why;
            return ShotResult::Failed;
        }
        const wxRect place(shown[i]->GetPosition(), pictures[i].GetSize());
        screen = i == 0 ? place : screen.Union(place);
    }
    screen = screenArea(screen);
    wxImage all(screen.GetSize());
    all.SetRGB(wxRect(wxPoint(0, 0), screen.GetSize()), kScreenColour.Red(), kScreenColour.Green(),
               kScreenColour.Blue());
    // Positions are made relative to the corner of the picture. Later windows cover earlier ones,
    // so the order of the list decides what lies on top.
    for (size_t i = 0; i < shown.size(); ++i)
        all.Paste(pictures[i], shown[i]->GetPosition().x - screen.x,
                  shown[i]->GetPosition().y - screen.y);
    if (!savePng(all, file, why)) return ShotResult::Failed;
    written.push_back(file);
    // Counts table windows only, so the numbers in the names have no gaps where other windows lie
    // between.
    int tables = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!isTableFrame(shown[i])) continue;
        const std::string name = tableShotName(file, ++tables);
        if (!savePng(pictures[i], name, why)) return ShotResult::Failed;
        written.push_back(name);
    }
    return ShotResult::Saved;
}

}  // namespace devhost
