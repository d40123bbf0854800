/*
 * Runs the side panel that shows either a tournament's ranking or the members of a series. attach
 * makes the controls and then picks the mode: a tournament id other than -1 shows the ranking and
 * puts a page view on the tournament's info, while -1 shows the member list and puts a list view
 * on the series ranking. Updates return through these views, to repaint the foot or to refill the
 * members. The panel draws itself on erase, and each size change lays the controls out again with
 * heights shared by the whole process.
 */
#include "windows/rank/QXZorvRankPanel.h"

#include <optional>

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/tournament/FinalTableKind.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/UserInfo.h"
#include "windows/DialogFactory.h"
#include "windows/controls/ButtonPairs.h"
#include "windows/controls/ColumnLists.h"
#include "windows/controls/PanelPainting.h"
#include "windows/controls/PlainControls.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/RightAreaLayout.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/PanelFace.h"
#include "windows/helpers/ViewAttach.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/levels/ZorvLevelTable.h"
#include "windows/rank/QXRankListCtrl.h"
#include "windows/rank/TournamentProgress.h"

namespace {

constexpr int kPlayersOutText = 600;
constexpr int kRankColumnText = 601;
constexpr int kNicknameColumnText = 602;
constexpr int kPointsColumnText = 603;
constexpr int kMemberColumnText = 715;
constexpr int kLevelColumnText = 716;
constexpr uint8_t kAtFinalTable = 3;
constexpr int kFinalTableMinSize = 4;
constexpr long kFinalTableStyle = 0x20001a;  // no border, shaped, on its parent, no task-bar button
const wxSize kFinalTableSize(537, 251);
const wxColour kPanelColour(13, 112, 144);

// The first panel height above the title seen in the process, less these.
std::optional<int>& cachedListHeight() {
    // Shared by all panels: the first layout higher than the title sets it, and it stays until
    // resetCachedHeights.
    static std::optional<int> height;
    return height;
}
std::optional<int>& cachedSearchTop() {
    static std::optional<int> top;
    return top;
}

vtl::TournamentInfoModel* infoModelOf(const vtl::View* view) {
    // Null before attach, in series mode and while the page view has no model, so callers must
    // test the result.
    return view ? dynamic_cast<vtl::TournamentInfoModel*>(view->getModel()) : nullptr;
}

}  // namespace

void RankPanelPageView::onSyncUpdate(uint32_t, void*, vtl::View*) {
    const wxSize size = panel_.GetSize();
    // The strip starts at the top of the scroll bitmap, 44 pixels above the bottom, and runs past
    // the lower edge, where it is clipped. Erasing it brings paintBackground, which reads the new
    // state for the foot text.
    panel_.RefreshRect(wxRect(2, size.GetHeight() - 44, size.GetWidth(), size.GetHeight()), true);
}

void RankPanelListView::onSyncUpdate(uint32_t, void*, vtl::View*) { panel_.fillList(); }

wxIMPLEMENT_DYNAMIC_CLASS(QXZorvRankPanel, wxPanel);

// The dynamic class needs a constructor without arguments, and the window itself does not exist
// until it is created in a second step. The handlers are bound by id, so the buttons need not be
// there yet; attach finds or makes them.
QXZorvRankPanel::QXZorvRankPanel()
    : scrollBitmap_(loadHostBitmap("mahjongrankscroll.bmp")),
      searchBitmap_(loadHostBitmap("mahjongranksearch.bmp")),
      backgroundBitmap_(loadHostBitmap("mahjongbk.bmp")) {
    Bind(wxEVT_PAINT, &QXZorvRankPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &QXZorvRankPanel::OnSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &QXZorvRankPanel::OnEraseBackground, this);
    Bind(wxEVT_BUTTON, &QXZorvRankPanel::OnNothing, this, kFindButtonId);
    Bind(wxEVT_UPDATE_UI, &QXZorvRankPanel::OnUpdateFindButton, this, kFindButtonId);
    Bind(wxEVT_BUTTON, &QXZorvRankPanel::OnFinal, this, wxXmlResource::GetXRCID("ID_ZORVRANK_FINAL"));
    Bind(wxEVT_UPDATE_UI, &QXZorvRankPanel::OnUpdateFinal, this, wxXmlResource::GetXRCID("ID_ZORVRANK_FINAL"));
    Bind(wxEVT_BUTTON, &QXZorvRankPanel::OnOpen, this, wxXmlResource::GetXRCID("ID_ZORVRANK_OPEN"));
    Bind(wxEVT_BUTTON, &QXZorvRankPanel::OnClose, this, wxXmlResource::GetXRCID("ID_ZORVRANK_CLOSE"));
    // Scrolling the panel itself does nothing.
    for (const auto& type : scrollWinEvents()) Bind(type, &QXZorvRankPanel::OnNothing, this);
}

