/*
 * Places the panels of the right-hand column, giving the chat panel the height left by the panel
 * above it. Both layout methods do nothing until their own top panel is registered and setSize has
 * been called; the chat panel is optional.
 */
#include "windows/frame/RightAreaLayout.h"

#include <wx/window.h>

#include "windows/helpers/MessageBoxes.h"

RightAreaLayout::~RightAreaLayout() {
    chatPanel_ = rankPanel_ = playerPanel_ = nullptr;
}

void RightAreaLayout::setSize(const wxSize& size) {
    areaSize_ = size;
    sizeSet_ = true;
}

bool RightAreaLayout::checkSizeSet() const {
    if (sizeSet_) return true;
    // Through the host's boxes: a toolkit box would block the GUI thread.
    showHostMessageBox(nullptr, L"\u5728\u7a0b\u5e8f\u4e2d\u8fd8\u6ca1\u6709\u8bbe\u7f6e\u53f3\u8fb9\u533a\u57df\u7684\u5c3a\u5bf8",
                       L"Message", 1, -1);
    return false;
}

void RightAreaLayout::layoutRankPanel(const wxRect& r) {
    if (!rankPanel_ || !checkSizeSet()) return;
    rankPanel_->SetSize(r, wxSIZE_AUTO);
    if (chatPanel_) {
        chatPanel_->Move(r.x, r.y + r.height + 1);
        chatPanel_->SetSize(r.width, areaSize_.GetHeight() - r.height);
    }
}

void RightAreaLayout::layout(const wxRect& r) {
    if (!playerPanel_ || !checkSizeSet()) return;
    playerPanel_->SetSize(r.width, r.height);
    playerPanel_->Move(r.x, r.y);
    if (chatPanel_) {
        chatPanel_->Move(r.x, r.y + r.height);
        // In a column 500 high, a player panel 150 high at y 137 puts the chat panel at y 287 with
        // height 350, ending at 637.
        chatPanel_->SetSize(r.width, areaSize_.GetHeight() - r.height);
    }
}
