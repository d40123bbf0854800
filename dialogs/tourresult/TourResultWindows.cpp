/*
 * Creates the tournament result frame on request and registers the factory for it while static
 * objects are set up.
 */
#include "dialogs/tourresult/TourResultWindows.h"

#include "dialogs/tourresult/QXTourResultFrame.h"
#include "vtl/Display.h"

namespace {

TourResultWindows g_tourResultWindows;
// Must stay below g_tourResultWindows: objects in one file are constructed in the order they are
// defined.
const DialogFactoryRegistration g_registration(&g_tourResultWindows);

}  // namespace

wxWindow* TourResultWindows::createTourResultFrame(GameClientView& view, wxWindow* parent, int id,
                                                   const wxString& title, const wxPoint& position,
                                                   const wxSize& size, long style) {
    if (!vtl::windowsAllowed("tournament result window")) return nullptr;
    auto* frame = new QXTourResultFrame(&view, parent, id, title, position, size, style);
    frame->attachPanel();
    return frame;
}
