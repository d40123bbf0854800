/*
 * Creates a borderless window cut to the outline of the result background and hands the panel's
 * record to its fan window before showing. The bitmap is loaded first because both the window's
 * size and its shape come from it. The panel posts mouse events from its own top strip to its
 * parent, so a double click made there reaches OnDoubleClick too.
 */
#include "dialogs/result/gdi/QXBalanceFrame.h"

#include <wx/region.h>

#include "dialogs/result/bitmaps/BalanceBitmaps.h"
#include "dialogs/result/fan/wxFanWindow.h"
#include "dialogs/result/gdi/QXBalancePanel.h"

wxIMPLEMENT_CLASS(QXBalanceFrame, wxFrame);

wxBEGIN_EVENT_TABLE(QXBalanceFrame, QXBalanceFrameBase)
    EVT_LEFT_DCLICK(QXBalanceFrame::OnDoubleClick)
wxEND_EVENT_TABLE()

QXBalanceFrame::QXBalanceFrame(wxWindow* parent, GameOverRecord* gameOver) : QXBalanceFrameBase(gameOver) {
    BalanceBitmaps::instance()->getBackground(background_);
    // No border, shaped, no taskbar button, floating on a parent: final at
    // creation on this toolkit.
    const long style = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR |
                       (parent ? wxFRAME_FLOAT_ON_PARENT : 0);
    const wxSize size = background_.IsOk() ? background_.GetSize() : wxSize(533, 433);
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, size, style);
    applyShape();
}

QXBalancePanel* QXBalanceFrame::findPanel() const {
    for (wxWindow* child : GetChildren())
        if (auto* panel = dynamic_cast<QXBalancePanel*>(child)) return panel;
    return nullptr;
}

void QXBalanceFrame::applyShape() {
    // Magenta pixels fall outside the shape. shaped_ turns true only when the toolkit accepts the
    // region, so after a failure the next double click tries again.
    shaped_ = background_.IsOk() && SetShape(wxRegion(background_, wxColour(255, 0, 255)));
}

void QXBalanceFrame::OnDoubleClick(wxMouseEvent& event) {
    if (!dragStrip().Contains(event.GetPosition())) return;
    if (shaped_) {
        // An empty region gives the window its full rectangle back.
        SetShape(wxRegion());
        shaped_ = false;
        return;
    }
    applyShape();
}

void QXBalanceFrame::beforeShowing() {
    QXBalancePanel* panel = findPanel();
    wxFanWindow* fans = panel ? panel->getFanWindow() : nullptr;
    if (!fans) return;
    fans->setRecord(panel->getResult());
    fans->start();
}
