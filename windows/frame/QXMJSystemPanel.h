#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/panel.h>
#include <wx/weakref.h>

#include "windows/frame/TablePanelParts.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

class GameClient;
class wxBitmapButton;
class wxCommandEvent;
class wxPaintEvent;
class wxSetCursorEvent;
class wxUpdateUIEvent;

namespace vtl {
class ActiveSession;
}

// The table window's system buttons: cashier (the in-game rebuy window),
// history (the tournament's status in the lobby), automatic play and exit.
// Each follows the game client's kind and state through update-UI events,
// also while the panel is hidden, as the table panel leaves it.
class QXMJSystemPanel : public wxPanel, public AttachablePanel, public SystemPanelLink {
public:
    // The lobby's request that shows a tournament's status.
    static constexpr int32_t kShowTournamentRequest = 1;

    // For the layout loader, which then creates the window.
    QXMJSystemPanel() = default;
    ~QXMJSystemPanel() override;

    // AttachablePanel: registers with the view, then finds the buttons and
    // gives them their pictures.
    void attach(GameClientView* view) override;

    // SystemPanelLink
    wxWindow* getPanelWindow() override { return this; }
    // The button is disabled while the user's automatic play runs.
    void onAutoPlayChanged(bool autoPlayOn) override;

private:
    void createControls();
    GameClient* client() const;
    vtl::ActiveSession* session() const;
    bool isTournamentWithHistory() const;

    void OnPaint(wxPaintEvent& event);
    void OnCashier(wxCommandEvent& event);
    void OnHistory(wxCommandEvent& event);
    void OnAutoPlay(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnUpdateAutoPlay(wxUpdateUIEvent& event);
    void OnUpdateCashier(wxUpdateUIEvent& event);
    void OnUpdateHistory(wxUpdateUIEvent& event);
    void OnUpdateExit(wxUpdateUIEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);

    wxWeakRef<GameClientView> view_;
    wxBitmapButton* cashierButton_ = nullptr;
    wxBitmapButton* historyButton_ = nullptr;
    wxBitmapButton* autoPlayButton_ = nullptr;
    wxBitmapButton* exitButton_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QXMJSystemPanel);
    wxDECLARE_EVENT_TABLE();
};
