/*
 * Builds the shaped tournament buy-in frame with its panel, and paints the panel's heading from a
 * display mode. refresh() sends the tournament data to the movie, stores the mode that comes back
 * and asks for a repaint; OnPaint() later reads that stored mode, so the two meet only through the
 * display mode.
 */
#include "dialogs/register/TournamentRegisterWindow.h"

#include <wx/dcclient.h>

#include "dialogs/register/RegisterHeading.h"
#include "dialogs/register/RegisterMovieCalls.h"

namespace {

const RegisterPanelLook kLook{QXTournamentRegisterFrame::kShapeFile, {10, 35, 412, 440}, kTourTypeInfoCall,
                              false};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXTournamentRegisterPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXTournamentRegisterPanel, wxPanel)
    EVT_ERASE_BACKGROUND(QXTournamentRegisterPanel::OnEraseBackground)
    EVT_PAINT(QXTournamentRegisterPanel::OnPaint)
wxEND_EVENT_TABLE()

QXTournamentRegisterPanel::QXTournamentRegisterPanel() : QXRegisterPanelBase(kCloseButtonId) {}

// Unlike the default constructor, this one also makes the window; Create has to run before
// createControls, which works on the created panel.
QXTournamentRegisterPanel::QXTournamentRegisterPanel(wxWindow* parent, int id, const wxPoint& position,
                                                     const wxSize& size, long style)
    : QXRegisterPanelBase(kCloseButtonId) {
    Create(parent, id, position, size, style);
    createControls(kLook);
}

void QXTournamentRegisterPanel::refresh() {
    GameClientView* view = getView();
    const int mode = sendTourTypeInfo(getContainer(), clientOfView(view));
    // Leaving before setDisplayMode keeps the earlier mode, and so the earlier heading.
    if (mode == kNoForm) return;
    setDisplayMode(mode);
    // No erase is requested because OnPaint hands the background picture to paintHeading itself.
    Refresh(false);
}

void QXTournamentRegisterPanel::OnPaint(wxPaintEvent&) {
    // The paint DC is made before any early return: a paint handler must create one, or some
    // platforms keep sending paint events.
    wxPaintDC dc(this);
    const wxBitmap* background = getBackground();
    if (!background || !background->IsOk()) return;
    RegisterHeading heading(getDisplayMode());
    heading.texts = {{kModeRegistration, kRegistrationHeading}, {kModeRebuy, kRebuyHeading}};
    heading.pictures = {{kModeBuyIn, getPicture(kBuyInPicture)}};
    heading.otherPicture = getPicture(kTicketPicture);
    paintHeading(dc, *background, heading, headingFont());
}

QXTournamentRegisterFrame::QXTournamentRegisterFrame(wxWindow* parent, int id, const wxString& title,
                                                     const wxPoint& position, const wxSize& size, long style)
    : QXRegisterFrameBase(wxRect(0, 0, 724, 30)) {
    createShaped(parent, id, title, position, size, style, kShapeFile);
    panel_ = createPanel<QXTournamentRegisterPanel>(QXTournamentRegisterPanel::kPanelId);
    // Centring comes last, so the position passed in does not decide where the window ends up.
    Centre(wxBOTH);
}
