/*
 * Builds the tournament result panel and turns its button clicks into lobby requests. attach()
 * stores the view and then builds the controls: the buttons are looked up in the layout, the movie
 * is opened and told the tournament, and if the user's result is finished the buttons get their
 * pictures and places. The place itself goes to the movie later, from paint(). Painting and the
 * handlers that talk to the lobby read the facts from the view again each time, and do nothing
 * without a tournament seat.
 */
#include "dialogs/tourresult/QXTourResultPanel.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>
#include <wx/xrc/xmlres.h>

#include "dialogs/tourresult/TourResultMovie.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/Log.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/frame/ButtonBitmaps.h"
#include "windows/frame/TableCloseRequest.h"
#include "windows/helpers/HostBitmaps.h"
#include "windows/helpers/MessageBoxes.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

constexpr int kStripParts = 4;

// Indexed by the Button enum, so the order has to match it: LOBBY is 4 and finds
// "ID_TOURRESULT_LOBBY" here. A new button needs its id at the same position as its enumerator.
const char* const kLayoutIds[] = {
    "ID_TOURRESULT_MIN",      "ID_TOURRESULT_CLOSE",   "ID_TOURRESULT_AWARD",
    "ID_TOURRESULT_RECORD",   "ID_TOURRESULT_LOBBY",   "ID_TOURRESULT_SAIKUANG",
    "ID_TOURRESULT_LINGQU0",  "ID_TOURRESULT_LINGQU1", "ID_TOURRESULT_LINGQU2",
};

// The claim buttons in slot order, with their strips.
struct ClaimButton {
    QXTourResultPanel::Button button;
    const char* strip;
};
const ClaimButton kClaimButtons[] = {
    {QXTourResultPanel::LINGQU0, "tourresultlingqu_shen.bmp"},
    {QXTourResultPanel::LINGQU1, "tourresultlingqu_qian.bmp"},
    {QXTourResultPanel::LINGQU2, "tourresultlingqu_shen.bmp"},
};

}  // namespace

// Lets the layout loader create the panel by class name, which takes a default constructor; the
// view therefore arrives later, through attach().
wxIMPLEMENT_DYNAMIC_CLASS(QXTourResultPanel, wxPanel);

wxBEGIN_EVENT_TABLE(QXTourResultPanel, wxPanel)
    EVT_PAINT(QXTourResultPanel::OnPaint)
    EVT_ERASE_BACKGROUND(QXTourResultPanel::OnEraseBackground)
    EVT_LEFT_DOWN(QXTourResultPanel::OnMouse)
    EVT_LEFT_UP(QXTourResultPanel::OnMouse)
    EVT_MOTION(QXTourResultPanel::OnMouse)
    EVT_LEFT_DCLICK(QXTourResultPanel::OnMouse)
    EVT_BUTTON(XRCID("ID_TOURRESULT_MIN"), QXTourResultPanel::OnMin)
    EVT_BUTTON(XRCID("ID_TOURRESULT_CLOSE"), QXTourResultPanel::OnBackToLobby)
    EVT_BUTTON(XRCID("ID_TOURRESULT_LOBBY"), QXTourResultPanel::OnBackToLobby)
    EVT_BUTTON(XRCID("ID_TOURRESULT_RECORD"), QXTourResultPanel::OnRecord)
    EVT_BUTTON(XRCID("ID_TOURRESULT_SAIKUANG"), QXTourResultPanel::OnTournamentStatus)
    EVT_BUTTON(XRCID("ID_TOURRESULT_LINGQU0"), QXTourResultPanel::OnClaim)
    EVT_BUTTON(XRCID("ID_TOURRESULT_LINGQU1"), QXTourResultPanel::OnClaim)
    EVT_BUTTON(XRCID("ID_TOURRESULT_LINGQU2"), QXTourResultPanel::OnClaim)
wxEND_EVENT_TABLE()

const char* QXTourResultPanel::layoutId(Button button) { return kLayoutIds[button]; }

QXTourResultPanel::QXTourResultPanel() {
    background_ = loadHostBitmap("tourresultbk.png");
    if (background_ && !background_->IsOk()) background_ = nullptr;
}

QXTourResultPanel::~QXTourResultPanel() {
    // The movie's player window goes before the panel's other children.
    movie_.container.reset();
}

void QXTourResultPanel::attach(GameClientView* view) {
    view_ = view;
    createControls();
}

bool QXTourResultPanel::hasTournamentSeat() const { return readTourResultFacts(view_.get()).tournamentSeat; }

void QXTourResultPanel::createControls() {
    for (int button = 0; button < kButtons; ++button)
        buttons_[button] = findBitmapButton(this, kLayoutIds[button]);
    showButton(AWARD, false, false);
    createMovie();
    const TourResultFacts facts = readTourResultFacts(view_.get());
    // Without a finished result the other buttons stay as the layout made them and awards_ stays
    // empty.
    if (!facts.tournamentSeat || !facts.finished) return;
    auto* tournament = dynamic_cast<TournamentGameClient*>(view_->getGameClient());
    awards_ = awardsOfPlace(tournament ? tournament->getTournamentInfo().get() : nullptr, facts.finalRank);
    placeButtons(facts);
}

void QXTourResultPanel::createMovie() {
    std::wstring address;
    if (!tourResultMovieAddress(address)) {
        VTL_LOG(vtl::kLogError) << "No resources of mahjong: the tournament result window shows no movie";
        return;
    }
    // The movie makes no calls back.
    openMovie(movie_, this, movieArea(), address, nullptr, nullptr);
    setTourInfo();
}

