#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "dialogs/finaltable/FinalTableLayout.h"
#include "vtl/ModelView.h"

class QXFinalTablePanel;
class wxBitmapButton;

// Follows the lobby's final table of the panel's tournament.
class FinalTableView : public vtl::View {
public:
    explicit FinalTableView(QXFinalTablePanel& panel) : panel_(panel) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    QXFinalTablePanel& panel_;
};

// A name of the bracket: white on dark blue until its entry colours it.
class FinalTableLabel : public wxStaticText {
public:
    FinalTableLabel(wxWindow* parent);
};

// The bracket of a tournament's final table: the names of the first round,
// of the next round and the champion on a background picture, a chip bar
// under every name but the champion's. It follows the lobby's final table
// and lays its labels out once, at the first update that finds the table
// ready with 11 or 21 entries.
class QXFinalTablePanel : public wxPanel {
public:
    static constexpr int kId = 10064;
    static constexpr int kLargeCloseId = 12345;
    static constexpr int kMinimiseId = 12346;
    static constexpr int kCloseId = 12347;
    static const wxColour kNormalColour;
    static const wxColour kOutColour;
    static const wxColour kChampionColour;

    QXFinalTablePanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style);
    ~QXFinalTablePanel() override;

    void setTournament(int64_t tourId);
    // On setTournament and on every update of the final table.
    void updateSeats();

    int64_t getTournamentId() const { return tournamentId_; }
    bool isLaidOut() const { return laidOut_; }
    int getSeatCount() const { return seatCount_; }
    const std::vector<wxStaticText*>& getLabels() const { return labels_; }
    const std::vector<int>& getBarPercentages() const { return bars_; }
    const std::vector<wxPoint>& getBarPositions() const { return barPositions_; }
    // The background picture's file name.
    const char* getBackgroundName() const { return backgroundName_; }
    vtl::View* getView() const { return view_.get(); }
    // What paint and erase draw, into any device context.
    void paintBars(wxDC& dc);
    void paintBackground(wxDC& dc);
    // How many bars paint draws: none unless there are as many bars as places.
    size_t drawableBarCount() const;

private:
    void setBackground(const char* file);
    void buildLabels(int seats);
    void setLabel(size_t index, const SeatLabel& label, size_t layoutLabels);
    int64_t barScale() const;
    wxBitmapButton* makeButton(int id, const wxPoint& position, const wxSize& size, const char* strip,
                               const char* name);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnNothing(wxEvent& event);

    int64_t tournamentId_ = -1;
    std::unique_ptr<FinalTableView> view_;
    int seatCount_ = 0;
    bool laidOut_ = false;
    std::vector<wxStaticText*> labels_;
    std::vector<int> bars_;
    std::vector<wxPoint> barPositions_;
    const char* backgroundName_ = nullptr;
    const wxBitmap* background_ = nullptr;  // the host's
    wxBitmap liveBar_;
    wxBitmap deadBar_;
};
