#pragma once
#include <string>

class wxWindow;

namespace vtl {
class IFlashContainer;
}

// What the game client view asks of the panels and the movie inside its table
// window. Each of them registers itself with its view when it attaches
// (GameClientView::setTitlePanel ...) and goes with the table window; the
// view forgets them when the table window is destroyed.

// The title strip.
class TitlePanelLink {
public:
    virtual ~TitlePanelLink() = default;
    virtual wxWindow* getPanelWindow() = 0;
    // The caption from the client's session and tournament.
    virtual void updateCaption() = 0;
    // The "infos" document of rebuy and add-on entries for the title movie.
    virtual void addInfo(const std::wstring& infos) = 0;
    // A tournament information line of the title movie, with its number.
    virtual void showInfo(const std::wstring& text, int number) = 0;
};

// The system buttons.
class SystemPanelLink {
public:
    virtual ~SystemPanelLink() = default;
    virtual wxWindow* getPanelWindow() = 0;
    // The user's automatic play went on or off.
    virtual void onAutoPlayChanged(bool on) = 0;
};

// The tournament ranking panel.
class RankPanelLink {
public:
    virtual ~RankPanelLink() = default;
    virtual wxWindow* getPanelWindow() = 0;
    // While the table window is minimised the panel does not follow the
    // lobby's ranking models; it follows them again when it is restored.
    virtual void detachViews() = 0;
    virtual void attachViews() = 0;
    // Shows the final table window of the panel's tournament (made on its
    // first show) or hides it.
    virtual void showFinalTable(bool show) = 0;
};

// The rank-info movie beside the table, where every line for the user goes.
class RankInfoTarget {
public:
    virtual ~RankInfoTarget() = default;
    // The movie's container; never null while the target is registered.
    virtual vtl::IFlashContainer* getContainer() = 0;
    // The players of a ring table with their chips ("setItems").
    virtual void setPlayerItems() = 0;
    // "setGameInfo" with the three values.
    virtual void setGameInfo(int first, int second, int third) = 0;
    // Follows the ranking of that tournament from now on.
    virtual void setTournament(int tourId) = 0;
};
