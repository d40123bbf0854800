/*
 * Runs the title strip of the table window. The layout loader makes the panel, and attach must
 * follow: it registers with the view, composes the caption, finds the buttons and creates the
 * movie. Caption text flows from the client's session records through updateCaption into caption_,
 * and from there to the movie, while the window title is set beside it. The sound state is not
 * stored here; the update handlers reread the host's configuration to choose which of the two
 * sound buttons shows. Dragging and closing are handed to the table window as posted events.
 */
#include "windows/frame/QXMahjongTitlePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ModuleText.h"
#include "table/bridge/MovieCall.h"
#include "table/sound/SoundContext.h"
#include "vtl/ConfigInfo.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"
#include "vtl/SoundService.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/ClosePolicy.h"
#include "windows/frame/TableCaption.h"
#include "windows/frame/TableCloseRequest.h"
#include "session/core/TrackingSwitch.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"

const wchar_t* const QXMahjongTitlePanel::kNoSoundDeviceText =
    L"抱歉，您的声音设备没有正确初始化，无法打开音效开关!";
const wchar_t* const QXMahjongTitlePanel::kNoSoundDeviceCaption = L"警告";

namespace {

// Ids of the tooltip texts among the mahjong module's strings, read by createControls.
constexpr int kSettingTip = 718;
constexpr int kHelpTip = 719;
constexpr int kMuteTip = 720;
constexpr int kNoMuteTip = 721;
// The full width and height of the corner ellipse, so each rounded corner reaches only 2.5 pixels
// along an edge.
constexpr int kCornerWidth = 5;
constexpr int kCornerHeight = 5;

// A rectangle whose corners are quarters of a width x height ellipse, row by
// row: each row keeps the pixels whose centres lie inside the outline.
wxRegion roundedRectRegion(int width, int height, int cornerWidth, int cornerHeight) {
    const double rx = cornerWidth / 2.0;
    const double ry = cornerHeight / 2.0;
    wxRegion region;
    for (int y = 0; y < height; ++y) {
        const double centre = y + 0.5;
        const double fromEdge = std::min(centre, height - centre);
        int inset = 0;
        // Only rows nearer than ry to the top or bottom edge are shortened. With 5 x 5 corners,
        // row 0 has its centre at 0.5, so dy is 0.8 and the inset is 2.5 - 2.5 * 0.6 = 1; row 1
        // gives about 0.2, which rounds to 0. The movie's 740 x 23 outline thus loses one pixel at
        // each end of its first and last rows.
        if (fromEdge < ry) {
            const double dy = (ry - fromEdge) / ry;
            inset = static_cast<int>(std::lround(rx - rx * std::sqrt(1.0 - dy * dy)));
        }
        if (width - 2 * inset > 0) region.Union(inset, y, width - 2 * inset, 1);
    }
    return region;
}

// The strip's part of the table's background; empty when the background is
// missing.
wxBitmap titleBackground() {
    const wxBitmap* background = loadHostBitmap("mahjongbak.bmp");
    if (!background || !background->IsOk()) return wxBitmap();
    // GetSubBitmap needs a rectangle inside the bitmap, so the strip is cut to the picture's size
    // first: an 800 x 600 background gives an 800 x 30 part.
    const wxRect part = QXMahjongTitlePanel::dragArea().Intersect(
        wxRect(0, 0, background->GetWidth(), background->GetHeight()));
    return part.IsEmpty() ? wxBitmap() : background->GetSubBitmap(part);
}

// A host without a configuration counts as sound off.
bool isSoundOn() {
    vtl::ConfigInfo* config = hostConfigInfo();
    return config && config->isSoundOn();
}

void setSoundOn(bool on) {
    if (vtl::ConfigInfo* config = hostConfigInfo()) config->setSoundOn(on);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXMahjongTitlePanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXMahjongTitlePanel, wxPanel)
    EVT_PAINT(QXMahjongTitlePanel::OnPaint)
    EVT_ERASE_BACKGROUND(QXMahjongTitlePanel::OnEraseBackground)
    EVT_LEFT_DOWN(QXMahjongTitlePanel::OnMouse)
    EVT_LEFT_UP(QXMahjongTitlePanel::OnMouse)
    EVT_MOTION(QXMahjongTitlePanel::OnMouse)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_SETTING"), QXMahjongTitlePanel::OnSetting)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_HELP"), QXMahjongTitlePanel::OnHelp)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_MIN"), QXMahjongTitlePanel::OnMinimize)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_RESTORE"), QXMahjongTitlePanel::OnRestore)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_EXIT"), QXMahjongTitlePanel::OnExit)
    EVT_UPDATE_UI(XRCID("ID_MJ_TITLE_EXIT"), QXMahjongTitlePanel::OnUpdateExit)
    EVT_UPDATE_UI(XRCID("ID_MJ_TITLE_MUTE"), QXMahjongTitlePanel::OnUpdateMute)
    EVT_UPDATE_UI(XRCID("ID_MJ_TITLE_NOMUTE"), QXMahjongTitlePanel::OnUpdateNoMute)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_MUTE"), QXMahjongTitlePanel::OnMute)
    EVT_BUTTON(XRCID("ID_MJ_TITLE_NOMUTE"), QXMahjongTitlePanel::OnNoMute)
