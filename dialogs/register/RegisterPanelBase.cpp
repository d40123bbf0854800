/*
 * Runs the registration panel: loads its pictures, places the close button and the movie, and
 * turns the movie's answers into actions on the window. A derived panel creates its window and
 * then calls createControls. After that, control returns through onFlashCall to onMovieAction,
 * which asks the derived onExit or onRegister and then hides the window or shows a message. The
 * close button hides nothing itself: it only calls the movie, and the window goes when an action
 * coming back yields HideWindow.
 */
#include "dialogs/register/RegisterPanelBase.h"

#include <wx/bmpbuttn.h>
#include <wx/font.h>

#include "dialogs/register/RegisterMovieCalls.h"
#include "session/core/HostServices.h"
#include "session/core/ModuleText.h"
#include "table/bridge/MovieCall.h"
#include "vtl/ConfigInfo.h"
#include "vtl/FlashStandIn.h"
#include "vtl/ResourceManager.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"

const wchar_t* const QXRegisterPanelBase::kMovieFile = L"GameRegister.swf";
const wchar_t* const QXRegisterPanelBase::kMovieCallback = L"RegisterGame";
const wchar_t* const QXRegisterPanelBase::kExitCall = L"FlashExit";
const wchar_t* const QXRegisterPanelBase::kFallbackMoviePath = L"/flex/QXUserInfo.swf";
const wchar_t* const QXRegisterPanelBase::kDefaultWebServer = L"http://www.example.com";

namespace {

constexpr int kCaptionText = 2;
constexpr int kNotANumberText = 425;
constexpr int kRefusedText = 428;
constexpr int kCloseParts = 4;
// Listed in the order of the Picture enum, which indexes the loaded bitmaps: entry 2 must stay the
// one for kRebuyPicture.
const char* const kPictureFiles[] = {"ticketreg.bmp", "tickettourreg.bmp", "ticketrebuy.bmp",
                                     "normalbuyin.bmp"};

}  // namespace

QXRegisterPanelBase::QXRegisterPanelBase(int closeButtonId) : closeButtonId_(closeButtonId) {
    Bind(wxEVT_LEFT_DOWN, &QXRegisterPanelBase::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &QXRegisterPanelBase::OnMouse, this);
    Bind(wxEVT_MOTION, &QXRegisterPanelBase::OnMouse, this);
    Bind(wxEVT_BUTTON, &QXRegisterPanelBase::OnCloseButton, this, closeButtonId);
}

QXRegisterPanelBase::~QXRegisterPanelBase() {
    if (!container_) return;
    // The container holds a bare pointer to this panel, so the handler is taken off before the
    // player goes down; a late call would otherwise reach a panel being destroyed.
    container_->SetCallHandler(nullptr, nullptr);
    // The player window goes before the panel's other children.
    container_.reset();
}

void QXRegisterPanelBase::createControls(const RegisterPanelLook& look) {
    background_ = loadHostBitmap(look.background);
    for (int i = 0; i < kPictureCount; ++i) pictures_[i] = loadHostBitmap(kPictureFiles[i]);
    createCloseButton();
    if (look.ownColour) SetBackgroundColour(wxColour(241, 255, 255));
    // Comes last because it may return without a movie; the pictures and the close button are
    // there either way.
    createMovie(look);
}

void QXRegisterPanelBase::createCloseButton() {
    // Without a border the toolkit draws no frame of its own around the
    // picture: a framed 26 x 17 button showed only the middle of its cross.
    closeButton_ = new wxBitmapButton(this, closeButtonId_, wxNullBitmap, wxPoint(380, 5), wxSize(26, 17),
                                      wxBORDER_NONE | wxBU_EXACTFIT);
    setButtonBitmaps(loadHostBitmap("newclose.bmp"), closeButton_, kCloseParts);
}

std::wstring QXRegisterPanelBase::movieAddress(const std::wstring& path) {
    // An empty path is what marks the missing file.
    if (!path.empty()) return path;  // paths keep their "/" here
    vtl::ConfigInfo* config = hostConfigInfo();
    const std::wstring server = config ? config->getString("WebServer", kDefaultWebServer) : kDefaultWebServer;
    // The fallback path brings its own leading slash, so a configured server ending in one would
    // give two.
    return server + kFallbackMoviePath;
}

void QXRegisterPanelBase::createMovie(const RegisterPanelLook& look) {
    // Without the module's folder (logged) the panel has no movie.
    SafePtr<vtl::ModuleResource> folder = requireMahjongResource();
    if (!folder) return;
    const std::wstring address = movieAddress(folder->getFilePath(kMovieFile));
    container_.reset(vtl::CreateContainer());
    // The user's session token travels in the first argument; no text form
    // of the call may show it.
    vtl::markSecretArgument(container_.get(), look.secretCall, kLoginArgument);
    // The player window exists before the movie is loaded into it.
    movieWindow_ = container_->CreatePlayerWindow(this, &look.movieArea, kPlayerStyle, 0);
    container_->LoadMovie(address);
    container_->SetCallHandler(this, &QXRegisterPanelBase::onFlashCall);
}

void QXRegisterPanelBase::focusMovie() {
    // Either may be missing when the module's folder was not found.
    if (container_ && movieWindow_) movieWindow_->SetFocus();
}

const wxFont& QXRegisterPanelBase::headingFont() {
    // Made on the first call, not at program start, since toolkit fonts need an initialised
    // toolkit.
    static const wxFont font(wxSize(6, 14), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                             false, "Arial");
    return font;
}

bool QXRegisterPanelBase::onFlashCall(void* context, vtl::FlashCall* call) {
    if (!context || !call || call->name != kMovieCallback) return false;
    // The cast must name the class whose pointer was given to SetCallHandler: with two base
    // classes, a void pointer read back as another type could be off.
    static_cast<QXRegisterPanelBase*>(context)->onMovieAction(call->arguments);
    return true;
}

void QXRegisterPanelBase::onMovieAction(const std::vector<std::wstring>& arguments) {
    GameClientView* view = getView();
    if (!view) return;
    GameClient* client = view->getGameClient();
    // A call with no arguments is not an exit and goes to onRegister, which must cope with an
    // empty list.
    const bool exit = !arguments.empty() && arguments[0] == kExitAction;
    const RegisterOutcome outcome = exit ? onExit(client) : onRegister(client, arguments);
    if (outcome == RegisterOutcome::HideWindow)
        hideWindow(*view);
    else
        showOutcome(outcome);
}

// Outcomes other than these two show nothing.
void QXRegisterPanelBase::showOutcome(RegisterOutcome outcome) {
    if (outcome == RegisterOutcome::NotANumber) showTextBox(GetParent(), kNotANumberText, kCaptionText, 1, -1);
    if (outcome == RegisterOutcome::Refused) showTextBox(GetParent(), kRefusedText, kCaptionText, 1, -1);
}

void QXRegisterPanelBase::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // A copy is queued and handled after this handler returns. Its position stays in panel
    // coordinates, which match the frame's while the panel sits at the frame's origin. The strip
    // is 30 high, so y = 29 is forwarded and y = 30 is not.
    if (GetParent() && forwardStrip().Contains(event.GetPosition()))
        GetParent()->GetEventHandler()->AddPendingEvent(event);
}

void QXRegisterPanelBase::OnCloseButton(wxCommandEvent&) {
    if (container_) callMovie(container_.get(), kExitCall);
}

// For a derived panel to bind: handling the event without Skip keeps the toolkit from erasing the
// background before painting, which would flicker.
void QXRegisterPanelBase::OnEraseBackground(wxEraseEvent&) {}
