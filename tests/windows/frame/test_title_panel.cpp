// The title strip under Xvfb, in the table window made from the module's
// layout: its wiring, the caption and the window's title from the session's
// records, the information lines of the title movie, its buttons and the
// drag of the window by its empty area.
#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/tooltip.h>

#include "FrameTestKit.h"
#include "PanelTestKit.h"
#include "model/SessionInfo.h"
#include "session/core/StateIds.h"
#include "session/tournament/TourInfoListAction.h"
#include "session/tournament/TournamentGameClient.h"
#include "vtl/ActiveSession.h"
#include "vtl/FlashStandIn.h"
#include "windows/frame/QXMahjongFrame.h"
#include "windows/frame/QXMahjongTitlePanel.h"
#include "windows/frame/TableCaption.h"
#include "session/core/TrackingSwitch.h"
#include "windows/helpers/WindowHelpers.h"
#include "windows/text/MessageComposer.h"

namespace {

using frametest::TableWindowFixture;
using paneltest::click;
using paneltest::findIn;
using paneltest::updateUI;
using vtl::ActiveSession;

// The table window of a client of the kind in the state, with its title
// strip; the records are given their names before the window is made.
class TitlePanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { frametest::loadLayouts(); }

    // The prepare function runs between the making of the client and that of the window, because
    // the first caption is composed while the window is built. Left out, it is an empty function
    // and is skipped.
    void open(int32_t kind, int32_t state, const std::function<void(TableWindowFixture&)>& prepare = {}) {
        table = std::make_unique<TableWindowFixture>(kind, state);
        if (prepare) prepare(*table);
        frame = table->showFrame();
        ASSERT_NE(frame, nullptr);
        title = findIn<QXMahjongTitlePanel>(frame, "ID_MAHJONG_TITLE_PANEL");
        ASSERT_NE(title, nullptr);
        // The movie belongs to the title panel; this pointer is valid only as long as the panel
        // is.
        movie = vtl::asFlashStandIn(title->getTitleMovie());
        ASSERT_NE(movie, nullptr);
    }
    wxBitmapButton* button(const char* layoutId) const { return findIn<wxBitmapButton>(title, layoutId); }
    // Lists every SetCaption call since the movie was made, in order, so a test sees repeated
    // captions too. at() throws if a call came without an argument.
    std::vector<std::wstring> captions() const {
        std::vector<std::wstring> sent;
        for (const auto& call : movie->getCalls(L"SetCaption")) sent.push_back(call.arguments.at(0));
        return sent;
    }

    std::unique_ptr<TableWindowFixture> table;
    // This and the pointers below refer to windows of the fixture and are stale once it is reset,
    // until the next open().
    QXMahjongFrame* frame = nullptr;
    QXMahjongTitlePanel* title = nullptr;
    vtl::FlashStandIn* movie = nullptr;
};

// Whether the window system holds the window as iconified; asked of the
// toolkit library the process already uses.
bool isIconifiedByRequest(wxWindow* frame) {
    using WidgetWindow = void* (*)(void*);
    using WindowState = int (*)(void*);
    // The symbols are looked up in the libraries already loaded, so the test needs neither their
    // headers nor a link to them. The casts must match the C signatures; pointers to toolkit
    // objects pass as void pointers. A symbol that is not found gives null.
    auto widgetWindow = reinterpret_cast<WidgetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto windowState = reinterpret_cast<WindowState>(dlsym(RTLD_DEFAULT, "gdk_window_get_state"));
    EXPECT_TRUE(widgetWindow && windowState);
    // Null until the widget has been realized; the result below is then false rather than a call
    // with a null window.
    void* window = widgetWindow ? widgetWindow(frame->GetHandle()) : nullptr;
    // Stands for the toolkit's own iconified bit, whose header is not included here.
    constexpr int kIconified = 1 << 1;
    return window && windowState && (windowState(window) & kIconified) != 0;
}