wxEND_EVENT_TABLE()

QXMahjongTitlePanel::QXMahjongTitlePanel() : background_(titleBackground()) {}

// The comparison with this leaves another panel in place if it has registered with the view since.
QXMahjongTitlePanel::~QXMahjongTitlePanel() {
    // The view forgets the panel, whoever destroys it.
    if (GameClientView* view = view_.get())
        if (view->getTitlePanel() == this) view->setTitlePanel(nullptr);
    // The movie's container goes first, while this window, the parent of the player window, still
    // exists.
    titleMovie_.reset();
}

// The order matters. The caption is composed before the movie exists, and createMovie hands it
// over once the movie is loaded; loadButtonBitmaps needs the button pointers that createControls
// finds.
void QXMahjongTitlePanel::attach(GameClientView* view) {
    view_ = view;
    if (view) view->setTitlePanel(this);
    updateCaption();
    createControls();
    loadButtonBitmaps();
    if (restoreButton_) restoreButton_->Disable();
}

// A button pointer may be null when the layout lacks that button, so the loops here and in
// loadButtonBitmaps test each one.
void QXMahjongTitlePanel::createControls() {
    settingButton_ = findBitmapButton(this, "ID_MJ_TITLE_SETTING");
    helpButton_ = findBitmapButton(this, "ID_MJ_TITLE_HELP");
    minButton_ = findBitmapButton(this, "ID_MJ_TITLE_MIN");
    restoreButton_ = findBitmapButton(this, "ID_MJ_TITLE_RESTORE");
    exitButton_ = findBitmapButton(this, "ID_MJ_TITLE_EXIT");
    muteButton_ = findBitmapButton(this, "ID_MJ_TITLE_MUTE");
    noMuteButton_ = findBitmapButton(this, "ID_MJ_TITLE_NOMUTE");
    const std::pair<wxBitmapButton*, int> tips[] = {
        {settingButton_, kSettingTip}, {helpButton_, kHelpTip}, {muteButton_, kMuteTip}, {noMuteButton_, kNoMuteTip}};
    for (const auto& [button, text] : tips)
        if (button) button->SetToolTip(wxString(loadString("mahjong", text)));
    createMovie();
}

void QXMahjongTitlePanel::createMovie() {
    titleMovie_.reset(vtl::CreateContainer());
    const vtl::PlayerRect rect = movieRect();
    titleMovie_->CreatePlayerWindow(this, &rect, kMovieStyle, 0);
    movieRegion_ = roundedRectRegion(rect.right - rect.left, rect.bottom - rect.top, kCornerWidth, kCornerHeight);
    // Without the module's resources the container stays, but no movie is loaded and no caption is
    // sent.
    SafePtr<vtl::ModuleResource> module = mahjongResources();
    if (!module) return;
    // The path keeps its "/": the container here never opens the file.
    titleMovie_->LoadMovie(module->getFilePath(L"tableTitle.swf"));
    // Sent explicitly, because updateCaption passes on only a caption that differs from caption_,
    // and attach has already filled that in.
    setCaption(caption_);
}

void QXMahjongTitlePanel::loadButtonBitmaps() {
    const std::pair<wxBitmapButton*, const char*> strips[] = {
        {muteButton_, "mahjongmute.bmp"},   {noMuteButton_, "mahjongnomute.bmp"},
        {settingButton_, "mahjongset.bmp"}, {helpButton_, "mahjonghelp.bmp"},
        {minButton_, "mahjongmin.bmp"},     {restoreButton_, "mahjongrestore.bmp"},
        {exitButton_, "mahjongclose.bmp"}};
    for (const auto& [button, file] : strips)
        if (button) setTitleButtonBitmaps(loadHostBitmap(file), button);
}

