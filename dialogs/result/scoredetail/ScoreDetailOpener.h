#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/weakref.h>

#include "dialogs/result/scoredetail/QXAutoFrame.h"

class BalanceInfo;

// The score detail window of a result panel: made on the first request as
// a child of the panel and given the record; later requests show the same
// window again, as it was filled. A window the user has closed is made anew.
class ScoreDetailOpener {
public:
    static constexpr int kWidth = 774;
    static constexpr int kHeight = 246;

    void show(wxWindow* panel, BalanceInfo* record);
    QXAutoFrame* get() const { return frame_.get(); }

private:
    wxWeakRef<QXAutoFrame> frame_;
};
