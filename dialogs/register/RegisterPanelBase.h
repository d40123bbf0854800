#pragma once
#include <array>
#include <memory>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <vector>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "dialogs/register/RegisterActions.h"
#include "dialogs/register/RegisterFrameBase.h"
#include "vtl/FlashContainer.h"

class wxBitmap;
class wxBitmapButton;
class wxCommandEvent;
class wxEraseEvent;
class wxMouseEvent;

// How one registration panel is made: its bitmaps, its close button and the
// registration movie's place.
struct RegisterPanelLook {
    std::string background;       // also the frame's shape
    vtl::PlayerRect movieArea;    // left, top, right, bottom
    std::wstring secretCall;      // the call whose login text is masked
    bool ownColour = false;       // the panel's own background colour first
};

// The panel the registration frames share: the movie "GameRegister.swf" in a
// player window, the close button that tells the movie to leave, the
// heading's pictures by display mode, and the mouse presses in its top strip
// handed to the frame for dragging. The movie's "RegisterGame" call goes to
// onExit ("exit") or onRegister (every other action word).
class QXRegisterPanelBase : public wxPanel, public RegisterPanelLink {
public:
    static const wchar_t* const kMovieFile;      // "GameRegister.swf"
    static const wchar_t* const kMovieCallback;  // "RegisterGame"
    static const wchar_t* const kExitCall;       // "FlashExit"
    // The address loaded when the movie file is missing: the service's web
    // server (configuration "WebServer") and this path.
    static const wchar_t* const kFallbackMoviePath;
    static const wchar_t* const kDefaultWebServer;
    static constexpr uint32_t kPlayerStyle = 0x50000000;  // a visible child
    // The pictures every panel loads.
    enum Picture { kTicketPicture, kTourTicketPicture, kRebuyPicture, kBuyInPicture, kPictureCount };

    ~QXRegisterPanelBase() override;

    // The presses the frame is told of.
    static wxRect forwardStrip() { return wxRect(0, 0, 800, 30); }

    void setView(GameClientView* view) override { view_ = view; }
    GameClientView* getView() const { return view_.get(); }
    void focusMovie() override;

    vtl::IFlashContainer* getContainer() const { return container_.get(); }
    wxWindow* getMovieWindow() const { return movieWindow_; }
    wxBitmapButton* getCloseButton() const { return closeButton_; }
    int getCloseButtonId() const { return closeButtonId_; }
    int getDisplayMode() const { return displayMode_; }
    const wxBitmap* getBackground() const { return background_; }
    const wxBitmap* getPicture(Picture which) const { return pictures_[which]; }

    // What the movie is loaded from in the module's folder; the fallback
    // address when the file is missing.
    static std::wstring movieAddress(const std::wstring& path);

protected:
    explicit QXRegisterPanelBase(int closeButtonId);

    // The construction path of the live windows: bitmaps, close button,
    // movie. Without the module's resources there is no movie.
    void createControls(const RegisterPanelLook& look);
    void setDisplayMode(int mode) { displayMode_ = mode; }
    // The movie's actions; a panel without a view does nothing.
    virtual RegisterOutcome onExit(GameClient* client) = 0;
    virtual RegisterOutcome onRegister(GameClient* client, const std::vector<std::wstring>& arguments) = 0;
    // Hides this panel's window through the view.
    virtual void hideWindow(GameClientView& view) = 0;
    // The font of the headings, made once for the process.
    static const wxFont& headingFont();

    void OnEraseBackground(wxEraseEvent& event);

private:
    static bool onFlashCall(void* context, vtl::FlashCall* call);
    void onMovieAction(const std::vector<std::wstring>& arguments);
    void showOutcome(RegisterOutcome outcome);
    void createCloseButton();
    void createMovie(const RegisterPanelLook& look);
    void OnMouse(wxMouseEvent& event);
    void OnCloseButton(wxCommandEvent& event);

    const int closeButtonId_;
    std::unique_ptr<vtl::IFlashContainer> container_;
    wxWeakRef<GameClientView> view_;
    wxBitmapButton* closeButton_ = nullptr;  // a child: the toolkit owns it
    wxWindow* movieWindow_ = nullptr;
    const wxBitmap* background_ = nullptr;   // host-owned
    int displayMode_ = 1;
    std::array<const wxBitmap*, kPictureCount> pictures_{};
};
