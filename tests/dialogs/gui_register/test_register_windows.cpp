// The ring-game buy-in and tournament registration windows as their views
// make them: shape, movie set-up, what the movie is told, the movie's
// answers, the close button, the system close, dragging, and missing
// resources.
#include <wx/bmpbuttn.h>

#include "RegisterWindowFixture.h"
#include "dialogs/register/GenericRegisterWindow.h"
#include "dialogs/register/PublicGameRegisterWindow.h"
#include "dialogs/register/RegisterMovieCalls.h"
#include "dialogs/register/TournamentRegisterWindow.h"
#include "session/ring/PGS_WaitingRebuy.h"
#include "vtl/Text.h"

namespace {

using namespace registertest;

// Puts a ring seat into the buy-in state, lets the view make the window, and then plays the
// movie's part by firing its calls.
class RingBuyInWindow : public RegisterWindowFixture {
protected:
    // The ring seat in the buy-in: its view shows the window.
    void attach() {
        seat(vtl::ActiveSession::RingSeat, STATE_BUY_IN);
        // Adding the view is enough to show the window, because the client is already in the
        // buy-in state.
        ASSERT_TRUE(client->addView(&view));
        frame = dynamic_cast<QXPublicGameRegisterFrame*>(view.getPublicGameRegisterFrame());
        ASSERT_NE(frame, nullptr);
        panel = frame->getPanel();
        ASSERT_NE(panel, nullptr);
    }
    // Calls "RegisterGame" the way the movie does, with the answer first and any amount after it,
    // and expects the call to be handled whatever its outcome.
    void fire(const std::vector<std::wstring>& arguments) {
        ASSERT_NE(panel->getContainer(), nullptr);
        EXPECT_TRUE(vtl::asFlashStandIn(panel->getContainer())->fire(L"RegisterGame", arguments));
    }

    RingPlayerView view;
    // Set by attach(); the windows themselves are the view's affair, so nothing here deletes them.
    QXPublicGameRegisterFrame* frame = nullptr;
    QXPublicGameRegisterPanel* panel = nullptr;
};

TEST_F(RingBuyInWindow, MadeShapedOnTheFirstShowTellingTheMovieTheBuyIn) {
    attach();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->isShaped());
    // Masked and compared with the whole constant, so each of its bits has to be set, not just
    // one.
    EXPECT_EQ(frame->GetWindowStyleFlag() & QXRegisterFrameBase::kShapedStyle, QXRegisterFrameBase::kShapedStyle);
    EXPECT_FALSE(isDecorated(frame));
    EXPECT_EQ(frame->getView(), &view);
    EXPECT_EQ(frame->GetLabel(), text(401));
    EXPECT_EQ(host.ui.bitmapsAskedFor.front(), "mahjong/publicgameregister.bmp") << "the shape comes first";

    EXPECT_EQ(panel->GetId(), QXPublicGameRegisterPanel::kPanelId);
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(198, 235, 242));
    EXPECT_EQ(panel->getView(), &view);
    ASSERT_NE(panel->getCloseButton(), nullptr);
    EXPECT_EQ(panel->getCloseButton()->GetId(), 8701);
    EXPECT_EQ(panel->getCloseButton()->GetPosition(), wxPoint(380, 5));
    EXPECT_TRUE(panel->getCloseButton()->GetBitmapLabel().IsOk());
    EXPECT_EQ(panel->getDisplayMode(), kModeBuyIn);

    vtl::FlashStandIn* movie = registerMovie();
    ASSERT_NE(movie, nullptr);
    // The lookup by file name and the panel's own container have to lead to the same movie, so one
    // movie was made, not a second beside it.
    EXPECT_EQ(movie, vtl::asFlashStandIn(panel->getContainer()));
    EXPECT_EQ(movie->getMovieFile(), L"GameRegister.swf");
    EXPECT_EQ(movie->getKind(), vtl::FlashStandIn::kPlayerWindow);
    EXPECT_EQ(movie->getWindowStyle(), 0x50000000u);
    const vtl::PlayerRect& rect = movie->getPlayerRect();
    // Edges, not sizes: the movie is 400 wide and 243 high, starting below the window's top strip.
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({10, 35, 410, 278}));
    EXPECT_TRUE(movie->hasCallHandler());
    const auto calls = movie->getCalls(kGameTypeInfoCall);
    ASSERT_EQ(calls.size(), 1u);
    // The token and the user id are joined by a colon in one argument. Of the rest, 7, account 2
    // and the buy-in of 400 come from seat(); the third and fourth arguments change with the
    // state, as the rebuy test shows.
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::wstring>{L"4242424242:77", L"7", L"0", L"30", L"2", L"0", L"400", L"400"}));
}

