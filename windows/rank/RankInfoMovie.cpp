/*
 * Drives the rankInfo.swf movie for one table window: it creates the Flash container, turns
 * session, lobby and user data into string calls, and answers the calls the movie makes back.
 * Attaching creates the movie first, then picks the data by session kind: ring tables send seated
 * players and chips, tournaments attach lobby and user views, and a series entry without a
 * tournament follows the series' members. The views hold a reference to the controller and push
 * through callMovie, so they share its tournament id and its window of wanted rows. That window
 * changes when the movie asks for rows, and a later model update reads it to decide what to send.
 */
#include "windows/rank/RankInfoMovie.h"

#include <algorithm>

#include <wx/window.h>

#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/core/ModuleText.h"
#include "table/widgets/WidgetContext.h"
#include "vtl/ActiveSession.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/Saturating.h"
#include "vtl/Text.h"
#include "vtl/UserInfo.h"
#include "windows/frame/QXMahjongPanel.h"
#include "windows/helpers/ViewAttach.h"
#include "windows/rank/ChipAmount.h"
#include "windows/rank/ItemsDocument.h"

// It stands at index 0 of players_, so a "speak" call that names this text as its target resolves
// to chat target 0.
const wchar_t* const RankInfoMovie::kAllPlayers = L"\u6240\u6709\u73a9\u5bb6";

namespace {

constexpr int kCommonTextFirst = 660;
constexpr int kCommonTextCount = 10;
constexpr int32_t kMoneyAccount = 2;

bool isRingKind(int32_t kind) {
    return kind == vtl::ActiveSession::RingSeat || kind == vtl::ActiveSession::RingObserver;
}

bool isTournamentKind(int32_t kind) {
    return kind == vtl::ActiveSession::TournamentSeat || kind == vtl::ActiveSession::TournamentObserver;
}

// Sums of a movie's indexes, kept inside the integer.
int32_t clampedSum(int32_t a, int64_t b) { return vtl::clampedTo<int32_t>(__int128(a) + b); }

// Handed to QXMahjongPanel during static initialisation, by the comma expression below. Nothing
// here calls it directly, so this object file must be linked in for a table panel to get its
// movie.
std::unique_ptr<RankInfoTarget> makeRankInfoMovie(wxWindow* panel, GameClientView* view) {
    return std::make_unique<RankInfoMovie>(panel, view);
}

// Every table panel of the module gets its movie.
const bool g_makerRegistered = (QXMahjongPanel::setRankInfoMovieMaker(makeRankInfoMovie), true);

}  // namespace

RankInfoMovie::RankInfoMovie(wxWindow* parent, GameClientView* view) : parent_(parent) {
    attach(view);
}

// The views go first because their updates reach into the container and the lists; destroying
// those earlier would leave a late update working on dead members.
RankInfoMovie::~RankInfoMovie() {
    meView_.reset();
    outView_.reset();
    itemsView_.reset();
    levelView_.reset();
    releaseQuitFlagView();
    container_.reset();
    chips_.clear();
    players_.clear();
}

GameClient* RankInfoMovie::client() const {
    return clientOfView(view_.get());
}

vtl::ActiveSession* RankInfoMovie::session() const {
    GameClient* c = client();
    return c ? c->getSession() : nullptr;
}

void RankInfoMovie::attach(GameClientView* view) {
    // Without a view no container is made, and setGameInfo keeps its values until a later attach
    // creates one.
    if (!view) return;
    view_ = view;
    // Must come before the sends below: callMovie drops a call silently while there is no
    // container.
    createMovie(parent_);
    vtl::ActiveSession* s = session();
    if (!s) return;
    if (isRingKind(s->getKind())) {
        setPlayerItems();
        return;
    }
    if (!isTournamentKind(s->getKind())) return;
    const SafePtr<vtl::TournamentRecord> record = s->getTournamentRecord();
    tournamentId_ = record ? record->getTourID() : 0;
    // An id of -1 means no tournament yet. A series entry skips the ranking and the user's place
    // here, even with a valid id; setTournament attaches both once it is called with a real id.
    if (!s->isSeriesEntry() && tournamentId_ != -1) {
        attachItemsView();
        attachMeView();
    }
    setPrizeUrl();
    if (tournamentId_ != -1)
        attachOutView();
    else
        attachLevelView();
    setPlayerItems();
}