// The views hold a reference to the panel, so they are destroyed while its other members are still
// alive.
QXZorvRankPanel::~QXZorvRankPanel() {
    pageView_.reset();
    listView_.reset();
    seriesRows_.clear();
}

// The next layout higher than the title measures afresh.
void QXZorvRankPanel::resetCachedHeights() {
    cachedListHeight().reset();
    cachedSearchTop().reset();
}

wxListCtrl* QXZorvRankPanel::getSeriesList() const { return seriesList_; }

void QXZorvRankPanel::attach(GameClientView* view) {
    if (view) view->setRankPanel(this);
    // Has to come first: initImages, showRanking and addRankingColumns work on the controls made
    // here and skip those that are null.
    createControls();
    if (rankList_) rankList_->initImages(view);
    view_ = view;
    GameClient* client = clientOfView(view);
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    if (session && client->isTournament()) {
        const SafePtr<vtl::TournamentRecord> record = session->getTournamentRecord();
        // A missing record gives 0, which is not -1 and so leads to the ranking, not to the
        // series.
        const int32_t tourId = record ? record->getTourID() : 0;
        tournamentId_ = tourId;
        if (tourId != -1) {
            showRanking(true);
            pageView_ = std::make_unique<RankPanelPageView>(*this);
            const SafePtr<vtl::TournamentInfoModel> info = lobby ? lobby->getTournamentInfo(tourId) : nullptr;
            if (info) info->addView(pageView_.get());
        } else {
            listView_ = std::make_unique<RankPanelListView>(*this);
            // Kept for later size changes: the layout methods would otherwise show the ranking
            // list and the search row again over the members.
            seriesMode_ = true;
            const SafePtr<vtl::SeriesRankingModel> members =
                lobby ? lobby->getRanking(record ? record->getSeriesID() : 0) : nullptr;
            if (members) members->addView(listView_.get());
            showRanking(false);
        }
    }
    addRankingColumns();
}

void QXZorvRankPanel::addRankingColumns() {
    if (!rankList_) return;
    rankList_->SetFont(columnListFont());
    rankList_->SetBackgroundColour(kColumnListColour);
    const struct {
        int text;
        wxListColumnFormat format;
        int width;
    } columns[] = {{kRankColumnText, wxLIST_FORMAT_LEFT, 40},
                   {kNicknameColumnText, wxLIST_FORMAT_LEFT, 66},
                   {kPointsColumnText, wxLIST_FORMAT_RIGHT, 50}};
    long index = 0;
    for (const auto& c : columns) {
        wxListItem header;
        header.SetText(loadString("mahjong", c.text));
        header.SetAlign(c.format);
        header.SetWidth(c.width);
        header.SetTextColour(wxColour(255, 0, 0));
        // The index grows with each column, so the order of the table must match the column
        // numbers in QXRankListCtrl::OnGetItemText: 0 rank, 1 nickname, 2 points.
        rankList_->InsertColumn(index++, header);
    }
}

void QXZorvRankPanel::setLayout(RightAreaLayout* layout) {
    if (!layout) return;
    layout_ = layout;
    layout->setRankPanel(this);
}

// The bitmaps are set after both groups of controls are made, since they go to buttons from each.
// The positions given at creation are provisional; the two layouts at the end replace them if the
// panel is higher than its title, and may already fix the cached heights.
void QXZorvRankPanel::createControls() {
    openButton_ = findBitmapButton(this, "ID_ZORVRANK_OPEN");
    closeButton_ = findBitmapButton(this, "ID_ZORVRANK_CLOSE");
    finalButton_ = findBitmapButton(this, "ID_ZORVRANK_FINAL");
    finalTable_ = nullptr;
    finalWindow_ = nullptr;
    SetBackgroundColour(kPanelColour);
    const int height = GetSize().GetHeight();
    createRankingControls(height);
    createSeriesControls(height);
    applyBitmaps();
    placeTitleButtons();
    layoutRankList(GetSize());
    layoutSearchRow(GetSize());
}

