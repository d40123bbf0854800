/*
 * Feeds a virtual list from the lobby's ranking rows. initImages picks the tournament and attaches
 * two views: updates of the rows set the item count, updates of the user refresh myEntry_. The
 * cell callbacks read through rowsModel and let the user's entry take over a visible row when
 * pinnedRow names one. A scroll queues an event whose handler moves the count view to the rows
 * from the new top on.
 */
#include "windows/rank/QXRankListCtrl.h"

#include <algorithm>
#include <limits>

#include <wx/bitmap.h>
#include <wx/imaglist.h>

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Ranking.h"
#include "vtl/UserInfo.h"
#include "windows/controls/ColumnLists.h"
#include "windows/controls/PlainControls.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/ViewAttach.h"
#include "windows/rank/RankTexts.h"
#include "windows/rank/TournamentProgress.h"
#include "windows/view/GameClientView.h"

wxDEFINE_EVENT(EVT_RANK_LIST_SCROLLED, wxCommandEvent);

namespace {


std::unique_ptr<wxItemAttr> rowAttribute(const wxColour& text, const wxColour& background) {
    return std::make_unique<wxItemAttr>(text, background, columnListFont());
}

// Ranges are half-open: first 60 and count 40 give the end 100. The cap matters where long has 64
// bits, as the cast would otherwise wrap.
int32_t clampedEnd(long first, long count) {
    return static_cast<int32_t>(std::min<long>(first + count, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void RankListCountView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    const auto* rows = dynamic_cast<const vtl::RankingRowsModel*>(getModel());
    const int32_t count = rows ? rows->getCount() : 0;
    if (count > 0)
        list_.SetItemCount(count);
    else
        list_.DeleteAllItems();
    list_.Refresh(true);
}

void RankListRowView::onSyncUpdate(uint32_t flags, void*, vtl::View*) {
    // Both bits can come in one update; the logout is handled last, so that the entry ends up
    // cleared.
    if (flags & kMyRankEntryUpdates) list_.updateMyEntry();
    if (flags & vtl::UserInfo::LoggedOut) list_.clearMyEntry();
}

QXRankListCtrl::QXRankListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                               const wxSize& size, long style)
    : FlickerFreeListCtrl(parent, id, position, size, style) {
    initAttributes();
    // The rows have a window of their own inside the list: its wheel and
    // scroll events are the list's too.
    std::vector<wxWindow*> targets = {this};
    for (wxWindow* child : GetChildren()) targets.push_back(child);
    for (wxWindow* target : targets) {
        for (const auto& type : scrollWinEvents()) target->Bind(type, &QXRankListCtrl::OnScroll, this);
        target->Bind(wxEVT_MOUSEWHEEL, &QXRankListCtrl::OnWheel, this);
    }
    Bind(EVT_RANK_LIST_SCROLLED, &QXRankListCtrl::OnScrolled, this);
}

// The views hold a reference to this list, so they go first. The control does not own the image
// list and outlives images_, a member of the derived class, so it has to let go of the pointer
// here.
QXRankListCtrl::~QXRankListCtrl() {
    countView_.reset();
    rowView_.reset();
    SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void QXRankListCtrl::initAttributes() {
    normal_ = rowAttribute(kColumnListTextColour, kColumnListColour);
    alternate_ = rowAttribute(kColumnListTextColour, kColumnListEvenRowColour);
    highlight_ = rowAttribute(wxColour(190, 225, 240), kColumnListMyRowColour);
}

void QXRankListCtrl::initImages(GameClientView* view) {
    GameClient* client = clientOfView(view);
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    if (!session || !client->isTournament() || session->isSeriesEntry()) return;
    const SafePtr<vtl::TournamentRecord> record = session->getTournamentRecord();
    // Set before the views are attached, because both the row request and updateMyEntry use this
    // id. A session without a record gets 0; an id of -1 ends the setup, leaving no views and no
    // icons.
    tournamentId_ = record ? record->getTourID() : 0;
    if (tournamentId_ == -1) return;
    attachCountView();
    attachRowView();
    const wxBitmap* award = loadHostBitmap("award.bmp");
    if (!award || !award->IsOk()) return;
    images_ = std::make_unique<wxImageList>(16, 16, true, 1);
    // Magenta pixels become transparent. The first image added has index 0, the one
    // OnGetItemColumnImage returns.
    images_->Add(*award, wxColour(255, 0, 255));
    SetImageList(images_.get(), wxIMAGE_LIST_SMALL);
}

void QXRankListCtrl::setAwardRows(bool on, int count) {
    award_ = on;
    awardRows_ = count;
}

// countView_ must exist already; attachCountView makes it and attachViews tests for it. Without a
// lobby, moveView gets a null model.
void QXRankListCtrl::moveCountView(int32_t first, int32_t end) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::RankingRowsModel> rows =
        lobby ? lobby->getRankingRows(tournamentId_, first, end) : SafePtr<vtl::RankingRowsModel>();
    moveView(*countView_, rows.get());
}

void QXRankListCtrl::attachCountView() {
    if (!countView_) countView_ = std::make_unique<RankListCountView>(*this);
    moveCountView(0, kRowsPerRequest);
}

void QXRankListCtrl::attachRowView() {
    if (!rowView_) rowView_ = std::make_unique<RankListRowView>(*this);
    moveView(*rowView_, hostUserInfo());
}

void QXRankListCtrl::detachViews() {
    detachView(countView_.get());
    detachView(rowView_.get());
}

void QXRankListCtrl::attachViews() {
    if (countView_) {
        // The window starts at the present top row, not at 0: with row 25 on top, rows 25 to 64
        // are asked for.
        const long top = GetTopItem();
        moveCountView(static_cast<int32_t>(top), clampedEnd(top, kRowsPerRequest));
    }
    if (rowView_) attachRowView();
}

void QXRankListCtrl::attachVisibleRows() {
    const long top = GetTopItem();
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::RankingRowsModel> rows =
        lobby ? lobby->getRankingRows(tournamentId_, static_cast<int32_t>(top), clampedEnd(top, kRowsPerScroll))
              : SafePtr<vtl::RankingRowsModel>();
    // A count view without a model stays without one, so that a scroll event still in the queue
    // cannot attach it again after detachViews.
    if (!countView_ || !countView_->getModel()) return;
    moveView(*countView_, rows.get());
    refreshListItems(*this, top, top + kRowsPerScroll);
}

void QXRankListCtrl::updateMyEntry() {
    vtl::UserInfo* user = hostUserInfo();
    const SafePtr<vtl::MyRankEntry> entry = user ? user->getMyRankEntry(tournamentId_, 0) : nullptr;
    if (entry && entry->getRank() >= 0) {
        myEntry_.nickname = user->getNickname();
        myEntry_.points = entry->getPoints();
        // Stored before the call of resolveMyRow, which looks for myEntry_.entryId among the
        // loaded rows; stored later, the search would be for the previous id.
        myEntry_.entryId = entry->getEntryId();
        myEntry_.rank = resolveMyRow(entry->getRank());
        myEntry_.valid = true;
    } else {
        clearMyEntry();
    }
    // A new rank can move both the highlight and the pinned row, so all rows are redrawn, not just
    // the user's.
    refreshListItems(*this, 0, GetItemCount());
    Refresh(false);
}

void QXRankListCtrl::clearMyEntry() { myEntry_ = MyEntry(); }

const vtl::RankingRowsModel* QXRankListCtrl::rowsModel() const {
    const auto* rows = countView_ ? dynamic_cast<const vtl::RankingRowsModel*>(countView_->getModel()) : nullptr;
    // Rows of another tournament count as no rows: cells stay blank and resolveMyRow returns the
    // rank it was given.
    return rows && rows->getTournamentId() == tournamentId_ ? rows : nullptr;
}

// Ranks count from 1 and rows from 0. With row 10 on top, last is 49 and only ranks 11 to 48 are
// looked up; an entry found in row 20 gives 21. Other ranks, and an entry not found, come back
// unchanged.
int32_t QXRankListCtrl::resolveMyRow(int32_t rank) const {
    const vtl::RankingRowsModel* rows = rowsModel();
    if (!rows) return rank;
    const long top = GetTopItem();
    const long last = top + kRowsPerRequest - 1;
    if (rank <= top || rank >= last) return rank;
    for (long i = top; i <= last; ++i) {
        const SafePtr<vtl::RankingRow> row = rows->getRow(static_cast<int32_t>(i));
        // A gap before the match leaves the place unknown. The -1 makes pinnedRow choose the top
        // row, where the first column then shows that row's own number.
        if (!row) return -1;
        if (row->getEntryId() == myEntry_.entryId) return static_cast<int32_t>(i + 1);
    }
    return rank;
}

// With row 10 on top, bottom is 24. Rank 5 gives 10, rank 40 gives 24, and rank 18 gives -1, as
// its row 17 is in sight. On the two edges the result is the entry's own row.
long QXRankListCtrl::pinnedRow() const {
    if (!myEntry_.valid) return -1;
    const long mine = long(myEntry_.rank) - 1;
    const long top = GetTopItem();
    const long bottom = top + kShownRows - 1;
    if (mine <= top) return top;
    if (mine >= bottom) return bottom;
    return -1;
}

wxString QXRankListCtrl::OnGetItemText(long item, long column) const {
    const vtl::RankingRowsModel* rows = rowsModel();
    if (!rows || item < 0 || item >= rows->getCount()) return wxString();
    const SafePtr<vtl::RankingRow> row = rows->getRow(static_cast<int32_t>(item));
    // This comes before the pinned row is looked at, so the user's entry is not shown in a row
    // that is not loaded yet.
    if (!row) return wxString();
    if (item == pinnedRow()) {
        switch (column) {
            case 0:
                return myEntry_.rank > 0 ? std::to_wstring(myEntry_.rank)
                                         : formatRankNumber(static_cast<uint16_t>(item + 1));
            case 1: return myEntry_.nickname;
            case 2: return formatRankPoints(myEntry_.points);
            default: return wxString();
        }
    }
    switch (column) {
        case 0: return formatRankNumber(static_cast<uint16_t>(item + 1));
        case 1: return row->getNickname();
        case 2: return formatRankPoints(row->getPoints());
        default: return wxString();
    }
}

int QXRankListCtrl::OnGetItemColumnImage(long item, long column) const {
    // Image 0 or none: with awardRows_ at 3, rows 0 to 2 have the icon, in the first column only.
    return images_ && award_ && item < awardRows_ && column == 0 ? 0 : -1;
}

int QXRankListCtrl::OnGetItemImage(long item) const { return OnGetItemColumnImage(item, 0); }

wxItemAttr* QXRankListCtrl::OnGetItemAttr(long item) const {
    if (myEntry_.valid) {
        long mine = pinnedRow();
        // Not pinned means that the entry is in sight, so its own row is highlighted. The
        // attributes returned stay owned by the list.
        if (mine < 0) mine = long(myEntry_.rank) - 1;
        if (item == mine) return highlight_.get();
    }
    return item % 2 == 0 ? normal_.get() : alternate_.get();
}

void QXRankListCtrl::postScrolled() {
    wxCommandEvent* scrolled = new wxCommandEvent(EVT_RANK_LIST_SCROLLED, kScrolledId);
    scrolled->SetEventObject(this);
    // QueueEvent takes ownership of the event. It is handled after the skipped scroll event has
    // moved the list, so GetTopItem then gives the new top row.
    QueueEvent(scrolled);
}

void QXRankListCtrl::OnScroll(wxScrollWinEvent& event) {
    postScrolled();
    event.Skip();
}

void QXRankListCtrl::OnWheel(wxMouseEvent& event) {
    postScrolled();
    event.Skip();
}

void QXRankListCtrl::OnScrolled(wxCommandEvent& event) {
    if (event.GetId() == kScrolledId) attachVisibleRows();
}