// The ring and zhantuan flags are set before the container is made because sendInitialCalls reads
// them. The movie is loaded and the call handler set before the first calls go out.
void RankInfoMovie::createMovie(wxWindow* parent) {
    const vtl::ActiveSession* s = session();
    const SafePtr<vtl::GameTypeRecord> gameType = s ? s->getGameTypeRecord() : nullptr;
    if (s && isRingKind(s->getKind()) && gameType) {
        zhantuan_ = gameType->getZhantuanFlag() != 0;
        ring_ = true;
    }
    container_.reset(vtl::CreateContainer());
    const vtl::PlayerRect rect = movieRect();
    playerWindow_ = container_->CreatePlayerWindow(parent, &rect, kPlayerWindowStyle, 0);
    if (wxWindow* window = playerWindow_.get()) window->Raise();

    const SafePtr<vtl::ModuleResource> mahjong = mahjongResources();
    if (!mahjong) return;
    // Paths keep "/" here; the container never opens the file anyway.
    container_->LoadMovie(mahjong->getFilePath(L"rankInfo.swf"));
    container_->SetCallHandler(this, &RankInfoMovie::onFlashCall);
    sendInitialCalls(s);
    // Replays values that arrived before the container existed. Only the first is tested, so a
    // stored triple starting with -1 counts as nothing cached.
    if (cachedGameInfo_[0] != -1) setGameInfo(cachedGameInfo_[0], cachedGameInfo_[1], cachedGameInfo_[2]);
    makeQuitFlagView();
}

void RankInfoMovie::sendInitialCalls(const vtl::ActiveSession* s) {
    const SafePtr<vtl::GameTypeRecord> gameType = s ? s->getGameTypeRecord() : nullptr;
    vtl::UserInfo* user = hostUserInfo();
    const std::wstring nickname = user ? user->getNickname() : std::wstring();
    // Zhantuan wins over ring: a zhantuan ring game sends "1", another ring game "2", and the rest
    // "0", including a ring session whose game type record is absent.
    const wchar_t* kind = zhantuan_ ? L"1" : ring_ ? L"2" : L"0";
    callMovie(L"setGameType",
              {nickname, kind, std::to_wstring(gameType ? gameType->getGameTypeID() : 0),
               gameType && gameType->getAccountId() == kMoneyAccount ? L"1" : L"0"});
    callMovie(L"setUserInfo", {std::to_wstring(gameType ? gameType->getZhantuanId() : 0),
                               std::to_wstring(user ? user->getUserId() : 0), nickname});
    std::vector<std::wstring> texts;
    // The movie receives the module texts 660 to 669 as ten positional arguments, so their order
    // matters.
    for (int i = 0; i < kCommonTextCount; ++i) texts.push_back(moduleText(kCommonTextFirst + i));
    callMovie(L"setCommonMsg", std::move(texts));
    callMovie(L"setADUrl", {hostUrl(L"RightAd")});
}

void RankInfoMovie::makeQuitFlagView() {
    GameClient* c = client();
    // One view at a time: a second call while the view lives does nothing.
    if (!c || quitFlagView_) return;
    auto* view = new RankInfoQuitFlagView(*this);
    quitFlagView_ = view;
    // When the client refuses the view nobody else holds it, so it is deleted here. When it
    // accepts, the client may delete it with its other views, and the weak reference then turns
    // null.
    if (!c->addView(view)) {
        quitFlagView_ = nullptr;
        delete view;
    }
}

void RankInfoMovie::releaseQuitFlagView() {
    RankInfoQuitFlagView* view = quitFlagView_.get();
    quitFlagView_ = nullptr;
    if (!view) return;  // deleted already, with the rest of the client's views
    // Cut the link to the movie before detaching, so that an update arriving meanwhile finds no
    // owner and returns.
    view->clearOwner();
    detachView(view);
    delete view;
}

// Arguments are taken by value and moved on, so a caller that moves its vector in hands over a
// large ranking document without a copy.
void RankInfoMovie::callMovie(const wchar_t* function, std::vector<std::wstring> arguments) {
    if (!container_) return;
    vtl::FlashCall call;
    call.name = function;
    call.arguments = std::move(arguments);
    container_->CallFunction(&call);
}

