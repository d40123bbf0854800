// Under Xvfb: pictures of windows made here, the table frames found by their
// names, and the windows closed at the end of a run.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include <filesystem>
#include <fstream>

#include "OpenWindows.h"
#include "Reporter.h"
#include "Screenshot.h"
#include "WindowCloser.h"

namespace {

using namespace devhost;

// Windows with the class names of the module's table window and frame: the
// host knows them by these names alone.
class tblTable : public wxWindow {
public:
    explicit tblTable(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    // The macro pair gives the class run-time class info of its own, so wx reports "tblTable" as
    // its name; without the pair it would report the name of the base class.
    wxDECLARE_CLASS(tblTable);
};
wxIMPLEMENT_CLASS(tblTable, wxWindow);

// Made without any child window, so its class name is all that can mark it as a table frame.
class QXMahjongFrame : public wxFrame {
public:
    QXMahjongFrame() : wxFrame(nullptr, wxID_ANY, "mahjong") {}
    wxDECLARE_CLASS(QXMahjongFrame);
};
wxIMPLEMENT_CLASS(QXMahjongFrame, wxFrame);

const wxColour kBlue(20, 40, 200), kGreen(30, 180, 60), kRed(200, 40, 40);

// A child window that paints itself one colour, as the scene toolkit would.
wxWindow* paintedChild(wxWindow* parent, const wxColour& colour, int id = wxID_ANY) {
    // The child is given the whole client area here, and its parent owns and deletes it.
    auto* child = new wxWindow(parent, id, wxPoint(0, 0), parent->GetClientSize());
    // The handler lives in the child it paints, so the captured pointer cannot outlive the window;
    // the colour is copied because the caller's may be a temporary.
    child->Bind(wxEVT_PAINT, [child, colour](wxPaintEvent&) {
        wxPaintDC dc(child);
        dc.SetBrush(wxBrush(colour));
        // A visible pen would outline the rectangle in its own colour, and pixels at the edge
        // would no longer match.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(wxPoint(0, 0), child->GetClientSize());
    });
    return child;
}

// The id goes to the child, not to the frame, so passing the table's id yields a frame that holds
// a table window.
wxFrame* paintedFrame(const char* title, wxPoint at, const wxColour& colour, int id = wxID_ANY) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, title, at, wxSize(200, 150));
    paintedChild(frame, colour, id);
    frame->Show();
    return frame;
}

