/*
 * Draws a tournament's final-table bracket over a background picture and keeps it in step with the
 * lobby's table model. setTournament hangs a view on that model, and the model's updates come back
 * through the view into updateSeats, which picks the picture, creates the labels once and from
 * then on rewrites texts, colours and bar percentages. The picture is drawn on erase and the chip
 * bars on paint, so a change of picture needs a refresh that erases.
 */
#include "dialogs/finaltable/QXFinalTablePanel.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "session/core/HostServices.h"
#include "vtl/FinalTable.h"
#include "vtl/LobbyInfo.h"
#include "windows/controls/PanelPainting.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/ViewAttach.h"

namespace {

const char* const kNotReadyPicture = "finaltablebkup.png";
// For a ready table whose number of entries fits neither bracket.
const char* const kOtherTablePicture = "finaltablebk.png";
// QXFinalTableFrame has its own constant of the same height; change the two together.
constexpr int kDragStripHeight = 30;

}  // namespace

const wxColour QXFinalTablePanel::kNormalColour(55, 178, 253);
const wxColour QXFinalTablePanel::kOutColour(3, 99, 158);
const wxColour QXFinalTablePanel::kChampionColour(202, 107, 31);

// The arguments are ignored: a notification of any sort makes the panel read the table afresh.
void FinalTableView::onSyncUpdate(uint32_t, void*, vtl::View*) { panel_.updateSeats(); }

// One pixel square until buildLabels gives it the size of its slot. Without wxST_NO_AUTORESIZE a
// new text would resize the label to fit and undo that size.
FinalTableLabel::FinalTableLabel(wxWindow* parent)
    : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(1, 1), wxST_NO_AUTORESIZE) {
    SetForegroundColour(*wxWHITE);
    SetBackgroundColour(wxColour(0, 65, 128));
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
}

QXFinalTablePanel::QXFinalTablePanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                     const wxSize& size, long style) {
    setBackground(kNotReadyPicture);
    Create(parent, id, position, size, style);
    // Made in code, each has a name of its own, for the development host.
    makeButton(kMinimiseId, wxPoint(490, 13), wxSize(12, 11), "FinalMin.png", "ID_FINALTABLE_MIN");
    makeButton(kCloseId, wxPoint(508, 13), wxSize(12, 11), "FinalClose.png", "ID_FINALTABLE_CLOSE");
    makeButton(kLargeCloseId, wxPoint(225, 217), wxSize(88, 26), "mahjonglargeclose.png",
               "ID_FINALTABLE_LARGECLOSE");
    // A bar picture that does not load leaves its member an invalid bitmap, which paintBars tests
    // for with IsOk.
    if (const wxBitmap* live = loadHostBitmap("Lobby2LifeLive.bmp", 0, "lobby")) liveBar_ = *live;
    if (const wxBitmap* dead = loadHostBitmap("Lobby2LifeDead.bmp", 0, "lobby")) deadBar_ = *dead;
    Bind(wxEVT_PAINT, &QXFinalTablePanel::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &QXFinalTablePanel::OnEraseBackground, this);
    Bind(wxEVT_LEFT_DOWN, &QXFinalTablePanel::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &QXFinalTablePanel::OnMouse, this);
    Bind(wxEVT_MOTION, &QXFinalTablePanel::OnMouse, this);
    Bind(wxEVT_SHOW, &QXFinalTablePanel::OnNothing, this);
    Bind(wxEVT_UPDATE_UI, &QXFinalTablePanel::OnNothing, this, kId);
}

// The model was handed a bare pointer to the view, so the view is detached before it is destroyed.
QXFinalTablePanel::~QXFinalTablePanel() {
    detachView(view_.get());
    view_.reset();
}

// The button starts without a picture and gets its bitmaps from the strip. As a child window it is
// destroyed by the panel, so callers need not keep the pointer.
wxBitmapButton* QXFinalTablePanel::makeButton(int id, const wxPoint& position, const wxSize& size,
                                              const char* strip, const char* name) {
    auto* button = new wxBitmapButton(this, id, wxBitmapBundle(), position, size, wxBU_EXACTFIT,
                                      wxDefaultValidator, name);
    setButtonBitmaps(loadHostBitmap(strip), button, 4);
    return button;
}

// Only the pointer to the name is kept, so it must outlive the panel, as a string literal does.
// The bitmap stays the host's and may be null. Nothing is redrawn here; the caller refreshes.
void QXFinalTablePanel::setBackground(const char* file) {
    backgroundName_ = file;
    background_ = loadHostBitmap(file);
}

void QXFinalTablePanel::setTournament(int64_t tourId) {
    tournamentId_ = tourId;
    // The assignment below destroys the old view, so that view has to leave its model first.
    detachView(view_.get());
    view_ = std::make_unique<FinalTableView>(*this);
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    // The lobby knows its tournaments by the low 32 bits.
    const SafePtr<vtl::FinalTableModel> table =
        lobby ? lobby->getFinalTable(static_cast<int32_t>(tourId)) : SafePtr<vtl::FinalTableModel>();
    // Attached before updateSeats is called, because that method finds the table through the
    // view's model.
    if (table) table->addView(view_.get());
    if (table && table->getReady()) {
        updateSeats();
        return;
    }
    setBackground(kNotReadyPicture);
    Refresh(true);
}