SafePtr<SessionInfo> sessionText(const std::wstring& text) {
    SafePtr<SessionInfo> info(new SessionInfo);
    info->sessionText = text;
    return info;
}

// Names the session's game type (and the tournament, when it has one).
void nameRecords(TableWindowFixture& t, const std::wstring& gameType, const std::wstring& tournament,
                 const std::wstring& text) {
    // A session may lack either record; the name meant for a missing one is dropped.
    if (SafePtr<vtl::GameTypeRecord> record = t.session->getGameTypeRecord()) record->setName(gameType);
    if (SafePtr<vtl::TournamentRecord> record = t.session->getTournamentRecord()) record->setName(tournament);
    t.client->setSessionInfo(sessionText(text));
}

TEST_F(TitlePanelTest, AttachWiresTheMovieTheButtonsAndTheView) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    EXPECT_EQ(table->view->getTitlePanel(), title);
    EXPECT_TRUE(table->view->isTitlePanelShown());

    // The movie's player window, with the rounded outline it is given.
    EXPECT_EQ(movie->getKind(), vtl::FlashStandIn::kPlayerWindow);
    EXPECT_EQ(movie->getWindowStyle(), 0x56000000u);
    const vtl::PlayerRect& rect = movie->getPlayerRect();
    // The window is 828 - 88 = 740 wide and 28 - 5 = 23 high, which is the size the outline below
    // must have.
    EXPECT_EQ(std::vector<int>({rect.left, rect.top, rect.right, rect.bottom}), std::vector<int>({88, 5, 828, 28}));
    ASSERT_NE(movie->getPlayerWindow(), nullptr);
    // The window is a child of the strip, so the rectangle above is in the strip's coordinates.
    EXPECT_EQ(movie->getPlayerWindow()->GetParent(), title);
    EXPECT_EQ(movie->getMovieFile(), L"tableTitle.swf");
    EXPECT_EQ(vtl::findFlashStandIn(L"tableTitle.swf"), movie);
    EXPECT_FALSE(movie->hasCallHandler()) << "the title movie makes no calls";
    const wxRegion& outline = title->getMovieRegion();
    EXPECT_EQ(outline.GetBox(), wxRect(0, 0, 740, 23));
    // The middle and the middles of both sides lie inside, while the four corner pixels tested
    // next lie outside; the point 2,0 shows that the rounding takes only a little of the top edge.
    for (const wxPoint& in : {wxPoint(370, 11), wxPoint(0, 11), wxPoint(739, 11), wxPoint(2, 0)})
        EXPECT_EQ(outline.Contains(in), wxInRegion) << in.x << "," << in.y;
    for (const wxPoint& out : {wxPoint(0, 0), wxPoint(739, 0), wxPoint(0, 22), wxPoint(739, 22)})
        EXPECT_EQ(outline.Contains(out), wxOutRegion) << out.x << "," << out.y;

    // The strip of the table's background it paints.
    ASSERT_TRUE(title->getBackground().IsOk());
    EXPECT_EQ(title->getBackground().GetSize(), wxSize(1024, 30));

    struct Tip {
        const char* id;
        int text;  // 0: none
    };
    const Tip tips[] = {{"ID_MJ_TITLE_SETTING", 718}, {"ID_MJ_TITLE_HELP", 719}, {"ID_MJ_TITLE_MUTE", 720},
                        {"ID_MJ_TITLE_NOMUTE", 721},  {"ID_MJ_TITLE_MIN", 0},     {"ID_MJ_TITLE_RESTORE", 0},
                        {"ID_MJ_TITLE_EXIT", 0}};
    for (const Tip& tip : tips) {
        wxBitmapButton* b = button(tip.id);
        ASSERT_NE(b, nullptr) << tip.id;
        const std::wstring expected = tip.text ? loadString("mahjong", tip.text) : std::wstring();
        if (tip.text) {
            // A missing text would load as an empty string and then match a missing tooltip, so
            // the expected text must be shown to exist first.
            EXPECT_NE(expected, L"") << tip.id;
        }
        EXPECT_EQ(b->GetToolTipText().ToStdWstring(), expected) << tip.id;
        // Each strip of four 24-pixel parts was cut into its pictures.
        EXPECT_EQ(b->GetBitmapLabel().GetSize(), wxSize(24, 22)) << tip.id;
        EXPECT_EQ(b->GetBitmapCurrent().GetSize(), wxSize(24, 22)) << tip.id;
        EXPECT_EQ(b->GetBitmapPressed().GetSize(), wxSize(24, 22)) << tip.id;
        EXPECT_EQ(b->GetBitmapDisabled().GetSize(), wxSize(24, 22)) << tip.id;
    }
    // Checked before and after the update pass: the button starts disabled, and the pass must not
    // change that.
    EXPECT_FALSE(button("ID_MJ_TITLE_RESTORE")->IsEnabled());
    updateUI(title);
    EXPECT_FALSE(button("ID_MJ_TITLE_RESTORE")->IsEnabled()) << "no rule enables it";
}

