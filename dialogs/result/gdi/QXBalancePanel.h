#pragma once
#include <array>
#include <memory>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "dialogs/result/record/BalanceInfo.h"
#include "dialogs/result/scoredetail/ScoreDetailOpener.h"

class wxCommandEvent;
class wxDC;
class wxEraseEvent;
class wxFanWindow;
class wxMouseEvent;
class wxPaintEvent;
class wxStaticText;

// The drawn result window's panel, which a layout may name: it paints the
// hand, the summary, a line per seat and the rake over the result
// background, with the bitmaps and positions of the result layout. Its
// buttons close the window (12376) or open the score detail (12377).
class QXBalancePanel : public wxPanel {
public:
    static constexpr int kCloseButton = 12376;
    static constexpr int kDetailButton = 12377;
    static wxRect dragStrip() { return wxRect(0, 0, 380, 30); }
    static constexpr int kRows = 4;

    QXBalancePanel();
    QXBalancePanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~QXBalancePanel() override;

    // What its owner gives it: the record (owned from then on), the fan
    // window inside it, and the labels that receive the rows' amounts and
    // the rake. Without labels the figures are drawn where they would stand.
    void setResult(std::unique_ptr<BalanceInfo> record);
    void setFanWindow(wxFanWindow* fans) { fans_ = fans; }
    void setLabels(const std::array<wxStaticText*, kRows>& rows, wxStaticText* rake);

    const BalanceInfo* getResult() const { return record_.get(); }
    wxFanWindow* getFanWindow() const { return fans_.get(); }
    QXAutoFrame* getDetailFrame() const { return detail_.get(); }

    // Paints everything onto dc; false without a record (nothing painted).
    bool paintResult(wxDC& dc);
    void showDetail();

private:
    void init();
    void cacheTiles();
    bool isTileShown(size_t k) const;
    int drawTile(wxDC& dc, uint8_t code, const wxPoint& at);
    void drawHand(wxDC& dc);
    void drawSummary(wxDC& dc);
    void drawRows(wxDC& dc);
    void drawRake(wxDC& dc);
    void writeFigure(wxDC& dc, wxStaticText* label, const std::wstring& text, const wxPoint& at);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnClose(wxCommandEvent& event);
    void OnDetail(wxCommandEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxBitmap background_;
    std::unique_ptr<BalanceInfo> record_;
    wxWeakRef<wxFanWindow> fans_;
    std::array<wxWeakRef<wxStaticText>, kRows> rowLabels_;
    wxWeakRef<wxStaticText> rakeLabel_;
    // The faces of the shown hand, a list per group.
    std::vector<std::vector<wxBitmap>> tileFaces_;
    ScoreDetailOpener detail_;

    wxDECLARE_DYNAMIC_CLASS(QXBalancePanel);
    wxDECLARE_EVENT_TABLE();
};