void RankInfoMovie::setGameInfo(int first, int second, int third) {
    if (!container_) {
        cachedGameInfo_ = {first, second, third};
        return;
    }
    callMovie(L"setGameInfo", {std::to_wstring(first), std::to_wstring(second), std::to_wstring(third)});
}

void RankInfoMovie::setPrizeUrl() {
    if (tournamentId_ == -1) return;
    const vtl::ActiveSession* s = session();
    const SafePtr<vtl::TournamentRecord> record = s ? s->getTournamentRecord() : nullptr;
    // A record with series id -1 sends no prize address, while an absent record still sends the
    // call with zeros for both ids.
    if (record && record->getSeriesID() == -1) return;
    callMovie(L"setPrizeUrl", {hostUrl(L"PrizePool"), std::to_wstring(record ? record->getSeriesID() : 0),
                               std::to_wstring(record ? record->getTourID() : 0)});
}

// The id is stored first because the prize call and the attach methods read it. With -1 the method
// stops there and leaves the present views as they are. Otherwise the level view is dropped, since
// the tournament's ranking takes the place of the series' members, and the out view is made anew
// for the new id.
void RankInfoMovie::setTournament(int tourId) {
    tournamentId_ = tourId;
    setPrizeUrl();
    if (tourId == -1) return;
    attachItemsView();
    attachMeView();
    levelView_.reset();
    outView_.reset();
    attachOutView();
}

void RankInfoMovie::attachItemsView() {
    if (!itemsView_) itemsView_ = std::make_unique<RankInfoItemsView>(*this);
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::RankingRowsModel> rows =
        lobby ? lobby->getRankingRows(tournamentId_, 0, kRowsAtAttach) : SafePtr<vtl::RankingRowsModel>();
    moveView(*itemsView_, rows.get());
}

void RankInfoMovie::attachMeView() {
    if (!meView_) meView_ = std::make_unique<RankInfoMeView>(*this);
    moveView(*meView_, hostUserInfo());
}

void RankInfoMovie::attachOutView() {
    outView_ = std::make_unique<RankInfoOutView>(*this);
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::TournamentInfoModel> info =
        lobby ? lobby->getTournamentInfo(tournamentId_) : SafePtr<vtl::TournamentInfoModel>();
    if (info) info->addView(outView_.get());
}

void RankInfoMovie::attachLevelView() {
    levelView_ = std::make_unique<RankInfoLevelView>(*this);
    const vtl::ActiveSession* s = session();
    const SafePtr<vtl::TournamentRecord> record = s ? s->getTournamentRecord() : nullptr;
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::SeriesRankingModel> members =
        lobby ? lobby->getRanking(record ? record->getSeriesID() : 0) : SafePtr<vtl::SeriesRankingModel>();
    if (members) members->addView(levelView_.get());
}

// The lobby takes a start and an end rather than a count: first 40 and count 20 ask for 40 to 60.
// The items view moves to the new rows only if it already follows a model, so a movie that shows
// no ranking does not start one here.
bool RankInfoMovie::requestRankRows(int32_t first, int32_t count) {
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    const SafePtr<vtl::RankingRowsModel> rows =
        lobby ? lobby->getRankingRows(tournamentId_, first, clampedSum(first, count))
              : SafePtr<vtl::RankingRowsModel>();
    if (itemsView_ && itemsView_->getModel()) {
        moveView(*itemsView_, rows.get());
        vtl::UserInfo* user = hostUserInfo();
        if (meView_ && user) user->addView(meView_.get());
    }
    return true;
}

void RankInfoMovie::setMe() {
    vtl::UserInfo* user = hostUserInfo();
    const SafePtr<vtl::MyRankEntry> entry = user ? user->getMyRankEntry(tournamentId_, 0) : nullptr;
    // No call goes out without an entry or with a negative rank, so the movie keeps what it last
    // showed.
    if (!entry || entry->getRank() < 0) return;
    callMovie(L"setMe", {std::to_wstring(entry->getRank()), user->getNickname(),
                         std::to_wstring(entry->getPoints())});
}

