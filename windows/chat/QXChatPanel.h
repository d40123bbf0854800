#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <functional>
#include <string>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "windows/frame/TablePanelParts.h"
#include "windows/view/GameClientView.h"

class QXRichTextCtrl;
class QXTextCtrl;
class wxBitmap;
class wxBitmapButton;
class wxComboBox;
class wxTextUrlEvent;
class wxUpdateUIEvent;

// The chat box of the table window's right-hand column: a title strip with
// an open and a close button, a read-only history box and an input line with
// a send button. A line typed there is a command of the view or goes out as
// chat through the game client; the conversation itself is shown by the
// rank-info movie, so the panel writes nothing into its history box. The
// layout makes it; the table panel attaches it and hides it.
class QXChatPanel : public wxPanel, public RightColumnPanel {
public:
    static constexpr int kInputId = 1234;
    static constexpr int kSendButtonId = 1235;
    static constexpr int kMaxInputLength = 200;
    static constexpr int kTitleHeight = 26;

    // Opens a web address clicked in a chat box; the system's browser unless
    // set (tests set their own). Null puts the browser back.
    using UrlOpener = std::function<bool(const wxString& url)>;
    static void setUrlOpener(UrlOpener opener);
    // Only web pages are opened: the "http" or "https" address, without the
    // blanks around it, that holds no blank or control character; empty for
    // any other text.
    static wxString openableUrl(const wxString& url);

    // For the layout loader, which then creates the window.
    QXChatPanel();
    ~QXChatPanel() override;

    // RightColumnPanel
    void attach(GameClientView* view) override;
    void setLayout(RightAreaLayout* layout) override;

    // Sends or runs the line in the input.
    void sendChat();
    // The send button is always shown; it is enabled while the typed line
    // is a command of the view or the client can chat with it now.
    void getSendState(bool& show, bool& enable);

    QXTextCtrl* getInput() const { return input_; }
    wxBitmapButton* getSendButton() const { return sendButton_; }
    wxBitmapButton* getOpenButton() const { return openButton_; }
    wxBitmapButton* getCloseButton() const { return closeButton_; }
    QXRichTextCtrl* getHistory() const { return history_; }
    QXRichTextCtrl* getPlaceholderHistory() const { return placeholderHistory_; }
    wxComboBox* getLayoutCombo() const { return layoutCombo_; }
    // What the erase handler draws, into any device context.
    void paintBackground(wxDC& dc);

private:
    void createControls();
    void createHistories(int height);
    void createInput(int height);
    void layoutTitleButtons();
    void layoutHistory(int height);
    void layoutInput(int height);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNothing(wxEvent& event);
    void OnSend(wxCommandEvent& event);
    void OnUpdateSend(wxUpdateUIEvent& event);
    void OnTitleOpen(wxCommandEvent& event);
    void OnTitleClose(wxCommandEvent& event);
    void OnTextUrl(wxTextUrlEvent& event);

    wxWeakRef<GameClientView> view_;
    RightAreaLayout* layout_ = nullptr;
    wxComboBox* layoutCombo_ = nullptr;
    QXRichTextCtrl* placeholderHistory_ = nullptr;
    QXTextCtrl* input_ = nullptr;
    wxBitmapButton* sendButton_ = nullptr;
    wxBitmapButton* openButton_ = nullptr;
    wxBitmapButton* closeButton_ = nullptr;
    const wxBitmap* inputBitmap_ = nullptr;  // the host's
    const wxBitmap* backgroundBitmap_ = nullptr;
    QXRichTextCtrl* history_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QXChatPanel);
};