TEST_F(TitlePanelTest, WithoutTheModulesResourcesTheMovieStaysEmptyAndStillHearsItsCalls) {
    // The folder goes before the window is made, so the strip is built without it. The record is
    // still named, so there would be a caption to send if a movie had been loaded.
    open(ActiveSession::RingSeat, STATE_GAMING, [](TableWindowFixture& t) {
        nameRecords(t, L"Bamboo Hall", L"", L"");
        t.host.folders.removeFolder("mahjong");
    });
    EXPECT_EQ(movie->getKind(), vtl::FlashStandIn::kPlayerWindow) << "the window is there";
    EXPECT_EQ(movie->getMoviePath(), L"") << "no movie was loaded";
    EXPECT_TRUE(captions().empty());
    EXPECT_FALSE(title->getBackground().IsOk()) << "no background to cut";
    // The uncut strip: four parts of 24 pixels make 96.
    EXPECT_EQ(button("ID_MJ_TITLE_MIN")->GetBitmapLabel().GetWidth(), 96) << "the layout's picture stays";
    EXPECT_EQ(button("ID_MJ_TITLE_SETTING")->GetToolTipText(), "");
    title->showInfo(L"line", 3);
    EXPECT_EQ(movie->getCalls(L"showInfo").size(), 1u);
}

// Both results come from the same names but are joined differently: the caption with a comma and a
// space, the window's title with a space before each part.
struct CaptionCase {
    const char* what;
    int32_t kind;
    const wchar_t* gameType;
    const wchar_t* tournament;
    const wchar_t* text;
    const wchar_t* caption;
    const wchar_t* windowTitle;
};

TEST_F(TitlePanelTest, TheCaptionAndTheWindowsTitleComeFromTheSessionsRecords) {
    // Ring tables are named by their game type, tournament tables by the tournament; "Cup Rules"
    // never appears. Without a session text the separator goes too. The last case has no name at
    // all: its caption is empty and its title is a single space.
    const CaptionCase cases[] = {
        {"ring seat with a text", ActiveSession::RingSeat, L"Bamboo Hall", L"", L"Table 5", L"Bamboo Hall, Table 5",
         L" Bamboo Hall Table 5"},
        {"ring seat without one", ActiveSession::RingSeat, L"Bamboo Hall", L"", L"", L"Bamboo Hall", L" Bamboo Hall"},
        {"ring observer", ActiveSession::RingObserver, L"Dragon Room", L"", L"Table 9", L"Dragon Room, Table 9",
         L" Dragon Room Table 9"},
        {"tournament seat", ActiveSession::TournamentSeat, L"Cup Rules", L"Spring Cup", L"Table 2",
         L"Spring Cup, Table 2", L" Spring Cup Table 2"},
        {"tournament observer without a name", ActiveSession::TournamentObserver, L"Cup Rules", L"", L"", L"", L" "},
    };
    for (const CaptionCase& c : cases) {
        open(c.kind, STATE_GAMING,
             [&](TableWindowFixture& t) { nameRecords(t, c.gameType, c.tournament, c.text); });
        // In the last case the caption is empty, and the list below must still hold one entry:
        // even an empty first caption is sent.
        EXPECT_EQ(title->getCaption(), c.caption) << c.what;
        // The first caption reaches the movie once, as soon as it is loaded.
        EXPECT_EQ(captions(), std::vector<std::wstring>({c.caption})) << c.what;
        EXPECT_EQ(frame->GetTitle().ToStdWstring(), c.windowTitle) << c.what;
        // Lets the old window go before the next case builds its own; a plain assignment would
        // build the new one first.
        table.reset();
    }
}

