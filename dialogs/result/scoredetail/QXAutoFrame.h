#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "dialogs/common/MovieWindow.h"

class BalanceInfo;
class QXAutoPanel;
class wxMouseCaptureLostEvent;
class wxMouseEvent;
class wxSizeEvent;

// The score detail window: a borderless frame dragged by its top strip, with
// a resize grip in its bottom-right corner, whose panel hosts the score
// detail movie. The result panel makes it and it goes with that panel; the
// movie's buttons only hide or minimise it.
class QXAutoFrame : public wxFrame {
public:
    static constexpr int kStripHeight = 30;
    static constexpr int kGrip = 15;
    static constexpr int kPanelId = 10052;

    QXAutoFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                const wxSize& size, long style);
    ~QXAutoFrame() override;

    void setResult(BalanceInfo* record);
    QXAutoPanel* getPanel() const { return panel_.get(); }
    bool hasGrip() const { return grip_; }
    int getResizeMode() const { return resizeMode_; }

    // In client coordinates of a window of that client size.
    static wxRect dragStrip(const wxSize& client) { return wxRect(0, 0, client.GetWidth(), kStripHeight); }
    static wxRect gripArea(const wxSize& client) {
        return wxRect(client.GetWidth() - kGrip, client.GetHeight() - kGrip, kGrip, kGrip);
    }

private:
    void create(wxWindow* parent, int id, const wxString& title, const wxPoint& position,
                const wxSize& size, long style);
    void createPanel();
    void moveByDrag(const wxMouseEvent& event);

    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxWeakRef<QXAutoPanel> panel_;
    bool grip_ = false;
    int resizeMode_ = 0;
    wxPoint dragOffset_;

    wxDECLARE_EVENT_TABLE();
};

// The score detail panel: the movie told the score table of the record in
// one "SetResultData" call. It keeps a plain pointer to the record, which the
// result panel owns and outlives it.
class QXAutoPanel : public wxPanel {
public:
    static constexpr int kMovieWidth = 774;
    static constexpr int kMovieHeight = 246;

    QXAutoPanel() = default;
    QXAutoPanel(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style);
    ~QXAutoPanel() override;

    bool create(wxWindow* parent, int id, const wxPoint& position, const wxSize& size, long style);
    // Keeps the record and tells the movie; a null record only repaints.
    void setResult(BalanceInfo* record);
    static bool onFlashCall(void* context, vtl::FlashCall* call);

    std::wstring cellText(int row, int column) const;
    std::wstring amountText(int64_t amount) const;
    void openDetailPage();

    const BalanceInfo* getResult() const { return record_; }
    vtl::IFlashContainer* getMovie() const { return movie_.container.get(); }

private:
    void createMovie();
    void handleCall(const std::wstring& name);
    bool isFrameArea(const wxPoint& position) const;
    void OnMouseButton(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);

    BalanceInfo* record_ = nullptr;
    MovieWindow movie_;

    wxDECLARE_DYNAMIC_CLASS(QXAutoPanel);
    wxDECLARE_EVENT_TABLE();
};
