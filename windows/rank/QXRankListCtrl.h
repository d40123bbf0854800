#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <wx/event.h>

#include "vtl/ModelView.h"
#include "windows/rank/FlickerFreeListCtrl.h"

class GameClientView;
class QXRankListCtrl;
class wxImageList;
class wxItemAttr;

namespace vtl {
class RankingRowsModel;
}

// Queued by a scroll so that the rows on screen are asked for once the list
// has scrolled.
wxDECLARE_EVENT(EVT_RANK_LIST_SCROLLED, wxCommandEvent);

// Follows the lobby's ranking window of the list's tournament: its count.
class RankListCountView : public vtl::View {
public:
    explicit RankListCountView(QXRankListCtrl& list) : list_(list) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    QXRankListCtrl& list_;
};

// Follows the host's user: the user's own entry in the ranking.
class RankListRowView : public vtl::View {
public:
    explicit RankListRowView(QXRankListCtrl& list) : list_(list) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    QXRankListCtrl& list_;
};

// The ranking of the user's tournament as a virtual list: the control holds
// no rows but reads each visible cell from the lobby's ranking model, asking
// the lobby for the rows on screen after each scroll. The user's own entry is
// always in sight: above or below the visible rows it takes the first or the
// fifteenth visible row, in the highlight colours. The first rows, as many as
// the tournament has prize places, carry the award icon.
class QXRankListCtrl : public FlickerFreeListCtrl {
public:
    static constexpr int kRowsPerRequest = 40;
    static constexpr int kRowsPerScroll = 20;
    static constexpr int kShownRows = 15;
    static constexpr int kScrolledId = 100;
    static constexpr long kStyle = 0x202220;  // report, virtual, single selection, no border

    // The user's entry as the list shows it.
    struct MyEntry {
        bool valid = false;
        std::wstring nickname;
        int64_t points = -1;
        int32_t rank = -1;
        uint16_t entryId = 0xFFFF;
    };

    QXRankListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                   long style);
    ~QXRankListCtrl() override;

    // Once, from the ranking panel's attach: follows the tournament of a
    // tournament session (not a series entry) and loads the award icon.
    void initImages(GameClientView* view);
    void setAwardRows(bool on, int count);
    int32_t getTournamentId() const { return tournamentId_; }
    // While the table window is minimised the list follows no model.
    void detachViews();
    void attachViews();
    // The rows on screen, after a scroll.
    void attachVisibleRows();
    void updateMyEntry();
    void clearMyEntry();
    // The user's place as the loaded rows show it.
    int32_t resolveMyRow(int32_t rank) const;

    // The virtual list's cells.
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemColumnImage(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

    const MyEntry& getMyEntry() const { return myEntry_; }
    vtl::View* getCountView() const { return countView_.get(); }
    vtl::View* getRowView() const { return rowView_.get(); }
    bool hasAwardImages() const { return images_ != nullptr; }
    const wxItemAttr& getNormalAttr() const { return *normal_; }
    const wxItemAttr& getAlternateAttr() const { return *alternate_; }
    const wxItemAttr& getHighlightAttr() const { return *highlight_; }

private:
    void initAttributes();
    void attachCountView();
    void attachRowView();
    // The count view's model while it is of this list's tournament.
    const vtl::RankingRowsModel* rowsModel() const;
    // Where the user's entry stands instead of its own row: the top row when
    // it lies above the visible rows, the fifteenth when below; -1 otherwise.
    long pinnedRow() const;
    // The count view on the lobby's rows [first, end) of the tournament.
    void moveCountView(int32_t first, int32_t end);

    void OnScroll(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnScrolled(wxCommandEvent& event);
    void postScrolled();

    std::unique_ptr<wxItemAttr> normal_;
    std::unique_ptr<wxItemAttr> alternate_;
    std::unique_ptr<wxItemAttr> highlight_;
    int32_t tournamentId_ = -1;
    std::unique_ptr<RankListCountView> countView_;
    std::unique_ptr<RankListRowView> rowView_;
    MyEntry myEntry_;
    bool award_ = false;
    int awardRows_ = 0;
    std::unique_ptr<wxImageList> images_;
};
