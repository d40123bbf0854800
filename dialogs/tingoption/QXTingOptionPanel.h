#pragma once
#include <wx/panel.h>

class QXTingOptionFrame;
class wxBitmap;
class wxCheckBox;
class wxCommandEvent;
class wxDC;
class wxPaintEvent;
class wxShowEvent;

// The ting option window's panel, made by the layout loader: its two check
// boxes show the frame's flags and set them when clicked.
class QXTingOptionPanel : public wxPanel {
public:
    QXTingOptionPanel();

    // The check boxes of the layout; a missing one is skipped from then on.
    void findCheckBoxes();
    // The frame's flags into the boxes.
    void copyFlagsIntoBoxes();
    // What the panel's paint draws, into any context: the background.
    void paint(wxDC& dc);

    wxCheckBox* getAutoGangBox() const { return autoGangBox_; }
    wxCheckBox* getZiMoOnlyBox() const { return ziMoOnlyBox_; }

private:
    QXTingOptionFrame* frame() const;
    void OnShow(wxShowEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnAutoGang(wxCommandEvent& event);
    void OnZiMoOnly(wxCommandEvent& event);

    wxCheckBox* autoGangBox_ = nullptr;
    wxCheckBox* ziMoOnlyBox_ = nullptr;
    const wxBitmap* background_ = nullptr;  // the host's

    wxDECLARE_DYNAMIC_CLASS(QXTingOptionPanel);
    wxDECLARE_EVENT_TABLE();
};
