/*
 * Feeds a registration panel's movie from the client's state, and sets up the frame around such a
 * panel. A refresh turns the state into a list of calls, makes them on the movie in order and then
 * takes over the display mode, from which the erase handler picks the heading picture. Since the
 * drawing is done on erase, a new heading needs a refresh that erases.
 */
#include "dialogs/register/GenericRegisterWindow.h"

#include <wx/dcclient.h>

#include "dialogs/register/RegisterHeading.h"
#include "dialogs/register/RegisterInfoCalls.h"
#include "dialogs/register/RegisterMovieCalls.h"

wxIMPLEMENT_DYNAMIC_CLASS(QXRegisterPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXRegisterPanel, wxPanel)
    EVT_ERASE_BACKGROUND(QXRegisterPanel::OnErase)
    EVT_PAINT(QXRegisterPanel::OnPaint)
wxEND_EVENT_TABLE()

QXRegisterPanel::QXRegisterPanel() : QXRegisterPanelBase(kCloseButtonId) {}

// Without a view nothing changes. Without a movie the calls are dropped, but the display mode and
// the redraw still apply.
void QXRegisterPanel::fillRegisterInfo() {
    GameClientView* view = getView();
    if (!view) return;
    RegisterInfo info = registerInfoCalls(view->getGameClient());
    if (vtl::IFlashContainer* movie = getContainer())
        for (vtl::FlashCall& call : info.calls) movie->CallFunction(&call);
    // kNoForm keeps the mode, and so the heading, of the last refresh.
    if (info.displayMode != kNoForm) setDisplayMode(info.displayMode);
    if (info.redraw) Refresh(true);
}

void QXRegisterPanel::OnErase(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    if (!dc) return;
    dc->SetBackground(wxBrush(GetBackgroundColour()));
    dc->Clear();
    const wxBitmap* background = getBackground();
    // Without a background picture the heading is left out too, and the plain colour remains.
    if (!background || !background->IsOk()) return;
    dc->SetTextForeground(wxColour(35, 112, 150));
    dc->SetFont(headingFont());
    dc->DrawBitmap(*background, 0, 0, true);
    RegisterHeading heading(getDisplayMode());
    heading.pictures = {{kModeBuyIn, getPicture(kBuyInPicture)},
                        {kModeRegistration, getPicture(kTourTicketPicture)},
                        {kModeRebuy, getPicture(kRebuyPicture)}};
    heading.otherPicture = getPicture(kTicketPicture);
    const RegisterHeading::Item item = heading.pick();
    if (item.picture && item.picture->IsOk()) dc->DrawBitmap(*item.picture, 37, 4, true);
}

// Draws nothing, but the paint DC has to be made: it validates the window, which would otherwise
// go on being asked to paint.
void QXRegisterPanel::OnPaint(wxPaintEvent&) { wxPaintDC validated(this); }

wxIMPLEMENT_CLASS(QXRegisterFrame, wxFrame);

QXRegisterFrame::QXRegisterFrame() : QXRegisterFrameBase(wxRect(0, 0, 724, 30)) {}

void QXRegisterFrame::create(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                             const wxSize& size, long style, const std::string& shapeFile) {
    createShaped(parent, id, title, position, size, style, shapeFile);
}
