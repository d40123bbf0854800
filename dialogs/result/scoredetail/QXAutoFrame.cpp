/*
 * Runs the score detail window: a frame that moves and resizes itself from raw mouse events, and a
 * panel that fills it and plays the movie. The panel covers the client area, so it posts presses,
 * releases and motion in the strip and the grip on to the frame, whose handlers do the work. A
 * record travels from frame to panel and on to the movie in one call. The movie answers through a
 * static callback, by the name of the button. The panel has to exist and its movie be open before
 * a record can reach the screen.
 */
#include "dialogs/result/scoredetail/QXAutoFrame.h"

#include <wx/cursor.h>

#include "dialogs/result/record/BalanceInfo.h"
#include "dialogs/result/scoredetail/ScoreDetailTexts.h"
#include "windows/helpers/MessageBoxes.h"

wxBEGIN_EVENT_TABLE(QXAutoFrame, wxFrame)
    EVT_SIZE(QXAutoFrame::OnSize)
    EVT_LEFT_DOWN(QXAutoFrame::OnLeftDown)
    EVT_LEFT_UP(QXAutoFrame::OnLeftUp)
    EVT_MOTION(QXAutoFrame::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(QXAutoFrame::OnCaptureLost)
wxEND_EVENT_TABLE()

QXAutoFrame::QXAutoFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style) {
    create(parent, id, title, position, size, style);
    createPanel();
    Centre(wxBOTH);
}

QXAutoFrame::~QXAutoFrame() {
    // wxWidgets wants a window to give up the mouse capture before it is destroyed.
    if (HasCapture()) ReleaseMouse();
}

void QXAutoFrame::create(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style) {
    Create(parent, id, title, position, size, style);
}

void QXAutoFrame::createPanel() {
    grip_ = true;
    resizeMode_ = 0;
    panel_ = new QXAutoPanel(this, kPanelId, wxDefaultPosition, wxDefaultSize,
                             wxBORDER_NONE | wxTAB_TRAVERSAL);
    // Size events sent during Create found no panel to resize, so the first fit is made here.
    panel_->SetSize(GetClientSize());
}

void QXAutoFrame::setResult(BalanceInfo* record) {
    if (panel_) panel_->setResult(record);
}

void QXAutoFrame::OnSize(wxSizeEvent& event) {
    event.Skip();
    // The weak reference reads null before createPanel has run and again once the panel is
    // destroyed.
    if (panel_) panel_->SetSize(GetClientSize());
}

// In a client area of 774 by 246 the strip covers y 0 to 29 and the grip starts at (759, 231).
// Below a height of 45 the two can overlap; a press in both resizes, because OnMotion tests
// resizeMode_ before it moves.
void QXAutoFrame::OnLeftDown(wxMouseEvent& event) {
    const wxSize client = GetClientSize();
    if (dragStrip(client).Contains(event.GetPosition())) {
        if (!HasCapture()) CaptureMouse();
        // Distance from the frame's corner to the pointer, both on the screen: a press at (100,
        // 10) in a frame at (300, 200) keeps (100, 10).
        dragOffset_ = ClientToScreen(event.GetPosition()) - GetPosition();
    }
    // A press on the grip captures too, so that the drag resizes.
    if (grip_ && gripArea(client).Contains(event.GetPosition())) {
        if (!HasCapture()) CaptureMouse();
        resizeMode_ = 1;
    }
}

void QXAutoFrame::OnLeftUp(wxMouseEvent&) {
    if (HasCapture()) ReleaseMouse();
    if (!resizeMode_) return;
    resizeMode_ = 0;
    Refresh();
}

void QXAutoFrame::moveByDrag(const wxMouseEvent& event) {
    // With an offset of (100, 10), a pointer at screen (450, 260) puts the frame at (350, 250), so
    // the grabbed point stays under the pointer.
    Move(ClientToScreen(event.GetPosition()) - dragOffset_);
}

