/*
 * Drives the table window through its life: making and shaping it, dragging it, closing it, losing
 * its view, and passing moves, minimising and activation on to the windows and services around it.
 * A fixture, made for a session kind and a state, holds the view, the client and a fake host that
 * records message boxes, bitmap requests and sound calls. The tests send events to the frame and
 * read those records. Some work is posted or left for idle time, so settle() has to run before its
 * result can be checked.
 */
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/xrc/xmlres.h>

#include "FrameTestKit.h"
#include "SyntheticMouse.h"
#include "session/core/StateIds.h"
#include "table/window/tblTable.h"
#include "vtl/ActiveSession.h"
#include "vtl/Log.h"
#include "windows/frame/CloseTableCommand.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/frame/QXMahjongPanel.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

using frametest::TableWindowFixture;
using vtl::ActiveSession;

// Whether the toolkit gave the window decorations (a border, a title bar)
// when it made it; asked of the toolkit library the process already uses.
bool isDecorated(wxWindow* frame) {
    using Query = int (*)(void*);
    // The symbol is looked up among the libraries already loaded. If it is not found the function
    // returns false, which would read as "no decorations", so the expectation below makes that
    // case fail instead of passing unnoticed.
    auto query = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_window_get_decorated"));
    EXPECT_NE(query, nullptr);
    return query && query(frame->GetHandle());
}

TEST(MahjongFrame, IsMadeBorderlessAndShapedByItsBackground) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    // Masking with the style and comparing with the whole of it demands every one of its bits,
    // while other bits may be set as well.
    EXPECT_EQ(frame->GetWindowStyleFlag() & QXMahjongFrame::kShapedStyle, QXMahjongFrame::kShapedStyle);
    // The toolkit took the style when it made the window: it has no decorations.
    EXPECT_FALSE(isDecorated(frame));
    EXPECT_TRUE(frame->isShaped());
    EXPECT_EQ(frame->GetSize(), wxSize(1024, 738)) << "the background's size";
    EXPECT_EQ(frame->GetMaxSize(), wxSize(1024, 768));
    EXPECT_TRUE(frame->GetIcon().IsOk());
    ASSERT_NE(frame->getPanel(), nullptr);
    EXPECT_EQ(frame->getView(), table.view);
    // The host keeps the requests in the order they came, so the front one is the first picture
    // the frame asked for.
    const auto& asked = table.host.ui.bitmapsAskedFor;
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "mahjong/mahjongbak.bmp") << "the shape comes first";
}

TEST(MahjongFrame, ShapeLeavesTheMagentaCornersOut) {
    frametest::loadLayouts();
    wxBitmap background(wxImage(wxString::FromUTF8(windowstest::builtResources() + "/mahjongbak.bmp")));
    ASSERT_TRUE(background.IsOk());
    // The region is built from the pixels that differ from the given colour, which is why a
    // magenta corner counts as outside.
    wxRegion shape(background, wxColour(255, 0, 255));
    EXPECT_EQ(shape.Contains(0, 0), wxOutRegion);
    EXPECT_EQ(shape.Contains(1023, 737), wxOutRegion);
    EXPECT_EQ(shape.Contains(512, 15), wxInRegion);
    EXPECT_EQ(shape.Contains(500, 400), wxInRegion);
}

TEST(MahjongFrame, WithoutItsBackgroundKeepsTheLayoutsSizeUnshaped) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    windowstest::TempFolder empty;
    // An empty folder takes the place of the pictures before the frame is made, so neither
    // background nor icon can be found, while the layout, already loaded, still gives the frame
    // its size and panel.
    table.host.folders.setFolder("mahjong", empty.path());
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isShaped());
    EXPECT_FALSE(frame->GetIcon().IsOk());
    EXPECT_EQ(frame->GetSize(), wxSize(1024, 738)) << "the layout's size";
    ASSERT_NE(frame->getPanel(), nullptr);
}

