/*
 * Paints a finished hand's result onto a panel and passes mouse events on its top strip to the
 * window around it. setResult takes the record and looks up the hand's tile faces once, so later
 * paints reuse them while the fan window's visibility bits decide which tiles appear. Painting
 * goes through paintResult, which checks for a record before the drawing helpers dereference it.
 * The fan window and the labels are held by weak references, so they may be destroyed before the
 * panel; a figure without a label is drawn on the bitmap instead.
 */
#include "dialogs/result/gdi/QXBalancePanel.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

#include "dialogs/result/bitmaps/BalanceBitmaps.h"
#include "dialogs/result/bitmaps/ResultLayout.h"
#include "dialogs/result/fan/wxFanWindow.h"
#include "dialogs/result/gdi/GdiResultTexts.h"
#include "vtl/Text.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kWinnerText = 610;
constexpr int kFanUnitText = 611;
constexpr int kRakeText = 612;
constexpr int kRateText = 613;
constexpr int kTotalFanText = 632;
// The rows take consecutive string ids from here: row 1 uses 606, row 4 uses 609.
constexpr int kFirstRowCaption = 606;
constexpr int kResultNumberText = 706;
constexpr int kLossText = 707;
// Where a tile's face lies on its back, and how far the next tile stands.
const wxPoint kFaceOnBack(1, 1);
// Used only when the tile back's bitmap is missing; otherwise its width is the step.
constexpr int kTileStep = 26;

std::wstring text(int id) { return loadString("mahjong", id); }

// A bitmap that failed to load is skipped, so the rest of the picture is still drawn.
void drawMasked(wxDC& dc, const wxBitmap& bitmap, const wxPoint& at) {
    if (bitmap.IsOk()) dc.DrawBitmap(bitmap, at, true);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXBalancePanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXBalancePanel, wxPanel)
    EVT_PAINT(QXBalancePanel::OnPaint)
    EVT_ERASE_BACKGROUND(QXBalancePanel::OnEraseBackground)
    EVT_BUTTON(QXBalancePanel::kCloseButton, QXBalancePanel::OnClose)
    EVT_BUTTON(QXBalancePanel::kDetailButton, QXBalancePanel::OnDetail)
    EVT_LEFT_DOWN(QXBalancePanel::OnMouse)
    EVT_LEFT_UP(QXBalancePanel::OnMouse)
    EVT_MOTION(QXBalancePanel::OnMouse)
    EVT_LEFT_DCLICK(QXBalancePanel::OnMouse)
wxEND_EVENT_TABLE()

QXBalancePanel::QXBalancePanel() { init(); }

QXBalancePanel::QXBalancePanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
    init();
}

QXBalancePanel::~QXBalancePanel() = default;

// Called by both constructors, since creation by class name runs the one without arguments.
void QXBalancePanel::init() { BalanceBitmaps::instance()->getBackground(background_); }

void QXBalancePanel::setResult(std::unique_ptr<BalanceInfo> record) {
    record_ = std::move(record);
    // Must follow the change of record_, because the faces are read from it; drawHand would
    // otherwise show the previous hand.
    cacheTiles();
    Refresh();
}

void QXBalancePanel::setLabels(const std::array<wxStaticText*, kRows>& rows, wxStaticText* rake) {
    for (int i = 0; i < kRows; ++i) rowLabels_[i] = rows[i];
    rakeLabel_ = rake;
}

// Keeps one list per tile group in the record's order. drawHand relies on that order both for the
// gaps between groups and for the running tile number.
void QXBalancePanel::cacheTiles() {
    tileFaces_.clear();
    if (!record_) return;
    const BalanceBitmaps& bitmaps = *BalanceBitmaps::instance();
    for (const BalanceTileGroup& group : record_->tileGroups) {
        std::vector<wxBitmap> faces;
        for (uint16_t packed : group.tiles) {
            wxBitmap face;
            bitmaps.getTileFace(BalanceTileGroup::codeOf(packed), face);
            // A face that was not found is stored as well, so the tiles after it keep their
            // numbers.
            faces.push_back(face);
        }
        tileFaces_.push_back(std::move(faces));
    }
}

bool QXBalancePanel::isTileShown(size_t k) const {
    // Without a fan window, or past the last visibility bit, a tile counts as shown.
    return !fans_ || k >= wxFanWindow::kVisibilityBits || fans_->getTileVisibility().test(k);
}

// Returns the distance to the next tile, which drawHand adds to its x position while laying out
// the flowers.
int QXBalancePanel::drawTile(wxDC& dc, uint8_t code, const wxPoint& at) {
    wxBitmap back, face;
    BalanceBitmaps::instance()->getTileBack(back);
    BalanceBitmaps::instance()->getTileFace(code, face);
    drawMasked(dc, back, at);
    drawMasked(dc, face, at + kFaceOnBack);
    return back.IsOk() ? back.GetWidth() : kTileStep;
}

void QXBalancePanel::drawHand(wxDC& dc) {
    wxPoint at = ResultLayout::flowerPos();
    for (uint8_t flower : record_->flowers) at.x += drawTile(dc, flower, at);
    at = ResultLayout::handPos();
    // Numbers the tiles across all groups, as the visibility bits do: with groups of 3 and 10
    // tiles, the second group starts at 3. Flowers are not counted.
    size_t k = 0;
    wxBitmap back;
    BalanceBitmaps::instance()->getTileBack(back);
    for (size_t g = 0; g < tileFaces_.size(); ++g) {
        for (const wxBitmap& face : tileFaces_[g]) {
            if (isTileShown(k)) {
                drawMasked(dc, back, at);
                drawMasked(dc, face, at + kFaceOnBack);
            }
            // Position and number advance for a hidden tile too, so it leaves a hole and the
            // others stay in place.
            at.x += back.IsOk() ? back.GetWidth() : kTileStep;
            ++k;
        }
        at.x += ResultLayout::groupGap();
    }
}

