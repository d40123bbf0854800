// The advertising windows under Xvfb: the addresses their clicks open in
// the desktop's browser (recorded here, never launched), their cursors, the
// advertising frame's place beside its parent and its notice without a movie.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "WindowsTestHost.h"
#include "dialogs/adverts/QXAnimationCtrl.h"
#include "dialogs/adverts/QXTourAdvFrame.h"
#include "dialogs/common/WebBrowser.h"
#include "dialogs/common/WebSite.h"
#include "vtl/FlashStandIn.h"
#include "vtl/Log.h"
#include "windows/helpers/WindowHelpers.h"

namespace {

// The constructor registers this object through setWebBrowser and the destructor clears that
// registration, so no pointer to a dead recorder stays behind. Keep one alive at a time:
// destroying either of two would unregister the other. open reports success, so callers take the
// path of a browser that worked.
class RecordingBrowser : public WebBrowser {
public:
    RecordingBrowser() { setWebBrowser(this); }
    ~RecordingBrowser() override { setWebBrowser(nullptr); }
    bool open(const std::wstring& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::wstring> opened;
};

// ProcessEvent runs the handlers before it returns, so a test can check the result on the next
// line without running an event loop.
void send(wxWindow* window, wxEvent& event) {
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Only the release is sent, with no press before it, so the windows have to act on the button
// going up.
void leftUp(wxWindow* window) {
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(wxPoint(5, 5));
    send(window, up);
}

// The cursor the window sets; not ok when it lets the event pass.
wxCursor cursorOver(wxWindow* window) {
    wxSetCursorEvent event(5, 5);
    send(window, event);
    return event.GetCursor();
}

// The toolkit's kind of a cursor (its GDK cursor type); -1 for none.
int cursorKind(const wxCursor& cursor) {
    using CursorType = int (*)(void*);
    // The symbol is looked up at run time among the libraries already loaded, which spares the
    // test GDK's headers. The static keeps the result for later calls.
    static auto cursorType = reinterpret_cast<CursorType>(dlsym(RTLD_DEFAULT, "gdk_cursor_get_cursor_type"));
    EXPECT_NE(nullptr, cursorType);
    return cursor.IsOk() && cursorType ? cursorType(cursor.GetCursor()) : -1;
}

// The comparison with the arrow matters when kinds cannot be read: every kind is then -1, the
// first test would pass by itself, and only the second makes the answer false.
bool isHand(const wxCursor& cursor) {
    return cursorKind(cursor) == cursorKind(wxCursor(wxCURSOR_HAND)) &&
           cursorKind(cursor) != cursorKind(wxCursor(wxCURSOR_ARROW));
}

class AdvertTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the host is in place when the frame is
    // created.
    AdvertTest() {
        host.folders.setFolder("mahjong", windowstest::builtResources());
        parent = new wxFrame(nullptr, wxID_ANY, "table", wxPoint(40, 30), wxSize(300, 200));
    }
    ~AdvertTest() override {
        // Destroy only schedules a top-level window for deletion; the idle pass carries it out.
        // Both run in the destructor's body, so the parent and its child windows go while the
        // host, browser and log still exist.
        parent->Destroy();
        wxTheApp->ProcessIdle();
    }
    void setSites() {
        // One site ends without a slash and the other with one. The addresses expected below have
        // exactly one slash before the path in both cases, so both ways of joining are covered.
        host.infos.config.strings[kAdvertSiteKey] = L"https://ads.example.com";
        host.infos.config.strings[kPlayerSiteKey] = L"https://player.example.com/";
    }
    QXTourAdvFrame* advertFrame() {
        // The frame is created in two steps and then belongs to its parent, which deletes it;
        // tests must not delete it themselves. wxFRAME_FLOAT_ON_PARENT needs a parent that is not
        // null.
        auto* frame = new QXTourAdvFrame;
        frame->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(260, 120),
                      wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT);
        return frame;
    }