TEST_F(TitlePanelTest, AnObserversTableTakesTheTournamentsGameTypeFirst) {
    open(ActiveSession::RingObserver, STATE_GAMING, [](TableWindowFixture& t) {
        // Both records carry a name, so the result shows which is preferred: the game type inside
        // the tournament record wins over the ring game's own. The tournament itself gets no name
        // here.
        t.session->getRingGameRecord()->setName(L"Ring Rules");
        SafePtr<vtl::TournamentRecord> tournament(new vtl::TournamentRecord);
        SafePtr<vtl::GameTypeRecord> cupRules(new vtl::GameTypeRecord);
        cupRules->setName(L"Cup Rules");
        tournament->setGameTypeRecord(cupRules);
        t.session->setTournamentRecord(tournament);
    });
    EXPECT_EQ(title->getCaption(), L"Cup Rules");
}

TEST_F(TitlePanelTest, OnlyAChangedCaptionReachesTheMovieAndTheTitleFollows) {
    open(ActiveSession::RingSeat, STATE_GAMING,
         [](TableWindowFixture& t) { nameRecords(t, L"Bamboo Hall", L"", L"Table 5"); });
    title->updateCaption();
    title->updateCaption();
    // The one call is from the opening of the window; the two updates above add none, because the
    // composed text is the same.
    EXPECT_EQ(captions().size(), 1u) << "the same caption twice";

    // A new session record reaches the strip through the view.
    table->client->setSessionInfo(sessionText(L"Table 6"));
    EXPECT_EQ(captions(), std::vector<std::wstring>({L"Bamboo Hall, Table 5", L"Bamboo Hall, Table 6"}));
    EXPECT_EQ(frame->GetTitle().ToStdWstring(), L" Bamboo Hall Table 6");

    // Someone else set the window's title: the next composition puts it back
    // without telling the movie again.
    frame->SetTitle("other");
    title->updateCaption();
    EXPECT_EQ(frame->GetTitle().ToStdWstring(), L" Bamboo Hall Table 6");
    // The window's title is set again at each composition, but the movie is told only when the
    // caption differs from the last one.
    EXPECT_EQ(captions().size(), 2u);
}

TEST_F(TitlePanelTest, AViewWithoutAClientChangesNothing) {
    open(ActiveSession::RingSeat, STATE_GAMING,
         [](TableWindowFixture& t) { nameRecords(t, L"Bamboo Hall", L"", L""); });
    // The view can no longer reach the session, so the strip keeps what it last composed. The new
    // name below makes any recomposition visible.
    table->client->removeView(table->view);
    table->session->getRingGameRecord()->setName(L"Renamed");
    title->updateCaption();
    EXPECT_EQ(title->getCaption(), L"Bamboo Hall");
    EXPECT_EQ(captions().size(), 1u);
    // Puts the view back so that the fixture is taken down with its client and view joined, as it
    // was set up.
    table->client->addView(table->view);
}

