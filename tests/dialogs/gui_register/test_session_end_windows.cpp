// The windows of the session end: the close box over a shown table window,
// and the tournament result window through the dialog factory.
#include <wx/frame.h>

#include "RegisterWindowFixture.h"
#include "TestClients.h"
#include "windows/DialogFactory.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/view/ObserverViews.h"

namespace {

using namespace registertest;

// Makes a plain frame for the tournament result window and records how.
class ResultWindows : public DialogFactory {
public:
    // Registered for exactly as long as the object lives, so a test has to declare it before the
    // close that is to reach it, and the factory list holds no pointer to it once the test ends.
    ResultWindows() { addDialogFactory(this); }
    ~ResultWindows() override { removeDialogFactory(this); }
    wxWindow* createTourResultFrame(GameClientView& view, wxWindow* parent, int id, const wxString& title,
                                    const wxPoint& position, const wxSize& size, long style) override {
        // The braces fill Asked in its declaration order; reordering the fields there means
        // reordering this list too.
        asked = {&view, parent, id, title, position, size, style};
        made = new wxFrame(parent, id, title, position, size, style);
        return made;
    }
    struct Asked {
        GameClientView* view = nullptr;
        wxWindow* parent = nullptr;
        int id = 0;
        wxString title;
        wxPoint position;
        wxSize size;
        long style = 0;
    } asked;
    // Null until the factory is asked, which is how a test proves that no result window was
    // wanted. The parent window deletes the frame, not this class.
    wxFrame* made = nullptr;
};

class SessionEndWindows : public RegisterWindowFixture {
protected:
    // The record is tested first because a session need not have one; the tournament's name is in
    // place before the client is built on the session.
    void testClient(int32_t kind, int32_t state) {
        session = fakes::makeSession(kind, state, 7, 500);
        if (SafePtr<vtl::TournamentRecord> tournament = session->getTournamentRecord()) tournament->setName(L"Sunday Cup");
        client = new fakes::TestClient(nullptr, session.get(), {0, 4, 16, 67});
        client->syncState();
    }
};

// A close with an empty text asks the factory for the result window; the factory records the
// request, so parent, geometry and style can be compared field by field.
TEST_F(SessionEndWindows, OutOfTheTournamentAfterItsExceptionTheResultStandsOnTheTable) {
    ResultWindows results;
    testClient(vtl::ActiveSession::TournamentSeat, STATE_TOURNAMENT_EXCEPTION);
    TourPlayerView view;
    ASSERT_TRUE(client->addView(&view));
    client->close(CloseReason::TournamentFinished, std::wstring());
    ASSERT_NE(results.made, nullptr);
    // The table window has to be up because the result frame takes it as its parent, and
    // wxFRAME_FLOAT_ON_PARENT needs one.
    EXPECT_TRUE(view.isMahjongFrameShown()) << "the table window comes back first";
    EXPECT_EQ(results.asked.view, &view);
    EXPECT_EQ(results.asked.parent, view.getMahjongFrame());
    EXPECT_EQ(results.asked.id, wxID_ANY);
    EXPECT_EQ(results.asked.title, "QXTourResultFrame");
    EXPECT_EQ(results.asked.position, wxPoint(0, 0));
    EXPECT_EQ(results.asked.size, wxSize(400, 360));
    EXPECT_EQ(results.asked.style, long(wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT));
    EXPECT_TRUE(results.made->IsShown());
    EXPECT_EQ(view.getTourResultFrame(), results.made);
    EXPECT_TRUE(takeBoxes().empty());
    // The table window takes its child with it; the view forgets it.
    view.getMahjongFrame()->Destroy();
    // wxWidgets deletes a destroyed top-level window later, from its idle processing, so the
    // view's pointer can only be checked after settling.
    settle();
    EXPECT_EQ(view.getTourResultFrame(), nullptr);
}

// Same close reason as in the test above, but with a text: one box carries it and the factory is
// never called.
TEST_F(SessionEndWindows, TheServersTextComesInsteadOfTheResult) {
    ResultWindows results;
    testClient(vtl::ActiveSession::TournamentSeat, STATE_BUY_IN);
    TourPlayerView view;
    ASSERT_TRUE(client->addView(&view));
    client->close(CloseReason::TournamentFinished, L"Well played.");
    EXPECT_EQ(results.made, nullptr);
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Well played.");
}

TEST_F(SessionEndWindows, TheCloseBoxStandsOverAShownTableWindow) {
    testClient(vtl::ActiveSession::RingSeat, STATE_IN_WAITING_LIST);
    RingPlayerView view;
    ASSERT_TRUE(client->addView(&view));
    // Adding the view is enough to show the table in this state. The box's parent below depends on
    // it, so the test stops here if the table is hidden.
    ASSERT_TRUE(view.isMahjongFrameShown());
    client->close(CloseReason::SessionLost, std::wstring());
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].parent, view.getMahjongFrame());
    EXPECT_EQ(boxes[0].caption, text(1));
}

// The view is added once; the state change alone brings the table up, without adding the view
// again.
TEST_F(SessionEndWindows, TheTournamentObserverShowsItsTableOutsideTheStatesBeforeATable) {
    testClient(vtl::ActiveSession::TournamentObserver, STATE_BUY_IN);
    TourObserverView view;
    ASSERT_TRUE(client->addView(&view));
    EXPECT_FALSE(view.isMahjongFrameShown());
    client->changeState(STATE_IN_WAITING_LIST);
    EXPECT_TRUE(view.isMahjongFrameShown());
}

}  // namespace
