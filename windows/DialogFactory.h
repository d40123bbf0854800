#pragma once
#include <cstdint>

#include <wx/gdicmn.h>
#include <wx/string.h>

class GameClientView;
class GameOverRecord;
class SessionInfo;
class wxWindow;

// The ting option window as the view keeps it: hidden, its two flags read
// with a ting declaration.
class TingOptionWindow {
public:
    virtual ~TingOptionWindow() = default;
    virtual wxWindow* getWindow() = 0;
    virtual bool getAutoGang() const = 0;
    virtual bool getZiMoOnly() const = 0;
    // Both flags back to false.
    virtual void clearFlags() = 0;
};

// The final table window of a tournament, as the ranking panel keeps it:
// shown and hidden, never destroyed by the panel (it goes with the table
// window, its parent).
class FinalTableWindow {
public:
    virtual ~FinalTableWindow() = default;
    virtual wxWindow* getWindow() = 0;
    // Follows the lobby's final table of that tournament.
    virtual void setTournament(int64_t tourId) = 0;
};

// How the game windows open the windows of the result and registration
// dialogs, which register their factories at load. Each factory makes the
// windows it knows and answers null (or false) for the others; with none
// registered the view shows nothing. Made windows are not shown yet.
class DialogFactory {
public:
    virtual ~DialogFactory() = default;

    // The ring-game buy-in window, already given the view (setView).
    virtual wxWindow* createPublicGameRegisterFrame(GameClientView& /*view*/, wxWindow* /*parent*/,
                                                    int /*id*/, const wxString& /*title*/,
                                                    const wxPoint& /*position*/,
                                                    const wxSize& /*size*/, long /*style*/) {
        return nullptr;
    }
    // The tournament buy-in window, already given the view.
    virtual wxWindow* createTournamentRegisterFrame(GameClientView& /*view*/, wxWindow* /*parent*/,
                                                    int /*id*/, const wxString& /*title*/,
                                                    const wxPoint& /*position*/,
                                                    const wxSize& /*size*/, long /*style*/) {
        return nullptr;
    }
    // The ting option window, a child of the table window.
    virtual TingOptionWindow* createTingOptionFrame(GameClientView& /*view*/, wxWindow* /*parent*/,
                                                    int /*id*/, const wxString& /*title*/,
                                                    const wxPoint& /*position*/,
                                                    const wxSize& /*size*/, long /*style*/) {
        return nullptr;
    }
    // The tournament result window of a user whose tournament is over, a
    // child of the table window, its panel already attached to the view.
    virtual wxWindow* createTourResultFrame(GameClientView& /*view*/, wxWindow* /*parent*/,
                                            int /*id*/, const wxString& /*title*/,
                                            const wxPoint& /*position*/,
                                            const wxSize& /*size*/, long /*style*/) {
        return nullptr;
    }
    // The result of a finished hand (result record and window); true when
    // this factory took it.
    virtual bool showBalance(GameClientView& /*view*/, SessionInfo* /*session*/,
                             GameOverRecord* /*record*/) {
        return false;
    }
    // The final table window of the ranking panel, a child of the table
    // window.
    virtual FinalTableWindow* createFinalTableFrame(wxWindow* /*parent*/, int /*id*/,
                                                    const wxString& /*title*/,
                                                    const wxPoint& /*position*/,
                                                    const wxSize& /*size*/, long /*style*/) {
        return nullptr;
    }
};

// Registered factories are asked latest first, and the first answer wins: a
// stand-in registered later (a test's) stands in front of the factories the
// dialogs register at load. The registrant keeps ownership.
void addDialogFactory(DialogFactory* factory);
void removeDialogFactory(DialogFactory* factory);

// Registers a factory for the lifetime of this object (a static at load).
class DialogFactoryRegistration {
public:
    explicit DialogFactoryRegistration(DialogFactory* factory) : factory_(factory) {
        addDialogFactory(factory);
    }
    ~DialogFactoryRegistration() { removeDialogFactory(factory_); }
    DialogFactoryRegistration(const DialogFactoryRegistration&) = delete;
    DialogFactoryRegistration& operator=(const DialogFactoryRegistration&) = delete;

private:
    DialogFactory* factory_;
};

// The first registered answer; null (false) when no factory makes it.
wxWindow* makePublicGameRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style);
wxWindow* makeTournamentRegisterFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style);
TingOptionWindow* makeTingOptionFrame(GameClientView& view, wxWindow* parent, int id,
                                      const wxString& title, const wxPoint& position,
                                      const wxSize& size, long style);
wxWindow* makeTourResultFrame(GameClientView& view, wxWindow* parent, int id, const wxString& title,
                              const wxPoint& position, const wxSize& size, long style);
bool showBalance(GameClientView& view, SessionInfo* session, GameOverRecord* record);
FinalTableWindow* makeFinalTableFrame(wxWindow* parent, int id, const wxString& title,
                                      const wxPoint& position, const wxSize& size, long style);
