// The chat panel in the real table window under Xvfb, with synthetic events:
// lines typed and sent through the client with Enter and the send button,
// the views' chat commands, the title buttons, its layout, and the
// addresses clicked in its chat box.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>

#include "ColumnWindow.h"
#include "model/GameModel.h"
#include "session/core/StateIds.h"
#include "windows/chat/QXChatPanel.h"
#include "windows/controls/PlainControls.h"
#include "windows/view/ObserverViews.h"
#include "windows/view/PlayerViews.h"

namespace {

using ranktest::ColumnWindow;
using vtl::ActiveSession;

// A seat's view without the window rules of its kind.
class SeatPlayerView : public PlayerView {};
class WatcherView : public RingObserverView {};

wxRect rectOf(wxWindow* w) { return wxRect(w->GetPosition(), w->GetSize()); }

// Call open or openSeat first: the other helpers reach the client and the panel through the table
// it makes. Events go straight to a window's handler and are processed before the helper returns,
// so results can be checked at once.
class ChatPanelTest : public ::testing::Test {
protected:
    template <class View>
    QXChatPanel* open(int32_t kind) {
        table = std::make_unique<ColumnWindow>(kind, STATE_GAMING, [] { return std::make_unique<View>(); });
        // A seated client in a game may chat.
        table->client->setSessionInfo(sessionInfo());
        table->client->setGameModel(9001, SafePtr<GameModel>(new GameModel(table->client.get())));
        table->show();
        // A googletest ASSERT needs a function returning void, so a missing panel is only recorded
        // here and null goes back to the caller.
        EXPECT_NE(table->chat(), nullptr);
        return table->chat();
    }
    QXChatPanel* openSeat() { return open<SeatPlayerView>(ActiveSession::RingSeat); }
    static SafePtr<SessionInfo> sessionInfo() {
        SafePtr<SessionInfo> info(new SessionInfo);
        info->GameID = 9001;
        info->SessionID = 77;
        const wchar_t* names[] = {L"ann", L"bob", L"cy", L"dan"};
        for (int seat = 0; seat < 4; ++seat) {
            PlayerInfoPtr player(new PlayerInfo);
            player->Name = names[seat];
            info->setPlayer(seat, player);
        }
        info->setMyIndex(0);
        return info;
    }
    void TearDown() override {
        // The opener belongs to the panel class and outlives a table. recordOpenedUrls leaves one
        // that refers to a vector local to the test, already gone here, so it must not reach the
        // next test.
        QXChatPanel::setUrlOpener(nullptr);
        table.reset();
    }

    // ChangeValue sends no text event, so the send button's state has to be asked for through
    // sendEnabled.
    void type(const wxString& line) { panel()->getInput()->ChangeValue(line); }
    void pressEnter() {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, QXChatPanel::kInputId);
        enter.SetEventObject(panel()->getInput());
        panel()->getInput()->GetEventHandler()->ProcessEvent(enter);
    }
    void clickSend() {
        // An event processed by hand reaches the handlers of a disabled button too, so a test can
        // check that a line is held back by more than the button's state.
        wxCommandEvent click(wxEVT_BUTTON, QXChatPanel::kSendButtonId);
        click.SetEventObject(panel()->getSendButton());
        panel()->getSendButton()->GetEventHandler()->ProcessEvent(click);
    }
    bool sendEnabled() {
        // Runs the button's update handling now instead of at idle time, so IsEnabled reflects the
        // present text and client state.
        panel()->getSendButton()->UpdateWindowUI();
        return panel()->getSendButton()->IsEnabled();
    }
    // The chat requests that went out.
    size_t chatRequests() const {
        size_t n = 0;
        // Each comparison adds 0 or 1. This is a running total, so a refused second line shows as
        // a count that stays at 1.
        for (const auto& sent : table->host.connections.connection.sent) n += sent.message->getType() == 0x9A;
        return n;
    }
    QXChatPanel* panel() const { return table->chat(); }

    std::unique_ptr<ColumnWindow> table;
};