TEST(MahjongFrame, WithoutItsLayoutIsAnEmptyFrameThatSaysWhy) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    const wxString layout = wxString::FromUTF8(windowstest::builtResources() + "/MahjongFrame.xrc");
    // The first unload must succeed and the second must fail. Had the layout been loaded twice, a
    // copy would remain and the frame would still find its panel.
    ASSERT_TRUE(wxXmlResource::Get()->Unload(layout));
    ASSERT_FALSE(wxXmlResource::Get()->Unload(layout)) << "loaded once, by the first view";
    vtl::LogCapture log;
    // Made directly and not through the fixture, so the test attaches the panel and destroys the
    // frame itself.
    auto* frame = new QXMahjongFrame(table.view, nullptr, -1, "t", wxPoint(0, 0), wxSize(1024, 738), 0);
    frame->attachPanel(table.view);
    // Told once, in the module's words; the toolkit is not asked for it.
    EXPECT_EQ(1u, log.count("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    EXPECT_FALSE(log.contains("XRC error")) << log.text();
    EXPECT_EQ(frame->getPanel(), nullptr);
    // The shape comes from the background picture, so it does not depend on the layout.
    EXPECT_TRUE(frame->isShaped());
    EXPECT_FALSE(isDecorated(frame));
    frame->Destroy();
    TableWindowFixture::settle();
    // The resource store is shared by the whole process, so the layout is put back for the tests
    // that run after this one.
    EXPECT_TRUE(wxXmlResource::Get()->Load(layout));
}

// Presses: where in client coordinates, and whether a drag begins.
struct PressCase {
    wxPoint at;
    bool drags;
};

// The strip is 1024 wide and 30 high: 1023, 29 is its last point, while 100, 30 is one row too low
// and 1024, 10 one column too far right.
TEST(MahjongFrame, DragsByItsTopStripOnly) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    const PressCase cases[] = {{{100, 10}, true}, {{0, 0}, true}, {{1023, 29}, true},
                               {{100, 30}, false}, {{1024, 10}, false}, {{500, 400}, false}};
    for (const PressCase& c : cases) {
        // Each case starts from the same place, because the drag before it may have moved the
        // frame.
        frame->Move(40, 50);
        const wxPoint start = frame->GetPosition();
        sendMouse(frame, wxEVT_LEFT_DOWN, c.at.x, c.at.y, true);
        EXPECT_EQ(frame->HasCapture(), c.drags) << c.at.x << "," << c.at.y;
        sendMouse(frame, wxEVT_MOTION, c.at.x + 30, c.at.y + 15, true);
        // The pointer travels 30 right and 15 down, so a frame starting at 40, 50 ends at 70, 65
        // when the press began a drag and stays at 40, 50 when it did not.
        const wxPoint moved = c.drags ? start + wxPoint(30, 15) : start;
        EXPECT_EQ(frame->GetPosition(), moved) << c.at.x << "," << c.at.y;
        sendMouse(frame, wxEVT_MOTION, c.at.x + 30, c.at.y + 15, false);  // button up: no drag
        EXPECT_EQ(frame->GetPosition(), moved);
        sendMouse(frame, wxEVT_LEFT_UP, c.at.x + 30, c.at.y + 15, false);
        EXPECT_FALSE(frame->HasCapture());
    }
}

TEST(MahjongFrame, PanelPassesOnlyItsTopStripToTheFrame) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    sendMouse(frame->getPanel(), wxEVT_LEFT_DOWN, 100, 30, true);
    // Settling before the check matters here: without it a wrongly posted press would still be
    // waiting and the test would pass for the wrong reason.
    TableWindowFixture::settle();
    EXPECT_FALSE(frame->HasCapture());
    sendMouse(frame->getPanel(), wxEVT_LEFT_DOWN, 100, 29, true);
    // The panel posts the press instead of handling it in place, so the frame has no capture until
    // the queue has run.
    EXPECT_FALSE(frame->HasCapture()) << "posted: the frame handles it later";
    TableWindowFixture::settle();
    EXPECT_TRUE(frame->HasCapture());
    sendMouse(frame->getPanel(), wxEVT_LEFT_UP, 100, 29, false);
    TableWindowFixture::settle();
    EXPECT_FALSE(frame->HasCapture());
}

// The two flags pick one of three outcomes: a request to close the table, a question, or, with
// both false, nothing at all. No case sets both.
struct CloseCase {
    int32_t kind;
    int32_t state;
    bool closesAtOnce;
    bool asks;
};

