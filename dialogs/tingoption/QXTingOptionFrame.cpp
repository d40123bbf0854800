#include "dialogs/tingoption/QXTingOptionFrame.h"

#include <wx/bitmap.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/tingoption/QXTingOptionPanel.h"
#include "layouts/Frame.h"
#include "windows/helpers/HostBitmaps.h"

wxBEGIN_EVENT_TABLE(QXTingOptionFrame, wxFrame)
    EVT_SHOW(QXTingOptionFrame::OnShow)
wxEND_EVENT_TABLE()

QXTingOptionFrame::QXTingOptionFrame(wxWindow* parent, int, const wxString&, const wxPoint&,
                                     const wxSize&, long)
    : shape_(loadHostBitmap("tingoptionbk.bmp")) {
    // The shape's bitmap first: on this toolkit a frame's border and shape
    // are what it was created with.
    createFromLayout(parent);
    panel_ = dynamic_cast<QXTingOptionPanel*>(FindWindow(wxXmlResource::GetXRCID("ID_TINGOPTION_PANEL")));
    if (panel_) panel_->findCheckBoxes();
    Centre(wxBOTH);
    shape_.apply(*this, kShapedStyle);
    SetLabel(wxString());
}

void QXTingOptionFrame::createFromLayout(wxWindow* parent) {
    if (loadLayoutFrame(*this, parent, "ID_TINGOPTION_FRAME")) return;
    wxLogError("Missing wxXmlResource::Get()->Load() in OnInit()?");
    // The window still has to exist, so that the view can hide it and read
    // its flags.
    Create(parent, wxID_ANY, wxString(), wxDefaultPosition, frameSize(),
           shape_.hasBitmap() ? kShapedStyle : long(wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR));
}

void QXTingOptionFrame::clearFlags() {
    autoGang_ = false;
    ziMoOnly_ = false;
}

void QXTingOptionFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    if (wxWindow* parent = GetParent()) Move(parent->GetScreenPosition() + offsetFromParent());
    if (panel_) panel_->copyFlagsIntoBoxes();
}