// Without a client, the caption and the title stay as they were.
void QXMahjongTitlePanel::updateCaption() {
    GameClientView* view = view_.get();
    GameClient* client = clientOfView(view);
    if (!client) return;
    const TableCaption composed = composeTableCaption(*client);
    if (composed.caption != caption_) {
        caption_ = composed.caption;
        Refresh(true);
        setCaption(caption_);
    }
    // The title is compared with what the window shows now, not with caption_, so it is corrected
    // even when the caption has not changed.
    wxTopLevelWindow* table = tableWindowOf(this);
    if (table && table->GetTitle() != wxString(composed.title)) table->SetTitle(composed.title);
}

void QXMahjongTitlePanel::setCaption(const std::wstring& text) {
    callMovie(titleMovie_.get(), L"SetCaption", {text});
}

void QXMahjongTitlePanel::addInfo(const std::wstring& infos) {
    callMovie(titleMovie_.get(), L"AddInfo", {infos});
}

// The number goes to the movie as text, as the second argument.
void QXMahjongTitlePanel::showInfo(const std::wstring& text, int number) {
    callMovie(titleMovie_.get(), L"showInfo", {text, intToWString(number)});
}

void QXMahjongTitlePanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (background_.IsOk()) dc.DrawBitmap(background_, 0, 0, true);
}

// Handling the event without Skip stops the default erase, which would flicker before OnPaint
// draws the background.
void QXMahjongTitlePanel::OnEraseBackground(wxEraseEvent&) {}

// Skip keeps the panel's own default mouse handling. The table window gets a queued copy only for
// positions inside the drag area, whose rows run from 0 to 29, and that copy still holds the
// panel's coordinates.
void QXMahjongTitlePanel::OnMouse(wxMouseEvent& event) {
    event.Skip();
    wxTopLevelWindow* table = tableWindowOf(this);
    if (!table || !dragArea().Contains(event.GetPosition())) return;
    wxMouseEvent copy(event);
    // The copy was made after Skip, so it carries the skipped mark, which is cleared before
    // posting.
    copy.Skip(false);
    wxPostEvent(table->GetEventHandler(), copy);
}

void QXMahjongTitlePanel::OnSetting(wxCommandEvent&) { pressTrackingButton(); }

void QXMahjongTitlePanel::OnHelp(wxCommandEvent&) {
    if (vtl::GlobalUI* ui = hostGlobalUI()) ui->openPage(L"HelpFAQ");
}

void QXMahjongTitlePanel::OnMinimize(wxCommandEvent&) {
    if (wxTopLevelWindow* table = tableWindowOf(this)) table->Iconize(true);
}

// The button stays disabled: there is nothing to restore from.
void QXMahjongTitlePanel::OnRestore(wxCommandEvent&) {}

void QXMahjongTitlePanel::OnExit(wxCommandEvent&) { postTableCloseRequest(this); }

// The toolkit sends update events by itself, so the exit button follows canExitTable without
// anyone notifying the panel.
void QXMahjongTitlePanel::OnUpdateExit(wxUpdateUIEvent& event) {
    GameClientView* view = view_.get();
    event.Show(true);
    event.Enable(canExitTable(clientOfView(view)));
}

// This condition is the exact opposite of the one in OnUpdateNoMute, so one of the two sound
// buttons shows at a time. Without a view it is this one, whatever the configuration says.
void QXMahjongTitlePanel::OnUpdateMute(wxUpdateUIEvent& event) {
    const bool shown = !view_.get() || isSoundOn();
    event.Show(shown);
    event.Enable(shown);
}

void QXMahjongTitlePanel::OnUpdateNoMute(wxUpdateUIEvent& event) {
    const bool shown = view_.get() && !isSoundOn();
    event.Show(shown);
    event.Enable(shown);
}

void QXMahjongTitlePanel::OnMute(wxCommandEvent&) { setSoundOn(false); }

// Turning the sound on needs a ready device, while OnMute needs none. On failure the setting stays
// off, so this button remains shown, and the warning is given with 3 as its seconds.
void QXMahjongTitlePanel::OnNoMute(wxCommandEvent&) {
    vtl::SoundService* sound = getSoundService(1);
    if (sound && sound->isDeviceReady()) {
        setSoundOn(true);
        return;
    }
    showHostMessageBox(tableWindowOf(this), kNoSoundDeviceText, kNoSoundDeviceCaption, 1, 3);
}
