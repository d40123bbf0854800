/*
 * Keeps two check boxes in step with the flags its parent frame stores. The frame's constructor
 * calls findCheckBoxes once the layout is loaded; from then on showing copies the flags into the
 * boxes, and a click writes the box's new state back. The panel stores no flag itself, so flags
 * cleared in the frame appear in the boxes at the next copy.
 */
#include "dialogs/tingoption/QXTingOptionPanel.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/tingoption/QXTingOptionFrame.h"
#include "windows/helpers/HostBitmaps.h"

wxIMPLEMENT_DYNAMIC_CLASS(QXTingOptionPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXTingOptionPanel, wxPanel)
    EVT_SHOW(QXTingOptionPanel::OnShow)
    EVT_PAINT(QXTingOptionPanel::OnPaint)
    EVT_CHECKBOX(XRCID("ID_TINGOPTION_AUTOGANG"), QXTingOptionPanel::OnAutoGang)
    EVT_CHECKBOX(XRCID("ID_TINGOPTION_ZIMOONLY"), QXTingOptionPanel::OnZiMoOnly)
wxEND_EVENT_TABLE()

QXTingOptionPanel::QXTingOptionPanel() {
    background_ = loadHostBitmap("tingoptionbk.bmp");
    // An unusable bitmap is dropped here, so paint needs only a null test.
    if (background_ && !background_->IsOk()) background_ = nullptr;
}

void QXTingOptionPanel::findCheckBoxes() {
    autoGangBox_ = dynamic_cast<wxCheckBox*>(FindWindow(wxXmlResource::GetXRCID("ID_TINGOPTION_AUTOGANG")));
    ziMoOnlyBox_ = dynamic_cast<wxCheckBox*>(FindWindow(wxXmlResource::GetXRCID("ID_TINGOPTION_ZIMOONLY")));
}

// Null when the panel's direct parent isn't a ting option frame; the flags are then neither read
// nor written.
QXTingOptionFrame* QXTingOptionPanel::frame() const { return dynamic_cast<QXTingOptionFrame*>(GetParent()); }

void QXTingOptionPanel::copyFlagsIntoBoxes() {
    QXTingOptionFrame* owner = frame();
    if (!owner) return;
    // SetValue sends no check box event, so copying doesn't run the click handlers.
    if (autoGangBox_) autoGangBox_->SetValue(owner->getAutoGang());
    if (ziMoOnlyBox_) ziMoOnlyBox_->SetValue(owner->getZiMoOnly());
}

void QXTingOptionPanel::paint(wxDC& dc) {
    if (background_) dc.DrawBitmap(*background_, 0, 0, true);
}

void QXTingOptionPanel::OnShow(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) copyFlagsIntoBoxes();
}

void QXTingOptionPanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    paint(dc);
}

void QXTingOptionPanel::OnAutoGang(wxCommandEvent& event) {
    if (QXTingOptionFrame* owner = frame()) owner->setAutoGang(event.IsChecked());
}

void QXTingOptionPanel::OnZiMoOnly(wxCommandEvent& event) {
    if (QXTingOptionFrame* owner = frame()) owner->setZiMoOnly(event.IsChecked());
}
