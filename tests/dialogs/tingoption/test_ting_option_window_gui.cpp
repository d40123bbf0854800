// The ting option window under Xvfb, made through the dialogs' factory by the
// view of a seated player in play when ting choices are on offer: hidden,
// its flags cleared at every offer; once shown, its check boxes set the
// flags that the ting declaration of a hand tile's click carries.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

#include "FrameTestKit.h"
#include "InPlayFixture.h"
#include "ViewFixture.h"
#include "dialogs/tingoption/QXTingOptionFrame.h"
#include "dialogs/tingoption/QXTingOptionPanel.h"
#include "table/tiles/TileHost.h"
#include "table/tiles/tblTile.h"
#include "windows/frame/QXMahjongFrame.h"

namespace {

using windowstest::HeadlessPlayerView;

void settle() { frametest::TableWindowFixture::settle(); }

// The user ticks or clears the box: its value, then its command event.
void setBox(wxCheckBox* box, bool checked) {
    // A failed ASSERT leaves this helper only, not the calling test: a missing box is reported and
    // never dereferenced, and the test goes on.
    ASSERT_NE(nullptr, box);
    box->SetValue(checked);
    // SetValue sends no event in wxWidgets, so the command event is built by hand. ProcessEvent
    // runs the handler at once, and the flag can be checked as soon as setBox returns.
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(checked ? 1 : 0);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}

// The tiles' host as the table view is: the graphical view it plays for.
class ViewTileHost : public TileHost {
public:
    // Holds the view by reference, so the view must outlive the host. Hovering is not tracked: the
    // getter answers null and the setter drops its tile.
    explicit ViewTileHost(TableClientView& view) : view_(view) {}
    TableClientView* getClientView() override { return &view_; }
    tblTile* getHoveredTile() const override { return nullptr; }
    void setHoveredTile(tblTile*) override {}

private:
    TableClientView& view_;
};

// The user in play, the dealer to discard, with a ting choice on 1B1; the
// view on the module's real resources.
class TingOptionTest : public InPlayFixture {
protected:
    // Layouts are loaded once for the suite and shared by its tests, so a test that unloads one
    // has to load it back.
    static void SetUpTestSuite() { frametest::loadLayouts(); }

    TingOptionTest() {
        infos.set("GlobalUI", &ui);
        DealSpec spec = testing_round::standardDeal();
        spec.seats[0].tingOptions = {{k1B, {16}, {1}, {3}}};
        play(spec);
        EXPECT_TRUE(client->addView(&seat));
        // Drops the requests sent during the set-up, so that declareTing() finds only what comes
        // after it.
        takeRequests();
    }
    ~TingOptionTest() override {
        // The seat is a member of this class and is destroyed before the base fixture's client, so
        // it has to leave the client's views first.
        if (client) client->removeView(&seat);
        settle();
    }

    // The user asks for the ting choices: the view makes the window.
    QXTingOptionFrame* offer() {
        // The window comes back as null when the view made none or one of another type, which is
        // why the tests assert it before use.
        seat.showTingOptions(true);
        EXPECT_TRUE(seat.areTingOptionsShown());
        return dynamic_cast<QXTingOptionFrame*>(seat.getTingOptionFrame());
    }
    // The user clicks the tile of the ting choice; the flag field of the
    // ting request sent, or -1 when none went out.
    int declareTing() {
        // The tile is built with the value of the choice dealt in the constructor, k1B, and lives
        // only for this call; setting its mouse state to kLeftUp acts as the click.
        TileDesc desc;
        desc.value = static_cast<int16_t>(k1B);
        desc.style = STYLE_STANDING;
        ViewTileHost tileHost(seat);
        tblTile tile(desc, &tileHost);
        tile.setMouseState(tblWindow::kLeftUp);
        for (const std::string& request : takeRequests()) {
            // The leading space keeps the search from matching a field number that merely ends in
            // 1, such as 11. The pattern is seven characters long, hence the 7 below, and stoi
            // stops at the first character that is no digit. rfind with position 0 tests for a
            // prefix.
            const size_t field = request.find(" 1:i32=");
            if (request.rfind("0x002C", 0) == 0 && field != std::string::npos)
                return std::stoi(request.substr(field + 7));
        }
        return -1;
    }