void QXAutoFrame::OnMotion(wxMouseEvent& event) {
    const bool dragging = event.Dragging() && event.LeftIsDown();
    if (grip_)
        SetCursor(gripArea(GetClientSize()).Contains(event.GetPosition()) ? wxCursor(wxCURSOR_SIZENWSE)
                                                                          : wxNullCursor);
    // Only a drag that began in the strip holds the capture, so an old
    // drag offset never moves the frame.
    if (!dragging || !HasCapture()) return;
    // The top-left corner stays put, so the pointer's client position is the new size: a drag to
    // (800, 300) makes the frame 800 by 300.
    if (resizeMode_ == 1)
        SetSize(event.GetPosition().x, event.GetPosition().y);
    else
        moveByDrag(event);
}

// wxWidgets asserts when a window that captured the mouse loses it and has no handler for this
// event.
void QXAutoFrame::OnCaptureLost(wxMouseCaptureLostEvent&) {}

wxIMPLEMENT_DYNAMIC_CLASS(QXAutoPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXAutoPanel, wxPanel)
    EVT_LEFT_DOWN(QXAutoPanel::OnMouseButton)
    EVT_LEFT_UP(QXAutoPanel::OnMouseButton)
    EVT_MOTION(QXAutoPanel::OnMotion)
wxEND_EVENT_TABLE()

QXAutoPanel::QXAutoPanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                         long style) {
    create(parent, id, position, size, style);
}

// Drops the movie before the wxPanel part destroys the child windows.
QXAutoPanel::~QXAutoPanel() { movie_.container.reset(); }

bool QXAutoPanel::create(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                         long style) {
    // The movie needs a real window to live in, so it is opened only after Create has succeeded.
    if (!Create(parent, id, position, size, style)) return false;
    createMovie();
    return true;
}

void QXAutoPanel::createMovie() {
    std::wstring address;
    if (!movieAddress(L"ScoreDetail.swf", L"ScoreDetailUI.swf", address)) return;
    openMovie(movie_, this, wxRect(0, 0, kMovieWidth, kMovieHeight), address, this, &onFlashCall);
}

void QXAutoPanel::setResult(BalanceInfo* record) {
    record_ = record;
    // Without a movie the record is still kept, since cellText and amountText read it.
    if (record_ && movie_.container) {
        vtl::FlashCall call;
        call.name = L"SetResultData";
        call.arguments = scoreDetailArguments(*record_);
        movie_.container->CallFunction(&call);
    }
    Refresh();
}

std::wstring QXAutoPanel::cellText(int row, int column) const { return detailCellText(record_, row, column); }

std::wstring QXAutoPanel::amountText(int64_t amount) const { return detailAmountText(record_, amount); }

void QXAutoPanel::openDetailPage() {
    if (vtl::GlobalUI* ui = hostGlobalUI()) ui->openPage(L"SCOREDETAIL");
}

bool QXAutoPanel::onFlashCall(void* context, vtl::FlashCall* call) {
    // The context is the pointer createMovie passed as this, so the cast back must name the same
    // class.
    if (context && call) static_cast<QXAutoPanel*>(context)->handleCall(call->name);
    return true;
}

void QXAutoPanel::handleCall(const std::wstring& name) {
    // Null when the parent is no top-level window; the hide and minimise calls then do nothing.
    auto* frame = wxDynamicCast(GetParent(), wxTopLevelWindow);
    if (name == L"OK" || name == L"Close") {
        if (frame) frame->Hide();
    } else if (name == L"Min") {
        if (frame) frame->Iconize(true);
    } else if (name == L"Detail") {
        openDetailPage();
    }
}

bool QXAutoPanel::isFrameArea(const wxPoint& position) const {
    const wxSize client = GetClientSize();
    // The panel fills the client area from its origin, so the frame's rectangles hold in panel
    // coordinates too.
    return QXAutoFrame::dragStrip(client).Contains(position) ||
           QXAutoFrame::gripArea(client).Contains(position);
}

void QXAutoPanel::OnMouseButton(wxMouseEvent& event) {
    event.Skip();
    // wxPostEvent queues a copy, so the frame acts after this handler has returned.
    if (GetParent() && isFrameArea(event.GetPosition())) wxPostEvent(GetParent(), event);
}

// Once the frame holds the capture, it gets the motion of a drag directly, also outside the two
// areas.
void QXAutoPanel::OnMotion(wxMouseEvent& event) { OnMouseButton(event); }
