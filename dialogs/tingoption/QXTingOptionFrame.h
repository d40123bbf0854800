#pragma once
#include <wx/frame.h>

#include "dialogs/common/FrameShape.h"
#include "windows/DialogFactory.h"

class QXTingOptionPanel;
class wxShowEvent;

// The ting option window: a small borderless satellite of the table window
// with two check boxes whose states, auto gang and zimo only, travel with a
// ting declaration while the window is shown. The view makes it hidden at
// the first ting offer and clears its flags at every offer.
class QXTingOptionFrame : public wxFrame, public TingOptionWindow {
public:
    static wxPoint offsetFromParent() { return wxPoint(537, 511); }
    static constexpr long kShapedStyle =
        wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;
    static wxSize frameSize() { return wxSize(281, 72); }

    // Only the parent counts: size and style come from the layout and the
    // shape, the position from the show handler.
    QXTingOptionFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                      const wxSize& size, long style);

    // TingOptionWindow
    wxWindow* getWindow() override { return this; }
    bool getAutoGang() const override { return autoGang_; }
    bool getZiMoOnly() const override { return ziMoOnly_; }
    void clearFlags() override;

    // The panel's check boxes set them.
    void setAutoGang(bool on) { autoGang_ = on; }
    void setZiMoOnly(bool on) { ziMoOnly_ = on; }

    QXTingOptionPanel* getPanel() const { return panel_; }
    bool isShaped() const { return shape_.isShaped(); }

private:
    void createFromLayout(wxWindow* parent);
    void OnShow(wxShowEvent& event);

    bool autoGang_ = false;
    bool ziMoOnly_ = false;
    QXTingOptionPanel* panel_ = nullptr;
    FrameShape shape_;

    wxDECLARE_EVENT_TABLE();
};