TEST_F(RingBuyInWindow, TheSessionTokenIsNeverPrinted) {
    attach();
    vtl::FlashStandIn* movie = registerMovie();
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(movie->getCalls(kGameTypeInfoCall).size(), 1u);
    // The movie does receive the real token, as the test above checks; what must hide it is the
    // text made for showing the call.
    const std::wstring described = movie->describe(movie->getCalls(kGameTypeInfoCall)[0]);
    EXPECT_EQ(described.find(L"4242424242"), std::wstring::npos) << vtl::toAnsi(described);
    EXPECT_NE(described.find(vtl::FlashStandIn::kMask), std::wstring::npos);
    for (const std::wstring& line : movie->getShownLines())
        EXPECT_EQ(line.find(L"4242424242"), std::wstring::npos) << vtl::toAnsi(line);
    // The capture is a fixture member, so it has been listening since before the window was made.
    EXPECT_FALSE(log.contains(kTokenText)) << log.text();
}

TEST_F(RingBuyInWindow, EachShowTellsTheMovieTheFormOfTheState) {
    attach();
    // A state without the form in between hides the window, so the rebuy is a second show and not
    // a change under a visible window.
    ASSERT_TRUE(client->changeState(STATE_JOIN_WAITING_LIST));
    EXPECT_FALSE(frame->IsShown());
    ASSERT_TRUE(client->changeState(STATE_WAITING_REBUY));
    settle();
    EXPECT_TRUE(frame->IsShown());
    const auto calls = registerMovie()->getCalls(kGameTypeInfoCall);
    // The first call came from attach(), so index 1 is the one for the rebuy.
    ASSERT_EQ(calls.size(), 2u);
    // In the buy-in these two arguments were 0 and 30.
    EXPECT_EQ(calls[1].arguments.at(2), L"1");
    EXPECT_EQ(calls[1].arguments.at(3), L"45");
    EXPECT_EQ(panel->getDisplayMode(), kModeRebuy);
    EXPECT_EQ(frame->GetLabel(), text(402));
}

TEST_F(RingBuyInWindow, TheCloseButtonOnlyTellsTheMovie) {
    attach();
    vtl::FlashStandIn* movie = registerMovie();
    // Drops the set-up call, so that whatever is counted after the click was caused by it.
    movie->clearCalls();
    host.connections.connection.sent.clear();
    click(panel->getCloseButton(), panel->getCloseButton()->GetId());
    ASSERT_EQ(movie->getCalls().size(), 1u);
    // The button does not leave the game: state, window and connection stay as they are. Leaving
    // takes the movie's own "exit" answer.
    EXPECT_EQ(movie->getCalls()[0].name, L"FlashExit");
    EXPECT_TRUE(movie->getCalls()[0].arguments.empty());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_TRUE(host.connections.connection.sent.empty());
    EXPECT_TRUE(takeBoxes().empty());
}

TEST_F(RingBuyInWindow, TheSystemCloseIsRefused) {
    attach();
    // Close() returns false when the handler vetoes the event; settle() then gives a deletion put
    // off until idle the chance to show itself.
    EXPECT_FALSE(frame->Close());
    settle();
    EXPECT_EQ(view.getPublicGameRegisterFrame(), frame);
    EXPECT_TRUE(frame->IsShown());
}

// A point to press and whether a drag should start there.
struct PressCase {
    wxPoint at;
    bool drags;
};

TEST_F(RingBuyInWindow, DraggedByItsTopStripOnly) {
    attach();
    // The strip takes x from 0 to 723 and y from 0 to 29: the corners (0, 0) and (723, 29) drag,
    // while y = 30 and x = 724 are the first values outside.
    const PressCase cases[] = {{{100, 10}, true}, {{0, 0}, true}, {{723, 29}, true}, {{100, 30}, false},
                               {{724, 10}, false}, {{200, 200}, false}};
    for (const PressCase& c : cases) {
        frame->Move(40, 50);
        // Read back rather than assumed, so the comparison holds wherever Move() really put the
        // window.
        const wxPoint start = frame->GetPosition();
        sendMouse(frame, wxEVT_LEFT_DOWN, c.at.x, c.at.y, true);
        EXPECT_EQ(frame->HasCapture(), c.drags) << c.at.x << "," << c.at.y;
        // Sent even when no drag began: a motion with the button down must not move the window by
        // itself.
        sendMouse(frame, wxEVT_MOTION, c.at.x + 30, c.at.y + 15, true);
        EXPECT_EQ(frame->GetPosition(), c.drags ? start + wxPoint(30, 15) : start) << c.at.x << "," << c.at.y;
        sendMouse(frame, wxEVT_LEFT_UP, c.at.x + 30, c.at.y + 15, false);
        EXPECT_FALSE(frame->HasCapture());
    }
}

