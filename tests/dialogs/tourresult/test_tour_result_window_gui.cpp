// The tournament result window under Xvfb, made through the dialogs' factory
// over the table window of a tournament seat whose tournament is over: its
// movie calls, its buttons by the place and its prizes, the requests the
// buttons post, its title, its paint, drag and shape.
#include <array>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dcmemory.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "FrameTestKit.h"
#include "PrizeTables.h"
#include "SyntheticMouse.h"
#include "TourViewFixture.h"
#include "dialogs/tourresult/QXTourResultFrame.h"
#include "dialogs/tourresult/QXTourResultPanel.h"
#include "vtl/Event.h"
#include "vtl/FlashStandIn.h"
#include "vtl/LobbyRequest.h"
#include "vtl/Text.h"
#include "windows/DialogFactory.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using namespace windowstest;
using Button = QXTourResultPanel::Button;
using tourresulttest::Prize;

// Floating on the parent needs a parent window, so frames with this style are made over the table
// window.
constexpr long kResultStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT;
constexpr int32_t kTableState = 33;
constexpr int32_t kClosedState = 4;

void settle() { frametest::TableWindowFixture::settle(); }

// The event goes straight to the button's handler and is dealt with before click returns. A hidden
// button gets it too, which the tests rely on: RECORD and SAIKUANG are hidden once the result is
// known and are clicked all the same.
void click(wxWindow* button) {
    ASSERT_NE(nullptr, button);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// A code and value pair that can be compared, so that whole lists of requests fit into one
// EXPECT_EQ.
struct Request {
    int32_t code;
    intptr_t value;
    bool operator==(const Request& other) const { return code == other.code && value == other.value; }
};

// Records the window's requests to be minimised.
class IconizeRecorder : public QXTourResultFrame {
public:
    using QXTourResultFrame::QXTourResultFrame;
    // The base class is not called, so the window is never really minimised and only the wish is
    // recorded.
    void Iconize(bool iconize) override { iconized.push_back(iconize); }
    std::vector<bool> iconized;
};

class TourResultTest : public TourViewFixture {
protected:
    static void SetUpTestSuite() { frametest::loadLayouts(); }

    TourResultTest() : TourViewFixture(builtResources(), true) {
        // Both states have to exist before a test changes to them; the first change follows two
        // lines below.
        for (int32_t id : {kTableState, kClosedState}) standIn(id);
        attach();
        EXPECT_TRUE(client->changeState(kTableState));
        registerStandIns();
        // The client must hold the fixture's own info, or what the tests write into the record
        // would not reach the window.
        EXPECT_EQ(info, client->getTournamentInfo());
        // Drops what the set-up posted, so that a test sees only the events it causes itself.
        host.dispatcher.posted.clear();
    }
    ~TourResultTest() override {
        // The view leaves the client before its table window goes. Destroy only schedules a
        // top-level window for deletion, so settle() has to run for it to be gone before the
        // fixture's members are.
        client->removeAllViews();
        if (QXMahjongFrame* table = view.getMahjongFrame()) table->Destroy();
        settle();
    }

    // The user's tournament is over at that place (-1: not known).
    void finish(int32_t place) {
        client->getStatus().finished = true;
        client->getStatus().finishCode = place;
    }
    // Replaces the prize table of the fixture's record. Call it before open(): the claim buttons
    // are set up while the window is made.
    void prizes(int32_t places, const std::vector<Prize>& entries) {
        tourresulttest::setPrizeTable(*record, places, entries);
    }
    // The window as the tournament seat's view asks for it.
    QXTourResultFrame* open() {
        // Each call makes another window. A test that opens several destroys each one and settles
        // before the next, so that the movie it looks up is the current one; a window left alone
        // is deleted with its parent, the table. The EXPECT is needed because ASSERT cannot be
        // used in a function that returns a value.
        wxWindow* made = makeTourResultFrame(view, view.getMahjongFrame(), wxID_ANY, "QXTourResultFrame",
                                             wxPoint(0, 0), wxSize(400, 360), kResultStyle);
        auto* frame = dynamic_cast<QXTourResultFrame*>(made);
        EXPECT_NE(nullptr, frame);
        return frame;
    }
    static wxBitmapButton* button(QXTourResultFrame* frame, Button which) {
        // Null when there is no window or no panel, as happens when the layout is missing.
        return frame && frame->getPanel() ? frame->getPanel()->getButton(which) : nullptr;
    }
    // Reads the requests to one module whose event has its flag set. Despite the name nothing is
    // removed: a second call finds the same requests, and a test that wants a fresh start clears
    // posted itself.
    std::vector<Request> takeRequests(const std::string& module) {
        std::vector<Request> found;
        for (const auto& event : host.dispatcher.posted) {
            auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(event.get());
            auto* request = notify ? dynamic_cast<LobbyRequest*>(notify->getPayload()) : nullptr;
            if (request && notify->getTarget() == module && notify->getFlag())
                found.push_back({request->getCode(), request->getValue()});
        }
        return found;
    }
    // Looks through every bitmap asked for since the list was last cleared, not just those of the
    // latest window.
    bool askedForBitmap(const std::string& file) const {
        for (const std::string& asked : host.ui.bitmapsAskedFor)
            if (asked == "mahjong/" + file) return true;
        return false;
    }
    // The cast to vtl::View comes first because a base class can lie at another address than the
    // whole object, and the request carries the address of that base.
    intptr_t viewValue() { return reinterpret_cast<intptr_t>(static_cast<vtl::View*>(&view)); }
};

TEST_F(TourResultTest, MadeHiddenOverTheTableFromItsLayoutAndTellsTheMovieItsTournament) {
    finish(3);
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(view.getMahjongFrame(), frame->GetParent());
    EXPECT_EQ(&view, frame->getView());
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(wxSize(400, 360), frame->GetSize());
    EXPECT_TRUE(frame->isShaped());
    EXPECT_TRUE(frame->GetIcon().IsOk());
    ASSERT_NE(nullptr, frame->getPanel());
    // Runs over the whole Button range, so a button added to the enum without one in the layout
    // fails here.
    for (int b = 0; b < QXTourResultPanel::kButtons; ++b)
        EXPECT_NE(nullptr, button(frame, Button(b))) << QXTourResultPanel::layoutId(Button(b));

    vtl::FlashStandIn* movie = vtl::findFlashStandIn(L"LumoraTicketMain.swf");
    ASSERT_NE(nullptr, movie);
    EXPECT_EQ(frame->getPanel()->getMovie(), movie);
    EXPECT_EQ(vtl::toUnicode(builtResources() + "/LumoraTicketMain.swf"), movie->getMoviePath());
    EXPECT_EQ(0x50000000u, movie->getWindowStyle());
    // The movie leaves a margin in the 400 by 360 window: 10 on the left and right, 40 at the top
    // and bottom, which makes it 380 by 280.
    const vtl::PlayerRect& rect = movie->getPlayerRect();
    EXPECT_EQ((std::array<int32_t, 4>{10, 40, 390, 320}),
              (std::array<int32_t, 4>{rect.left, rect.top, rect.right, rect.bottom}));
    // Place 3 was known before the window was made, yet it is sent only by a paint. Up to then the
    // movie has had the one call about its tournament.
    ASSERT_EQ(1u, movie->getCalls().size()) << "no place before the first paint";
    EXPECT_EQ(L"setTourInfo", movie->getCalls()[0].name);
    EXPECT_EQ((std::vector<std::wstring>{L"-1", L"500"}), movie->getCalls()[0].arguments);
}

TEST_F(TourResultTest, TheSeatsViewOpensItWhenTheTournamentIsOverForTheUser) {
    // The place and the close reason are set before the change of state, since the view decides
    // what to open during that change. takeBoxes() drops earlier messages, so the empty list below
    // speaks for this change alone.
    finish(1);
    session->setCloseReason(4);
    takeBoxes();
    ASSERT_TRUE(client->changeState(kClosedState));
    auto* frame = dynamic_cast<QXTourResultFrame*>(view.getTourResultFrame());
    ASSERT_NE(nullptr, frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(view.getMahjongFrame(), frame->GetParent());
    EXPECT_EQ(loadString("mahjong", 130), frame->GetTitle().ToStdWstring());
    EXPECT_TRUE(takeBoxes().empty()) << "the window instead of a message";
    vtl::FlashStandIn* movie = vtl::findFlashStandIn(L"LumoraTicketMain.swf");
    ASSERT_NE(nullptr, movie);
    EXPECT_EQ(1u, movie->getCalls(L"setTourInfo").size());
}

TEST_F(TourResultTest, AnotherKindOfClientGetsTheMovieWithoutItsTournament) {
    // The kind is changed before the window is made: the movie is still created, but it gets no
    // call at all.
    session->setKind(vtl::ActiveSession::TournamentObserver);
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    vtl::FlashStandIn* movie = vtl::findFlashStandIn(L"LumoraTicketMain.swf");
    ASSERT_NE(nullptr, movie);
    EXPECT_TRUE(movie->getCalls().empty());
    EXPECT_FALSE(button(frame, Button::AWARD)->IsShown());
}

TEST_F(TourResultTest, TheTitleSaysWhetherTheUserWonAndTheWindowStandsBesideTheTable) {
    view.getMahjongFrame()->Move(30, 20);
    // Only place 1 has the winner's title; an unknown place of -1 is treated like a lost one.
    const struct {
        int32_t place;
        int title;
    } cases[] = {{1, 130}, {2, 131}, {17, 131}, {-1, 131}};
    for (const auto& c : cases) {
        finish(c.place);
        QXTourResultFrame* frame = open();
        ASSERT_NE(nullptr, frame);
        frame->Show();
        EXPECT_EQ(loadString("mahjong", c.title), frame->GetTitle().ToStdWstring()) << c.place;
        EXPECT_FALSE(frame->GetTitle().empty());
        // open() asks for (0, 0), but the shown window stands (260, 210) from the table: 30 + 260
        // = 290 and 20 + 210 = 230.
        EXPECT_EQ(wxPoint(290, 230), frame->GetPosition()) << c.place;
        frame->Destroy();
        settle();
    }
}

struct ClaimCase {
    const char* name;
    int32_t place;
    std::vector<Prize> prizes;
    std::array<bool, 3> shown;  // LINGQU0, 1, 2
};

TEST_F(TourResultTest, ClaimButtonsFollowThePrizeKindsOfThePlace) {
    // Each button belongs to one slot and slots are not closed up: kinds 6, 3, 6 show the first
    // and third buttons and leave a gap. In the case of four entries, kinds 2, 6, 6 fill the
    // slots, so the last entry of kind 6 never gets a button.
    const ClaimCase cases[] = {
        {"no prize", 5, {{6, 1, 3}}, {false, false, false}},
        {"one prize to claim", 2, {{6, 1, 3}}, {true, false, false}},
        {"other kinds give no button", 1, {{6, 1, 1}, {3, 1, 1}, {6, 1, 1}}, {true, false, true}},
        {"four entries: the first three", 1, {{2, 1, 1}, {6, 1, 1}, {6, 1, 1}, {6, 1, 1}}, {false, true, true}},
        {"all three", 1, {{6, 1, 2}, {6, 1, 2}, {6, 1, 2}}, {true, true, true}},
    };
    const Button claims[] = {Button::LINGQU0, Button::LINGQU1, Button::LINGQU2};
    for (const ClaimCase& c : cases) {
        prizes(9, c.prizes);
        finish(c.place);
        // The pictures are asked for while the window is made, so the list is emptied just before;
        // otherwise those of the previous case would count.
        host.ui.bitmapsAskedFor.clear();
        QXTourResultFrame* frame = open();
        ASSERT_NE(nullptr, frame) << c.name;
        for (size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(c.shown[slot], button(frame, claims[slot])->IsShown()) << c.name << " " << slot;
            EXPECT_EQ(c.shown[slot], button(frame, claims[slot])->IsEnabled()) << c.name << " " << slot;
        }
        // The middle slot's prize is paid in money: its own picture.
        EXPECT_EQ(c.shown[1], askedForBitmap("tourresultlingqu_qian.bmp")) << c.name;
        // The two outer slots share one picture, so either of them is enough for it to be asked
        // for.
        EXPECT_EQ(c.shown[0] || c.shown[2], askedForBitmap("tourresultlingqu_shen.bmp")) << c.name;
        frame->Destroy();
        settle();
    }
}

// Shown and enabled are checked apart, because a hidden button can still be enabled.
struct Look {
    bool shown, enabled;
};

TEST_F(TourResultTest, OnceTheResultIsKnownOnlyTheWayBackShows) {
    for (int32_t place : {1, 3}) {
        finish(place);
        QXTourResultFrame* frame = open();
        ASSERT_NE(nullptr, frame);
        // Place 1 changes one entry of the table below: SAIKUANG is disabled for the champion and
        // stays enabled for place 3, though it is hidden for both.
        const bool champion = place == 1;
        const std::pair<Button, Look> looks[] = {
            {Button::SAIKUANG, {false, !champion}}, {Button::RECORD, {false, true}},
            {Button::LOBBY, {true, true}},          {Button::AWARD, {false, false}},
            {Button::MIN, {false, true}},           {Button::CLOSE, {true, true}},
        };
        for (const auto& [which, look] : looks) {
            EXPECT_EQ(look.shown, button(frame, which)->IsShown()) << place << " " << QXTourResultPanel::layoutId(which);
            EXPECT_EQ(look.enabled, button(frame, which)->IsEnabled()) << place << " " << QXTourResultPanel::layoutId(which);
        }
        // With the result known both buttons leave their layout places, which the next test shows:
        // LOBBY goes from y 330 to 327, and CLOSE from (374, 6) to (372, 12).
        EXPECT_EQ(wxPoint(163, 327), button(frame, Button::LOBBY)->GetPosition());
        EXPECT_EQ(wxPoint(372, 12), button(frame, Button::CLOSE)->GetPosition());
        // The strip's first quarter is the button's picture.
        EXPECT_EQ(wxSize(74, 26), button(frame, Button::LOBBY)->GetBitmapLabel().GetSize());
        EXPECT_EQ(wxSize(18, 18), button(frame, Button::CLOSE)->GetBitmapLabel().GetSize());
        frame->Destroy();
        settle();
    }
}

TEST_F(TourResultTest, BeforeTheResultIsKnownTheButtonsKeepTheirLayoutButTheAward) {
    // finish() is not called here, so the buttons stand where the layout puts them, and the award
    // button alone is taken away.
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    EXPECT_FALSE(button(frame, Button::AWARD)->IsShown());
    EXPECT_FALSE(button(frame, Button::AWARD)->IsEnabled());
    for (Button which : {Button::MIN, Button::CLOSE, Button::LOBBY, Button::LINGQU0, Button::SAIKUANG})
        EXPECT_TRUE(button(frame, which)->IsShown()) << QXTourResultPanel::layoutId(which);
    EXPECT_EQ(wxPoint(163, 330), button(frame, Button::LOBBY)->GetPosition());
    EXPECT_EQ(wxPoint(374, 6), button(frame, Button::CLOSE)->GetPosition());
    // The way back gets its new picture only together with its new place, once the result is
    // known.
    EXPECT_FALSE(askedForBitmap("tourresultlobby.bmp"));
}

TEST_F(TourResultTest, TheButtonsAskTheLobby) {
    finish(3);
    prizes(9, {{6, 1, 3}, {6, 1, 3}, {6, 1, 3}});
    // The closed state matters for the end of the loop: in it, closing the table window leads to a
    // request to "mahjong".
    ASSERT_TRUE(client->changeState(kClosedState));
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    QXMahjongFrame* table = view.getMahjongFrame();
    std::vector<bool> tableCloses;  // whether each could be refused
    // Notes each close request and whether it may be refused; Skip() passes it on, so that the
    // table's own handler runs as well.
    table->Bind(wxEVT_CLOSE_WINDOW, [&tableCloses](wxCloseEvent& event) {
        tableCloses.push_back(event.CanVeto());
        event.Skip();
    });
    // The order of the rows counts. CLOSE is first and LOBBY last; both close the table, but the
    // table sends its own request to "mahjong" only the first time, so a LOBBY row placed before
    // CLOSE would upset the check at the end of the loop.
    const struct {
        Button which;
        std::vector<Request> lobby;
        std::vector<std::wstring> pages;
        bool closesTable;
    } cases[] = {
        {Button::CLOSE, {{2, 0}}, {}, true},
        {Button::RECORD, {{9, 0}}, {}, false},
        {Button::SAIKUANG, {{1, 500}}, {}, false},
        {Button::LINGQU0, {}, {L"AccountInformation"}, false},
        {Button::LINGQU1, {}, {L"AccountInformation"}, false},
        {Button::LINGQU2, {}, {L"AccountInformation"}, false},
        {Button::AWARD, {}, {}, false},
        {Button::LOBBY, {{2, 0}}, {}, true},
    };
    for (const auto& c : cases) {
        const char* name = QXTourResultPanel::layoutId(c.which);
        // All three records start empty for each button, as the window and the table are the same
        // throughout.
        host.dispatcher.posted.clear();
        host.ui.pages.clear();
        tableCloses.clear();
        click(button(frame, c.which));
        // The request to the lobby is already posted when the click returns, whereas the table's
        // close takes place only in settle().
        EXPECT_EQ(c.lobby, takeRequests("lobby")) << name;
        EXPECT_EQ(c.pages, host.ui.pages) << name;
        EXPECT_TRUE(tableCloses.empty()) << name << ": the table's close request waits in its queue";
        settle();
        // One entry of true means a single close request, and one that the table could have
        // refused.
        EXPECT_EQ(c.closesTable ? std::vector<bool>{true} : std::vector<bool>{}, tableCloses) << name;
        // In its closing state the table window asks the game manager, once,
        // to close it at once.
        const std::vector<Request> closing = {{2, viewValue()}};
        EXPECT_EQ(c.which == Button::CLOSE ? closing : std::vector<Request>{}, takeRequests("mahjong")) << name;
    }
}

TEST_F(TourResultTest, TheButtonsDoNothingForAnotherKindOfClient) {
    finish(3);
    prizes(9, {{6, 1, 3}, {6, 1, 3}, {6, 1, 3}});
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    // Changed only after the window is made, so the buttons were set up for a tournament seat and
    // it is at the click that the kind is looked at.
    session->setKind(vtl::ActiveSession::RingSeat);
    for (Button which : {Button::CLOSE, Button::LOBBY, Button::RECORD, Button::SAIKUANG, Button::LINGQU0,
                         Button::LINGQU1, Button::LINGQU2})
        click(button(frame, which));
    // Lets queued events run before the checks, so that a close request waiting for the table
    // would show up too.
    settle();
    EXPECT_TRUE(host.dispatcher.posted.empty());
    EXPECT_TRUE(host.ui.pages.empty());
}

TEST_F(TourResultTest, MinimiseIconizesTheWindowWhateverTheClient) {
    session->setKind(vtl::ActiveSession::RingSeat);
    auto* frame = new IconizeRecorder(&view, view.getMahjongFrame(), wxID_ANY, "r", wxPoint(0, 0),
                                      wxSize(400, 360), kResultStyle);
    // The recorder is made directly and not through the factory, so the panel has to be attached
    // here before its button can be found.
    frame->attachPanel();
    click(button(frame, Button::MIN));
    EXPECT_EQ(std::vector<bool>{true}, frame->iconized);
    EXPECT_TRUE(host.dispatcher.posted.empty());
}

// The status and session values a window is painted with, and what should come of it: the places
// sent to the movie and whether the background is drawn.
struct PaintCase {
    const char* name;
    bool finished;
    int32_t finalRank;
    int16_t sessionRank, standing;
    std::vector<std::wstring> sent;  // "setRank" arguments, one per call
    bool drawn;
};

TEST_F(TourResultTest, ThePaintSendsThePlaceOnceItIsAboveZero) {
    // The place follows the rule of shownPlace: final rank 3 wins over the session's 9, and -1
    // gives way to rank 7 only with a standing above 0. Nothing is sent for places of 0 or less,
    // though the background is drawn. Before the tournament is finished, neither happens.
    const PaintCase cases[] = {
        {"not finished", false, 3, 9, 2, {}, false},
        {"the final rank", true, 3, 9, 2, {L"3"}, true},
        {"the session's rank stands in", true, -1, 7, 5, {L"7"}, true},
        {"no standing: no place", true, -1, 7, 0, {}, true},
        {"place 0", true, 0, 7, 5, {}, true},
    };
    for (const PaintCase& c : cases) {
        client->getStatus().finished = c.finished;
        client->getStatus().finishCode = c.finalRank;
        session->setRank(c.sessionRank);
        session->setStanding(c.standing);
        QXTourResultFrame* frame = open();
        ASSERT_NE(nullptr, frame) << c.name;
        QXTourResultPanel* panel = frame->getPanel();
        vtl::FlashStandIn* movie = vtl::findFlashStandIn(L"LumoraTicketMain.swf");
        ASSERT_NE(nullptr, movie) << c.name;
        wxBitmap canvas(400, 360);
        {
            wxMemoryDC dc(canvas);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Three paints and at most one "setRank" expected: a place that has been sent is not
            // sent again.
            for (int paints = 0; paints < 3; ++paints) panel->paint(dc);
        }
        std::vector<std::wstring> sent;
        for (const auto& call : movie->getCalls(L"setRank")) sent.push_back(call.arguments.at(0));
        EXPECT_EQ(c.sent, sent) << c.name;
        // The mark is set only by a real sending, so a window with no place yet goes on trying at
        // later paints.
        EXPECT_EQ(!c.sent.empty(), panel->isRankSent()) << c.name;
        const wxImage image = canvas.ConvertToImage();
        // The canvas began white, so a pixel still white at its middle means that the paint drew
        // nothing there.
        const bool white = image.GetRed(200, 180) == 255 && image.GetGreen(200, 180) == 255 &&
                           image.GetBlue(200, 180) == 255;
        EXPECT_EQ(c.drawn, !white) << c.name << ": the background";
        frame->Destroy();
        settle();
    }
}

TEST_F(TourResultTest, APlaceThatComesLaterIsSentAtTheNextPaint) {
    finish(-1);
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    vtl::FlashStandIn* movie = vtl::findFlashStandIn(L"LumoraTicketMain.swf");
    wxBitmap canvas(400, 360);
    wxMemoryDC dc(canvas);
    // No place is known, so this paint sends nothing and must not use up the one sending.
    frame->getPanel()->paint(dc);
    EXPECT_TRUE(movie->getCalls(L"setRank").empty());
    client->getStatus().finishCode = 6;
    // Of these two paints the first sends the new 6 and the second finds it sent, which leaves a
    // single call.
    frame->getPanel()->paint(dc);
    frame->getPanel()->paint(dc);
    ASSERT_EQ(1u, movie->getCalls(L"setRank").size());
    EXPECT_EQ(L"6", movie->getCalls(L"setRank")[0].arguments.at(0));
}

TEST_F(TourResultTest, DraggedByItsTopStripAndUnshapedByADoubleClickThere) {
    finish(2);
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    frame->Show();
    frame->Move(100, 100);
    const wxPoint start = frame->GetPosition();
    // A press at y 40 is outside the strip and captures nothing; y 10 here, and y 20 for the
    // double clicks below, are inside.
    sendMouse(frame, wxEVT_LEFT_DOWN, wxPoint(50, 40), true);  // below the strip
    EXPECT_FALSE(frame->HasCapture());
    sendMouse(frame, wxEVT_LEFT_DOWN, wxPoint(50, 10), true);
    EXPECT_TRUE(frame->HasCapture());
    // The window moves by the way from the press to this point: 80 - 50 = 30 and 25 - 10 = 15.
    sendMouse(frame, wxEVT_MOTION, wxPoint(80, 25), true);
    EXPECT_EQ(start + wxPoint(30, 15), frame->GetPosition());
    sendMouse(frame, wxEVT_LEFT_UP, wxPoint(80, 25), false);
    EXPECT_FALSE(frame->HasCapture());

    // Each double click in the strip turns the shape to its opposite: off here, untouched by the
    // click at y 50, and on again with the last one.
    sendMouse(frame, wxEVT_LEFT_DCLICK, wxPoint(390, 20), false);
    EXPECT_FALSE(frame->isShaped());
    sendMouse(frame, wxEVT_LEFT_DCLICK, wxPoint(390, 50), false);  // below the strip
    EXPECT_FALSE(frame->isShaped());
    sendMouse(frame, wxEVT_LEFT_DCLICK, wxPoint(390, 20), false);
    EXPECT_TRUE(frame->isShaped()) << "twice restores the shape";
}

TEST_F(TourResultTest, ThePanelsTopStripDragsTheFrame) {
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    frame->Show();
    ASSERT_TRUE(frame->isShaped());
    sendMouse(frame->getPanel(), wxEVT_LEFT_DCLICK, wxPoint(370, 10), false);  // past the panel's strip
    // The panel passes its events on through the queue. Without emptying it here, the next check
    // would hold even if this click had been passed on.
    settle();
    EXPECT_TRUE(frame->isShaped());
    // The same click at x 40 is inside the panel's strip. The frame keeps its shape until the
    // queue runs, and only the second settle() takes it away.
    sendMouse(frame->getPanel(), wxEVT_LEFT_DCLICK, wxPoint(40, 10), false);
    EXPECT_TRUE(frame->isShaped()) << "queued to the frame";
    settle();
    EXPECT_FALSE(frame->isShaped());
}

TEST_F(TourResultTest, ACloseRequestLeavesTheWindowOpen) {
    // The weak reference turns null when the window is deleted, so it can still be asked after
    // settle(), where a plain pointer would dangle.
    wxWeakRef<QXTourResultFrame> frame(open());
    ASSERT_TRUE(frame);
    frame->Show();
    // Close() answers false when the window refuses. The checks after settle() make sure that it
    // was not scheduled for deletion either.
    EXPECT_FALSE(frame->Close());
    settle();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame.get()));
    EXPECT_TRUE(frame->Close(true)) << "a close that cannot be refused takes it";
    settle();
    EXPECT_FALSE(frame);
}

