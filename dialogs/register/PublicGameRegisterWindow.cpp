/*
 * Runs the panel and the frame of the ring-game buy-in window. A refresh tells the movie the game
 * type and keeps the display mode that comes back, which paint turns into a heading; the user's
 * answers go to the ring functions of the register actions.
 */
#include "dialogs/register/PublicGameRegisterWindow.h"

#include <wx/dcclient.h>

#include "dialogs/register/RegisterHeading.h"
#include "dialogs/register/RegisterMovieCalls.h"

namespace {

const RegisterPanelLook kLook{QXPublicGameRegisterFrame::kShapeFile, {10, 35, 410, 278}, kGameTypeInfoCall,
                              true};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXPublicGameRegisterPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXPublicGameRegisterPanel, wxPanel)
    EVT_ERASE_BACKGROUND(QXPublicGameRegisterPanel::OnEraseBackground)
    EVT_PAINT(QXPublicGameRegisterPanel::OnPaint)
wxEND_EVENT_TABLE()

QXPublicGameRegisterPanel::QXPublicGameRegisterPanel() : QXRegisterPanelBase(kCloseButtonId) {}

QXPublicGameRegisterPanel::QXPublicGameRegisterPanel(wxWindow* parent, int id, const wxPoint& position,
                                                     const wxSize& size, long style)
    : QXRegisterPanelBase(kCloseButtonId) {
    Create(parent, id, position, size, style);
    // Comes after Create, since the controls need an existing window as their parent.
    createControls(kLook);
}

void QXPublicGameRegisterPanel::refresh() {
    GameClientView* view = getView();
    const int mode = sendGameTypeInfo(getContainer(), clientOfView(view));
    // No form for this state: the old heading stays and nothing is repainted.
    if (mode == kNoForm) return;
    setDisplayMode(mode);
    Refresh(false);
}

void QXPublicGameRegisterPanel::OnPaint(wxPaintEvent&) {
    // Made before the early return, so the window is validated even without a picture.
    wxPaintDC dc(this);
    const wxBitmap* background = getBackground();
    if (!background || !background->IsOk()) return;
    RegisterHeading heading(getDisplayMode(), wxColour(70, 110, 120));
    // Buy-in and rebuy are headed by texts 704 and 705, registration by a picture.
    heading.texts = {{kModeBuyIn, kBuyInHeading}, {kModeRebuy, kRebuyHeading}};
    heading.pictures = {{kModeRegistration, getPicture(kTourTicketPicture)}};
    heading.otherPicture = getPicture(kTicketPicture);
    paintHeading(dc, *background, heading, headingFont());
}

QXPublicGameRegisterFrame::QXPublicGameRegisterFrame(wxWindow* parent, int id, const wxString& title,
                                                     const wxPoint& position, const wxSize& size, long style)
    : QXRegisterFrameBase(wxRect(0, 0, 724, 30)) {
    // The frame has to exist before the panel can be made in it. Centring comes last and overrides
    // the position passed in.
    createShaped(parent, id, title, position, size, style, kShapeFile);
    panel_ = createPanel<QXPublicGameRegisterPanel>(QXPublicGameRegisterPanel::kPanelId);
    Centre(wxBOTH);
}
