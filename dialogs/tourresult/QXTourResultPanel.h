#pragma once
#include <array>
#include <cstdint>
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/panel.h>
#include <wx/weakref.h>

#include "dialogs/common/MovieWindow.h"
#include "dialogs/tourresult/TourResultFacts.h"
#include "windows/view/GameClientView.h"

class wxBitmap;
class wxBitmapButton;
class wxCommandEvent;
class wxDC;
class wxEraseEvent;
class wxMouseEvent;
class wxPaintEvent;

// The tournament result window's panel, made by the layout loader: the
// movie that shows the user's final place, the buttons that claim the
// place's prizes, and the way back to the lobby. Its controls are built
// once, when it is attached to the seat's view.
class QXTourResultPanel : public wxPanel {
public:
    enum Button { MIN, CLOSE, AWARD, RECORD, LOBBY, SAIKUANG, LINGQU0, LINGQU1, LINGQU2, kButtons };
    // The layout id of each button, in the order above.
    static const char* layoutId(Button button);
    // Mouse events in this strip go to the frame, which is dragged by it.
    static wxRect dragStrip() { return wxRect(0, 0, 360, 30); }
    static wxRect movieArea() { return wxRect(10, 40, 380, 280); }
    static wxPoint lobbyPosition() { return wxPoint(163, 327); }
    static wxPoint closePosition() { return wxPoint(372, 12); }

    // Lobby requests of the buttons.
    static constexpr int32_t kShowTournamentRequest = 1;
    static constexpr int32_t kBackToLobbyRequest = 2;
    static constexpr int32_t kGameRecordRequest = 9;

    QXTourResultPanel();
    ~QXTourResultPanel() override;

    // Keeps the view and builds the controls.
    void attach(GameClientView* view);
    // The movie is told the tournament: only for a tournament seat.
    void setTourInfo();
    // The movie is told the place; nothing for a place of 0 or less.
    void setRank(int32_t place);
    // What the panel's paint does, into any context: until a place above 0
    // was sent, the movie is told the place; then the background is drawn.
    // Nothing unless the seat's result is known.
    void paint(wxDC& dc);

    wxBitmapButton* getButton(Button button) const { return buttons_[button]; }
    vtl::IFlashContainer* getMovie() const { return movie_.container.get(); }
    const PlaceAwards& getAwards() const { return awards_; }
    bool isRankSent() const { return rankSent_; }

private:
    void createControls();
    void createMovie();
    void placeButtons(const TourResultFacts& facts);
    // Gives the button the strip's pictures; false when the strip is missing.
    bool setStrip(Button button, const char* file);
    void showButton(Button button, bool enabled, bool shown);
    bool hasTournamentSeat() const;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMin(wxCommandEvent& event);
    void OnBackToLobby(wxCommandEvent& event);
    void OnRecord(wxCommandEvent& event);
    void OnTournamentStatus(wxCommandEvent& event);
    void OnClaim(wxCommandEvent& event);

    std::array<wxBitmapButton*, kButtons> buttons_{};
    PlaceAwards awards_;
    const wxBitmap* background_ = nullptr;  // the host's
    wxWeakRef<GameClientView> view_;
    MovieWindow movie_;
    bool rankSent_ = false;

    wxDECLARE_DYNAMIC_CLASS(QXTourResultPanel);
    wxDECLARE_EVENT_TABLE();
};