TEST_F(ChatPanelTest, StandsHiddenBelowThePlayerPanelWithItsControlsLaidOut) {
    QXChatPanel* chat = openSeat();
    ASSERT_NE(chat, nullptr);
    EXPECT_FALSE(chat->IsShown());
    EXPECT_EQ(table->view->getChatPanel(), chat);
    EXPECT_EQ(rectOf(chat), wxRect(829, 287, 179, 350));
    EXPECT_EQ(rectOf(chat->getHistory()), wxRect(1, 28, 177, 350 - 60));
    // The controls hang from the bottom edge of a panel 350 high: the history covers 28 to 318,
    // the input 325 to 349 and the button 326 to 348. Across, the input ends at 148 and the button
    // starts at 150.
    EXPECT_EQ(rectOf(chat->getInput()), wxRect(1, 350 - 25, 147, 24));
    EXPECT_EQ(rectOf(chat->getSendButton()), wxRect(150, 350 - 24, 27, 22));
    // Made in code, they have names of their own.
    EXPECT_EQ(chat->getInput()->GetName(), "ID_CHAT_INPUT");
    EXPECT_EQ(chat->getSendButton()->GetName(), "ID_CHAT_SEND");
    EXPECT_EQ(rectOf(chat->getOpenButton()), wxRect(0, 0, 179, 26));
    // IsShown reports a window's own flag and not its parents', so the open button counts as shown
    // inside the hidden panel.
    EXPECT_TRUE(chat->getOpenButton()->IsShown());
    EXPECT_FALSE(chat->getCloseButton()->IsShown());
    EXPECT_FALSE(chat->getLayoutCombo()->IsShown());
    EXPECT_FALSE(chat->getPlaceholderHistory()->IsShown());
    EXPECT_FALSE(chat->getHistory()->IsEditable());
    EXPECT_TRUE(chat->getHistory()->IsEmpty());
}

TEST_F(ChatPanelTest, ALowerPanelMovesTheInputUp) {
    QXChatPanel* chat = openSeat();
    chat->SetSize(179, 160);
    // The offsets from the bottom hold at height 160: 160 - 25 = 135, 160 - 24 = 136, and the
    // history shrinks to 160 - 60 = 100.
    EXPECT_EQ(chat->getInput()->GetPosition().y, 135);
    EXPECT_EQ(chat->getSendButton()->GetPosition().y, 136);
    EXPECT_EQ(chat->getHistory()->GetSize().GetHeight(), 100);
}

TEST_F(ChatPanelTest, EnterSendsTheLineAndEmptiesTheInput) {
    openSeat();
    type(L"hello table");
    EXPECT_TRUE(sendEnabled());
    pressEnter();
    ASSERT_TRUE(table->client->getPendingChat());
    EXPECT_EQ(table->client->getPendingChat()->getText(), L"hello table");
    EXPECT_EQ(table->client->getPendingChat()->getTarget(), 0) << "everybody";
    EXPECT_EQ(chatRequests(), 1u);
    EXPECT_TRUE(panel()->getInput()->IsEmpty());
}

TEST_F(ChatPanelTest, TheSendButtonSendsTooAndWaitsForTheEcho) {
    openSeat();
    type(L"first");
    clickSend();
    EXPECT_EQ(chatRequests(), 1u);
    // The first line still waits for its echo: the next is neither sent nor lost.
    type(L"second");
    EXPECT_FALSE(sendEnabled());
    EXPECT_TRUE(panel()->getSendButton()->IsShown());
    // Both routes are tried while the first line is pending; neither adds a request or empties the
    // input.
    clickSend();
    pressEnter();
    EXPECT_EQ(chatRequests(), 1u);
    EXPECT_EQ(panel()->getInput()->GetValue(), L"second");
}

TEST_F(ChatPanelTest, AnEmptyLineSendsNothing) {
    openSeat();
    type(L"");
    pressEnter();
    EXPECT_EQ(chatRequests(), 0u);
    EXPECT_FALSE(table->client->getPendingChat());
}

TEST_F(ChatPanelTest, TheViewsCommandsRunInsteadOfGoingOut) {
    openSeat();
    setBotEnabled(false);
    type(L"kill the bots");
    EXPECT_TRUE(sendEnabled());
    pressEnter();
    EXPECT_EQ(chatRequests(), 0u);
    EXPECT_TRUE(panel()->getInput()->IsEmpty());
    EXPECT_FALSE(isBotEnabled());
}

TEST_F(ChatPanelTest, AnObserverTurnsTheTableButCannotChat) {
    open<WatcherView>(ActiveSession::RingObserver);
    ASSERT_NE(panel(), nullptr);
    type(L"observe north");
    EXPECT_TRUE(sendEnabled());
    pressEnter();
    // The word north leaves the view at seat 3, and the input empties although an observer cannot
    // chat.
    EXPECT_EQ(table->view->getMySeat(), 3);
    EXPECT_TRUE(panel()->getInput()->IsEmpty());
    type(L"hello");
    // Ordinary text is not a view command, so for an observer the button goes off and Enter leaves
    // the line in the input.
    EXPECT_FALSE(sendEnabled());
    pressEnter();
    EXPECT_EQ(panel()->getInput()->GetValue(), L"hello");
    EXPECT_EQ(chatRequests(), 0u);
}