TEST(MahjongFrame, CloseFollowsTheKindAndTheState) {
    const CloseCase cases[] = {
        {ActiveSession::RingObserver, STATE_GAMING, true, false},
        {ActiveSession::TournamentObserver, STATE_ARE_YOU_READY, true, false},
        {ActiveSession::RingSeat, STATE_BUY_IN, true, false},
        {ActiveSession::TournamentSeat, STATE_JOIN_WAITING_LIST, true, false},
        {ActiveSession::RingSeat, STATE_IN_WAITING_LIST, false, false},
        {ActiveSession::RingSeat, STATE_RING_GAME_REST, false, false},
        {ActiveSession::TournamentSeat, STATE_ARE_YOU_READY, false, false},
        {ActiveSession::RingSeat, STATE_GAMING, false, true},
        {ActiveSession::TournamentSeat, STATE_WAITING_SESSION, false, true},
    };
    for (const CloseCase& c : cases) {
        // A new fixture for each case starts with no requests and no boxes, so the counts below
        // belong to this one close.
        TableWindowFixture table(c.kind, c.state);
        QXMahjongFrame* frame = table.showFrame();
        ASSERT_NE(frame, nullptr);
        // Close() returns false because the frame vetoes the event in all these cases, even when
        // it asks at once for the table to be closed.
        EXPECT_FALSE(frame->Close()) << "the frame never goes by itself";
        TableWindowFixture::settle();
        const auto requests = table.mahjongRequests();
        if (c.closesAtOnce) {
            ASSERT_EQ(requests.size(), 1u) << c.kind << "/" << c.state;
            EXPECT_EQ(requests[0].first, 2);
            EXPECT_EQ(requests[0].second, table.viewValue());
        } else {
            EXPECT_TRUE(requests.empty()) << c.kind << "/" << c.state;
        }
        EXPECT_EQ(table.host.ui.boxes.size(), c.asks ? 1u : 0u) << c.kind << "/" << c.state;
        EXPECT_EQ(table.view->getMahjongFrame(), frame) << "the table stays until its view goes";
    }
}

TEST(MahjongFrame, QuestionDuringAGameClosesOnlyOnTheFirstButton) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    // The first question is still open when the second close comes, so a second box appears and
    // both answers can be tried.
    frame->Close();
    frame->Close();
    ASSERT_EQ(table.host.ui.boxes.size(), 2u);
    const auto& box = table.host.ui.boxes[0];
    EXPECT_EQ(box.parent, frame);
    EXPECT_EQ(box.text, loadString("mahjong", 429));
    EXPECT_EQ(box.caption, loadString("mahjong", 430));
    EXPECT_FALSE(box.text.empty());
    EXPECT_EQ(box.buttons, 3);
    EXPECT_EQ(box.seconds, -1);
    EXPECT_TRUE(box.flag);
    ASSERT_TRUE(box.callback);
    // Results 2 and 0 must leave the table alone; 1 is the answer that closes it.
    box.callback->onResult(2);
    box.callback->onResult(0);
    EXPECT_TRUE(table.mahjongRequests().empty());
    box.callback->onResult(1);
    // The second yes arrives after the request has been made and must not add another.
    table.host.ui.boxes[1].callback->onResult(1);
    ASSERT_EQ(table.mahjongRequests().size(), 1u) << "two yes answers ask once";
    EXPECT_EQ(table.mahjongRequests()[0].second, table.viewValue());
}

TEST(MahjongFrame, AnAnswerAfterTheFrameWentDoesNothing) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    frame->Close();
    ASSERT_EQ(table.host.ui.boxes.size(), 1u);
    // The callback is kept in a pointer of its own because it is called after the frame is gone;
    // it must notice that and make no request.
    SafePtr<vtl::MessageBoxCallback> answer = table.host.ui.boxes[0].callback;
    frame->Close(true);  // the toolkit's own close: the frame goes
    TableWindowFixture::settle();
    answer->onResult(1);
    EXPECT_TRUE(table.mahjongRequests().empty());
}