// Gives 0 while the lobby, the tournament's info or its record is missing. It is looked up on each
// update, so a record that arrives later counts from the next one.
int64_t QXFinalTablePanel::barScale() const {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::TournamentInfoModel> info =
        lobby ? lobby->getTournamentInfo(static_cast<int32_t>(tournamentId_)) : nullptr;
    const SafePtr<vtl::TournamentInfoRecord> record = info ? info->getRecord() : nullptr;
    return record ? record->getBarScale() : 0;
}

// Without a view or a table model this only repaints what is there. A number of entries that has
// no layout leaves labels and bars as they were.
void QXFinalTablePanel::updateSeats() {
    const auto* table = view_ ? dynamic_cast<const vtl::FinalTableModel*>(view_->getModel()) : nullptr;
    if (!table) {
        Refresh(false);
        return;
    }
    const vtl::FinalTableList& entries = table->getEntries();
    const int seats = seatCountFor(entries.size());
    if (!seats) {
        // Until the table is ready the present picture stays.
        if (table->getReady()) {
            setBackground(kOtherTablePicture);
            Refresh(true);
        }
        Refresh(false);
        return;
    }
    // Picture and labels are settled once. Eleven entries, for example, are 8 names of the first
    // round, 2 of the next and the champion, so the 8-seat picture is taken.
    if (!laidOut_ && table->getReady()) {
        setBackground(seats == 8 ? "finaltablebk8.png" : "finaltablebk16.png");
        seatCount_ = seats;
        buildLabels(seats);
        laidOut_ = true;
        Refresh(true);
    }
    // Before the layout exists there are no labels and setLabel drops the texts; the update that
    // makes the layout also fills it here.
    const std::vector<SeatLabel> labels = finalTableLabels(entries);
    for (size_t i = 0; i < labels.size(); ++i) setLabel(i, labels[i], entries.size());
    bars_ = finalTableBars(entries, barScale());
    Refresh(false);
}

// Clearing the vector only forgets the pointers; the labels are child windows that live as long as
// the panel. The laidOut_ flag keeps this to one call.
void QXFinalTablePanel::buildLabels(int seats) {
    labels_.clear();
    barPositions_.clear();
    const std::vector<FinalTableSlot>& slots = finalTableSlots(seats);
    for (size_t i = 0; i < slots.size(); ++i) labels_.push_back(new FinalTableLabel(this));
    if (labels_.size() != slots.size()) return;
    for (size_t i = 0; i < slots.size(); ++i) {
        const FinalTableSlot& slot = slots[i];
        labels_[i]->SetSize(slot.x, slot.y, slot.width, slot.height);
        // The last slot is the champion's and has no bar: 11 slots give 10 bar places.
        if (i + 1 < slots.size()) barPositions_.push_back(wxPoint(slot.barX, slot.barY));
    }
}

void QXFinalTablePanel::setLabel(size_t index, const SeatLabel& label, size_t layoutLabels) {
    // The layout was fixed by the first ready table; another one changes nothing.
    if (labels_.size() != layoutLabels || index >= labels_.size()) return;
    const wxColour& colour = label.colour == SeatColour::Champion ? kChampionColour
                             : label.colour == SeatColour::Out    ? kOutColour
                                                                  : kNormalColour;
    labels_[index]->SetForegroundColour(colour);
    // A name is shown as it is: no character of it is a mnemonic.
    labels_[index]->SetLabelText(label.text);
}

// bars_ follows the current table while barPositions_ stays with the first layout, so the lengths
// can differ. paintBars relies on this count to index both.
size_t QXFinalTablePanel::drawableBarCount() const {
    return bars_.size() == barPositions_.size() ? bars_.size() : 0;
}

void QXFinalTablePanel::paintBars(wxDC& dc) {
    for (size_t i = 0; i < drawableBarCount(); ++i) {
        const wxPoint& at = barPositions_[i];
        if (deadBar_.IsOk()) dc.DrawBitmap(deadBar_, at, true);
        if (!liveBar_.IsOk()) continue;
        // The dead bar lies below at full width and the live one covers its left part. At 37
        // percent a bar 60 pixels wide shows 22 of them (22.2 cut off); at 1 percent the width is
        // 0 and nothing is cut out, as an empty rectangle makes no valid sub-bitmap.
        const int width = static_cast<int>(bars_[i] * 0.01 * liveBar_.GetWidth());
        if (width > 0) dc.DrawBitmap(liveBar_.GetSubBitmap(wxRect(0, 0, width, liveBar_.GetHeight())), at, true);
    }
}

void QXFinalTablePanel::paintBackground(wxDC& dc) {
    // Cleared first, so that the background colour shows where the picture is transparent or
    // missing.
    dc.Clear();
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
}

void QXFinalTablePanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    paintBars(dc);
}

void QXFinalTablePanel::OnEraseBackground(wxEraseEvent& event) {
    paintOnErase(event, *this, [this](wxDC& dc) { paintBackground(dc); });
}

// Skip leaves the panel's normal handling in place. Events in rows 0 to 29 also go to the parent,
// with their position still relative to the panel.
void QXFinalTablePanel::OnMouse(wxMouseEvent& event) {
    event.Skip();
    if (!wxRect(0, 0, GetSize().GetWidth(), kDragStripHeight).Contains(event.GetPosition()) || !GetParent())
        return;
    wxMouseEvent copy(event);
    // The copy takes over the skipped flag set above, so it is reset for the parent's handlers.
    copy.Skip(false);
    // Queued, so the parent handles it after this handler has returned.
    wxPostEvent(GetParent()->GetEventHandler(), copy);
}

// As it does not call Skip, the events bound to it go no further.
void QXFinalTablePanel::OnNothing(wxEvent&) {}