wxColour pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxImage loaded(const std::string& file) {
    wxImage image;
    // wxImage takes ownership of the handler, and the check keeps later calls from adding a second
    // one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // ASSERT returns without a value and so cannot stand in a function that returns an image; on
    // failure the test goes on with an image that holds no picture.
    EXPECT_TRUE(image.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
    return image;
}

class Windows : public ::testing::Test {
protected:
    ~Windows() override {
        // Destroy only queues a top-level window for deletion and the yield carries it out, so no
        // window is left to appear in the next test's picture.
        for (wxTopLevelWindow* window : openTopLevelWindows()) window->Destroy();
        wxYield();
        std::filesystem::remove_all(dir);
    }
    std::string file(const char* name) const { return dir + "/" + name; }

    // The running test's name is part of the path, which keeps tests from finding each other's
    // pictures.
    std::string dir = ::testing::TempDir() + "shots-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A member for the sake of its side effect: members are initialised in the order they are
    // declared, so dir has its value by now and the folder exists before the test body starts.
    bool made = std::filesystem::create_directories(dir);
    std::vector<std::string> written;
    std::string why;
};

TEST_F(Windows, AScreenshotShowsEveryShownWindowAtItsPlaceTheNewestOnTop) {
    paintedFrame("first", wxPoint(0, 0), kBlue);
    paintedFrame("second", wxPoint(100, 50), kGreen);
    // Were this hidden frame counted, the picture would reach to 500 by 450 instead of 300 by 200.
    paintedFrame("hidden", wxPoint(300, 300), kRed)->Hide();
    ASSERT_EQ(saveScreenshot(file("s.png"), written, why), ShotResult::Saved) << why;
    EXPECT_EQ(written, std::vector<std::string>{file("s.png")});  // no table frame

    const wxImage shot = loaded(file("s.png"));
    // The picture spans the shown frames: 0 to 200 and 100 to 300 across, 0 to 150 and 50 to 200
    // down, hence 300 by 200. It starts at 0,0, so picture and screen coordinates agree.
    ASSERT_EQ(shot.GetSize(), wxSize(300, 200));
    EXPECT_EQ(pixel(shot, 50, 40), kBlue);
    EXPECT_EQ(pixel(shot, 150, 100), kGreen);  // the newer window lies over the older
    // Right of the first frame and above the second; the next point is below the first and left of
    // the second. No window covers either, so both keep the fill grey.
    EXPECT_EQ(pixel(shot, 250, 20), wxColour(kScreenGrey, kScreenGrey, kScreenGrey));
    EXPECT_EQ(pixel(shot, 20, 180), wxColour(kScreenGrey, kScreenGrey, kScreenGrey));
}

TEST_F(Windows, ATableFrameIsAlsoSavedWholeWhereAnotherWindowCoversIt) {
    wxFrame* table = paintedFrame("table", wxPoint(0, 0), kRed, XRCID("ID_MAHJONG_VIEW"));
    paintedFrame("over it", wxPoint(50, 50), kGreen);
    ASSERT_EQ(saveScreenshot(file("s.png"), written, why), ShotResult::Saved) << why;
    ASSERT_EQ(written, (std::vector<std::string>{file("s.png"), file("s-table.png")}));

    const wxImage alone = loaded(file("s-table.png"));
    ASSERT_EQ(alone.GetSize(), table->GetSize());
    // The point 100,100 lies in both frames, as the green one covers 50 to 250 across and 50 to
    // 200 down. The frame's own picture must show red there, the picture of the screen green.
    EXPECT_EQ(pixel(alone, 100, 100), kRed);
    EXPECT_EQ(pixel(loaded(file("s.png")), 100, 100), kGreen);
}

TEST_F(Windows, EachTableFrameHasAPictureOfItsOwn) {
    paintedFrame("table 1", wxPoint(0, 0), kRed, XRCID("ID_MAHJONG_VIEW"));
    paintedFrame("table 2", wxPoint(400, 0), kBlue, XRCID("ID_MAHJONG_VIEW"));
    ASSERT_EQ(saveScreenshot(file("s.png"), written, why), ShotResult::Saved) << why;
    // One picture of the screen and one for each table frame; the older frame's file has no number
    // and the next one's ends in 2.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(pixel(loaded(file("s-table.png")), 10, 10), kRed);
    EXPECT_EQ(pixel(loaded(file("s-table2.png")), 10, 10), kBlue);
}

TEST_F(Windows, AWindowShownAndResizedInTheSameStepIsDrawnLaidOut) {
    wxFrame* frame = paintedFrame("grows", wxPoint(0, 0), kBlue);
    wxWindow* child = frame->GetChildren().front();
    // The child now covers 100 to 180 across and 100 to 140 down, so 140,120 is inside it and
    // 20,20 is bare frame. The drawing must use this geometry without waiting for pending events.
    child->SetSize(100, 100, 80, 40);  // no event loop has run since
    wxImage picture;
    ASSERT_TRUE(drawWindow(frame, picture, why)) << why;
    EXPECT_EQ(pixel(picture, 140, 120), kBlue);
    EXPECT_NE(pixel(picture, 20, 20), kBlue);
}

TEST_F(Windows, NothingShownIsToldAndNothingWritten) {
    paintedFrame("hidden", wxPoint(0, 0), kRed)->Hide();
    EXPECT_EQ(saveScreenshot(file("s.png"), written, why), ShotResult::NothingShown);
    EXPECT_EQ(why, "no window is shown");
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(std::filesystem::exists(file("s.png")));
}

TEST_F(Windows, AMissingFolderIsMadeButAFileInTheWayFails) {
    paintedFrame("shown", wxPoint(0, 0), kRed);
    ASSERT_EQ(saveScreenshot(file("new/folder/s.png"), written, why), ShotResult::Saved) << why;
    EXPECT_TRUE(std::filesystem::exists(file("new/folder/s.png")));

    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next save tries to use its name as a folder.
    std::ofstream(file("blocker")) << "a file, not a folder";
    const std::string nowhere = file("blocker/s.png");
    EXPECT_EQ(saveScreenshot(nowhere, written, why), ShotResult::Failed);
    // A result of 0 means the message starts with this text; whatever reason follows it is left
    // open.
    EXPECT_EQ(why.rfind("cannot write " + nowhere, 0), 0u) << why;
    // The earlier save left a name in the list, so this also shows that a failing call empties it.
    EXPECT_TRUE(written.empty());
}

TEST_F(Windows, ATableFrameIsKnownByTheTableWindowItHolds) {
    auto* plain = new wxFrame(nullptr, wxID_ANY, "plain");
    auto* holding = new wxFrame(nullptr, wxID_ANY, "holding");
    auto* panel = new wxPanel(holding);
    new wxWindow(panel, XRCID("ID_MAHJONG_VIEW"));  // deep inside
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    // The dialog is a child of the parent frame in wx's window tree, so a search of all
    // descendants would wrongly find the table window through it.
    auto* dialog = new wxDialog(parent, wxID_ANY, "dialog");
    new wxWindow(dialog, XRCID("ID_MAHJONG_VIEW"));
    EXPECT_FALSE(isTableFrame(plain));
    EXPECT_TRUE(isTableFrame(holding));
    EXPECT_TRUE(isTableFrame(dialog));
    EXPECT_FALSE(isTableFrame(parent));  // a window of its own is no part of the parent
    EXPECT_TRUE(isTableFrame(new QXMahjongFrame));
    auto* byClass = new wxFrame(nullptr, wxID_ANY, "by class");
    // This window has no table id, so only the class name can make the frame count.
    new tblTable(new wxPanel(byClass));
    EXPECT_TRUE(isTableFrame(byClass));
}

TEST_F(Windows, TheTableWindowIsTheTableClassElseTheInnermostWithTheTableId) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "layout", wxPoint(0, 0), wxSize(300, 200));
    // A layout's placeholder holds the table with the same id.
    auto* placeholder = new wxPanel(frame, XRCID("ID_MAHJONG_VIEW"));
    auto* inner = new wxWindow(placeholder, XRCID("ID_MAHJONG_VIEW"));
    frame->Show();
    // Both windows carry the id and both are shown; the inner one, which holds no further match,
    // is the table.
    EXPECT_EQ(findShownTableWindow(), inner);

    auto* newer = new wxFrame(nullptr, wxID_ANY, "newer", wxPoint(0, 0), wxSize(300, 200));
    auto* panel = new wxPanel(newer, XRCID("ID_MAHJONG_VIEW"));
    auto* table = new tblTable(panel);
    newer->Show();
    // The panel around it has the table id while the table itself has none, so the class name must
    // win over the id.
    EXPECT_EQ(findShownTableWindow(), table);  // the newest frame's, by its class
    newer->Hide();
    EXPECT_EQ(findShownTableWindow(), inner);
    frame->Hide();
    EXPECT_EQ(findShownTableWindow(), nullptr);
}

