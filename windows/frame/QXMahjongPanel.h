#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <functional>
#include <memory>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "windows/frame/RightAreaLayout.h"
#include "windows/view/GameClientView.h"

class RankInfoTarget;
class tblTable;
class wxBitmap;
class wxEraseEvent;
class wxMouseEvent;
class wxPaintEvent;

namespace vtl {
class IFlashContainer;
}

// The client area of the table window. Attached to its view, it makes the
// drawn table in the place its layout keeps for it, wires the title, chat,
// system, player and ranking panels of the layout to the view, makes the
// rank-info movie beside the table and lays out the right-hand column. It
// paints the table's background and passes mouse events in the top strip to
// the table window, which is dragged by it.
class QXMahjongPanel : public wxPanel {
public:
    // The right-hand column's size, and where its panels stand after attach.
    static wxSize rightAreaSize() { return wxSize(179, 500); }
    static wxRect rankPanelRect() { return wxRect(829, 137, 179, 341); }
    static wxRect playerPanelRect() { return wxRect(829, 137, 179, 150); }

    // Makes the rank-info movie for a panel and its view; the game windows'
    // movie registers one at load. Without one the panel has no movie.
    using RankInfoMovieMaker = std::function<std::unique_ptr<RankInfoTarget>(wxWindow* panel, GameClientView* view)>;
    static void setRankInfoMovieMaker(RankInfoMovieMaker maker);

    // For the layout loader, which then creates the window.
    QXMahjongPanel();
    ~QXMahjongPanel() override;

    // The wiring, once, from the table window's attachPanel.
    void attach(GameClientView* view);

    // The rank-info movie's container; null without a movie.
    vtl::IFlashContainer* getRankInfoMovie() const;
    RankInfoTarget* getRankInfoTarget() const { return rankInfoMovie_.get(); }
    tblTable* getTable() const { return table_; }
    RightAreaLayout* getLayout() const { return layout_.get(); }

private:
    void attachTable(GameClientView* view);
    void attachRightColumn(GameClientView* view);
    // The window the layout names; null when it has none.
    wxWindow* findLayoutWindow(const char* layoutId) const;

    void OnMouse(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxWeakRef<GameClientView> view_;
    tblTable* table_ = nullptr;
    wxBitmap* background_ = nullptr;  // the host's
    std::unique_ptr<RightAreaLayout> layout_;
    std::unique_ptr<RankInfoTarget> rankInfoMovie_;

    wxDECLARE_DYNAMIC_CLASS(QXMahjongPanel);
    wxDECLARE_EVENT_TABLE();
};