bool RankInfoMovie::setPlayer() {
    const SessionInfo* info = view_ ? view_->getSessionInfo() : nullptr;
    if (!client() || !info) return false;
    players_.assign(1, kAllPlayers);
    // Empty seats are skipped, so an index in this list is not a seat number: with only seats 0
    // and 3 taken, the player at seat 3 has index 2.
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat)
        if (const PlayerInfoPtr player = info->getPlayer(seat)) players_.push_back(player->Name);
    // Passed as a copy, because indexOfPlayer later searches the same list to translate the
    // movie's nicknames.
    callMovie(L"setPlayer", players_);
    return true;
}

int RankInfoMovie::indexOfPlayer(const std::wstring& nickname) const {
    const auto it = std::find(players_.begin(), players_.end(), nickname);
    return it == players_.end() ? -1 : static_cast<int>(it - players_.begin());
}

void RankInfoMovie::setPlayerItems() {
    const SessionInfo* info = view_ ? view_->getSessionInfo() : nullptr;
    if (!info) return;
    std::vector<std::wstring> names;
    for (int seat = 0; seat < SessionInfo::kSeats; ++seat) {
        const PlayerInfoPtr player = info->getPlayer(seat);
        if (!player) continue;
        // Keyed by nickname, so two seats with equal names share one amount, the later seat's.
        // Entries of players who left stay in the map but are not sent, as only the names
        // collected in this pass are.
        chips_[player->Name] = player->InitChips;
        names.push_back(player->Name);
    }
    if (names.empty()) return;
    std::sort(names.begin(), names.end());
    ItemsDocument document;
    for (const std::wstring& name : names) document.addRingPlayer(name, vtl::toUnicode(formatChipUnits(chips_[name])));
    callMovie(L"setItems", {L"0", std::to_wstring(names.size()), document.text()});
}

// Tournaments are left out, and so is a game type whose zhantuan flag is 0. Until there is session
// info the flag goes out as 0.
void RankInfoMovie::sendQuitFlag(GameClient& c) {
    const vtl::ActiveSession* s = c.getSession();
    if (!s || isTournamentKind(s->getKind())) return;
    const SafePtr<vtl::GameTypeRecord> gameType = s->getGameTypeRecord();
    if (gameType && gameType->getZhantuanFlag() == 0) return;
    const SessionInfoPtr info = c.getSessionInfo();
    callMovie(L"setQuitFlag",
              {std::to_wstring(info ? int(info->myQuitFlag) : 0), c.canSetQuitFlag() ? L"true" : L""});
}

bool RankInfoMovie::onFlashCall(void* context, vtl::FlashCall* call) {
    auto* movie = static_cast<RankInfoMovie*>(context);
    // Rejecting calls without arguments here is what lets handleCall read arguments[0] unchecked.
    if (!movie || !call || call->arguments.empty()) return false;
    return movie->handleCall(*call);
}

bool RankInfoMovie::handleCall(const vtl::FlashCall& call) {
    // Refreshed before any call is handled, so a "speak" finds its target in the list of players
    // seated now. If the client or session info is gone, the old list stays.
    setPlayer();
    if (call.name == L"calledByRankPanel") return handleRankPanelCall(call);
    if (call.name == L"zhantuanQuitRequest") {
        GameClient* c = client();
        if (c && c->canSetQuitFlag()) c->setQuitFlag(readDecimalArgument(call.arguments[0]));
    }
    return false;
}

bool RankInfoMovie::handleRankPanelCall(const vtl::FlashCall& call) {
    const std::vector<std::wstring>& args = call.arguments;
    // Both commands have the same shape: the command name and two values, which are first index
    // and count, or target nickname and text.
    if (args.size() != 3) return false;
    if (args[0] == L"getRankInfo") {
        const int32_t first = readDecimalArgument(args[1]);
        const int32_t count = readDecimalArgument(args[2]);
        firstIndex_ = first;
        // The last index is inclusive: first 40 and count 20 give 59. The subtraction is done in
        // 64 bits so the smallest count cannot wrap, and the sum is then clamped. The window is
        // stored before the request because the items view reads it when the rows update.
        lastIndex_ = clampedSum(first, int64_t(count) - 1);
        requestRankRows(first, count);
        return true;
    }
    if (args[0] == L"speak") {
        GameClient* c = client();
        if (!c || !c->canChat(args[2])) return false;
        // A nickname missing from the list gives -1 as the target.
        c->sendChat(args[2], indexOfPlayer(args[1]));
        return true;
    }
    return false;
}