TEST(TableCaption, ATournamentSeatWithoutANameTakesItsTournamentInformationsName) {
    // No window is needed: the caption functions take the client and look the tournament up
    // through this host.
    windowstest::WindowsHost host;
    SafePtr<vtl::TournamentInfoModel> info(new vtl::TournamentInfoModel);
    SafePtr<vtl::TournamentRecord> record(new vtl::TournamentRecord);
    record->setName(L"Info Cup");
    info->setRecord(record);
    // Stored under 500, the same id the session below is made with; the lookup depends on the two
    // agreeing.
    host.infos.lobby.tournamentInfos[500] = info;
    SafePtr<vtl::ActiveSession> session = fakes::makeSession(ActiveSession::TournamentSeat, 17, 7, 500);
    SafePtr<TournamentGameClient> seat(new TournamentGameClient(nullptr, session.get()));
    // The session has a tournament record of its own but it has no name yet, so the name comes
    // from the lobby's information.
    EXPECT_EQ(tableName(*seat), L"Info Cup");
    session->getTournamentRecord()->setName(L"Spring Cup");
    EXPECT_EQ(tableName(*seat), L"Spring Cup") << "the session's own name comes first";

    // Without any tournament record the information still names the table.
    session->setTournamentRecord(nullptr);
    EXPECT_EQ(tableName(*seat), L"Info Cup");
    const TableCaption composed = composeTableCaption(*seat);
    EXPECT_EQ(composed.caption, L"Info Cup");
    EXPECT_EQ(composed.title, L" Info Cup");

    // Names from the server stay on the caption's one line.
    info->getRecord()->setName(L"Info\nCup");
    SafePtr<SessionInfo> table(new SessionInfo);
    table->sessionText = L"Table\r7";
    seat->setSessionInfo(table);
    const TableCaption hostile = composeTableCaption(*seat);
    EXPECT_EQ(hostile.caption, L"Info Cup, Table 7");
    EXPECT_EQ(hostile.title, L" Info Cup Table 7");
}

TEST_F(TitlePanelTest, InformationLinesGoToTheMovieAsGiven) {
    open(ActiveSession::TournamentSeat, STATE_GAMING);
    // Called through the view's pointer to the strip, not the test's own, which checks that route
    // as well. The number reaches the movie as text, "3".
    table->view->getTitlePanel()->showInfo(L"Rebuys close in 5 minutes", 3);
    const auto lines = movie->getCalls(L"showInfo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].arguments, std::vector<std::wstring>({L"Rebuys close in 5 minutes", L"3"}));

    // The rebuy and add-on list: names from other players arrive escaped.
    TourInfoListAction list;
    // The two entries share one list and type. The one given no amount comes out as a fuhuo
    // element, the one with an amount of 500 as jiama; the value becomes the units attribute, and
    // the amount itself is not written.
    TourInfoListAction::EntryA rebuy;
    rebuy.text = L"a<b>&\"c\"";
    rebuy.value = 2;
    TourInfoListAction::EntryA addOn;
    addOn.text = L"dan";
    addOn.value = 1;
    addOn.amounts[0] = 500;
    list.listA = {rebuy, addOn};
    // Given only the client and the view, it has to find the movie through the view's title strip.
    buildInfosXml(&list, table->client.get(), table->view);
    const auto infos = movie->getCalls(L"AddInfo");
    ASSERT_EQ(infos.size(), 1u);
    // Both entries arrive in a single call, in list order. Without the escaping, the markup
    // characters in the first name would break the document.
    EXPECT_EQ(infos[0].arguments,
              std::vector<std::wstring>(
                  {L"<infos><fuhuo name=\"a&lt;b&gt;&amp;&quot;c&quot;\" units=\"2\"/><jiama name=\"dan\" units=\"1\"/></infos>"}));
}

struct ExitCase {
    int32_t state;
    bool enabled;
};

TEST_F(TitlePanelTest, TheExitButtonFollowsTheStateAndAsksTheTableWindow) {
    // The button is off in states 16, 18 and 20 and on in 0, 1, 33 and 49. It is disabled rather
    // than hidden, so it is expected to be shown in each case.
    const ExitCase cases[] = {{0, true}, {1, true}, {16, false}, {18, false}, {20, false}, {33, true}, {49, true}};
    for (const ExitCase& c : cases) {
        open(ActiveSession::RingSeat, c.state);
        updateUI(title);
        EXPECT_EQ(button("ID_MJ_TITLE_EXIT")->IsEnabled(), c.enabled) << c.state;
        EXPECT_TRUE(button("ID_MJ_TITLE_EXIT")->IsShown()) << c.state;
        table.reset();
    }

    open(ActiveSession::RingSeat, STATE_GAMING);
    click(button("ID_MJ_TITLE_EXIT"));
    // Checked before the queue is handled: a box at this point would mean the strip had asked by
    // itself, inside the button's own event.
    EXPECT_TRUE(table->host.ui.boxes.empty()) << "the request waits in the table window's queue";
    // Now the table window handles the queued request and asks its question.
    TableWindowFixture::settle();
    ASSERT_EQ(table->host.ui.boxes.size(), 1u);
    EXPECT_EQ(table->host.ui.boxes[0].text, loadString("mahjong", 429));
    EXPECT_EQ(table->host.ui.boxes[0].parent, frame);
    EXPECT_EQ(table->view->getMahjongFrame(), frame) << "the frame stays until the answer";

    // Without a client the button is disabled.
    table->client->removeView(table->view);
    updateUI(title);
    EXPECT_FALSE(button("ID_MJ_TITLE_EXIT")->IsEnabled());
    table->client->addView(table->view);
}

TEST_F(TitlePanelTest, HelpOpensTheHostsPageAndMinimiseIconizesTheTableWindow) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    click(button("ID_MJ_TITLE_HELP"));
    EXPECT_EQ(table->host.ui.pages, std::vector<std::wstring>({L"HelpFAQ"}));

    // The request reaches the window system's record of the window (a window
    // manager, which the test display lacks, would then hide it).
    frame->Hide();
    // Makes sure the flag was clear before, so that the press must be what sets it.
    ASSERT_FALSE(isIconifiedByRequest(frame));
    click(button("ID_MJ_TITLE_MIN"));
    EXPECT_TRUE(isIconifiedByRequest(frame));
}

