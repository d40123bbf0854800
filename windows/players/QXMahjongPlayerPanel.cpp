/*
 * Lists the players of a table with their chips in two columns, under a pair of buttons. The
 * constructor only binds handlers; the controls exist once attach has run, which also fills the
 * rows from the view's session record. The open and close handlers switch the buttons and pass a
 * rectangle to the layout, which is set separately and may be absent. The frame around the list is
 * drawn while the background is erased, not in the paint handler.
 */
#include "windows/players/QXMahjongPlayerPanel.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/xrc/xmlres.h>

#include "model/SessionInfo.h"
#include "windows/controls/ButtonPairs.h"
#include "windows/controls/ColumnLists.h"
#include "windows/controls/PanelPainting.h"
#include "windows/controls/PlainControls.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/RightAreaLayout.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kNameColumnText = 618;
constexpr int kChipsColumnText = 619;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXMahjongPlayerPanel, wxPanel);

QXMahjongPlayerPanel::QXMahjongPlayerPanel() {
    Bind(wxEVT_SIZE, &QXMahjongPlayerPanel::OnSize, this);
    Bind(wxEVT_PAINT, &QXMahjongPlayerPanel::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &QXMahjongPlayerPanel::OnEraseBackground, this);
    // Button events travel up from a button to its parent windows, so binding by id on the panel
    // works before the buttons exist.
    Bind(wxEVT_BUTTON, &QXMahjongPlayerPanel::OnOpen, this, wxXmlResource::GetXRCID("ID_MAHJONG_PLAYER_OPEN"));
    Bind(wxEVT_BUTTON, &QXMahjongPlayerPanel::OnClose, this, wxXmlResource::GetXRCID("ID_MAHJONG_PLAYER_CLOSE"));
}

QXMahjongPlayerPanel::~QXMahjongPlayerPanel() = default;

void QXMahjongPlayerPanel::attach(GameClientView* view) {
    // Stored first, because createControls ends in fillPlayers, which reads the session record
    // through view_.
    view_ = view;
    if (view) view->setPlayerPanel(this);
    createControls();
}

void QXMahjongPlayerPanel::setLayout(RightAreaLayout* layout) {
    if (!layout) return;
    layout_ = layout;
    layout->setPlayerPanel(this);
}

void QXMahjongPlayerPanel::createControls() {
    openButton_ = findBitmapButton(this, "ID_MAHJONG_PLAYER_OPEN");
    closeButton_ = findBitmapButton(this, "ID_MAHJONG_PLAYER_CLOSE");
    // Without the strip the buttons stay as they were loaded, and the list is still made.
    if (const wxBitmap* strip = loadHostBitmap("generalplay.bmp", 1)) {
        setButtonPairBitmaps(strip, closeButton_, openButton_);
        showInstead(closeButton_, openButton_);
    }
    list_ = new QXListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
    // In the layout's place for it; without one the list stays a child of
    // the panel.
    if (wxXmlResource::Get()->AttachUnknownControl("ID_MAHJONG_PLAYER_LISTCTRL", list_))
        list_->GetParent()->SetSize(2, 29, 175, 119);
    // The column widths, 90 and 85, add up to the 175 given to the list's place above.
    list_->InsertColumn(0, loadString("mahjong", kNameColumnText), wxLIST_FORMAT_LEFT, 90);
    list_->InsertColumn(1, loadString("mahjong", kChipsColumnText), wxLIST_FORMAT_RIGHT, 85);
    list_->SetBackgroundColour(kColumnListColour);
    fillPlayers();
}

void QXMahjongPlayerPanel::fillPlayers() {
    GameClientView* view = view_.get();
    const SessionInfo* info = view ? view->getSessionInfo() : nullptr;
    // Returning here keeps the rows already shown. The weak view_ turns null once the view is
    // destroyed, so a later call ends here as well.
    if (!list_ || !info) return;
    list_->DeleteAllItems();
    list_->SetBackgroundColour(kColumnListColour);
    list_->SetFont(columnListFont());
    long row = 0;
    // Rows are counted apart from seats because empty seats are skipped: with seats 0 and 2 taken,
    // seat 2 lands in row 1. The colours follow the row, so the stripes stay regular.
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat) {
        const PlayerInfoPtr player = info->getPlayer(seat);
        if (!player) continue;
        list_->InsertItem(row, player->Name);
        list_->SetItem(row, 1, std::to_wstring(player->InitChips));
        list_->SetItemBackgroundColour(row, row % 2 == 1 ? kColumnListColour : kColumnListEvenRowColour);
        ++row;
    }
}

// Skip lets the base class's own size handling run.
void QXMahjongPlayerPanel::OnSize(wxSizeEvent& event) { event.Skip(); }

// The context must be created even with nothing to draw: it marks the area as painted, and without
// that Windows would keep sending paint messages.
void QXMahjongPlayerPanel::OnPaint(wxPaintEvent&) { wxPaintDC dc(this); }

void QXMahjongPlayerPanel::OnEraseBackground(wxEraseEvent& event) {
    paintOnErase(event, *this, [this](wxDC& dc) { paintBackground(dc); });
}

void QXMahjongPlayerPanel::paintBackground(wxDC& dc) {
    const int h = GetSize().GetHeight();
    dc.Clear();
    // Both rectangles take the context's brush as it is.
    dc.SetPen(wxPen(wxColour(17, 90, 119), 1, wxPENSTYLE_SOLID));
    // At a height of 150 this frame covers y 26 to 149 and the next one 27 to 148, one pixel
    // further in on every side.
    dc.DrawRectangle(0, 26, 179, h - 26);
    dc.SetPen(wxPen(wxColour(62, 133, 156), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(1, 27, 177, h - 28);
}

void QXMahjongPlayerPanel::OnOpen(wxCommandEvent&) {
    showInstead(closeButton_, openButton_);
    // Without a layout the buttons still switch, but the panel keeps its size.
    if (layout_) layout_->layout(openRect());
}

void QXMahjongPlayerPanel::OnClose(wxCommandEvent&) {
    showInstead(openButton_, closeButton_);
    if (layout_) layout_->layout(closedRect());
}
