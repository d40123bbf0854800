#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/panel.h>
#include <wx/weakref.h>

#include "windows/frame/TablePanelParts.h"
#include "windows/view/GameClientView.h"

class QXListCtrl;
class wxBitmapButton;
class wxDC;

// The right-column panel of a ring table: the players with their chips,
// under open and close buttons that collapse the panel to its title strip
// and stretch it again. Filled once, when it is attached. The layout makes
// it; the table panel attaches it for ring games and hides it.
class QXMahjongPlayerPanel : public wxPanel, public RightColumnPanel {
public:
    static constexpr int kTitleHeight = 26;
    static wxRect openRect() { return wxRect(829, 137, 179, 26); }
    static wxRect closedRect() { return wxRect(829, 137, 179, 150); }

    // For the layout loader, which then creates the window.
    QXMahjongPlayerPanel();
    ~QXMahjongPlayerPanel() override;

    // RightColumnPanel
    void attach(GameClientView* view) override;
    void setLayout(RightAreaLayout* layout) override;

    // The rows from the client's session record.
    void fillPlayers();
    // What the erase handler draws, into any device context.
    void paintBackground(wxDC& dc);

    QXListCtrl* getList() const { return list_; }
    wxBitmapButton* getOpenButton() const { return openButton_; }
    wxBitmapButton* getCloseButton() const { return closeButton_; }

private:
    void createControls();

    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    wxWeakRef<GameClientView> view_;
    wxBitmapButton* openButton_ = nullptr;
    wxBitmapButton* closeButton_ = nullptr;
    QXListCtrl* list_ = nullptr;
    RightAreaLayout* layout_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QXMahjongPlayerPanel);
};