TEST_F(TitlePanelTest, TheSoundSwitchesShowOneAtATimeAndAskForAReadyDevice) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    auto& config = table->host.infos.config;
    wxBitmapButton* mute = button("ID_MJ_TITLE_MUTE");
    wxBitmapButton* noMute = button("ID_MJ_TITLE_NOMUTE");
    // Both buttons are checked in both respects, so a state in which the two are shown together,
    // or neither is, fails. The update pass comes first because the rules run there.
    auto expectShown = [&](bool soundOn, const char* when) {
        updateUI(title);
        EXPECT_EQ(mute->IsShown(), soundOn) << when;
        EXPECT_EQ(mute->IsEnabled(), soundOn) << when;
        EXPECT_EQ(noMute->IsShown(), !soundOn) << when;
        EXPECT_EQ(noMute->IsEnabled(), !soundOn) << when;
    };
    config.soundOn = true;
    expectShown(true, "sound on");
    // The mute button shows while sound is on and switches it off; the other one does the reverse.
    click(mute);
    EXPECT_FALSE(config.soundOn);
    expectShown(false, "after the switch off");
    click(noMute);
    EXPECT_TRUE(config.soundOn);
    expectShown(true, "after the switch on");
    EXPECT_TRUE(table->host.ui.boxes.empty());

    struct Device {
        const char* what;
        bool service;
        bool ready;
    };
    // The service and the ready device are each taken away in turn. Either one missing must leave
    // the sound off and bring one box.
    for (const Device& d : {Device{"device not ready", true, false}, Device{"no sound service", false, true}}) {
        // Set again for each case, since noMute asks only to switch on, and a leftover true would
        // hide a refusal.
        config.soundOn = false;
        table->host.withSound = d.service;
        table->host.sound.deviceReady = d.ready;
        click(noMute);
        EXPECT_FALSE(config.soundOn) << d.what;
        ASSERT_EQ(table->host.ui.boxes.size(), 1u) << d.what;
        // A copy, because the list it comes from is cleared at the end of the round; the clearing
        // lets the next round expect exactly one box again.
        const auto box = table->host.ui.boxes[0];
        EXPECT_EQ(box.text, QXMahjongTitlePanel::kNoSoundDeviceText) << d.what;
        EXPECT_EQ(box.caption, QXMahjongTitlePanel::kNoSoundDeviceCaption) << d.what;
        EXPECT_EQ(box.parent, frame) << d.what;
        EXPECT_EQ(box.buttons, 1) << d.what;
        EXPECT_EQ(box.seconds, 3) << d.what;
        EXPECT_FALSE(box.flag) << d.what;
        EXPECT_FALSE(box.callback) << d.what;
        table->host.ui.boxes.clear();
    }
    // The last case left the device ready, so only the service has to be restored.
    table->host.withSound = true;
}