TEST_F(RingBuyInWindow, ThePanelHandsOnlyItsTopStripToTheFrame) {
    attach();
    // Row 30 is the first below the strip and row 29, pressed next, the last inside it.
    sendMouse(panel, wxEVT_LEFT_DOWN, 100, 30, true);
    // The frame hears of the panel's press through the event queue, so captures are checked after
    // the queue has run.
    settle();
    EXPECT_FALSE(frame->HasCapture());
    sendMouse(panel, wxEVT_LEFT_DOWN, 100, 29, true);
    settle();
    EXPECT_TRUE(frame->HasCapture());
    sendMouse(panel, wxEVT_LEFT_UP, 100, 29, false);
    settle();
    EXPECT_FALSE(frame->HasCapture());
}

TEST_F(RingBuyInWindow, AnAmountOfLettersGivesItsBoxOverTheWindow) {
    attach();
    // With no digit at the front there is no amount to read. The user gets a box, the state stays,
    // and no join message (type 0x66) goes out.
    fire({L"OK", L"abc"});
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The window is the box's parent, which keeps the box in front of it.
    EXPECT_EQ(boxes[0].parent, frame);
    EXPECT_EQ(boxes[0].text, text(425));
    EXPECT_EQ(boxes[0].caption, text(2));
    EXPECT_EQ(boxes[0].buttons, 1);
    EXPECT_EQ(boxes[0].seconds, -1);
    EXPECT_TRUE(boxes[0].flag);
    EXPECT_FALSE(boxes[0].callback);
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_TRUE(sent(0x66).empty());
}

TEST_F(RingBuyInWindow, ARefusedRebuyGivesItsBox) {
    attach();
    ASSERT_TRUE(client->changeState(STATE_WAITING_REBUY));
    dynamic_cast<PGS_WaitingRebuy&>(*client->getCurrentState()).answerNoRebuy();  // an answer is pending
    // Throws away boxes from getting this far, so the one counted below belongs to the refused OK.
    takeBoxes();
    fire({L"OK", L"300"});
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, frame);
    EXPECT_EQ(boxes[0].text, text(428));
    EXPECT_EQ(boxes[0].caption, text(2));
}

TEST_F(RingBuyInWindow, OkBuysInWithTheAmountAndTheWindowGoesWithTheState) {
    attach();
    // Reading the amount skips leading blanks and stops at the first character that is no digit,
    // so " 250abc" buys in with 250.
    fire({L"OK", L" 250abc"});
    EXPECT_TRUE(takeBoxes().empty());
    EXPECT_EQ(client->getStateId(), STATE_JOIN_WAITING_LIST);
    const auto joins = sent(0x66);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]->getInt64(2), 250);
    // The window is hidden by the change of state that follows an accepted buy-in.
    EXPECT_FALSE(frame->IsShown());
}

TEST_F(RingBuyInWindow, ExitLeavesAndOtherFunctionsAreNotHandled) {
    attach();
    // The function's name decides, not its arguments: "exit" sent to an unknown function is
    // reported as not handled and leaves the state alone.
    EXPECT_FALSE(vtl::asFlashStandIn(panel->getContainer())->fire(L"SomethingElse", {L"exit"}));
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    fire({L"exit"});
    EXPECT_EQ(client->getStateId(), STATE_TO_BE_DESTROYED);
    EXPECT_EQ(session->getCloseReason(), 16);
}

TEST_F(RingBuyInWindow, WithoutAClientExitHidesTheWindow) {
    view.showPublicGameRegisterFrame(true);  // a view on no client
    frame = dynamic_cast<QXPublicGameRegisterFrame*>(view.getPublicGameRegisterFrame());
    ASSERT_NE(frame, nullptr);
    panel = frame->getPanel();
    EXPECT_TRUE(registerMovie()->getCalls().empty());  // nothing to tell without a client
    // The answer still counts as handled, but there is no client whose change of state could hide
    // the window, so the panel has to do it.
    fire({L"exit"});
    EXPECT_FALSE(frame->IsShown());
}

