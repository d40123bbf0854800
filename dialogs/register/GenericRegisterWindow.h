#pragma once
#include "dialogs/register/RegisterFrameBase.h"
#include "dialogs/register/RegisterPanelBase.h"

class wxPaintEvent;

// A registration panel of the buy-in family that feeds its movie one piece
// of information a call. Only a layout that names its class makes one, and
// such a panel has no bitmaps, no movie and no view until it is given one.
class QXRegisterPanel : public QXRegisterPanelBase {
public:
    static constexpr int kCloseButtonId = 8701;

    QXRegisterPanel();

    // The calls for the client's state (nothing without a view), the display
    // mode they leave, and a redraw with erasing where the state asks for it.
    void refresh() override { fillRegisterInfo(); }
    void fillRegisterInfo();

protected:
    // The movie's callbacks are not this panel's.
    RegisterOutcome onExit(GameClient*) override { return RegisterOutcome::Nothing; }
    RegisterOutcome onRegister(GameClient*, const std::vector<std::wstring>&) override {
        return RegisterOutcome::Nothing;
    }
    void hideWindow(GameClientView&) override {}

private:
    void OnErase(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(QXRegisterPanel);
    wxDECLARE_EVENT_TABLE();
};

// The frame of that panel: dragged, shaped and titled like the buy-in
// windows; the toolkit's registry cannot make one.
class QXRegisterFrame : public QXRegisterFrameBase {
public:
    QXRegisterFrame();

    // The frame with its caption, or shaped by a bitmap named here.
    void create(wxWindow* parent, int id, const wxString& title, const wxPoint& position, const wxSize& size,
                long style, const std::string& shapeFile);

    wxDECLARE_CLASS(QXRegisterFrame);
};