TEST_F(TitlePanelTest, WithoutAViewOnlyTheSwitchOffButtonStandsAndExitIsDisabled) {
    windowstest::WindowsHost host;
    // With a view this setting would show the switch-on button, as the test before has it; here it
    // must have no effect.
    host.infos.config.soundOn = false;
    auto* plain = new wxFrame(nullptr, wxID_ANY, "plain");
    // Made in two steps, as the resource loader would do it, and never attached to a view.
    auto* bare = new QXMahjongTitlePanel;
    ASSERT_TRUE(bare->Create(plain, wxID_ANY));
    auto makeButton = [&](const char* id) {
        // The buttons get the ids the layout would give them, because the panel's rules find their
        // buttons by id.
        return new wxBitmapButton(bare, wxXmlResource::GetXRCID(id), wxBitmap(24, 22));
    };
    wxBitmapButton* mute = makeButton("ID_MJ_TITLE_MUTE");
    wxBitmapButton* noMute = makeButton("ID_MJ_TITLE_NOMUTE");
    wxBitmapButton* exit = makeButton("ID_MJ_TITLE_EXIT");
    // The buttons start in the opposite of the expected state where they can, so that only the
    // update rules can bring them to it.
    noMute->Hide();
    mute->Disable();
    updateUI(bare);
    EXPECT_TRUE(mute->IsShown());
    EXPECT_TRUE(mute->IsEnabled());
    EXPECT_FALSE(noMute->IsShown());
    EXPECT_FALSE(exit->IsEnabled());
    // Destroy only queues the deletion, so the events are settled while the host still exists.
    plain->Destroy();
    TableWindowFixture::settle();
}

// The tracking log as the console registers it, counting what it is asked.
class CountingTracker : public TrackingSwitch {
public:
    // The previous switch is read before this one takes its place and is set again by the
    // destructor. Such objects must therefore end in the reverse order of their making, which a
    // local scope ensures.
    CountingTracker() : before_(getTrackingSwitch()) { setTrackingSwitch(this); }
    ~CountingTracker() override { setTrackingSwitch(before_); }
    void start() override {
        ++starts;
        running = true;
    }
    void stop() override {
        ++stops;
        running = false;
    }
    // The settings button's effect depends on this answer: a stopped log is started and a running
    // one stopped.
    bool isRunning() const override { return running; }
    int starts = 0;
    int stops = 0;
    bool running = false;

private:
    TrackingSwitch* before_;
};

