#include "dialogs/finaltable/QXFinalTableFrame.h"

#include <wx/dcclient.h>
#include <wx/region.h>

#include "dialogs/finaltable/QXFinalTablePanel.h"
#include "vtl/Display.h"
#include "windows/helpers/HostBitmaps.h"

namespace {

constexpr long kPanelStyle = 0x280000;  // no border, tab traversal
const wxSize kPanelSize(537, 251);

// The frame's windows as the ranking panel opens them.
class FinalTableWindows : public DialogFactory {
public:
    FinalTableWindow* createFinalTableFrame(wxWindow* parent, int id, const wxString& title,
                                            const wxPoint& position, const wxSize& size, long style) override {
        if (!vtl::windowsAllowed("final table window")) return nullptr;
        return new QXFinalTableFrame(parent, id, title, position, size, style);
    }
};

FinalTableWindows g_finalTableWindows;
const DialogFactoryRegistration g_registration(&g_finalTableWindows);

}  // namespace

QXFinalTableFrame::QXFinalTableFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& position, const wxSize& size, long style) {
    // The shape first: on this toolkit a frame's border and shape are what
    // it was created with.
    background_ = loadHostBitmap("finaltablebk.png");
    const bool shapedByPicture = background_ && background_->IsOk() && background_->ConvertToImage().IsOk();
    Create(parent, id, title, position, size, shapedByPicture ? kShapedStyle : style,
           "ID_FINALTABLE_FRAME");  // made in code: a name for the development host
    panel_ = new QXFinalTablePanel(this, QXFinalTablePanel::kId, wxPoint(0, 0), kPanelSize, kPanelStyle);
    Centre(wxBOTH);
    if (shapedByPicture) {
        // Borderless, its client area is the whole frame; a client size set
        // here would be lost to the toolkit's guess of decorations at show.
        SetSize(background_->GetSize());
        shaped_ = SetShape(wxRegion(*background_, wxColour(255, 0, 255)));
    }
    Bind(wxEVT_PAINT, &QXFinalTableFrame::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &QXFinalTableFrame::OnNothing, this);
    Bind(wxEVT_LEFT_DOWN, &QXFinalTableFrame::OnLeftDown, this);
    Bind(wxEVT_MOTION, &QXFinalTableFrame::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &QXFinalTableFrame::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &QXFinalTableFrame::OnCaptureLost, this);
    for (int button : {QXFinalTablePanel::kLargeCloseId, QXFinalTablePanel::kMinimiseId, QXFinalTablePanel::kCloseId})
        Bind(wxEVT_BUTTON, &QXFinalTableFrame::OnHide, this, button);
}

QXFinalTableFrame::~QXFinalTableFrame() {
    if (HasCapture()) ReleaseMouse();
}

void QXFinalTableFrame::setTournament(int64_t tourId) {
    if (panel_) panel_->setTournament(tourId);
}

void QXFinalTableFrame::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
}

void QXFinalTableFrame::OnNothing(wxEvent&) {}

void QXFinalTableFrame::OnLeftDown(wxMouseEvent& event) {
    drag_.onLeftDown(*this, event, wxRect(0, 0, GetSize().GetWidth(), kDragStripHeight));
}

void QXFinalTableFrame::OnMotion(wxMouseEvent& event) { drag_.onMotion(*this, event); }

void QXFinalTableFrame::OnLeftUp(wxMouseEvent&) { drag_.onLeftUp(*this); }

void QXFinalTableFrame::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void QXFinalTableFrame::OnHide(wxCommandEvent&) { Hide(); }
