#pragma once
#include <type_traits>  // wx/weakref.h uses it without including it

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/panel.h>
#include <wx/weakref.h>

#include "vtl/ModelView.h"
#include "windows/frame/TablePanelParts.h"
#include "windows/view/GameClientView.h"
#include "windows/view/ViewLinks.h"

class FinalTableWindow;
class QXListCtrl;
class QXRankListCtrl;
class QXTextCtrl;
class QXZorvRankPanel;
class wxBitmap;
class wxBitmapButton;
class wxDC;
class wxEraseEvent;
class wxListCtrl;
class wxUpdateUIEvent;

// Follows the tournament's information: the foot text is drawn again.
class RankPanelPageView : public vtl::View {
public:
    explicit RankPanelPageView(QXZorvRankPanel& panel) : panel_(panel) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    QXZorvRankPanel& panel_;
};

// Follows the members of a series: the series list is filled again.
class RankPanelListView : public vtl::View {
public:
    explicit RankPanelListView(QXZorvRankPanel& panel) : panel_(panel) {}
    void onSyncUpdate(uint32_t flags, void* data, vtl::View* source) override;

private:
    QXZorvRankPanel& panel_;
};

// The tournament panel of the table window's right-hand column: the
// ranking list with its open and close buttons, a search row, the final
// table button and the count of players out at its foot; for a series entry
// without a tournament the series' members with their levels instead. It
// opens the tournament's final table window. The layout makes it; the table
// panel attaches it for tournament sessions and hides it.
class QXZorvRankPanel : public wxPanel, public RightColumnPanel, public RankPanelLink {
public:
    static constexpr int kSearchBoxId = 2345;
    static constexpr int kFindButtonId = 2346;
    static constexpr int kSeriesListId = 2347;
    static constexpr int kWaitListButtonId = 2348;
    static constexpr int kTitleHeight = 26;

    // One member of the series list.
    struct SeriesRow {
        std::wstring name;
        int16_t level = 0;
    };

    // For the layout loader, which then creates the window.
    QXZorvRankPanel();
    ~QXZorvRankPanel() override;

    // RightColumnPanel
    void attach(GameClientView* view) override;
    void setLayout(RightAreaLayout* layout) override;

    // RankPanelLink
    wxWindow* getPanelWindow() override { return this; }
    void detachViews() override;
    void attachViews() override;
    void showFinalTable(bool show) override;

    void fillList();
    // The final table button's rule: the tournament is at its final table or
    // running, and has more than four seats.
    bool canOpenFinalTable() const;
    // The count of players out at the foot ("text 600" and "75 / 120"); empty
    // while the tournament has no state.
    std::wstring footText() const;
    // What the erase handler draws, into any device context.
    void paintBackground(wxDC& dc);

    // The list height and the search row follow the first panel height
    // above the title that the process sees; this forgets it.
    static void resetCachedHeights();

    QXRankListCtrl* getRankList() const { return rankList_; }
    wxListCtrl* getSeriesList() const;
    QXTextCtrl* getSearchBox() const { return searchBox_; }
    wxBitmapButton* getFindButton() const { return findButton_; }
    wxBitmapButton* getWaitListButton() const { return waitListButton_; }
    wxBitmapButton* getOpenButton() const { return openButton_; }
    wxBitmapButton* getCloseButton() const { return closeButton_; }
    wxBitmapButton* getFinalButton() const { return finalButton_; }
    // The final table window while it exists.
    wxWindow* getFinalTableWindow() const { return finalWindow_.get(); }
    int64_t getTournamentId() const { return tournamentId_; }
    bool isSeriesMode() const { return seriesMode_; }
    const std::vector<SeriesRow>& getSeriesRows() const { return seriesRows_; }
    vtl::View* getPageView() const { return pageView_.get(); }
    vtl::View* getListView() const { return listView_.get(); }

private:
    void createControls();
    void createRankingControls(int height);
    void createSeriesControls(int height);
    void applyBitmaps();
    void showRanking(bool on);
    void layoutRankList(const wxSize& size);
    void layoutSearchRow(const wxSize& size);
    void placeTitleButtons();
    void addRankingColumns();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnNothing(wxEvent& event);
    void OnUpdateFindButton(wxUpdateUIEvent& event);
    void OnFinal(wxCommandEvent& event);
    void OnUpdateFinal(wxUpdateUIEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    QXRankListCtrl* rankList_ = nullptr;
    wxBitmapButton* openButton_ = nullptr;
    wxBitmapButton* closeButton_ = nullptr;
    wxBitmapButton* finalButton_ = nullptr;
    QXTextCtrl* searchBox_ = nullptr;
    wxBitmapButton* findButton_ = nullptr;
    wxBitmapButton* waitListButton_ = nullptr;
    QXListCtrl* seriesList_ = nullptr;
    RightAreaLayout* layout_ = nullptr;
    std::unique_ptr<RankPanelPageView> pageView_;
    std::unique_ptr<RankPanelListView> listView_;
    wxWeakRef<GameClientView> view_;
    const wxBitmap* scrollBitmap_ = nullptr;  // the host's
    const wxBitmap* searchBitmap_ = nullptr;
    const wxBitmap* backgroundBitmap_ = nullptr;
    int64_t tournamentId_ = 0;
    bool seriesMode_ = false;
    std::vector<SeriesRow> seriesRows_;
    FinalTableWindow* finalTable_ = nullptr;
    wxWeakRef<wxWindow> finalWindow_;  // finalTable_ is valid while it is

    wxDECLARE_DYNAMIC_CLASS(QXZorvRankPanel);
};