TEST_F(TitlePanelTest, TheSettingsButtonStartsAndStopsTheTrackingLogOnlyWhenAllowed) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    wxBitmapButton* settings = button("ID_MJ_TITLE_SETTING");
    {
        // The inner scope ends the tracker's registration before the last press below.
        CountingTracker tracker;
        // Starts and stops are added together, so neither kind of call can slip by unnoticed.
        click(settings);
        EXPECT_EQ(tracker.starts + tracker.stops, 0) << "\"ET\" is not set";
        table->host.infos.config.bools["ET"] = false;
        click(settings);
        EXPECT_EQ(tracker.starts + tracker.stops, 0) << "\"ET\" is false";

        table->host.infos.config.bools["ET"] = true;
        click(settings);
        EXPECT_EQ(tracker.starts, 1);
        EXPECT_TRUE(tracker.running);
        // Nothing but the tracker's state has changed since the last press, so that is what turns
        // this one into a stop.
        click(settings);
        EXPECT_EQ(tracker.stops, 1);
        EXPECT_FALSE(tracker.running);
    }
    // The tracker's destructor put back whatever was registered before it, which need not be
    // nothing; the null makes the last press certain to find no switch.
    setTrackingSwitch(nullptr);
    click(settings);  // nothing registered: nothing to switch
    EXPECT_TRUE(table->host.ui.boxes.empty());
}

// Every mouse event that reaches the table window, before the window.
class MouseRecorder : public wxEvtHandler {
public:
    // Kept in order of arrival, so the comparison covers the sequence as well as the types and
    // positions.
    std::vector<std::pair<wxEventType, wxPoint>> seen;

private:
    void OnMouse(wxMouseEvent& event) {
        seen.emplace_back(event.GetEventType(), event.GetPosition());
        // Passes the event on, so the frame still handles it as if the recorder were not there.
        event.Skip();
    }
    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(MouseRecorder, wxEvtHandler)
    EVT_LEFT_DOWN(MouseRecorder::OnMouse)
    EVT_LEFT_UP(MouseRecorder::OnMouse)
    EVT_MOTION(MouseRecorder::OnMouse)
wxEND_EVENT_TABLE()

TEST_F(TitlePanelTest, MouseEventsInTheEmptyAreaGoToTheTableWindowLater) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    MouseRecorder recorder;
    // Puts the recorder ahead of the frame's own handling. It is a local object, so it has to be
    // taken off again before the test ends; the frame does not own it.
    frame->PushEventHandler(&recorder);
    struct Press {
        wxEventType type;
        wxPoint at;
        bool passed;
    };
    // The strip is 1024 by 30, so 1023 and 29 are the last positions inside it. A press at y 30
    // and a move at x 1024 lie just outside and are not passed on.
    const Press presses[] = {{wxEVT_LEFT_DOWN, {100, 10}, true}, {wxEVT_MOTION, {0, 29}, true},
                             {wxEVT_LEFT_UP, {1023, 0}, true},   {wxEVT_LEFT_DOWN, {100, 30}, false},
                             {wxEVT_MOTION, {1024, 5}, false}};
    std::vector<std::pair<wxEventType, wxPoint>> expected;
    for (const Press& p : presses) {
        wxMouseEvent event(p.type);
        event.SetPosition(p.at);
        // Names the strip itself as the source, as for an event over its empty area and not over
        // one of its buttons.
        event.SetEventObject(title);
        title->GetEventHandler()->ProcessEvent(event);
        if (p.passed) expected.emplace_back(p.type, p.at);
    }
    EXPECT_TRUE(recorder.seen.empty()) << "queued, not handled at once";
    TableWindowFixture::settle();
    // PopEventHandler hands the recorder back without deleting it, which is needed because it
    // lives on the stack.
    frame->PopEventHandler();
    // The three accepted events arrive in order, with the positions they were given on the strip.
    EXPECT_EQ(recorder.seen, expected);
}

TEST_F(TitlePanelTest, APanelThatGoesIsForgottenByItsView) {
    open(ActiveSession::RingSeat, STATE_GAMING);
    ASSERT_EQ(table->view->getTitlePanel(), title);
    // Takes the movie's window with it, so the fixture's movie pointer must not be used from here
    // on.
    delete title;
    EXPECT_EQ(table->view->getTitlePanel(), nullptr);
    title = nullptr;
}

}  // namespace
