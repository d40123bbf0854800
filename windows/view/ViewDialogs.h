#pragma once

class GameClientView;
class TingOptionWindow;
class wxPoint;
class wxSize;
class wxString;
class wxWindow;

// The windows a view opens beside its table through the dialogs' factory:
// the ring-game and the tournament buy-in windows (top-level, the view's
// own) and the ting option window (a child of the table window, which goes
// with it). Each is made on its first show; hiding never deletes.
class ViewDialogs {
public:
    static constexpr int kTingOptionFrameId = 10729;

    explicit ViewDialogs(GameClientView& view) : view_(view) {}

    void showPublicGameRegister(bool show);
    void showTournamentRegister(bool show);
    // Makes the ting option window (hidden, flags cleared) over the table
    // window, which it shows first; never shows the ting option window.
    void showTingOption(bool show);
    bool isPublicGameRegisterShown() const;
    bool isTournamentRegisterShown() const;
    bool isTingOptionShown() const;
    wxWindow* getPublicGameRegister() const { return publicGameRegister_; }
    wxWindow* getTournamentRegister() const { return tournamentRegister_; }
    TingOptionWindow* getTingOption() const { return tingOption_; }
    // The ting option window's two flags; both false while it is not shown.
    void getTingFlags(bool& autoGang, bool& ziMoOnly) const;

    // A window the view made is destroyed: it is forgotten when it is one
    // of these.
    void forget(wxWindow* window);
    // The table window went, and the ting option window inside it.
    void forgetTingOption() { tingOption_ = nullptr; }
    // The ring-game buy-in window, then the tournament's.
    void destroyRegisterWindows();

private:
    using RegisterFrameMaker = wxWindow* (*)(GameClientView&, wxWindow*, int, const wxString&,
                                             const wxPoint&, const wxSize&, long);
    // A buy-in window: shown or hidden, made on its first show.
    void showRegister(bool show, wxWindow*& frame, RegisterFrameMaker make, int width, int height,
                      const char* what, bool& warned);

    GameClientView& view_;
    wxWindow* publicGameRegister_ = nullptr;
    wxWindow* tournamentRegister_ = nullptr;
    TingOptionWindow* tingOption_ = nullptr;
};
