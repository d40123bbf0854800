#include "dialogs/result/scoredetail/ScoreDetailOpener.h"

namespace {

// No border, a close box and system menu, floating on its parent.
constexpr long kDetailStyle = wxBORDER_NONE | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_FLOAT_ON_PARENT;

}  // namespace

void ScoreDetailOpener::show(wxWindow* panel, BalanceInfo* record) {
    if (!frame_) {
        auto* frame = new QXAutoFrame(panel, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(kWidth, kHeight),
                                      kDetailStyle);
        frame->setResult(record);
        frame_ = frame;
    }
    frame_->Show();
}