TEST_F(TourResultTest, WithoutItsLayoutOnlyTheShapedFrameIsLeft) {
    const wxString layout = wxString::FromUTF8(builtResources() + "/TourResultFrame.xrc");
    // Only the window's own layout is taken out. It is loaded back right after open(), before an
    // ASSERT can end the test, because the resources are shared by the whole program.
    ASSERT_TRUE(wxXmlResource::Get()->Unload(layout));
    finish(1);
    QXTourResultFrame* frame = open();
    EXPECT_TRUE(wxXmlResource::Get()->Load(layout));
    EXPECT_TRUE(log.contains("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(nullptr, frame->getPanel());
    EXPECT_TRUE(frame->isShaped());
    EXPECT_EQ(view.getMahjongFrame(), frame->GetParent());
    // The movie belongs to the panel, so without a layout none is created. The frame still has its
    // title, which does not depend on the panel.
    EXPECT_EQ(nullptr, vtl::findFlashStandIn(L"LumoraTicketMain.swf"));
    frame->Show();
    EXPECT_EQ(loadString("mahjong", 130), frame->GetTitle().ToStdWstring());
}

TEST_F(TourResultTest, WithoutTheModulesResourcesThereIsNoMovieButTheButtonsStand) {
    finish(3);
    // Taken away before open(), since the panel looks for the movie and the pictures while it is
    // being made.
    host.folders.removeFolder("mahjong");
    QXTourResultFrame* frame = open();
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, frame->getPanel());
    EXPECT_EQ(nullptr, frame->getPanel()->getMovie());
    EXPECT_TRUE(log.contains("No resources of mahjong: the tournament result window shows no movie"))
        << log.text();
    EXPECT_FALSE(frame->isShaped()) << "no bitmaps either";
    EXPECT_TRUE(button(frame, Button::LOBBY)->IsShown());
    // LOBBY moves up to y 327 even without its picture, while CLOSE, in the next check, does not
    // move without one.
    EXPECT_EQ(wxPoint(163, 327), button(frame, Button::LOBBY)->GetPosition());
    EXPECT_EQ(wxPoint(374, 6), button(frame, Button::CLOSE)->GetPosition()) << "no strip: the layout's place";
    EXPECT_TRUE(button(frame, Button::MIN)->IsShown());
}

}  // namespace