TEST_F(ChatPanelTest, TheInputTakesTwoHundredCharacters) {
    openSeat();
    panel()->getInput()->AppendText(wxString(L'x', 200));
    EXPECT_EQ(panel()->getInput()->GetValue().length(), 200u);
    // Character 201 is dropped and the first 200 stay as they were, so the limit is inclusive.
    panel()->getInput()->AppendText(L"y");
    EXPECT_EQ(panel()->getInput()->GetValue(), wxString(L'x', 200));
}

TEST_F(ChatPanelTest, TheTitleButtonsSwapWithoutResizing) {
    QXChatPanel* chat = openSeat();
    const wxRect before = rectOf(chat);
    wxCommandEvent openClick(wxEVT_BUTTON, chat->getOpenButton()->GetId());
    // The events carry the buttons' ids but go to the panel's own handler, so the swap depends on
    // the panel matching those ids.
    chat->GetEventHandler()->ProcessEvent(openClick);
    EXPECT_FALSE(chat->getOpenButton()->IsShown());
    EXPECT_TRUE(chat->getCloseButton()->IsShown());
    wxCommandEvent closeClick(wxEVT_BUTTON, chat->getCloseButton()->GetId());
    chat->GetEventHandler()->ProcessEvent(closeClick);
    EXPECT_TRUE(chat->getOpenButton()->IsShown());
    EXPECT_FALSE(chat->getCloseButton()->IsShown());
    EXPECT_EQ(rectOf(chat), before);
}

// Every address the panel opens, in place of the browser.
void recordOpenedUrls(std::vector<wxString>& opened) {
    QXChatPanel::setUrlOpener([&opened](const wxString& url) {
        opened.push_back(url);
        return true;
    });
}

// The rich-text box tells a link at the release of the left button.
void clickLink(QXChatPanel* chat, const char* url, wxEventType mouseType = wxEVT_LEFT_UP) {
    wxMouseEvent mouse(mouseType);
    // The text range 0 to 5 is a fixed filler and the history holds no text here, so the address
    // can only come from the event's string.
    wxTextUrlEvent click(chat->getHistory()->GetId(), mouse, 0, 5);
    click.SetString(wxString::FromUTF8(url));
    click.SetEventObject(chat->getHistory());
    chat->getHistory()->GetEventHandler()->ProcessEvent(click);
}

TEST_F(ChatPanelTest, OnlyWebAddressesClickedInTheChatBoxAreOpenedAsTheyWereChecked) {
    QXChatPanel* chat = openSeat();
    std::vector<wxString> opened;
    recordOpenedUrls(opened);
    // The schemes http and https pass in either letter case. Blanks are accepted at the ends only:
    // one inside refuses the whole address, instead of opening the part before it. A bare scheme
    // is refused too.
    const struct {
        const char* url;
        const char* opens;  // null: nothing opens
    } cases[] = {
        {"http://example.com/a", "http://example.com/a"},
        {"https://example.com", "https://example.com"},
        {"HTTPS://EXAMPLE.COM/Path", "HTTPS://EXAMPLE.COM/Path"},
        // What was checked is the trimmed address, and that is what opens.
        {" \thttp://example.com/A \n", "http://example.com/A"},
        {"http://example.com/a b", nullptr},
        {"http://example.com/\nfile:///etc/passwd", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.com", nullptr},
        {"/usr/bin/xterm", nullptr},
        {"http://", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        opened.clear();
        clickLink(chat, c.url);
        // The list is cleared for each case, so an entry belongs to this address; stopping on a
        // mismatch keeps opened[0] from being read on an empty list.
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        if (c.opens) {
            EXPECT_EQ(opened[0], wxString(c.opens)) << c.url;
        }
    }
}

TEST_F(ChatPanelTest, OnlyALeftClickOpensALink) {
    QXChatPanel* chat = openSeat();
    std::vector<wxString> opened;
    recordOpenedUrls(opened);
    // A plain click brings a press and then a release, and a double click adds its own event;
    // refusing those leaves one opening per release.
    for (wxEventType other : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP, wxEVT_LEFT_DCLICK})
        clickLink(chat, "http://example.com", other);
    EXPECT_TRUE(opened.empty());
    clickLink(chat, "http://example.com");
    EXPECT_EQ(opened, std::vector<wxString>{"http://example.com"});
}

TEST_F(ChatPanelTest, WithoutAClientNothingIsSent) {
    QXChatPanel* chat = openSeat();
    // The view and its panel stay alive but lose their client, so a line can be typed yet is not
    // sent and stays in the input.
    table->client->removeView(table->view.get());
    type(L"hello");
    EXPECT_FALSE(sendEnabled());
    pressEnter();
    EXPECT_EQ(chat->getInput()->GetValue(), L"hello");
    EXPECT_EQ(chatRequests(), 0u);
}

}  // namespace
