#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/region.h>
#include <wx/weakref.h>

#include "vtl/FlashContainer.h"
#include "windows/frame/TablePanelParts.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

class wxBitmapButton;
class wxCommandEvent;
class wxEraseEvent;
class wxMouseEvent;
class wxPaintEvent;
class wxUpdateUIEvent;

// The title strip across the top of the table window: seven bitmap buttons
// (settings, help, minimise, restore, exit, sound off, sound on) and the
// title movie, which shows the table's caption and the tournament's
// information lines. The panel keeps the caption and the window's title in
// step with the session's records, switches the game sound, starts and stops
// the tracking log (where the configuration allows it), opens the help page
// and asks the table window to close. Its empty area drags the window.
class QXMahjongTitlePanel : public wxPanel, public AttachablePanel, public TitlePanelLink {
public:
    // Where the panel drags the window, and where the title movie stands
    // (left, top, right, bottom), both in the panel's coordinates.
    static wxRect dragArea() { return wxRect(0, 0, 1024, 30); }
    static vtl::PlayerRect movieRect() { return {88, 5, 828, 28}; }
    // The player's window style: child, visible, clipping siblings and children.
    static constexpr uint32_t kMovieStyle = 0x56000000;
    // The texts of the sound device warning.
    static const wchar_t* const kNoSoundDeviceText;
    static const wchar_t* const kNoSoundDeviceCaption;

    // For the layout loader, which then creates the window.
    QXMahjongTitlePanel();
    ~QXMahjongTitlePanel() override;

    // AttachablePanel: registers with the view, composes the caption, then
    // makes the movie and gives the buttons their tooltips and pictures.
    void attach(GameClientView* view) override;

    // TitlePanelLink
    wxWindow* getPanelWindow() override { return this; }
    // Composes the caption and the window's title again; the movie hears of
    // a caption only when it changed.
    void updateCaption() override;
    void addInfo(const std::wstring& infos) override;
    void showInfo(const std::wstring& text, int number) override;
    void setCaption(const std::wstring& text);

    const std::wstring& getCaption() const { return caption_; }
    // Null until attached.
    vtl::IFlashContainer* getTitleMovie() const { return titleMovie_.get(); }
    // The rounded outline given to the movie's window (child windows take no
    // shape here, so it is kept).
    const wxRegion& getMovieRegion() const { return movieRegion_; }
    const wxBitmap& getBackground() const { return background_; }

private:
    void createControls();
    void createMovie();
    void loadButtonBitmaps();

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSetting(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnMinimize(wxCommandEvent& event);
    void OnRestore(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnUpdateExit(wxUpdateUIEvent& event);
    void OnUpdateMute(wxUpdateUIEvent& event);
    void OnUpdateNoMute(wxUpdateUIEvent& event);
    void OnMute(wxCommandEvent& event);
    void OnNoMute(wxCommandEvent& event);

    wxWeakRef<GameClientView> view_;
    std::wstring caption_;
    std::unique_ptr<vtl::IFlashContainer> titleMovie_;
    wxRegion movieRegion_;
    wxBitmap background_;
    wxBitmapButton* settingButton_ = nullptr;
    wxBitmapButton* helpButton_ = nullptr;
    wxBitmapButton* minButton_ = nullptr;
    wxBitmapButton* restoreButton_ = nullptr;
    wxBitmapButton* exitButton_ = nullptr;
    wxBitmapButton* muteButton_ = nullptr;
    wxBitmapButton* noMuteButton_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QXMahjongTitlePanel);
    wxDECLARE_EVENT_TABLE();
};