TEST(MahjongFrame, WithoutTheHostsDispatcherAskingLeavesNoTrace) {
    // An observer's close is decided at once, with no question in between, so the missing
    // dispatcher is the one thing that stops the request.
    TableWindowFixture table(ActiveSession::RingObserver, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    vtl::installHostObject(vtl::kEventDispatcher, nullptr);
    frame->Close();
    // The mark may be set only once the request has really gone out. Were it set here, the next
    // close would count as already asked and the table could not be closed.
    EXPECT_FALSE(frame->isTableCloseRequested());
    vtl::installHostObject(vtl::kEventDispatcher, &table.host.dispatcher);
    frame->Close();
    EXPECT_TRUE(frame->isTableCloseRequested());
    EXPECT_EQ(table.mahjongRequests().size(), 1u);
}

TEST(MahjongFrame, ACloseThatCannotBeVetoedDestroysItWhateverTheState) {
    for (int32_t state : {STATE_BUY_IN, STATE_IN_WAITING_LIST, STATE_GAMING}) {
        TableWindowFixture table(ActiveSession::RingSeat, state);
        QXMahjongFrame* frame = table.showFrame();
        ASSERT_NE(frame, nullptr);
        // The weak reference turns null when the frame is deleted, which shows the deletion
        // without touching freed memory.
        wxWeakRef<QXMahjongFrame> watched(frame);
        vtl::LogCapture log;
        EXPECT_TRUE(frame->Close(true));
        // Destroying a top-level window puts off its deletion until idle time, so the frame
        // pointer can still be used up to the settle below, while the view must already have let
        // go of it.
        EXPECT_EQ(table.view->getMahjongFrame(), nullptr) << "the view forgets it at once";
        EXPECT_EQ(table.view->getTableWindow(), nullptr);
        EXPECT_EQ(frame->getPanel(), nullptr) << "its panel went with it";
        TableWindowFixture::settle();
        EXPECT_FALSE(watched) << state;
        EXPECT_TRUE(table.mahjongRequests().empty());
        EXPECT_TRUE(table.host.ui.boxes.empty());
        // The log shows the order of the teardown: the frame begins, its panel goes next, and the
        // sound context hears of it last.
        const std::string text = log.text();
        const auto frameLine = text.find("Deleting QXMahjongFrame ");
        const auto panelLine = text.find("Deleting QXMahjongPanel ");
        const auto soundLine = text.find("SoundContext onFrameShow ");
        ASSERT_NE(frameLine, std::string::npos) << text;
        ASSERT_NE(panelLine, std::string::npos) << text;
        ASSERT_NE(soundLine, std::string::npos) << text;
        EXPECT_LT(frameLine, panelLine);
        EXPECT_LT(panelLine, soundLine);
        // The search starts one character past the first match, so it finds just a second teardown
        // line, if there is one.
        EXPECT_EQ(text.find("Deleting QXMahjongFrame ", frameLine + 1), std::string::npos)
            << "torn down once";
    }
}

TEST(MahjongFrame, WithoutAClientTheToolkitClosesIt) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    wxWeakRef<QXMahjongFrame> watched(frame);
    // Taking the view away from its client leaves the close with no client to judge by, so the
    // frame goes although its state, a running game, would otherwise bring up the question.
    table.client->removeView(table.view);
    EXPECT_TRUE(frame->Close());
    TableWindowFixture::settle();
    EXPECT_FALSE(watched);
    EXPECT_EQ(table.view->getMahjongFrame(), nullptr);
    // The fixture gets its view and client joined again before it is torn down.
    table.client->addView(table.view);
}