void QXZorvRankPanel::createRankingControls(int height) {
    searchBox_ = new QXTextCtrl(this, kSearchBoxId, wxEmptyString, wxPoint(16, height - 22), wxSize(112, 18),
                                wxBORDER_NONE | wxWANTS_CHARS | wxTE_PROCESS_ENTER);
    searchBox_->SetName("ID_ZORVRANK_SEARCH");  // made in code: a name for the development host
    searchBox_->SetForegroundColour(wxColour(0, 112, 141));
    searchBox_->SetBackgroundColour(wxColour(65, 153, 177));
    searchBox_->SetFont(wxFont(wxSize(6, 14), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                               false, panelFaceName()));
    findButton_ = new wxBitmapButton(this, kFindButtonId, wxBitmapBundle(), wxPoint(132, height - 24),
                                     wxSize(47, 21), wxBU_EXACTFIT);
    findButton_->SetName("ID_ZORVRANK_FIND");
    // The lower bound of 0 matters on a low panel: a height of -1 would mean a default size to
    // wxWidgets.
    rankList_ = new QXRankListCtrl(this, wxID_ANY, wxPoint(2, 28), wxSize(175, std::max(0, height - 73)),
                                   QXRankListCtrl::kStyle);
    rankList_->SetBackgroundColour(kColumnListColour);
    rankList_->SetFont(columnListFont());
}

