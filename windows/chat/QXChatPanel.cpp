/*
 * Builds and runs the chat column: attach() makes the controls and ties the panel to the view,
 * size events place them again, and the erase handler draws the frame behind them. The Enter key
 * and the send button both end in sendChat(), which runs the line as a command of the view or
 * sends it through the game client. The send button's state comes from the same tests as
 * sendChat(), so the two must change together. Clicked links pass through openableUrl() before
 * anything is opened.
 */
#include "windows/chat/QXChatPanel.h"

#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/utils.h>
#include <wx/xrc/xmlres.h>

#include "session/core/GameClient.h"
#include "vtl/Text.h"
#include "windows/controls/ButtonPairs.h"
#include "windows/controls/PanelPainting.h"
#include "windows/controls/PlainControls.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/RightAreaLayout.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/PanelFace.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr long kHistoryStyle = 0xc0240010;  // both scroll bars, no border, wants characters, read-only
constexpr long kInputStyle = wxBORDER_NONE | wxWANTS_CHARS | wxTE_PROCESS_ENTER;
const wxColour kHistoryColour(18, 98, 126);

// One opener shared by all chat panels. While it is empty, OnTextUrl falls back to the system's
// browser.
QXChatPanel::UrlOpener& urlOpener() {
    static QXChatPanel::UrlOpener opener;
    return opener;
}

wxFont boldFont(int width, int height) {
    return wxFont(wxSize(width, height), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                  panelFaceName(), wxFONTENCODING_DEFAULT);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXChatPanel, wxPanel);

void QXChatPanel::setUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

wxString QXChatPanel::openableUrl(const wxString& url) {
    const wxString address = url.Strip(wxString::both);
    // A blank or control character inside would hand the browser two texts.
    for (const wxUniChar c : address)
        if (c == ' ' || vtl::isControlCharacter(static_cast<wchar_t>(c.GetValue()))) return wxString();
    const wxString scheme = address.Lower();
    for (const char* web : {"http://", "https://"})
        if (scheme.StartsWith(web) && scheme.length() > strlen(web)) return address;
    return wxString();
}

// Only binds handlers, since the window and its children do not exist yet. Binding by id works
// before the controls are made. A size event can arrive before attach(), which is why the layout
// methods test their pointers.
QXChatPanel::QXChatPanel() {
    const int comboId = wxXmlResource::GetXRCID("ID_MJ_CHAT_INPUT_COMBOX");
    Bind(wxEVT_PAINT, &QXChatPanel::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &QXChatPanel::OnEraseBackground, this);
    Bind(wxEVT_SIZE, &QXChatPanel::OnSize, this);
    // OnNothing does not skip the event, so a selection in the combo box ends here and does not
    // travel on to the parent window.
    Bind(wxEVT_COMBOBOX, &QXChatPanel::OnNothing, this, comboId);
    Bind(wxEVT_TEXT_ENTER, &QXChatPanel::OnSend, this, comboId);
    Bind(wxEVT_BUTTON, &QXChatPanel::OnSend, this, kSendButtonId);
    Bind(wxEVT_UPDATE_UI, &QXChatPanel::OnUpdateSend, this, kSendButtonId);
    Bind(wxEVT_BUTTON, &QXChatPanel::OnTitleOpen, this, wxXmlResource::GetXRCID("ID_CHAT_TITLE_OPEN"));
    Bind(wxEVT_BUTTON, &QXChatPanel::OnTitleClose, this, wxXmlResource::GetXRCID("ID_CHAT_TITLE_CLOSE"));
    Bind(wxEVT_TEXT_URL, &QXChatPanel::OnTextUrl, this);
    Bind(wxEVT_SHOW, &QXChatPanel::OnNothing, this);
    Bind(wxEVT_TEXT_ENTER, &QXChatPanel::OnSend, this, kInputId);
}

QXChatPanel::~QXChatPanel() = default;

// The controls are made first, so the view receives a panel that is already complete; they are
// made even when the view is null. Each call creates new boxes, so a panel is to be attached once.
void QXChatPanel::attach(GameClientView* view) {
    createControls();
    if (view) view->setChatPanel(this);
    view_ = view;
}