void QXBalancePanel::drawSummary(wxDC& dc) {
    // Without a winner the names and FAN figures have nothing to tell, and only the result mark is
    // drawn.
    if (record_->mode != BalanceInfo::NoWinner) {
        dc.DrawText(vtl::oneEntry(record_->winnerName), ResultLayout::summaryPos2());
        dc.DrawText(text(kWinnerText) + vtl::oneEntry(record_->payerName), ResultLayout::summaryPos3());
        dc.DrawText(text(kTotalFanText), ResultLayout::summaryPos4());
        dc.DrawText(gdiFanText(*record_) + text(kFanUnitText), ResultLayout::summaryPos5());
    }
    wxBitmap mark;
    BalanceBitmaps::instance()->getResultMark(record_->mode, mark);
    drawMasked(dc, mark, ResultLayout::summaryPos1());
}

void QXBalancePanel::writeFigure(wxDC& dc, wxStaticText* label, const std::wstring& figure,
                                 const wxPoint& at) {
    // The weak reference yields null once a label is destroyed, and the figure then moves to the
    // drawn position.
    if (label)
        label->SetLabel(figure);
    else
        dc.DrawText(figure, at);
}

void QXBalancePanel::drawRows(wxDC& dc) {
    // Limits the rows to the four that have a label slot and a string id, even if the record holds
    // more lines.
    const int rows = std::min<int>(kRows, static_cast<int>(record_->lines.size()));
    for (int k = 1; k <= rows; ++k) {
        // Rows count from 1 here, as seatAt expects, and row 1 is the user's seat. If seatAt finds
        // no line it gives 255, which leads to an empty name and an amount of 0.
        const uint8_t position = record_->seatAt(static_cast<int16_t>(k));
        const int64_t amount = record_->totalOfSeat(position);
        wxPoint left, middle, right, markAt;
        ResultLayout::rowPosLeft(k, left);
        ResultLayout::rowPosMiddle(k, middle);
        ResultLayout::rowPosRight(k, right);
        ResultLayout::addMarkPos(k, markAt);
        dc.DrawText(text(kFirstRowCaption + k - 1), left);
        // One row each, whatever a name holds.
        dc.DrawText(vtl::oneEntry(record_->nameOfSeat(position)) +
                        gdiLossSuffix(text(kLossText), record_->lossPercent(position)),
                    middle);
        // Orange plus for a gain, blue minus for a loss.
        wxBitmap mark;
        // An amount of 0 takes the plus as well.
        BalanceBitmaps::instance()->getAddMark(amount < 0 ? 1 : 0, amount < 0, mark);
        drawMasked(dc, mark, markAt);
        writeFigure(dc, rowLabels_[k - 1].get(), gdiAmountText(*record_, amount), right);
    }
}

void QXBalancePanel::drawRake(wxDC& dc) {
    dc.DrawText(text(kRakeText), wxPoint(24, 362));
    dc.DrawText(text(kRateText) + gdiRateText(record_->gameTypeParam), wxPoint(52, 362));
    writeFigure(dc, rakeLabel_.get(), gdiRakeText(*record_), wxPoint(203, 362));
    dc.DrawText(text(kResultNumberText) + std::to_wstring(record_->resultNumber), wxPoint(8, 392));
}

bool QXBalancePanel::paintResult(wxDC& dc) {
    if (!record_) return false;
    wxBitmap mark;
    BalanceBitmaps::instance()->getHuMark(record_->mode == BalanceInfo::NoWinner ? 2 : 1, mark);
    drawMasked(dc, mark, ResultLayout::huMarkPos());
    if (record_->mode != BalanceInfo::NoWinner) drawTile(dc, record_->fireTile, ResultLayout::winTilePos());
    drawHand(dc);
    drawSummary(dc);
    drawRows(dc);
    drawRake(dc);
    return true;
}

void QXBalancePanel::OnPaint(wxPaintEvent&) {
    // Created before the early return because a paint handler must make a paint DC even when it
    // draws nothing; on Windows the area would otherwise stay invalid and be painted again and
    // again.
    wxPaintDC window(this);
    if (!record_) return;
    // Drawn on a copy of the background, then copied in one go.
    wxBitmap canvas = background_.IsOk() ? background_.GetSubBitmap(wxRect(background_.GetSize()))
                                         : wxBitmap(GetClientSize());
    wxMemoryDC memory(canvas);
    paintResult(memory);
    window.Blit(0, 0, canvas.GetWidth(), canvas.GetHeight(), &memory, 0, 0);
}

// Left empty so that the toolkit does not clear the panel before each paint, which would flicker.
void QXBalancePanel::OnEraseBackground(wxEraseEvent&) {}

void QXBalancePanel::OnClose(wxCommandEvent&) {
    // A top-level window is deleted later, from the event loop, so the panel still exists when
    // this handler returns.
    if (wxWindow* frame = GetParent()) frame->Destroy();
}

void QXBalancePanel::OnDetail(wxCommandEvent&) { showDetail(); }

void QXBalancePanel::showDetail() { detail_.show(this, record_.get()); }

void QXBalancePanel::OnMouse(wxMouseEvent& event) {
    // Lets the panel's normal mouse handling, such as taking the focus, go on.
    event.Skip();
    // wxPostEvent queues a copy, which the parent handles after this event. Its position stays in
    // the panel's coordinates.
    if (GetParent() && dragStrip().Contains(event.GetPosition())) wxPostEvent(GetParent(), event);
}