// A "mahjong" folder with the texts and the movie but no bitmaps.
class WithoutBitmaps : public RingBuyInWindow {
protected:
    // The base constructor has already pointed "mahjong" at the built resources; this replaces
    // that folder before any window is made.
    WithoutBitmaps() {
        folder.write("strings.txt", "1\tMahjong\n");
        host.folders.setFolder("mahjong", folder.path());
    }
    windowstest::TempFolder folder;
};

TEST_F(WithoutBitmaps, TheUserIsToldThroughTheHostAndTheWindowKeepsItsCaption) {
    // Written before attach(), because the movie is looked up while the window is being made.
    folder.write("GameRegister.swf", "placeholder");
    attach();
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // This box has no parent, unlike those that answer the movie.
    EXPECT_EQ(boxes[0].parent, nullptr);
    EXPECT_EQ(boxes[0].text, QXRegisterFrameBase::kMissingResourcesText);
    EXPECT_EQ(boxes[0].buttons, 1);
    // Without a picture there is no shape to cut, so the window keeps the ordinary border and
    // caption.
    EXPECT_FALSE(frame->isShaped());
    EXPECT_TRUE(isDecorated(frame));
    EXPECT_TRUE(frame->IsShown());
    // The button is made all the same, just without a picture.
    EXPECT_FALSE(panel->getCloseButton()->GetBitmapLabel().IsOk());
    ASSERT_NE(registerMovie(), nullptr);
    // Missing bitmaps do not hold up the movie: it is loaded and told the buy-in as usual.
    EXPECT_EQ(registerMovie()->getCalls(kGameTypeInfoCall).size(), 1u);
    panel->Refresh();
    panel->Update();  // paints without a background: nothing of its own
}

TEST_F(WithoutBitmaps, AMissingMovieLoadsTheServicesAddress) {
    host.infos.config.strings["WebServer"] = L"https://games.test";
    attach();
    ASSERT_NE(panel->getContainer(), nullptr);
    // This folder has no GameRegister.swf, so the address is the "WebServer" setting followed by a
    // fixed path to a different movie.
    EXPECT_EQ(vtl::asFlashStandIn(panel->getContainer())->getMoviePath(), L"https://games.test/flex/QXUserInfo.swf");
    // The lookup goes by the local file's name, which the movie loaded from the address does not
    // have.
    EXPECT_EQ(registerMovie(), nullptr);
}

TEST_F(WithoutBitmaps, WithoutTheModulesFolderThereIsNoMovie) {
    // Undoes the folder set in the constructor, so the module is unknown to the host, not merely
    // short of files.
    host.folders.removeFolder("mahjong");
    attach();
    EXPECT_EQ(panel->getContainer(), nullptr);
    EXPECT_EQ(panel->getMovieWindow(), nullptr);
    EXPECT_TRUE(log.contains("Cannot find the resource of mahjong!")) << log.text();
    // From here on the close button and the activation handler run with no container and have to
    // put up with that.
    click(panel->getCloseButton(), 8701);  // nothing to tell
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    frame->GetEventHandler()->ProcessEvent(activate);
    EXPECT_TRUE(frame->IsShown());
}

// The same arrangement for a tournament seat, using the tournament's view, frame and panel.
class TourRegisterWindow : public RegisterWindowFixture {
protected:
    void attach() {
        seat(vtl::ActiveSession::TournamentSeat, STATE_BUY_IN);
        ASSERT_TRUE(client->addView(&view));
        // Asked for outright, whereas the ring view shows its window as soon as it is added.
        view.showTournamentRegisterFrame(true);
        frame = dynamic_cast<QXTournamentRegisterFrame*>(view.getTournamentRegisterFrame());
        ASSERT_NE(frame, nullptr);
        panel = frame->getPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getContainer(), nullptr);
    }
    void fire(const std::vector<std::wstring>& arguments) {
        EXPECT_TRUE(vtl::asFlashStandIn(panel->getContainer())->fire(L"RegisterGame", arguments));
    }
    TourPlayerView view;
    QXTournamentRegisterFrame* frame = nullptr;
    QXTournamentRegisterPanel* panel = nullptr;
};