void QXChatPanel::setLayout(RightAreaLayout* layout) {
    if (!layout) return;
    layout_ = layout;
    layout->setChatPanel(this);
}

void QXChatPanel::createControls() {
    openButton_ = findBitmapButton(this, "ID_CHAT_TITLE_OPEN");
    closeButton_ = findBitmapButton(this, "ID_CHAT_TITLE_CLOSE");
    layoutCombo_ = wxDynamicCast(FindWindow(wxXmlResource::GetXRCID("ID_MJ_CHAT_INPUT_COMBOX")), wxComboBox);
    showIfThere(layoutCombo_, false);
    if (const wxBitmap* strip = loadHostBitmap("mahjongchat.bmp", 1)) {
        setButtonPairBitmaps(strip, openButton_, closeButton_);
        showInstead(openButton_, closeButton_);
    }
    inputBitmap_ = loadHostBitmap("mahjongchatedit.bmp");
    backgroundBitmap_ = loadHostBitmap("mahjongbk.bmp");
    SetBackgroundColour(wxColour(16, 112, 134));
    const int height = GetSize().GetHeight();
    createHistories(height);
    createInput(height);
    // These layouts replace the rectangles given at creation, so the final positions are those of
    // the layout methods, the same as after a size event.
    if (input_ && sendButton_) {
        layoutTitleButtons();
        layoutHistory(height);
        layoutInput(height);
    }
    Refresh(true);
}

void QXChatPanel::createHistories(int height) {
    // Clamped at 0 because a panel lower than 72 pixels would give a negative height.
    const wxSize size(179, std::max(0, height - 72));
    placeholderHistory_ = new QXRichTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(0, 28), size, kHistoryStyle);
    // The layout keeps a place for it; without one it stays where it is.
    wxXmlResource::Get()->AttachUnknownControl("ID_MAHJONG_CHAT_BOX", placeholderHistory_);
    placeholderHistory_->SetSize(wxRect(wxPoint(0, 28), size));
    placeholderHistory_->SetBackgroundColour(kHistoryColour);
    placeholderHistory_->Hide();

    history_ = new QXRichTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(1, 28),
                                  wxSize(177, std::max(0, height - 72)), kHistoryStyle);
    history_->SetSize(wxRect(wxPoint(0, 28), size));
    history_->SetBackgroundColour(kHistoryColour);
    history_->SetFont(boldFont(6, 12));
}

void QXChatPanel::createInput(int height) {
    input_ = new QXTextCtrl(this, kInputId, wxEmptyString, wxPoint(0, height - 26), wxSize(130, 26), kInputStyle);
    input_->SetForegroundColour(wxColour(85, 165, 185));
    input_->SetBackgroundColour(wxColour(18, 97, 127));
    input_->SetFont(boldFont(7, 14));
    input_->SetMaxLength(kMaxInputLength);
    input_->SetName("ID_CHAT_INPUT");  // made in code: a name for the development host
    sendButton_ = new wxBitmapButton(this, kSendButtonId, wxBitmapBundle(), wxPoint(132, height - 28),
                                     wxSize(27, 22), wxBU_EXACTFIT);
    sendButton_->SetName("ID_CHAT_SEND");
    // The strip holds four pictures: normal, hover, pressed and disabled.
    setButtonBitmaps(loadHostBitmap("mahjongsend.bmp"), sendButton_, 4);
    sendButton_->Show();
}

// Both buttons get the same rectangle because they take turns in one place.
void QXChatPanel::layoutTitleButtons() {
    if (!openButton_ || !closeButton_) return;
    openButton_->SetSize(0, 0, 179, kTitleHeight);
    closeButton_->SetSize(0, 0, 179, kTitleHeight);
}

void QXChatPanel::layoutHistory(int height) {
    // The box ends at 28 + (height - 60) = height - 32, just where paintBackground draws the lower
    // frame line. At a height of 300 it covers 28 to 268, and the input starts at 275. Change
    // these numbers together.
    if (history_) history_->SetSize(1, 28, 177, std::max(0, height - 60));
}

void QXChatPanel::layoutInput(int height) {
    if (!input_ || !sendButton_) return;
    input_->SetSize(1, height - 25, 147, 24);
    sendButton_->SetSize(150, height - 24, 27, 22);
}