    // The order of these members matters: resources and ui are built from folders, so it stands
    // above them. Destruction runs backwards: seat goes first, then infos, and only then the ui
    // whose address infos was given.
    windowstest::NoResourceWaits noWaits;
    windowstest::ModuleFolders folders;
    windowstest::ViewTexts resources{folders, windowstest::builtResources()};
    windowstest::RecordingGlobalUI ui{folders};
    windowstest::InfoOverride infos;
    HeadlessPlayerView seat;
};

TEST_F(TingOptionTest, TheFirstOfferMakesItHiddenOverTheTableFromItsLayout) {
    QXTingOptionFrame* frame = offer();
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, seat.getMahjongFrame());
    EXPECT_EQ(seat.getMahjongFrame(), frame->GetParent());
    EXPECT_EQ(frame, frame->getWindow());
    EXPECT_FALSE(frame->IsShown());
    EXPECT_FALSE(seat.isTingOptionFrameShown());
    EXPECT_TRUE(frame->GetTitle().empty());
    EXPECT_EQ(wxSize(281, 72), frame->GetSize());
    EXPECT_TRUE(frame->isShaped());
    ASSERT_NE(nullptr, frame->getPanel());
    EXPECT_NE(nullptr, frame->getPanel()->getAutoGangBox());
    EXPECT_NE(nullptr, frame->getPanel()->getZiMoOnlyBox());
    EXPECT_FALSE(frame->getAutoGang() || frame->getZiMoOnly());

    // The panel paints its background.
    wxBitmap canvas(281, 72);
    {
        // The bitmap stays selected into the DC for as long as the DC lives; the block ends that
        // before the bitmap is converted and read.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        frame->getPanel()->paint(dc);
    }
    const wxImage image = canvas.ConvertToImage();
    // The canvas was cleared to white, so any other colour at this point means that the panel
    // painted there.
    EXPECT_FALSE(image.GetRed(140, 60) == 255 && image.GetGreen(140, 60) == 255 && image.GetBlue(140, 60) == 255);
}

TEST_F(TingOptionTest, EveryOfferClearsTheFlags) {
    QXTingOptionFrame* frame = offer();
    ASSERT_NE(nullptr, frame);
    frame->Show();
    setBox(frame->getPanel()->getAutoGangBox(), true);
    setBox(frame->getPanel()->getZiMoOnlyBox(), true);
    ASSERT_TRUE(frame->getAutoGang() && frame->getZiMoOnly());
    // Withdrawing the choices hides the window but leaves both flags set; it is the next offer
    // that clears them.
    seat.showTingOptions(false);
    EXPECT_FALSE(frame->IsShown()) << "withdrawn with the choices";
    EXPECT_TRUE(frame->getAutoGang() && frame->getZiMoOnly());
    EXPECT_EQ(frame, offer()) << "one window for the view";
    EXPECT_FALSE(frame->getAutoGang());
    EXPECT_FALSE(frame->getZiMoOnly());
    EXPECT_FALSE(frame->IsShown());
}

TEST_F(TingOptionTest, ShownItStandsBesideTheTableAndItsBoxesShowTheFlags) {
    QXTingOptionFrame* frame = offer();
    ASSERT_NE(nullptr, frame);
    QXMahjongFrame* table = seat.getMahjongFrame();
    table->Move(40, 30);
    // Set while the window is still hidden: the box has to show the tick once the window is up.
    frame->setAutoGang(true);
    frame->Show();
    EXPECT_TRUE(seat.isTingOptionFrameShown());
    // With the table at (40, 30), the window stands (537, 511) further on: 40 + 537 = 577 and 30 +
    // 511 = 541.
    EXPECT_EQ(wxPoint(577, 541), frame->GetPosition());
    EXPECT_TRUE(frame->getPanel()->getAutoGangBox()->GetValue());
    EXPECT_FALSE(frame->getPanel()->getZiMoOnlyBox()->GetValue());
    setBox(frame->getPanel()->getAutoGangBox(), false);
    EXPECT_FALSE(frame->getAutoGang());

    // The event is made by hand and the table is not really moved. The window goes by the position
    // in the event: 100 + 537 = 637 and 60 + 511 = 571.
    wxMoveEvent moved(wxPoint(100, 60));
    table->GetEventHandler()->ProcessEvent(moved);
    EXPECT_EQ(wxPoint(637, 571), frame->GetPosition()) << "it follows the table window";
}

