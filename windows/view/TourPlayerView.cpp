/*
 * Brings a tournament seat's windows, panels and boxes in line with its client. An update first
 * settles the windows, then the standing, then whatever its flags announce, and ends with the
 * shared view handling. A tournament notice goes through updateTournamentInfo, which picks a
 * handler by type and then turns to the system line. Handlers that need the session, the
 * tournament info or the lobby's type record fetch them anew, and those that cannot do without a
 * missing piece return quietly.
 */
#include "windows/view/TourPlayerView.h"

#include "model/TourAction.h"
#include "session/core/GameClient.h"
#include "session/core/HostServices.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TourMessages.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/LobbyInfo.h"
#include "vtl/Log.h"
#include "vtl/Time.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/text/MessageComposer.h"
#include "windows/view/TourNoticeTexts.h"
#include "windows/view/TourWindowRules.h"
#include "windows/view/ViewLinks.h"

namespace {

// Server tournament actions the view answers itself.
constexpr int32_t kRebuyOfferNotice = 2;
constexpr int32_t kFinalTableNotice = 50;
constexpr int32_t kRebuysClosedNotice = 53;
constexpr int32_t kRebuyTimeNotice = 54;

constexpr int kTitleInfoNumber = 3;
constexpr int kRebuysClosedText = 328;
constexpr int kUnregisteredText = 80;
constexpr int kNoticeCaption = 2;
constexpr int kNoticeSeconds = 5;
constexpr int32_t kTournamentSelector = 1;
constexpr int32_t kSeriesSelector = 2;

TournamentGameClient* tournamentOf(GameClient* client) {
    // A null client or one of another class gives null, so callers test just the result.
    return dynamic_cast<TournamentGameClient*>(client);
}

SafePtr<vtl::TournamentRecord> sessionTournament(GameClient* client) {
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    return session ? session->getTournamentRecord() : SafePtr<vtl::TournamentRecord>();
}

SafePtr<vtl::TournamentInfoModel> tournamentInfo(GameClient* client) {
    TournamentGameClient* tournament = tournamentOf(client);
    return tournament ? tournament->getTournamentInfo() : SafePtr<vtl::TournamentInfoModel>();
}

// The lobby's record of the tournament's type, or null.
SafePtr<vtl::TournamentState> tournamentType(const vtl::TournamentRecord& record) {
    SafePtr<vtl::TournamentState> type;
    vtl::LobbyInfo* lobby = hostLobbyInfo();
    if (!lobby) return type;
    const bool series = record.isSeriesEntry();
    // A series entry is looked up by its series id, any other tournament by its tour id; the
    // selector passed below has to match the kind of id.
    const int32_t id = series ? record.getSeriesID() : record.getTourID();
    // A failed lookup must read as null to showRegistration, whatever it left in type.
    if (!lobby->getTournamentType(type, id, series ? kSeriesSelector : kTournamentSelector)) type.reset();
    return type;
}

// The boxes of the two-flag notice.
StringBox flagBox(const TournamentNoticeFlags& notice) {
    // The pair picks one of four boxes: flags 1 and 0 give 322, 323 and 3, flags 0 and 1 give 324,
    // 325 and 10. Any nonzero value counts as set.
    if (notice.first) return notice.second ? StringBox{320, 321, 3} : StringBox{322, 323, 3};
    return notice.second ? StringBox{324, 325, 10} : StringBox{326, 326, 10};
}

}  // namespace

void TourPlayerView::onSyncUpdate(uint32_t flags, void* data, vtl::View* source) {
    GameClient* client = getGameClient();
    if (!client) return;
    // Windows are settled before the notices, since some boxes raised below look at which frame is
    // shown to choose their parent.
    showWindows(*client);
    followStanding(*client, flags);
    if (flags & UPDATE_TOUR_NOTICE) {
        if (TournamentGameClient* tournament = tournamentOf(client)) {
            // Held: a box may let the client replace its notice meanwhile.
            const SafePtr<TourAction> notice = tournament->getTourAction();
            updateTournamentInfo(notice.get());
        }
    }
    // The shown test comes first because the panel pointer is then used without a null check.
    if ((flags & UPDATE_TOUR_STATUS) && isTitlePanelShown()) getTitlePanel()->updateCaption();
    if (flags & UPDATE_CLIENT_ACTION) {
        const ClientActionPtr action = client->getClientAction();
        if (action && action->getCategory() == CAT_TOUR_INFO_LIST)
            buildInfosXml(dynamic_cast<TourInfoListAction*>(action.get()), client, this);
    }
    GameClientView::onSyncUpdate(flags, data, source);
}

void TourPlayerView::showWindows(GameClient& client) {
    const TourWindows windows = tourWindowsNow(client);
    // Keep means no call at all, so a client about to be destroyed leaves the table window as it
    // stands.
    if (windows.table != TourWindows::Table::Keep)
        showMahjongFrame(windows.table == TourWindows::Table::Show);
    showTournamentRegisterFrame(windows.registerShown);
}

void TourPlayerView::followStanding(GameClient& client, uint32_t flags) {
    TournamentGameClient* tournament = tournamentOf(&client);
    // Stops when a game model is there: these steps belong to the time without one.
    if (!tournament || getGameModel()) return;
    const SafePtr<vtl::TournamentInfoModel>& info = tournament->getTournamentInfo();
    const SafePtr<vtl::TournamentRecord> record = info ? info->getRecord() : SafePtr<vtl::TournamentRecord>();
    if (!record) return;
    const TournamentStatus& status = tournament->getStatus();
    // The result window shows the final place once it is known.
    if (status.finished && tourResultFrame_ && tourResultFrame_->IsShown()) tourResultFrame_->Refresh(false);
    // Here the final-table mark comes from the status, on a state change and for a sit-and-go;
    // kFinalTableNotice sets it through showFinalTable for any type.
    if ((flags & UPDATE_STATE) && status.finalTable && record->getType() == kSitAndGo && isRankPanelShown())
        getRankPanel()->showFinalTable(true);
}