    windowstest::WindowsHost host;
    RecordingBrowser browser;
    vtl::LogCapture log;
    wxFrame* parent = nullptr;
};

TEST_F(AdvertTest, TheAnimationOpensItsClickThroughPageUnderTheHand) {
    setSites();
    auto* advert = new QXAnimationCtrl;
    ASSERT_TRUE(advert->Create(parent, wxID_ANY, wxNullAnimation));
    advert->setAdvertId(42);
    EXPECT_TRUE(isHand(cursorOver(advert)));
    leftUp(advert);
    EXPECT_EQ(std::vector<std::wstring>{L"https://ads.example.com/cms/dpages/adv_click.php?adv_id=42&src=1"},
              browser.opened);
}

// setSites is left out on purpose: the click must open nothing and log the path it could not
// complete, including the advert's id.
TEST_F(AdvertTest, WithoutItsSiteTheAnimationOpensNothing) {
    auto* advert = new QXAnimationCtrl;
    ASSERT_TRUE(advert->Create(parent, wxID_ANY, wxNullAnimation));
    advert->setAdvertId(42);
    leftUp(advert);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(log.contains("Warning!!!No web address for /cms/dpages/adv_click.php?adv_id=42&src=1"))
        << log.text();
}

TEST_F(AdvertTest, TheFrameStandsBesideItsParent) {
    QXTourAdvFrame* frame = advertFrame();
    frame->Show();
    // The frame was created at wxDefaultPosition, so the test never passes this point in. It is
    // the expected place for the fixture's sizes, a parent of 300 by 200 at (40, 30) and a frame
    // of 260 by 120.
    EXPECT_EQ(wxPoint(309, 381), frame->GetPosition());
}

TEST_F(AdvertTest, WithoutAMovieTheFrameLeadsToThePlayersDownloadPage) {
    setSites();
    QXTourAdvFrame* frame = advertFrame();
    EXPECT_TRUE(isHand(cursorOver(frame)));
    leftUp(frame);
    EXPECT_EQ(std::vector<std::wstring>{L"https://player.example.com/shockwave/download/index.cgi?"
                                        L"P1_Prod_Version=ShockwaveFlash"},
              browser.opened);
}

TEST_F(AdvertTest, WithAMovieTheFrameLeavesTheMouseToIt) {
    setSites();
    QXTourAdvFrame* frame = advertFrame();
    // The frame takes ownership of the movie. The sites are set, so the empty list at the end
    // comes from the movie being there and not from a missing address.
    frame->setMovie(std::make_unique<vtl::FlashStandIn>());
    EXPECT_NE(nullptr, frame->getMovie());
    EXPECT_FALSE(cursorOver(frame).IsOk());
    leftUp(frame);
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(AdvertTest, TheNoticeIsARectangleWithTheNoticeText) {
    QXTourAdvFrame* frame = advertFrame();
    const wxSize size = frame->GetClientSize();
    // The fixed points probed below, such as (10, 10) and the text's start, need a client area
    // comfortably larger than they are, so a smaller one stops the test here.
    ASSERT_GT(size.GetWidth(), 60);
    ASSERT_GT(size.GetHeight(), 60);
    // The canvas is 20 pixels larger each way than the client area, so paint that spills over the
    // right or bottom edge shows up on the white margin.
    wxBitmap canvas(size.GetWidth() + 20, size.GetHeight() + 20);
    {
        // The inner block destroys the context, which releases the bitmap, before the bitmap is
        // converted to an image.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxGREEN_BRUSH);
        frame->paintNotice(dc);
    }
    const wxImage image = canvas.ConvertToImage();
    auto colourAt = [&image](int x, int y) {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    const int w = size.GetWidth(), h = size.GetHeight();
    // The far edges are at w - 1 and h - 1: in a client area 260 wide the border columns are 0 and
    // 259.
    for (const wxPoint edge : {wxPoint(w / 2, 0), wxPoint(0, h / 2), wxPoint(w - 1, h / 2), wxPoint(w / 2, h - 1)})
        EXPECT_EQ(*wxRED, colourAt(edge.x, edge.y)) << "the context's pen at " << edge.x << "," << edge.y;
    EXPECT_EQ(*wxGREEN, colourAt(10, 10)) << "the context's brush";
    EXPECT_EQ(*wxWHITE, colourAt(w + 5, 5)) << "the client area only";
    EXPECT_EQ(*wxWHITE, colourAt(5, h + 5));
    // The text starts at (30, 30); above and left of it only the brush.
    int inked = 0;
    // The loops skip the one-pixel border. Whatever is not pure green counts as ink, blended edge
    // pixels of the letters included, and the limit of 29 leaves one pixel of slack before the
    // text's start.
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const bool brush = colourAt(x, y) == *wxGREEN;
            if (!brush && (x < 29 || y < 29)) ADD_FAILURE() << "ink at " << x << "," << y;
            inked += brush ? 0 : 1;
        }
    EXPECT_GT(inked, 0) << "text " << QXTourAdvFrame::kNoticeText << " is drawn";
    EXPECT_FALSE(loadString("mahjong", QXTourAdvFrame::kNoticeText).empty());

    // Font and colour are read from their functions, since the pixel scan above only proves that
    // something was drawn.
    const wxFont font = QXTourAdvFrame::noticeFont();
    EXPECT_TRUE(font.GetUnderlined());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, font.GetWeight());
    EXPECT_EQ(wxFONTSTYLE_NORMAL, font.GetStyle());
    EXPECT_EQ(wxColour(3, 147, 255), QXTourAdvFrame::noticeColour());
}

}  // namespace