void QXTourResultPanel::placeButtons(const TourResultFacts& facts) {
    const std::array<bool, 3> claims = claimsOf(awards_);
    // Prizes of kinds 6, 2 and 6 give claims {true, false, true}: LINGQU0 and LINGQU2 get their
    // strips and are enabled and shown, LINGQU1 is disabled and hidden.
    for (size_t slot = 0; slot < claims.size(); ++slot) {
        if (claims[slot]) setStrip(kClaimButtons[slot].button, kClaimButtons[slot].strip);
        showButton(kClaimButtons[slot].button, claims[slot], claims[slot]);
    }
    // The champion has no further standing to look up.
    const bool champion = facts.finalRank == 1;
    if (!champion) setStrip(SAIKUANG, "tourresultsaikuang.bmp");
    showButton(SAIKUANG, !champion, false);
    setStrip(RECORD, "tourresultrecord.bmp");
    showButton(RECORD, true, false);
    setStrip(LOBBY, "tourresultlobby.bmp");
    if (buttons_[LOBBY]) buttons_[LOBBY]->Move(lobbyPosition());
    showButton(LOBBY, true, true);
    // A true result from setStrip() also proves that the button exists, so these three lines can
    // use the pointer without a test of their own.
    if (setStrip(AWARD, "tourresultaward.bmp")) buttons_[AWARD]->Hide();
    if (setStrip(MIN, "tourresult_min.bmp")) buttons_[MIN]->Hide();
    if (setStrip(CLOSE, "tourresult_close.bmp")) buttons_[CLOSE]->Move(closePosition());
}

bool QXTourResultPanel::setStrip(Button button, const char* file) {
    const wxBitmap* strip = loadHostBitmap(file);
    if (!strip || !strip->IsOk() || !buttons_[button]) return false;
    setButtonBitmaps(strip, buttons_[button], kStripParts);
    return true;
}

void QXTourResultPanel::showButton(Button button, bool enabled, bool shown) {
    if (!buttons_[button]) return;
    buttons_[button]->Enable(enabled);
    buttons_[button]->Show(shown);
}

void QXTourResultPanel::setTourInfo() {
    const TourResultFacts facts = readTourResultFacts(view_.get());
    if (!movie_.container || !facts.tournamentSeat) return;
    FlashCall call;
    call.name = L"setTourInfo";
    call.arguments = {L"-1", intToWString(facts.tourId)};
    movie_.container->CallFunction(&call);
}

void QXTourResultPanel::setRank(int32_t place) {
    if (!movie_.container || place <= 0) return;
    FlashCall call;
    call.name = L"setRank";
    call.arguments = {intToWString(place)};
    movie_.container->CallFunction(&call);
}

void QXTourResultPanel::paint(wxDC& dc) {
    const TourResultFacts facts = readTourResultFacts(view_.get());
    if (!facts.tournamentSeat || !facts.finished) return;
    const int32_t place = shownPlace(facts);
    // A place of -1 at the first paint is skipped by setRank() and leaves rankSent_ false, so the
    // next paint tries again; a place of 3 is sent once and later paints only draw.
    if (!rankSent_) {
        setRank(place);
        rankSent_ = place > 0;
    }
    if (background_) dc.DrawBitmap(*background_, 0, 0, true);
}

void QXTourResultPanel::OnPaint(wxPaintEvent&) {
    // A wxPaintDC has to be created in a paint handler even when paint() draws nothing, otherwise
    // the area can stay marked as needing paint and the event comes again.
    wxPaintDC dc(this);
    paint(dc);
}

// Left empty to keep wxWidgets from clearing the panel before each paint, which would flicker.
void QXTourResultPanel::OnEraseBackground(wxEraseEvent&) {}

void QXTourResultPanel::OnMouse(wxMouseEvent& event) {
    // Skip() keeps the default handling going. wxPostEvent() queues a copy of the event, so the
    // frame handles it after this handler, with the position still in panel coordinates. A press
    // at (100, 12) is passed on; one at (370, 12) is not, as the strip ends before x = 360.
    event.Skip();
    if (GetParent() && dragStrip().Contains(event.GetPosition())) wxPostEvent(GetParent(), event);
}

void QXTourResultPanel::OnMin(wxCommandEvent&) {
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(GetParent())) frame->Iconize(true);
}

void QXTourResultPanel::OnBackToLobby(wxCommandEvent&) {
    if (!hasTournamentSeat()) return;
    // Posted before the table is asked to close, so the lobby request is already on its way
    // whatever the close policy decides.
    postLobbyRequest("lobby", kBackToLobbyRequest, 0);
    // The table window's close policy decides what follows.
    if (wxWindow* table = view_->getMahjongFrame()) postTableCloseRequest(table);
}

void QXTourResultPanel::OnRecord(wxCommandEvent&) {
    if (hasTournamentSeat()) postLobbyRequest("lobby", kGameRecordRequest, 0);
}

void QXTourResultPanel::OnTournamentStatus(wxCommandEvent&) {
    const TourResultFacts facts = readTourResultFacts(view_.get());
    if (facts.tournamentSeat) postLobbyRequest("lobby", kShowTournamentRequest, facts.tourId);
}

void QXTourResultPanel::OnClaim(wxCommandEvent&) {
    if (!hasTournamentSeat()) return;
    if (vtl::GlobalUI* ui = hostGlobalUI()) ui->openPage(L"AccountInformation");
}