TEST_F(Windows, AreDescribedByClassTitleAndWhetherShown) {
    wxFrame* frame = paintedFrame("Table 7", wxPoint(0, 0), kRed);
    EXPECT_EQ(describeWindow(frame), "wxFrame \"Table 7\"");
    frame->Hide();
    EXPECT_EQ(describeWindow(frame), "wxFrame \"Table 7\" (hidden)");
    frame->Destroy();
    // The object still exists until events are next processed, but a window queued for deletion
    // must already be left out of the list.
    EXPECT_TRUE(openTopLevelWindows().empty());  // on its way: no longer open
}

class Closing : public Windows {
protected:
    // Runs the action with standard output captured and returns what was printed, so that a test
    // can check the lines reported.
    std::string closeAndTell(const std::function<void()>& act) {
        ::testing::internal::CaptureStdout();
        act();
        return ::testing::internal::GetCapturedStdout();
    }
    Reporter reporter;
    // Declared after the reporter it is built with, so it is also destroyed before it.
    WindowCloser closer{reporter};
};

TEST_F(Closing, EachOpenWindowIsAskedOnceAndWhatStaysIsToldAndDestroyed) {
    wxWeakRef<wxFrame> plain = paintedFrame("plain", wxPoint(0, 0), kRed);
    wxWeakRef<wxFrame> stubborn = paintedFrame("stubborn", wxPoint(0, 0), kBlue);
    int asked = 0;
    // This handler replaces the default one, which would destroy the window; as it neither skips
    // the event nor destroys the frame, the window stays open, only hidden.
    stubborn->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent&) {
        ++asked;
        stubborn->Hide();
    });
    wxYield();  // shown on the screen before the end, as a run's windows are
    EXPECT_FALSE(closer.closeOpen());
    // The second call still finds the stubborn window open and answers false, but must not send it
    // another close event, so the count stays at 1.
    EXPECT_FALSE(closer.closeOpen());
    EXPECT_EQ(asked, 1);
    // The weak references turn null only when the windows are really deleted, which this yield
    // does for the plain one.
    wxYield();
    EXPECT_FALSE(plain);
    ASSERT_TRUE(stubborn);

    const std::string out = closeAndTell([&] { closer.destroyRest(); });
    EXPECT_NE(out.find("] window did not close: wxFrame \"stubborn\" (hidden); destroyed\n"),
              std::string::npos)
        << out;
    // The window leaves the list as soon as it is queued for deletion; the object itself goes with
    // the yield below.
    EXPECT_TRUE(openTopLevelWindows().empty());
    wxYield();
    EXPECT_FALSE(stubborn);
}

TEST_F(Closing, AWindowOpenedWhileAnotherClosesIsAskedToo) {
    wxFrame* first = paintedFrame("first", wxPoint(0, 0), kRed);
    wxWeakRef<wxFrame> second;
    first->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent&) {
        second = paintedFrame("second", wxPoint(0, 0), kBlue);
        first->Destroy();
    });
    // The window opened inside the close handler keeps the first call from answering true; the
    // next call closes it and finds nothing left.
    EXPECT_FALSE(closer.closeOpen());
    ASSERT_TRUE(second);
    EXPECT_TRUE(closer.closeOpen());
    EXPECT_TRUE(openTopLevelWindows().empty());
}

}  // namespace