struct DeclarationCase {
    const char* name;
    bool shown;
    bool autoGang, ziMoOnly;
    int flags;  // the ting request's flag field
};

class TingDeclarationTest : public TingOptionTest, public ::testing::WithParamInterface<DeclarationCase> {};

TEST_P(TingDeclarationTest, TheDeclarationCarriesTheFlagsOfAShownWindowOnly) {
    const DeclarationCase& c = GetParam();
    QXTingOptionFrame* frame = offer();
    ASSERT_NE(nullptr, frame);
    // The boxes are set while the window is up, and only then does the case decide whether it
    // stays. A hidden window therefore keeps its ticks, which must not count.
    frame->Show();
    setBox(frame->getPanel()->getAutoGangBox(), c.autoGang);
    setBox(frame->getPanel()->getZiMoOnlyBox(), c.ziMoOnly);
    frame->Show(c.shown);
    // For a shown window both outputs start at the opposite of what is expected, so a getTingFlags
    // that wrote nothing would fail.
    bool autoGang = !c.autoGang, ziMoOnly = !c.ziMoOnly;
    seat.getTingFlags(autoGang, ziMoOnly);
    EXPECT_EQ(c.shown && c.autoGang, autoGang);
    EXPECT_EQ(c.shown && c.ziMoOnly, ziMoOnly);
    // Comes after getTingFlags because the declaration ends the choices and hides the window. The
    // automatic gang flag adds 1 and the other 2, so both give 3.
    EXPECT_EQ(c.flags, declareTing());
    EXPECT_FALSE(seat.areTingOptionsShown()) << "the declaration ends the choices";
    EXPECT_FALSE(frame->IsShown());
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, TingDeclarationTest,
    ::testing::Values(DeclarationCase{"HiddenWithBothTicked", false, true, true, 0},
                      DeclarationCase{"ShownWithBothTicked", true, true, true, 3},
                      DeclarationCase{"ShownWithAutoGang", true, true, false, 1},
                      DeclarationCase{"ShownWithZiMoOnly", true, false, true, 2},
                      DeclarationCase{"ShownWithNeither", true, false, false, 0}),
    [](const ::testing::TestParamInfo<DeclarationCase>& info) { return info.param.name; });

TEST_F(TingOptionTest, WithoutItsLayoutTheWindowHasNoBoxesAndNoFlags) {
    const wxString layout = wxString::FromUTF8(windowstest::builtResources() + "/TingOptionFrame.xrc");
    ASSERT_TRUE(wxXmlResource::Get()->Unload(layout));
    QXTingOptionFrame* frame = offer();
    // Loaded back before the first ASSERT that could leave the test, or later tests would miss the
    // layout as well.
    EXPECT_TRUE(wxXmlResource::Get()->Load(layout));
    EXPECT_TRUE(log.contains("Missing wxXmlResource::Get()->Load() in OnInit()?")) << log.text();
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(nullptr, frame->getPanel());
    EXPECT_TRUE(frame->isShaped());
    EXPECT_FALSE(frame->IsShown());
    frame->Show();
    EXPECT_EQ(wxPoint(537, 511) + seat.getMahjongFrame()->GetScreenPosition(), frame->GetPosition());
    // Without a panel the request still goes out, with flag field 0; -1 would mean that none was
    // sent.
    EXPECT_EQ(0, declareTing());
}

}  // namespace
