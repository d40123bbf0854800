#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "windows/view/GameClientView.h"

class wxBitmap;
class wxCommandEvent;
class wxPaintEvent;
class wxShowEvent;
class wxUpdateUIEvent;

// The ticket window of a tournament entrant ("TicketFrame.xrc"): register
// with a ticket or pay, the ticket count and the buy-in countdown, and the
// lobby's ticket pages. Only the layout makes its frame and panel; the panel
// does what needs a game client only once it is given a view.
class QXTicketPanel : public wxPanel {
public:
    static constexpr const char* kBackgroundFile = "ticketbk.bmp";

    QXTicketPanel();

    void setView(GameClientView* view) { view_ = view; }
    GameClientView* getView() const { return view_.get(); }
    const wxBitmap* getBackground() const { return background_; }

private:
    GameClient* client() const;
    // The client's buy-in state while it is a tournament kind in state 0.
    class TGS_BuyIn* tournamentBuyIn() const;

    void OnPaint(wxPaintEvent& event);
    void OnGet(wxCommandEvent& event);
    void OnShowTickets(wxCommandEvent& event);
    void OnUse(wxCommandEvent& event);
    void OnNoUse(wxCommandEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnBuy(wxCommandEvent& event);
    void OnUpdateUse(wxUpdateUIEvent& event);
    void OnUpdateRefresh(wxUpdateUIEvent& event);
    void OnUpdateNoUse(wxUpdateUIEvent& event);

    wxWeakRef<GameClientView> view_;
    const wxBitmap* background_ = nullptr;  // host-owned

    wxDECLARE_DYNAMIC_CLASS(QXTicketPanel);
    wxDECLARE_EVENT_TABLE();
};

class QXTicketFrame : public wxFrame {
public:
    QXTicketFrame() = default;

    // Keeps the view and hands it to the panel of the layout.
    void setView(GameClientView* view);
    GameClientView* getView() const { return view_.get(); }
    QXTicketPanel* getPanel() const;

private:
    void OnShow(wxShowEvent& event);

    wxWeakRef<GameClientView> view_;

    wxDECLARE_DYNAMIC_CLASS(QXTicketFrame);
    wxDECLARE_EVENT_TABLE();
};