// The paint DC must be created even though nothing is drawn: on Windows it marks the area as
// painted, and without it paint events would keep coming.
void QXChatPanel::OnPaint(wxPaintEvent&) { wxPaintDC dc(this); }

void QXChatPanel::OnEraseBackground(wxEraseEvent& event) {
    paintOnErase(event, *this, [this](wxDC& dc) { paintBackground(dc); });
}

void QXChatPanel::paintBackground(wxDC& dc) {
    const wxSize size = GetSize();
    const int h = size.GetHeight();
    // The frame lines belong to the background picture and are drawn only when that was painted.
    // The input's picture below does not depend on it.
    if (paintBackgroundPart(dc, backgroundBitmap_, size)) {
        dc.SetPen(wxPen(wxColour(16, 89, 114), 1, wxPENSTYLE_SOLID));
        dc.DrawLine(1, 27, 178, 27);
        dc.DrawLine(0, 28, 0, h - 32);
        dc.SetPen(wxPen(wxColour(23, 123, 158), 1, wxPENSTYLE_SOLID));
        dc.DrawLine(178, 28, 178, h - 32);
        dc.DrawLine(1, h - 32, 178, h - 32);
    }
    if (inputBitmap_ && inputBitmap_->IsOk() && h > kTitleHeight) dc.DrawBitmap(*inputBitmap_, 0, h - 26, true);
}

void QXChatPanel::OnSize(wxSizeEvent& event) {
    // Takes the height from the event. The whole panel is then erased again, because the frame and
    // the input's picture are placed from the bottom edge.
    const int height = event.GetSize().GetHeight();
    layoutTitleButtons();
    layoutHistory(height);
    layoutInput(height);
    Refresh(true);
}

void QXChatPanel::OnNothing(wxEvent&) {}

void QXChatPanel::OnSend(wxCommandEvent&) { sendChat(); }

void QXChatPanel::getSendState(bool& show, bool& enable) {
    show = true;
    // The weak reference gives null once the view is destroyed, so the panel may outlive it.
    GameClientView* view = view_.get();
    GameClient* client = clientOfView(view);
    if (!client || !input_) {
        enable = false;
        return;
    }
    const std::wstring line = input_->GetValue().ToStdWstring();
    enable = view->isChatCommand(line) || client->canChat(line);
}

// wxWidgets sends this event in idle time, so the button follows the typed text and the client's
// state without a handler for text changes.
void QXChatPanel::OnUpdateSend(wxUpdateUIEvent& event) {
    bool show = true;
    bool enable = false;
    getSendState(show, enable);
    event.Show(show);
    event.Enable(enable);
}

void QXChatPanel::sendChat() {
    GameClientView* view = view_.get();
    GameClient* client = clientOfView(view);
    if (!client || !input_) return;
    const std::wstring line = input_->GetValue().ToStdWstring();
    // Commands are tested first, so a line the view knows as a command is never sent as chat.
    if (view->isChatCommand(line)) {
        view->doChatCommand(line);
        input_->Clear();
        return;
    }
    // A refused line stays in the input, so the user can send it later.
    if (!client->canChat(line)) return;
    input_->Clear();
    client->sendChat(line, -1);
    input_->SetSelection(-1, -1);
    // A click on the send button can take the focus away; this gives it back for the next line.
    input_->SetFocus();
}

// Only the two title buttons are swapped here; the history and the input keep their size and
// visibility.
void QXChatPanel::OnTitleOpen(wxCommandEvent&) {
    showInstead(closeButton_, openButton_);
}

void QXChatPanel::OnTitleClose(wxCommandEvent&) {
    showInstead(openButton_, closeButton_);
}

void QXChatPanel::OnTextUrl(wxTextUrlEvent& event) {
    // The box tells every mouse event over a link; a click ends with the
    // left button's release.
    if (!event.GetMouseEvent().LeftUp()) return;
    // Only web pages: a clicked text must never start a program or open a
    // file. What opens is exactly the address that was checked.
    const wxString url = openableUrl(event.GetString());
    if (url.empty()) return;
    // The opener's result is not used, so a false does not lead to a second try with the browser.
    if (urlOpener())
        urlOpener()(url);
    else
        wxLaunchDefaultBrowser(url);
}