void TourPlayerView::updateTournamentInfo(TourAction* notice) {
    if (!notice) return;
    switch (notice->getType()) {
    case kRebuyOfferNotice: showRebuyOffer(); break;
    case kFinalTableNotice: showFinalTable(); break;
    case kRebuysClosedNotice: showTitleInfo(loadString("mahjong", kRebuysClosedText)); break;
    case kRebuyTimeNotice: showRebuyTime(); break;
    case NOTICE_REGISTERED: showRegistration(); break;
    case NOTICE_REGISTRATION_FAILED: showRefusal(notice->getValue()); break;
    case NOTICE_UNREGISTRATION_FAILED: showUnregistration(); break;
    // Points the movie at the tournament before the system line below is composed for that movie.
    case NOTICE_MOVED_INTO_TOURNAMENT: followTournament(); break;
    default: break;
    }
    // Runs for types without a case too, so a notice with no handler still gets its chance of a
    // line.
    writeSystemLine(notice);
}

void TourPlayerView::writeSystemLine(TourAction* notice) {
    GameClient* client = getGameClient();
    // The line goes into the movie's container, so without a movie it is dropped.
    RankInfoTarget* movie = getRankInfoMovie();
    if (!client || !movie) return;
    TournamentGameClient* tournament = tournamentOf(client);
    composeTournamentMessage(client, notice, tournament ? &tournament->getStatus() : nullptr,
                             getSessionInfo(), movie->getContainer());
}

void TourPlayerView::showTitleInfo(const std::wstring& text) {
    if (TitlePanelLink* title = getTitlePanel()) title->showInfo(text, kTitleInfoNumber);
}

void TourPlayerView::showRebuyOffer() {
    const SafePtr<vtl::TournamentInfoModel> info = tournamentInfo(getGameClient());
    const SafePtr<vtl::TournamentRecord> record = info ? info->getRecord() : SafePtr<vtl::TournamentRecord>();
    if (!record) return;
    const std::wstring line = rebuyOfferLine(*record);
    // An empty line means no rebuys on offer; the title then keeps what it shows.
    if (!line.empty()) showTitleInfo(line);
}

void TourPlayerView::showRebuyTime() {
    const SafePtr<vtl::TournamentInfoModel> info = tournamentInfo(getGameClient());
    // The record supplies the rebuy period and the state the start time, so both are needed.
    if (!info || !info->getRecord() || !info->getState()) return;
    showTitleInfo(rebuyTimeLine(*info->getRecord(), *info->getState(), vtl::Time::now().getMilliseconds()));
}

void TourPlayerView::showRegistration() {
    const SafePtr<vtl::TournamentRecord> record = sessionTournament(getGameClient());
    if (!record) return;
    const SafePtr<vtl::TournamentState> type = tournamentType(*record);
    const RegistrationBox box = registrationBox(*record, type.get());
    // A scheduled tournament's box gets no parent, as its table window is not shown before the
    // start; the others stand over the frame.
    showHostMessageBox(box.overTable ? frameWindow() : nullptr, box.text,
                       loadString("mahjong", box.captionId), 1, box.seconds);
}

void TourPlayerView::showRefusal(int32_t errorCode) {
    GameClient* client = getGameClient();
    vtl::ActiveSession* session = client ? client->getSession() : nullptr;
    // True only with a session, which lets the series branch below use session without another
    // test.
    const bool series = session && session->isSeriesEntry();
    if (errorCode == kInvalidTournamentError) {
        const SafePtr<vtl::TournamentRecord> record = sessionTournament(client);
        const int32_t id = series ? session->getSeriesId() : record ? record->getTourID() : 0;
        VTL_LOG(vtl::kLogInfo) << "Warning!!! Invalid tournament id " << id;
    }
    // The buy-in window is the parent only while it is shown; otherwise the box has none.
    wxWindow* parent = isTournamentRegisterShown() ? getTournamentRegisterFrame() : nullptr;
    showTextBox(parent, refusalTextId(errorCode, series), kNoticeCaption, 1, kNoticeSeconds);
}

void TourPlayerView::showUnregistration() {
    wxWindow* parent = isMahjongFrameShown() ? frameWindow() : nullptr;
    showTextBox(parent, kUnregisteredText, kNoticeCaption, 1, kNoticeSeconds);
}

void TourPlayerView::showFinalTable() {
    if (isRankPanelShown()) getRankPanel()->showFinalTable(true);
}

void TourPlayerView::followTournament() {
    GameClient* client = getGameClient();
    RankInfoTarget* movie = getRankInfoMovie();
    // The movie and the ranking panel stand in the table window's panel.
    if (!client || !getRankPanel() || !movie) return;
    const SafePtr<vtl::TournamentRecord> record = sessionTournament(client);
    // A session without a tournament record sets the id to 0.
    movie->setTournament(record ? record->getTourID() : 0);
}

void TourPlayerView::showTournamentNotice(const TournamentNoticeFlags& notice) {
    showTextBox(frameWindow(), flagBox(notice));
}
