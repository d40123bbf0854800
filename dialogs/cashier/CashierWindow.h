#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/panel.h>
#include <wx/weakref.h>

#include "dialogs/register/RegisterFrameBase.h"

class wxCommandEvent;
class wxEraseEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxSetCursorEvent;
class wxTextCtrl;
class wxUpdateUIEvent;

// The cashier window ("CashierFrame.xrc"): a seat types the amount to buy
// in, rebuy or register, refreshes its account, cancels, or opens the
// lobby's cashier. Only the layout makes its frame and panel; what needs a
// game client works once the panel is given a view.
class QXCashierPanel : public wxPanel, public RegisterPanelLink {
public:
    static constexpr const char* kBackgroundFile = "cashierbk.bmp";
    static wxRect forwardStrip() { return wxRect(0, 0, 360, 30); }

    QXCashierPanel();

    void setView(GameClientView* view) override { view_ = view; }
    GameClientView* getView() const { return view_.get(); }
    // Writes the amount of the client's context into the field.
    void refresh() override;
    const wxBitmap* getBackground() const { return background_; }

    // The layout's fields: the amount, the tournament's second field, and
    // the control that takes the focus after the amount is written.
    wxTextCtrl* getAmountField() const;
    wxTextCtrl* getSecondField() const;
    wxWindow* getFocusControl() const;

private:
    GameClient* client() const;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMinimise(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnLobbyCashier(wxCommandEvent& event);
    void OnBringAll(wxCommandEvent& event);
    void OnConfirm(wxCommandEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnUpdateOk(wxUpdateUIEvent& event);
    void OnUpdateRefresh(wxUpdateUIEvent& event);
    void OnUpdateCancel(wxUpdateUIEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    wxWeakRef<GameClientView> view_;
    const wxBitmap* background_ = nullptr;  // host-owned

    wxDECLARE_DYNAMIC_CLASS(QXCashierPanel);
    wxDECLARE_EVENT_TABLE();
};

class QXCashierFrame : public QXRegisterFrameBase {
public:
    QXCashierFrame();

    // A double click in the strip takes the shape off, or puts it back.
    void toggleShape();

private:
    // The layout made the frame with its shaped style: the shape follows on
    // the first show.
    void onShowing() override;
    void OnDoubleClick(wxMouseEvent& event);

    const wxBitmap* shapeBitmap_ = nullptr;  // host-owned
    bool shapeTried_ = false;

    wxDECLARE_DYNAMIC_CLASS(QXCashierFrame);
    wxDECLARE_EVENT_TABLE();
};