TEST(MahjongFrame, AViewThatGoesFirstIsNeverReachedAgain) {
    auto table = std::make_unique<TableWindowFixture>(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table->showFrame();
    ASSERT_NE(frame, nullptr);
    wxWeakRef<QXMahjongFrame> watched(frame);
    table->client->removeView(table->view);
    delete table->view;
    // The deleted view is replaced at once, so that the fixture does not hold a dangling pointer
    // when it is torn down.
    table->view = new frametest::TestView;
    table->client->addView(table->view);
    // Both outcomes are allowed: the frame may be gone already, or wait for idle time. In the
    // second case it must have dropped view and panel, and a close sent to it must do no harm.
    if (watched) {
        // Destroyed, deleted at idle time: meanwhile it knows no view.
        EXPECT_EQ(watched->getView(), nullptr);
        EXPECT_EQ(watched->getPanel(), nullptr);
        watched->Close();
    }
    TableWindowFixture::settle();
    EXPECT_FALSE(watched);
}

TEST(MahjongFrame, KeepsTheTingOptionWindowBesideIt) {
    TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    table.view->showTingOptionFrame(true);
    ASSERT_NE(table.view->getTingOptionFrame(), nullptr);
    wxWindow* ting = table.view->getTingOptionFrame()->getWindow();
    // The ting window exists but is hidden at this point, which the first part of the test depends
    // on.
    ASSERT_FALSE(ting->IsShown());
    const wxPoint before = ting->GetPosition();

    wxMoveEvent hiddenMove(wxPoint(200, 100));
    frame->GetEventHandler()->ProcessEvent(hiddenMove);
    EXPECT_EQ(ting->GetPosition(), before) << "a hidden ting window stays where it is";

    ting->Show();
    wxMoveEvent move(wxPoint(200, 100));
    frame->GetEventHandler()->ProcessEvent(move);
    // The place is the event's position plus a fixed offset of 537, 511: 200 + 537 is 737 and 100
    // + 511 is 611. The frame itself has not moved, so the position is read from the event.
    EXPECT_EQ(ting->GetPosition(), wxPoint(737, 611));
    wxMoveEvent moving(wxRect(10, 20, 1024, 738), wxEVT_MOVING);
    frame->GetEventHandler()->ProcessEvent(moving);
    // The moving event carries a rectangle, and its top left corner takes the same offset: 10 +
    // 537 is 547 and 20 + 511 is 531.
    EXPECT_EQ(ting->GetPosition(), wxPoint(547, 531));
}

TEST(MahjongFrame, MinimisedItStopsTheRankingFollowingTheLobby) {
    TableWindowFixture table(ActiveSession::TournamentSeat, STATE_GAMING);
    QXMahjongFrame* frame = table.showFrame();
    ASSERT_NE(frame, nullptr);
    frametest::CountingRankLink rank;
    table.view->setRankPanel(&rank);
    table.view->showTingOptionFrame(true);
    wxWindow* ting = table.view->getTingOptionFrame()->getWindow();
    ting->Show();
    frame->Move(100, 60);
    TableWindowFixture::settle();

    wxIconizeEvent minimised(frame->GetId(), true);
    frame->GetEventHandler()->ProcessEvent(minimised);
    EXPECT_EQ(rank.detached, 1);
    EXPECT_EQ(rank.attached, 0);
    // The ting window is pushed away while the frame counts as minimised, so the last position
    // check passes only if restoring puts it back beside the frame.
    ting->Move(0, 0);
    wxIconizeEvent restored(frame->GetId(), false);
    frame->GetEventHandler()->ProcessEvent(restored);
    EXPECT_EQ(rank.detached, 1);
    EXPECT_EQ(rank.attached, 1);
    EXPECT_EQ(ting->GetPosition(), frame->GetPosition() + QXMahjongFrame::tingOptionOffset());
    // The counter is a local declared after the fixture and dies before it, so the view must drop
    // its pointer first.
    table.view->setRankPanel(nullptr);
}

// A chat input that counts how often it is given the keyboard focus.
class CountingInput : public wxWindow {
public:
    explicit CountingInput(wxWindow* parent) : wxWindow(parent, 1234) {}
    // The call is counted and not passed on to the base class, so the real keyboard focus stays
    // where it is and the desktop cannot affect the count.
    void SetFocus() override { ++focused; }
    int focused = 0;
};

struct SoundCase {
    wxEventType type;
    bool on;
    const char* call;  // what the sound service hears, with the frame as owner
    int focus;         // times the chat input gets the focus
};

TEST(MahjongFrame, ShowAndActivationReachTheSoundContextAndTheChatInput) {
    const SoundCase cases[] = {
        {wxEVT_SHOW, false, "stopAll", 0},
        {wxEVT_ACTIVATE, false, "deactivated", 0},
        {wxEVT_ACTIVATE, true, "activated", 1},
        {wxEVT_SHOW, true, nullptr, 1},  // no background sound list: nothing to set
    };
    for (const SoundCase& c : cases) {
        TableWindowFixture table(ActiveSession::RingSeat, STATE_GAMING);
        QXMahjongFrame* frame = table.showFrame();
        ASSERT_NE(frame, nullptr);
        wxWindow* chat = new wxWindow(frame->getPanel(), wxID_ANY);
        // The input is a child of the chat window, and the view is given just the chat window, so
        // the focus has to find its way down to the child. Both belong to their parents, which
        // delete them.
        auto* input = new CountingInput(chat);
        table.view->setChatPanel(chat);
        // Showing the frame may already have reached the sound service; clearing the list leaves
        // the calls caused by the event below.
        table.host.sound.calls.clear();
        if (c.type == wxEVT_SHOW) {
            wxShowEvent event(frame->GetId(), c.on);
            frame->GetEventHandler()->ProcessEvent(event);
        } else {
            wxActivateEvent event(wxEVT_ACTIVATE, c.on, frame->GetId());
            frame->GetEventHandler()->ProcessEvent(event);
        }
        if (c.call) {
            ASSERT_EQ(table.host.sound.calls.size(), 1u) << c.call;
            EXPECT_EQ(table.host.sound.calls[0].what, c.call);
            EXPECT_EQ(table.host.sound.calls[0].owner, frame);
        } else {
            // A show event with no background sound list must reach the sound service with
            // nothing, though the chat input still gets the focus.
            EXPECT_TRUE(table.host.sound.calls.empty());
        }
        EXPECT_EQ(input->focused, c.focus);
        // The chat window is deleted along with the frame's panel, so the view lets go of it
        // beforehand.
        table.view->setChatPanel(nullptr);
    }
}

}  // namespace