void QXZorvRankPanel::createSeriesControls(int height) {
    waitListButton_ = new wxBitmapButton(this, kWaitListButtonId, wxBitmapBundle(), wxPoint(0, 0),
                                         wxSize(179, 25), wxBU_EXACTFIT);
    waitListButton_->Hide();
    seriesList_ = new QXListCtrl(this, kSeriesListId, wxPoint(0, 26), wxSize(179, std::max(0, height - 24)),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
    seriesList_->SetBackgroundColour(kColumnListColour);
    seriesList_->SetTextColour(kColumnListTextColour);
    seriesList_->SetFont(columnListFont());
    seriesList_->InsertColumn(0, loadString("mahjong", kMemberColumnText), wxLIST_FORMAT_CENTRE, 135);
    seriesList_->InsertColumn(1, loadString("mahjong", kLevelColumnText), wxLIST_FORMAT_CENTRE, 40);
    // Hidden like the wait-list button until showRanking(false) swaps the two in for the ranking
    // controls.
    seriesList_->Hide();
}

void QXZorvRankPanel::applyBitmaps() {
    setButtonBitmaps(loadHostBitmap("mahjongfind.bmp"), findButton_, 4);
    setButtonBitmaps(loadHostBitmap("mahjongrankfinal.bmp"), finalButton_, 4);
    setButtonBitmaps(loadHostBitmap("mahjongwaitlistbutton.bmp"), waitListButton_, 4);
    if (const wxBitmap* strip = loadHostBitmap("mahjongrank.bmp", 1)) {
        setButtonPairBitmaps(strip, closeButton_, openButton_);
        // The same call as in OnOpen, so the panel starts in its opened state. Without the strip
        // both buttons are left as they were.
        showInstead(closeButton_, openButton_);
    }
}

void QXZorvRankPanel::placeTitleButtons() {
    if (!openButton_ || !closeButton_) return;
    // Both buttons take the same place over the title, as only one of them is meant to be seen at
    // a time.
    openButton_->SetSize(0, 0, 110, kTitleHeight);
    closeButton_->SetSize(0, 0, 110, kTitleHeight);
}

void QXZorvRankPanel::showRanking(bool on) {
    if (waitListButton_ && seriesList_) {
        waitListButton_->Show(!on);
        seriesList_->Show(!on);
    }
    // Buttons missing from the resource are null here; showIfThere is used so that the others are
    // still switched.
    for (wxWindow* window : {static_cast<wxWindow*>(openButton_), static_cast<wxWindow*>(closeButton_),
                             static_cast<wxWindow*>(searchBox_), static_cast<wxWindow*>(findButton_),
                             static_cast<wxWindow*>(finalButton_), static_cast<wxWindow*>(rankList_)})
        showIfThere(window, on);
}

void QXZorvRankPanel::layoutRankList(const wxSize& size) {
    if (!rankList_) return;
    // A panel no higher than its title is folded up. Returning here also keeps such a height out
    // of the cache.
    if (size.GetHeight() <= kTitleHeight) {
        rankList_->Hide();
        return;
    }
    // A first height of 400 gives 333. If the panel is later 300 high, the list still gets 333,
    // because size no longer counts once the cache is set.
    if (!cachedListHeight()) cachedListHeight() = size.GetHeight() - 67;
    rankList_->Show(!seriesMode_);
    rankList_->SetSize(2, 28, 175, *cachedListHeight());
    rankList_->SetItemCount(rankList_->GetItemCount());
    refreshListItems(*rankList_, 0, rankList_->GetItemCount());
    rankList_->Refresh(true);
}

void QXZorvRankPanel::layoutSearchRow(const wxSize& size) {
    if (!searchBox_ || !findButton_) return;
    if (size.GetHeight() <= kTitleHeight) {
        searchBox_->Hide();
        findButton_->Hide();
        return;
    }
    // From a height of 400 the box goes to 383 and the button to 382. Like the list's height, this
    // does not follow later sizes.
    if (!cachedSearchTop()) cachedSearchTop() = size.GetHeight() - 17;
    const int top = *cachedSearchTop();
    searchBox_->Show(!seriesMode_);
    findButton_->Show(!seriesMode_);
    searchBox_->SetSize(16, top, 114, 19);
    findButton_->SetSize(132, top - 1, 47, 21);
}

// Nothing is drawn here, but the paint DC must still be made: it validates the window, and without
// it Windows would keep sending paint messages. The drawing is done on erase.
void QXZorvRankPanel::OnPaint(wxPaintEvent&) { wxPaintDC dc(this); }

void QXZorvRankPanel::OnSize(wxSizeEvent& event) {
    placeTitleButtons();
    layoutRankList(event.GetSize());
    layoutSearchRow(event.GetSize());
    // The erase is asked for because the frames, bitmaps and foot text are placed by the panel's
    // height. A size event can come before attach; the layout methods return when their controls
    // are null.
    Refresh(true);
    event.Skip();
}

void QXZorvRankPanel::OnEraseBackground(wxEraseEvent& event) {
    paintOnErase(event, *this, [this](wxDC& dc) { paintBackground(dc); });
}

// For 12 players out of 90 the loaded text is followed by "12 / 90". Without a state the result is
// empty and paintBackground draws no foot.
std::wstring QXZorvRankPanel::footText() const {
    const vtl::TournamentInfoModel* info = infoModelOf(pageView_.get());
    const SafePtr<vtl::TournamentState> state = info ? info->getState() : nullptr;
    if (!state) return std::wstring();
    return loadString("mahjong", kPlayersOutText) + std::to_wstring(playersOut(*state)) + L" / " +
           std::to_wstring(state->getPlayerCount());
}

void QXZorvRankPanel::paintBackground(wxDC& dc) {
    const wxSize size = GetSize();
    const int h = size.GetHeight();
    if (paintBackgroundPart(dc, backgroundBitmap_, size)) {
        // With a solid brush DrawRectangle would fill the frames and cover the background just
        // painted.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxColour(17, 90, 119), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(0, 26, 179, h - 51);
        dc.SetPen(wxPen(wxColour(62, 133, 156), 1, wxPENSTYLE_SOLID));
        // One pixel inside the first frame on each side: at a height of 400 the outer one covers y
        // 26 to 374 and this one 27 to 373.
        dc.DrawRectangle(1, 27, 177, h - 53);
    }
    if (scrollBitmap_ && searchBitmap_ && scrollBitmap_->IsOk() && searchBitmap_->IsOk() && h > kTitleHeight) {
        dc.DrawBitmap(*scrollBitmap_, 2, h - 44, true);
        dc.DrawBitmap(*searchBitmap_, 0, h - 24, true);
    }
    dc.SetTextForeground(wxColour(97, 193, 215));
    dc.SetFont(columnListFont(wxFONTWEIGHT_BOLD));
    const vtl::TournamentInfoModel* info = infoModelOf(pageView_.get());
    if (!info) return;
    // The list learns its prize places while the panel is painted, as the info may arrive long
    // after attach. A count of 0 leaves the earlier setting. setAwardRows only stores the values,
    // so the icons appear when the cells are next drawn.
    if (info->prizePlaceCount() > 0 && rankList_) rankList_->setAwardRows(true, info->prizePlaceCount());
    const std::wstring foot = footText();
    if (!foot.empty()) dc.DrawText(foot, 20, h - 42);
}

// Both the state and the record must have arrived. The size has to be above kFinalTableMinSize, so
// 4 is refused and 5 accepted. It runs for each update event of the button, so it should stay
// cheap.
bool QXZorvRankPanel::canOpenFinalTable() const {
    const vtl::TournamentInfoModel* info = infoModelOf(pageView_.get());
    const SafePtr<vtl::TournamentState> state = info ? info->getState() : nullptr;
    const SafePtr<vtl::TournamentInfoRecord> record = info ? info->getRecord() : nullptr;
    if (!state || !record) return false;
    const bool late = getFinalTableKind(*state) == kAtFinalTable || isTournamentRunning(*state);
    return late && record->getSize() > kFinalTableMinSize;
}

void QXZorvRankPanel::showFinalTable(bool show) {
    wxWindow* grandparent = GetParent() ? GetParent()->GetParent() : nullptr;
    // Stops for id 0, from a session without a record, as well as for -1, a series.
    if (!grandparent || tournamentId_ <= 0) return;
    // A window made earlier is only shown or hidden, so that pressing the button again does not
    // make a second one.
    if (wxWindow* window = finalWindow_.get()) {
        window->Show(show);
        return;
    }
    // Hiding what was never made must not create it.
    if (!show) return;
    FinalTableWindow* made =
        makeFinalTableFrame(grandparent, wxID_ANY, wxString(), wxPoint(0, 0), kFinalTableSize, kFinalTableStyle);
    if (!made || !made->getWindow()) return;
    finalTable_ = made;
    finalWindow_ = made->getWindow();
    // Given before the window is first shown, so that it does not appear without its tournament.
    finalTable_->setTournament(tournamentId_);
    finalWindow_->Show();
}

void QXZorvRankPanel::fillList() {
    // Cleared ahead of the early returns. After a full run, entry i here belongs to row i of the
    // list.
    seriesRows_.clear();
    if (!listView_ || !seriesList_) return;
    vtl::UserInfo* user = hostUserInfo();
    const bool loggedIn = user && user->isLoggedIn();
    const std::wstring me = loggedIn ? user->getNickname() : std::wstring();
    const auto* members = dynamic_cast<const vtl::SeriesRankingModel*>(listView_->getModel());
    if (!members || members->getEntries().empty()) return;
    seriesList_->DeleteAllItems();
    long index = 0;
    for (const vtl::SeriesRankingEntry& entry : members->getEntries()) {
        seriesRows_.push_back({entry.nickname, entry.level});
        seriesList_->InsertItem(index, entry.nickname);
        seriesList_->SetItem(index, 1, ZorvLevelTable::instance().getName(std::to_wstring(entry.level)));
        // The user's row is found by nickname. An empty name is ruled out, so that it cannot match
        // an entry without one.
        const bool mine = loggedIn && !me.empty() && entry.nickname == me;
        seriesList_->SetItemBackgroundColour(
            index, mine ? kColumnListMyRowColour : index % 2 == 0 ? kColumnListEvenRowColour : kColumnListColour);
        ++index;
    }
}

// Covers the ranking's views only; the list view of a series stays attached.
void QXZorvRankPanel::detachViews() {
    detachView(pageView_.get());
    if (rankList_) rankList_->detachViews();
}

void QXZorvRankPanel::attachViews() {
    // Without a page view the panel shows a series or no tournament, and detachViews took nothing
    // from it that would have to be restored here.
    if (!pageView_) return;
    // The list got this id in initImages; without a list it is -1.
    const int32_t tourId = rankList_ ? rankList_->getTournamentId() : -1;
    if (rankList_) rankList_->attachViews();
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::TournamentInfoModel> info = lobby ? lobby->getTournamentInfo(tourId) : nullptr;
    moveView(*pageView_, info.get());
}

// Taking the base wxEvent lets one handler serve button and scroll events alike. As it does not
// call Skip, the event ends here and no default scrolling follows.
void QXZorvRankPanel::OnNothing(wxEvent&) {}

// The find button is greyed at each update, whatever the search box holds.
void QXZorvRankPanel::OnUpdateFindButton(wxUpdateUIEvent& event) { event.Enable(false); }

void QXZorvRankPanel::OnFinal(wxCommandEvent&) { showFinalTable(true); }

// wxWidgets sends these events again and again, so the button follows the tournament's state
// without a view having to switch it.
void QXZorvRankPanel::OnUpdateFinal(wxUpdateUIEvent& event) { event.Enable(canOpenFinalTable()); }

// OnOpen and OnClose swap the two title buttons and nothing more. The list and the search row go
// by the panel's height and are shown or hidden in OnSize.
void QXZorvRankPanel::OnOpen(wxCommandEvent&) {
    showInstead(closeButton_, openButton_);
}

void QXZorvRankPanel::OnClose(wxCommandEvent&) {
    showInstead(openButton_, closeButton_);
}
