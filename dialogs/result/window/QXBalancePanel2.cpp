/*
 * Shows one hand's result: takes over the record, has its score table computed, opens the movie
 * and sends it the texts in one call. setResult must come before createMovie, which tells the
 * movie only once, right after opening it. Button calls come back through onFlashCall and either
 * destroy the frame or open the score detail window on the same record.
 */
#include "dialogs/result/window/QXBalancePanel2.h"

#include <wx/dcclient.h>

#include "dialogs/result/bitmaps/BalanceBitmaps.h"
#include "dialogs/result/fan/FanNameTable.h"
#include "dialogs/result/record/ResultArguments.h"
#include "vtl/Log.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kFanUnitText = 611;

std::wstring fanNameOf(uint16_t id) { return FanNameTable::instance().getName(id); }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QXBalancePanel2, wxPanel);

wxBEGIN_EVENT_TABLE(QXBalancePanel2, wxPanel)
    EVT_PAINT(QXBalancePanel2::OnPaint)
    EVT_LEFT_DOWN(QXBalancePanel2::OnMouse)
    EVT_LEFT_UP(QXBalancePanel2::OnMouse)
    EVT_MOTION(QXBalancePanel2::OnMouse)
    EVT_LEFT_DCLICK(QXBalancePanel2::OnMouse)
wxEND_EVENT_TABLE()

QXBalancePanel2::QXBalancePanel2() { BalanceBitmaps::instance()->getBackground(background_); }

QXBalancePanel2::~QXBalancePanel2() {
    // The movie's player window goes before the panel's other children.
    movie_.container.reset();
}

void QXBalancePanel2::setResult(std::unique_ptr<BalanceInfo> record) {
    record_ = std::move(record);
    // This replaces the coefficients in the lines with amounts, so it must run once per record:
    // with a unit of 480, a coefficient of 3 becomes 6, and a second run would turn that 6 into
    // 12.
    if (record_) record_->computeScores();
}

void QXBalancePanel2::createMovie() {
    std::wstring address;
    if (!movieAddress(L"MahjongResult.swf", L"MahjongResultUI.swf", address)) {
        VTL_LOG(vtl::kLogError) << "No resources of mahjong: the result window shows no movie";
        return;
    }
    openMovie(movie_, this, wxRect(0, 0, kMovieWidth, kMovieHeight), address, this, &onFlashCall);
    // Without a record the movie is open but is told nothing.
    if (!record_) return;
    vtl::FlashCall call;
    call.name = L"SetResultData";
    call.arguments = resultDataArguments(*record_, fanNameOf, loadString("mahjong", kFanUnitText));
    movie_.container->CallFunction(&call);
}

bool QXBalancePanel2::onFlashCall(void* context, vtl::FlashCall* call) {
    if (context && call) static_cast<QXBalancePanel2*>(context)->handleCall(call->name);
    return true;
}

void QXBalancePanel2::handleCall(const std::wstring& name) {
    // The frame's Destroy only schedules the deletion, so the panel and the movie outlast this
    // callback.
    if (name == L"BalanceOK") {
        // The panel, the record and the score detail window go with it.
        if (wxWindow* frame = GetParent()) frame->Destroy();
    } else if (name == L"BalanceDetail") {
        showDetail();
    }
}

// The detail window gets a plain pointer; it is a child of this panel, which owns the record.
void QXBalancePanel2::showDetail() { detail_.show(this, record_.get()); }

void QXBalancePanel2::OnPaint(wxPaintEvent&) {
    // A paint handler has to create a wxPaintDC even when there is nothing to draw.
    wxPaintDC dc(this);
    if (background_.IsOk()) dc.DrawBitmap(background_, 0, 0, true);
}

void QXBalancePanel2::OnMouse(wxMouseEvent& event) {
    event.Skip();
    // The frame does the dragging, so it gets a queued copy of the events inside its strip.
    if (GetParent() && dragStrip().Contains(event.GetPosition())) wxPostEvent(GetParent(), event);
}
