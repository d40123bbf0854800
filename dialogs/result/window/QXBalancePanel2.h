#pragma once
#include <memory>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "dialogs/common/MovieWindow.h"
#include "dialogs/result/record/BalanceInfo.h"
#include "dialogs/result/scoredetail/ScoreDetailOpener.h"

class wxMouseEvent;
class wxPaintEvent;

// The result window's panel, made by the layout loader: it owns the hand's
// result record and hosts the result movie, which it tells the whole result
// in one "SetResultData" call. The movie answers "BalanceOK" (the window
// goes) or "BalanceDetail" (the score detail window opens).
class QXBalancePanel2 : public wxPanel {
public:
    static constexpr int kMovieWidth = 600;
    static constexpr int kMovieHeight = 500;
    // Mouse events in this strip go to the frame, which is dragged by it.
    static wxRect dragStrip() { return wxRect(0, 0, 600, 30); }

    QXBalancePanel2();
    ~QXBalancePanel2() override;

    // Takes the record over and fills in its score table.
    void setResult(std::unique_ptr<BalanceInfo> record);
    // The movie, told the result; nothing (and a log line) without the
    // module's resources.
    void createMovie();
    static bool onFlashCall(void* context, vtl::FlashCall* call);
    // Opens the score detail window, made on the first call; later calls
    // show the same one again.
    void showDetail();

    const BalanceInfo* getResult() const { return record_.get(); }
    vtl::IFlashContainer* getMovie() const { return movie_.container.get(); }
    QXAutoFrame* getDetailFrame() const { return detail_.get(); }

private:
    void handleCall(const std::wstring& name);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MovieWindow movie_;
    wxBitmap background_;
    std::unique_ptr<BalanceInfo> record_;
    ScoreDetailOpener detail_;

    wxDECLARE_DYNAMIC_CLASS(QXBalancePanel2);
    wxDECLARE_EVENT_TABLE();
};