TEST_F(TourRegisterWindow, TellsTheMovieTheTournamentWithTheTokenAloneMasked) {
    attach();
    EXPECT_TRUE(frame->isShaped());
    EXPECT_EQ(frame->GetLabel(), text(400));
    EXPECT_EQ(panel->GetId(), QXTournamentRegisterPanel::kPanelId);
    EXPECT_EQ(panel->getCloseButton()->GetId(), 8901);
    EXPECT_EQ(panel->getDisplayMode(), kModeRegistration);
    vtl::FlashStandIn* movie = vtl::asFlashStandIn(panel->getContainer());
    const vtl::PlayerRect& rect = movie->getPlayerRect();
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({10, 35, 412, 440}));
    const auto calls = movie->getCalls(kTourTypeInfoCall);
    ASSERT_EQ(calls.size(), 1u);
    // The token stands alone here, without the user id that follows it in the ring game. 500 is
    // the tournament, 5 its account, and 1000 and 100 its two costs, all set by seat().
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::wstring>{L"4242424242", L"0", L"500", L"0", L"30", L"5", L"0", L"1000", L"100"}));
    EXPECT_EQ(movie->describe(calls[0]).find(L"4242424242"), std::wstring::npos);
    EXPECT_FALSE(log.contains(kTokenText));
}

TEST_F(TourRegisterWindow, OkRegistersWithTheTextEnteredAndExitLeaves) {
    attach();
    // 1100 is the sum of the two costs, 1000 + 100; the text after it has to arrive unchanged in
    // field 3 of the registration message.
    fire({L"OK", L"1100", L"Lucky dragon"});
    EXPECT_EQ(client->getStateId(), STATE_REGISTERING);
    const auto registrations = sent(0xC6);
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0]->getWString(3), L"Lucky dragon");
    // Registering has left the buy-in, so the state is put back before "exit" is tried.
    client->changeState(STATE_BUY_IN);
    fire({L"exit"});
    EXPECT_EQ(session->getCloseReason(), 16);
}

TEST_F(TourRegisterWindow, TheCloseButtonOnlyTellsTheMovie) {
    attach();
    vtl::FlashStandIn* movie = vtl::asFlashStandIn(panel->getContainer());
    // Leaves the click's call as the only one to count.
    movie->clearCalls();
    click(panel->getCloseButton(), 8901);
    ASSERT_EQ(movie->getCalls().size(), 1u);
    EXPECT_EQ(movie->getCalls()[0].name, L"FlashExit");
    EXPECT_EQ(client->getStateId(), STATE_BUY_IN);
    EXPECT_FALSE(frame->Close());
    EXPECT_TRUE(frame->IsShown());
}

// Uses the base fixture directly, as its one test builds frame and panel by hand instead of
// through a view.
class GenericRegisterWindow : public RegisterWindowFixture {};

TEST_F(GenericRegisterWindow, OnlyTheRegistryMakesThePanelAndItFollowsItsView) {
    // A registered class is dynamic when wxWidgets has a function to create it by name; the panel
    // has one and the frame does not.
    EXPECT_FALSE(wxClassInfo::FindClass("QXRegisterFrame")->IsDynamic()) << "no create function";
    wxObject* made = wxCreateDynamicObject("QXRegisterPanel");
    auto* panel = dynamic_cast<QXRegisterPanel*>(made);
    ASSERT_NE(panel, nullptr);
    // Created by name, the panel is only default-constructed: it has no window, movie or picture
    // until Create() gives it a parent.
    EXPECT_EQ(panel->getContainer(), nullptr);
    EXPECT_EQ(panel->getBackground(), nullptr);
    EXPECT_EQ(panel->getDisplayMode(), 1);

    seat(vtl::ActiveSession::RingSeat, STATE_BUY_IN);
    RingPlayerView view;
    ASSERT_TRUE(client->addView(&view));
    auto* frame = new QXRegisterFrame;
    frame->create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(420, 320),
                  wxCAPTION | wxCLOSE_BOX, "publicgameregister.bmp");
    panel->Create(frame, wxID_ANY, wxPoint(0, 0), wxSize(420, 320));
    // Comes after the panel's Create(), since the frame passes the view on to the panel it finds
    // inside it.
    frame->setView(&view);
    EXPECT_EQ(panel->getView(), &view);
    // Showing the window is what picks the form and the caption from the client's state.
    frame->Show();
    EXPECT_EQ(panel->getDisplayMode(), kModeBuyIn);
    EXPECT_EQ(frame->GetLabel(), text(401));
    EXPECT_TRUE(frame->isShaped());
    // Deletion of a top-level window waits for idle time, so settle() in the fixture's destructor
    // completes it.
    frame->Destroy();
}

}  // namespace
