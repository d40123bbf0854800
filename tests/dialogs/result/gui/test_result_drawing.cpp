// The result bitmaps and their cut-outs, the fan window on a driven clock,
// and the drawn result window, under Xvfb.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>  // wx/weakref.h uses it without including it
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "WindowsTestHost.h"
#include "dialogs/result/bitmaps/BalanceBitmaps.h"
#include "dialogs/result/fan/wxFanWindow.h"
#include "dialogs/result/gdi/QXBalanceFrame.h"
#include "dialogs/result/gdi/QXBalancePanel.h"
#include "dialogs/result/scoredetail/QXAutoFrame.h"
#include "table/loading/ResourceWait.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SRLoaderThread.h"
#include "vtl/Clock.h"

namespace {

using windowstest::builtResources;

// Delivers queued events, then runs one idle pass. wxWidgets deletes top-level windows only in
// idle time after Destroy(), so without this they would outlive the test.
void settle() {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Reads the source picture directly, past the code under test, to serve as the expected image.
wxImage fileImage(const std::string& file) {
    wxImage image;
    image.LoadFile(wxString::FromUTF8(builtResources() + "/" + file), wxBITMAP_TYPE_BMP);
    return image;
}

// The colour of a bitmap's pixel, as drawn.
wxColour pixelOf(const wxBitmap& bitmap, int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxColour pixelOf(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The module's folder, or one of our own, as the host's resources.
class BitmapTest : public ::testing::Test {
protected:
    // Derived fixtures rely on this folder being set before their own constructors build windows
    // that need pictures.
    BitmapTest() { host.folders.setFolder("mahjong", builtResources()); }
    SafePtr<vtl::ModuleResource> resources() { return host.folders.getModuleResource("mahjong", 1); }
    windowstest::WindowsHost host;
};

TEST_F(BitmapTest, TileFacesAreCellsOfTheGrid) {
    BalanceBitmaps bitmaps(resources().get());
    const wxImage grid = fileImage("ltileface0.bmp");
    ASSERT_TRUE(grid.IsOk());
    // The face picture is a grid of nine columns and five rows.
    const int cw = grid.GetWidth() / 9, ch = grid.GetHeight() / 5;
    // The cases fit four consecutive codes to a face and nine faces to a row: 35 / 4 = 8 is the
    // last column of row 0, and 135 / 4 = 33 is row 3, column 6. From 136 on each code has a face
    // of its own, so 143 is column 7 of row 4. The faces tested from row 0 carry a mask, the
    // others do not.
    const struct {
        uint8_t code;
        int column, row;
        bool masked;
    } cases[] = {
        {0, 0, 0, true},   {35, 8, 0, true},  {36, 0, 1, false}, {75, 0, 2, false},
        {108, 0, 3, false}, {135, 6, 3, false}, {136, 0, 4, false}, {143, 7, 4, false},
    };
    for (const auto& c : cases) {
        wxBitmap face;
        bitmaps.getTileFace(c.code, face);
        ASSERT_TRUE(face.IsOk()) << int(c.code);
        EXPECT_EQ(wxSize(cw, ch), face.GetSize()) << int(c.code);
        EXPECT_EQ(c.masked, face.GetMask() != nullptr) << int(c.code);
        // The same offset is used inside the cell of the grid and inside the cut-out, so a cut-out
        // shifted to another cell shows a different pixel.
        const int x = cw / 2, y = ch / 2;
        EXPECT_EQ(pixelOf(grid, c.column * cw + x, c.row * ch + y), pixelOf(face, x, y)) << int(c.code);
    }
    for (uint8_t code : {144, 200, 254, 255}) {
        // Begins as a valid bitmap, so the check proves that an unknown code resets it.
        wxBitmap face(4, 4);
        bitmaps.getTileFace(code, face);
        EXPECT_FALSE(face.IsOk()) << int(code) << " has no face";
    }
}

TEST_F(BitmapTest, MarksAndBacksAreTheirHalvesAndQuarters) {
    BalanceBitmaps bitmaps(resources().get());
    const wxImage hu = fileImage("hutile.bmp");
    // The third bitmap begins valid, and part 3, which does not exist, must make it invalid.
    wxBitmap left, right, none(3, 3);
    bitmaps.getHuMark(1, left);
    bitmaps.getHuMark(2, right);
    bitmaps.getHuMark(3, none);
    EXPECT_EQ(wxSize(hu.GetWidth() / 2, hu.GetHeight()), left.GetSize());
    // Part 2 begins at half the width, so its pixel (10,20) is pixel (width / 2 + 10, 20) of the
    // whole picture.
    EXPECT_EQ(pixelOf(hu, hu.GetWidth() / 2 + 10, 20), pixelOf(right, 10, 20));
    EXPECT_EQ(pixelOf(hu, 10, 20), pixelOf(left, 10, 20));
    EXPECT_FALSE(none.IsOk());

    wxBitmap back;
    bitmaps.getTileBack(back);
    const wxImage backs = fileImage("tilebak.bmp");
    // The strip holds four backs side by side, and one of them is cut out.
    EXPECT_EQ(wxSize(backs.GetWidth() / 4, backs.GetHeight()), back.GetSize());
    EXPECT_NE(nullptr, back.GetMask());

    // The position in this list is the kind passed to getResultMark.
    const char* files[] = {"fire.bmp", "zimo.bmp", "huang.bmp"};
    for (uint8_t kind = 0; kind < 3; ++kind) {
        wxBitmap mark;
        bitmaps.getResultMark(kind, mark);
        EXPECT_EQ(fileImage(files[kind]).GetSize(), mark.GetSize());
    }
    // An unknown kind leaves the caller's bitmap untouched here, whereas getHuMark and getTileFace
    // reset theirs.
    wxBitmap kept(5, 5);
    bitmaps.getResultMark(5, kept);
    EXPECT_EQ(wxSize(5, 5), kept.GetSize()) << "left as it was";

    const wxImage orange = fileImage("orangeadd.bmp");
    wxBitmap plus, minus;
    // The first argument chooses the picture, 0 for orange and 1 for blue, and the second chooses
    // the half, with true for the right one.
    bitmaps.getAddMark(0, false, plus);
    bitmaps.getAddMark(1, true, minus);
    EXPECT_EQ(wxSize(orange.GetWidth() / 2, orange.GetHeight()), plus.GetSize());
    EXPECT_NE(nullptr, plus.GetMask());
    // The offset is half the width of the orange picture, so both pictures must be equally wide
    // for this comparison.
    EXPECT_EQ(pixelOf(fileImage("blueadd.bmp"), orange.GetWidth() / 2 + 8, 8), pixelOf(minus, 8, 8));
    // With an unknown first argument no picture is copied, but the mask is still set on whatever
    // bitmap the caller passed. An empty one, as in the next case, stays empty.
    wxBitmap other(6, 6);
    bitmaps.getAddMark(9, true, other);
    EXPECT_EQ(wxSize(6, 6), other.GetSize());
    EXPECT_NE(nullptr, other.GetMask()) << "masked all the same";
    wxBitmap empty;
    bitmaps.getAddMark(9, false, empty);
    EXPECT_FALSE(empty.IsOk());

    wxBitmap background, fan;
    bitmaps.getBackground(background);
    bitmaps.getFanBackground(fan);
    EXPECT_EQ(wxSize(533, 433), background.GetSize());
    EXPECT_EQ(fileImage("fanwindow.bmp").GetSize(), fan.GetSize());
}

TEST_F(BitmapTest, AMissingFileLeavesItsSlotsEmpty) {
    windowstest::TempFolder folder;
    // Three situations in one folder: a file that cannot be decoded, one good picture, and the
    // rest absent. Only the good one may end up in its slot.
    folder.write("hutile.bmp", std::string());  // there, but no picture
    wxCopyFile(wxString::FromUTF8(builtResources() + "/zimo.bmp"), wxString::FromUTF8(folder.path() + "/zimo.bmp"));
    host.folders.setFolder("mahjong", folder.path());
    BalanceBitmaps bitmaps(resources().get());
    EXPECT_FALSE(bitmaps.slot(BalanceBitmaps::TileBackStrip).IsOk());
    // The back and the face begin valid, which shows that an empty slot resets the caller's bitmap
    // instead of leaving it.
    wxBitmap back(2, 2), hu, face(2, 2), zimo;
    bitmaps.getTileBack(back);
    bitmaps.getHuMark(1, hu);
    bitmaps.getTileFace(0, face);
    bitmaps.getResultMark(1, zimo);
    EXPECT_FALSE(back.IsOk());
    EXPECT_FALSE(hu.IsOk());
    EXPECT_FALSE(face.IsOk());
    EXPECT_TRUE(zimo.IsOk());

    // A null resource must leave all slots empty and not fail.
    BalanceBitmaps none(nullptr);
    for (int slot = 0; slot < BalanceBitmaps::kSlotCount; ++slot)
        EXPECT_FALSE(none.slot(static_cast<BalanceBitmaps::Slot>(slot)).IsOk()) << slot;
}

// The fan window.

BalanceInfo fanRecord(const std::vector<BalanceFan>& fans, const std::vector<uint8_t>& handCodes) {
    // Puts the whole hand into one group, so a tile's index in handCodes is also its bit in the
    // fan window's visibility set.
    BalanceInfo record;
    record.mode = BalanceInfo::SelfDrawn;
    record.fans = fans;
    BalanceTileGroup group;
    for (uint8_t code : handCodes) group.tiles.push_back(BalanceTileGroup::pack(code, 0));
    record.tileGroups = {group};
    return record;
}

class FanWindowTest : public BitmapTest {
protected:
    FanWindowTest() {
        // Waiting for resources then takes no real time; the destructor puts the default back.
        setResourceWaitSleeper([](int) {});
        sounds = std::make_unique<MahjongSoundResource>();
        sounds->start();
        // Joining the loader thread and settling its events makes the sounds ready before a test
        // begins, so what is played does not depend on thread timing.
        if (sounds->notifier()) sounds->notifier()->thread()->join();
        settle();
        frame = new wxFrame(nullptr, wxID_ANY, "fans", wxPoint(0, 0), wxSize(420, 120));
        panel = new wxPanel(frame);
        fans = new wxFanWindow(panel, wxID_ANY, wxPoint(0, 0), wxSize(396, 72));
        fans->setSoundResource(sounds.get());
        // Drops what was recorded during the set-up, so plays() sees only the sounds of the test
        // itself.
        host.sound.calls.clear();
    }
    ~FanWindowTest() override {
        // The window goes first, while the clock and the sounds it was given still exist; members
        // are destroyed after this body.
        frame->Destroy();
        settle();
        setResourceWaitSleeper(nullptr);
    }
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        // Keeps the entries that begin with "play " and cuts each down to the part after the last
        // slash, so a full path ends as "fan_01.wav".
        for (const auto& call : host.sound.calls)
            if (call.what.rfind("play ", 0) == 0) out.push_back(call.what.substr(call.what.rfind('/') + 1));
        return out;
    }

    // Time moves only through advance(). As a member it exists before the constructor body creates
    // the window and its timer.
    vtl::ManualClock clock;
    std::unique_ptr<MahjongSoundResource> sounds;
    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxFanWindow* fans = nullptr;
};

// Covers both a missing record and a record whose fan list is empty.
TEST_F(FanWindowTest, ARecordWithoutFansStartsNothing) {
    fans->start();  // no record
    EXPECT_EQ(-1, fans->getCurrent());
    BalanceInfo record = fanRecord({}, {1, 2});
    fans->setRecord(&record);
    fans->start();
    EXPECT_FALSE(fans->getTimer().isRunning());
    EXPECT_TRUE(plays().empty());
}

TEST_F(FanWindowTest, EachFanIsAnnouncedAndItsTilesBlinkFiveTicks) {
    // The first fan names tile code 20, which stands at positions 1 and 3 of the hand. The second
    // names no tiles.
    BalanceInfo record = fanRecord({{1, 8, {20}}, {2, 4, {}}}, {10, 20, 30, 20});
    fans->setRecord(&record);
    fans->start();
    EXPECT_TRUE(fans->getTimer().isRunning());
    EXPECT_EQ(wxFanWindow::kTimerId, fans->getTimer().getId());
    EXPECT_EQ(100, fans->getTimer().getInterval());
    EXPECT_FALSE(fans->getTimer().isOneShot());
    EXPECT_EQ((std::vector<std::string>{"fan_01.wav"}), plays());
    EXPECT_EQ(panel->GetParent(), host.sound.calls.back().owner) << "the parent's parent owns it";

    // Tiles 1 and 3 are the FAN's: shown, hidden, shown, hidden, shown.
    const bool shown[] = {true, false, true, false, true, true, true};
    // Seven ticks: the five of the blinking, then two in which the tiles simply stay visible.
    // Tiles 0 and 2 do not belong to the fan and must not change.
    for (bool expected : shown) {
        clock.advance(100);
        EXPECT_EQ(expected, fans->getTileVisibility().test(1));
        EXPECT_EQ(expected, fans->getTileVisibility().test(3));
        EXPECT_TRUE(fans->getTileVisibility().test(0));
        EXPECT_TRUE(fans->getTileVisibility().test(2));
    }
    clock.advance(400);  // 11 ticks so far
    EXPECT_EQ(0, fans->getCurrent());
    clock.advance(100);  // the twelfth: the next FAN
    EXPECT_EQ(1, fans->getCurrent());
    EXPECT_TRUE(fans->isBlinkOn());
    EXPECT_EQ((std::vector<std::string>{"fan_01.wav", "fan_02.wav"}), plays());

    // A FAN without tiles is shown for 1.2 s without blinking.
    for (int tick = 0; tick < 11; ++tick) {
        clock.advance(100);
        EXPECT_TRUE(fans->getTileVisibility().all());
        EXPECT_TRUE(fans->isBlinkOn());
    }
    EXPECT_TRUE(fans->getTimer().isRunning());
    // The twelfth tick ends the last fan, which sets the current index to -1 and stops the timer.
    clock.advance(100);
    EXPECT_EQ(-1, fans->getCurrent());
    EXPECT_FALSE(fans->getTimer().isRunning());
}

TEST_F(FanWindowTest, OnlyTheFirstThirtyTwoTilesHaveABit) {
    std::vector<uint8_t> hand(40, 5);
    // Code 9 occurs only at index 39, beyond the 32 bits. The fan names both 5 and 9, so marking
    // that tile must neither fail nor touch another bit.
    hand[39] = 9;
    BalanceInfo record = fanRecord({{3, 1, {5, 9}}}, hand);
    fans->setRecord(&record);
    fans->start();
    clock.advance(200);  // hidden on the second tick
    EXPECT_TRUE(fans->getTileVisibility().none()) << "every tile with a bit is the FAN's";
    // With the 200 ms before, this makes 1200 ms, the twelve ticks of a single fan.
    clock.advance(1000);
    EXPECT_EQ(-1, fans->getCurrent());
}

TEST_F(FanWindowTest, SevenFansScrollOnceTheEighthLineIsReached) {
    std::vector<BalanceFan> list;
    for (uint16_t id = 1; id <= 9; ++id) list.push_back({id, 1, {}});
    const struct {
        size_t count;
        bool scrolls;
    } cases[] = {{6, false}, {9, true}};
    for (const auto& c : cases) {
        BalanceInfo record = fanRecord(std::vector<BalanceFan>(list.begin(), list.begin() + c.count), {});
        // The window is reused for both cases, so scroll position and scrollbars are cleared
        // before each.
        fans->Scroll(0, 0);
        fans->SetScrollbars(0, 0, 0, 0);
        fans->setRecord(&record);
        fans->start();
        int unitX = 0, unitY = 0;
        fans->GetScrollPixelsPerUnit(&unitX, &unitY);
        EXPECT_EQ(c.scrolls ? 1 : 0, unitY) << c.count;
        EXPECT_EQ(0, unitX);
        // Seven fans of 1200 ms have passed after 8400 ms. With nine fans index 7 is current; with
        // six the run ended at 7200 ms and nothing has scrolled.
        clock.advance(1200 * 7);  // the eighth FAN (index 7) now, when there is one
        EXPECT_EQ(c.scrolls ? 24 : 0, fans->GetViewStart().y) << c.count;
        // Ten periods outlast nine fans, so the run is over before the local record, whose address
        // the window was given, goes out of scope.
        clock.advance(1200 * 3);
        EXPECT_EQ(-1, fans->getCurrent());
    }
}

// The drawn result window.

std::unique_ptr<BalanceInfo> drawnRecord(uint8_t mode) {
    // Seat 1 wins unless the mode is NoWinner. On a discard seat 2 pays; otherwise payer and
    // winner are the same seat. The totals are fixed at 16, -16, 0 and 0 for seats 0 to 3 and do
    // not follow the mode.
    auto record = std::make_unique<BalanceInfo>();
    record->mode = mode;
    record->fireTile = 40;
    record->winner = mode == BalanceInfo::NoWinner ? 0 : 1;
    record->payer = mode == BalanceInfo::WonOnDiscard ? 2 : record->winner;
    const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dee"};
    const int64_t totals[] = {16, -16, 0, 0};
    for (int seat = 0; seat < 4; ++seat) {
        BalanceLine line;
        line.position = static_cast<uint8_t>(seat);
        line.name = names[seat];
        line.total = totals[seat];
        record->lines.push_back(line);
    }
    record->tileGroups = {{{BalanceTileGroup::pack(0, 0), BalanceTileGroup::pack(4, 0)}, 0}};
    return record;
}

class GdiResultTest : public BitmapTest {
protected:
    GdiResultTest() {
        frame = new QXBalanceFrame(nullptr, nullptr);
        panel = new QXBalancePanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(533, 433));
        // The weak reference becomes null when the window is deleted, so the destructor does not
        // destroy a frame that a test has already closed.
        held = frame;
    }
    ~GdiResultTest() override {
        if (held) held->Destroy();
        settle();
    }
    // The panel painted onto a grey picture of the background's size.
    wxBitmap painted(bool* drew = nullptr) {
        wxBitmap canvas(533, 433);
        wxMemoryDC dc(canvas);
        // A known grey makes untouched pixels recognisable.
        dc.SetBackground(wxBrush(wxColour(90, 90, 90)));
        dc.Clear();
        const bool result = panel->paintResult(dc);
        if (drew) *drew = result;
        // A bitmap has to be released by its memory DC before it can be used elsewhere, here by
        // the caller that reads its pixels.
        dc.SelectObject(wxNullBitmap);
        return canvas;
    }

    vtl::ManualClock clock;
    QXBalanceFrame* frame = nullptr;
    wxWeakRef<QXBalanceFrame> held;
    QXBalancePanel* panel = nullptr;
};

TEST_F(GdiResultTest, WithoutARecordThePanelPaintsNothingOfItsOwn) {
    // Begins as true, so the check below proves that paintResult returned false.
    bool drew = true;
    const wxImage image = painted(&drew).ConvertToImage();
    EXPECT_FALSE(drew);
    for (const wxPoint& at : {wxPoint(38, 51), wxPoint(78, 52), wxPoint(30, 90)})
        EXPECT_EQ(wxColour(90, 90, 90), pixelOf(image, at.x, at.y));
}

TEST_F(GdiResultTest, TheHuMarkByTheMode) {
    const struct {
        uint8_t mode, part;
    } cases[] = {{BalanceInfo::WonOnDiscard, 1}, {BalanceInfo::NoWinner, 2}};
    for (const auto& c : cases) {
        panel->setResult(drawnRecord(c.mode));
        bool drew = false;
        const wxBitmap canvas = painted(&drew);
        EXPECT_TRUE(drew);
        wxBitmap mark;
        // The expected picture comes from the shared bitmaps: part 1 for a win on a discard, part
        // 2 without a winner. The panel draws it with its top left corner at (16,31), hence that
        // offset in the comparison.
        BalanceBitmaps::instance()->getHuMark(c.part, mark);
        ASSERT_TRUE(mark.IsOk());
        const wxPoint centre(mark.GetWidth() / 2, mark.GetHeight() / 2);
        EXPECT_EQ(pixelOf(mark, centre.x, centre.y),
                  pixelOf(canvas, 16 + centre.x, 31 + centre.y)) << int(c.mode);
    }
}

TEST_F(GdiResultTest, AmountsGoIntoTheRowLabels) {
    std::array<wxStaticText*, 4> rows{};
    for (auto& row : rows) row = new wxStaticText(panel, wxID_ANY, wxString());
    auto* rake = new wxStaticText(panel, wxID_ANY, wxString());
    panel->setLabels(rows, rake);
    auto record = drawnRecord(BalanceInfo::SelfDrawn);
    // The rows start at the user's seat and wrap around: seats 1, 2, 3, 0, with totals -16, 0, 0,
    // 16. Positive amounts get a plus sign and zero gets none.
    record->mySeat = 1;
    record->rake = 3;
    panel->setResult(std::move(record));
    painted();
    EXPECT_EQ("-16", rows[0]->GetLabel());  // the user's own seat first
    EXPECT_EQ("0", rows[1]->GetLabel());
    EXPECT_EQ("0", rows[2]->GetLabel());
    EXPECT_EQ("+16", rows[3]->GetLabel());
    EXPECT_EQ("+3", rake->GetLabel());
}

TEST_F(GdiResultTest, TheButtonsOpenOneDetailWindowAndCloseTheFrame) {
    panel->setResult(drawnRecord(BalanceInfo::WonOnDiscard));
    // The second press must reuse the open detail window, which is why the frames among the
    // panel's children are counted afterwards.
    for (int press = 0; press < 2; ++press) {
        wxCommandEvent click(wxEVT_BUTTON, QXBalancePanel::kDetailButton);
        panel->GetEventHandler()->ProcessEvent(click);
    }
    int details = 0;
    for (wxWindow* child : panel->GetChildren()) details += dynamic_cast<QXAutoFrame*>(child) != nullptr;
    EXPECT_EQ(1, details);
    ASSERT_NE(nullptr, panel->getDetailFrame());
    EXPECT_TRUE(panel->getDetailFrame()->IsShown());
    // The detail panel shows the very same record object, not a copy of it.
    EXPECT_EQ(panel->getResult(), panel->getDetailFrame()->getPanel()->getResult());

    wxCommandEvent close(wxEVT_BUTTON, QXBalancePanel::kCloseButton);
    panel->GetEventHandler()->ProcessEvent(close);
    // Closing does not delete the frame at once; after the idle pass the weak reference must be
    // null.
    settle();
    EXPECT_FALSE(held);
}

TEST_F(GdiResultTest, ADoubleClickOnTheStripTakesTheShapeOffAndPutsItBack) {
    ASSERT_TRUE(frame->isShaped());
    // Hands the event straight to the frame's handler, so no real pointer or window position is
    // involved.
    auto doubleClick = [this](int x, int y) {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetPosition(wxPoint(x, y));
        frame->GetEventHandler()->ProcessEvent(event);
    };
    // Height 10 lies within the strip and height 40 below it.
    doubleClick(100, 10);
    EXPECT_FALSE(frame->isShaped());
    doubleClick(100, 40);
    EXPECT_FALSE(frame->isShaped()) << "outside the strip";
    doubleClick(100, 10);
    EXPECT_TRUE(frame->isShaped());
}

TEST_F(GdiResultTest, TheShowTimerStartsTheFanWindowThenShowsTheFrame) {
    auto record = drawnRecord(BalanceInfo::WonOnDiscard);
    record->fans = {{1, 2, {}}};
    panel->setResult(std::move(record));
    auto* fans = new wxFanWindow(panel, wxID_ANY, wxPoint(10, 400), wxSize(396, 24));
    panel->setFanWindow(fans);
    // The argument is in seconds: nothing happens at 2999 ms, and at 3000 ms the frame appears and
    // the first fan is current.
    frame->startShowTimer(3);
    clock.advance(2999);
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(-1, fans->getCurrent());
    clock.advance(1);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(0, fans->getCurrent());
    EXPECT_TRUE(fans->getTimer().isRunning());
}

TEST_F(BitmapTest, ADrawnResultOverItsParentStandsAtItsOffset) {
    // Created before the frame, so the show timer runs on the driven clock.
    vtl::ManualClock clock;
    auto* parent = new wxFrame(nullptr, wxID_ANY, "table", wxPoint(30, 20), wxSize(600, 500));
    parent->Show();
    auto* frame = new QXBalanceFrame(parent, nullptr);
    EXPECT_NE(0, frame->GetWindowStyleFlag() & wxFRAME_FLOAT_ON_PARENT);
    frame->startShowTimer(3);
    clock.advance(3000);
    // The parent's position is asked for instead of assumed to be (30,20), since a window manager
    // may have moved it.
    EXPECT_EQ(parent->GetPosition() + wxPoint(233, 130), frame->GetPosition());
    // Destroying the parent takes the result frame with it, so the frame needs no Destroy of its
    // own.
    parent->Destroy();
    settle();
}

}  // namespace
