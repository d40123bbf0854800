#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestClients.h"
#include "ViewTestTexts.h"
#include "WindowsTestHost.h"
#include "model/ChatAction.h"
#include "model/GameModel.h"
#include "model/GameOverRecord.h"
#include "model/SessionInfo.h"
#include "model/SystemMessageAction.h"
#include "model/TourAction.h"
#include "session/core/SyncAction.h"
#include "session/tournament/TournamentRecords.h"
#include "vtl/Clock.h"
#include "vtl/FlashStandIn.h"
#include "vtl/Text.h"
#include "windows/text/MessageComposer.h"

namespace {

using windowstest::FixedTimeZone;
using windowstest::ViewTexts;
using windowstest::WindowsHost;
using windowstest::InfoOverride;

// 2026-01-01 00:00 UTC, 08:00 in the fixed zone.
const std::wstring kStamp = L"[08:00:00] ";

// The four arguments of one "showMessage" call, in call order. In the cases below, kind is "1" for
// chat, "2" for sync, system and two-text lines, and "4" for tournament notices.
struct Line {
    std::wstring kind, mark, head, body;
};

// Lets a failed EXPECT_EQ print the line as "kind|mark|head|body" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << vtl::toAnsi(line.kind + L"|" + line.mark + L"|" + line.head + L"|" + line.body);
}
bool operator==(const Line& a, const Line& b) {
    return a.kind == b.kind && a.mark == b.mark && a.head == b.head && a.body == b.body;
}

class MessageComposerTest : public ::testing::Test {
protected:
    // Seats 0 to 2 get players and seat 3 stays empty, which the tests use for the case of a
    // missing name.
    MessageComposerTest()
        : session(fakes::makeSession(vtl::ActiveSession::TournamentSeat, 49)),
          client(new fakes::TestClient(nullptr, session.get())),
          info(new SessionInfo) {
        const wchar_t* names[] = {L"ann", L"bob", L"cy", nullptr};
        for (int seat = 0; seat < 4; ++seat) {
            if (!names[seat]) continue;
            PlayerInfoPtr player(new PlayerInfo);
            player->Name = names[seat];
            info->setPlayer(seat, player);
        }
        // Larger than 32 bits can hold (the unsigned limit is 4294967295), so a composer that
        // narrowed the base would print a wrong number.
        info->Base = 5000000000LL;
        // Negative, so the sign has to survive formatting.
        info->Ante = -7;
        client->setSessionInfo(info);
    }

    // Every "showMessage" made so far, and no other call.
    std::vector<Line> lines() const {
        std::vector<Line> made;
        for (const auto& call : movie.getCalls()) {
            EXPECT_EQ(L"showMessage", call.name);
            // A call with another argument count is reported and skipped, since indexing the four
            // arguments would read past the end.
            if (call.arguments.size() != 4) {
                ADD_FAILURE() << "showMessage with " << call.arguments.size() << " arguments";
                continue;
            }
            made.push_back({call.arguments[0], call.arguments[1], call.arguments[2], call.arguments[3]});
        }
        return made;
    }
    Line onlyLine() const {
        const std::vector<Line> made = lines();
        EXPECT_EQ(1u, made.size());
        // EXPECT_EQ does not stop the test, so front() on an empty list has to be avoided here.
        return made.empty() ? Line{} : made.front();
    }

    // A chat line from seat 1, a sync line and a tournament notice of type 1.
    std::vector<Line> chatSyncAndNotice() {
        // The results come back in the order of the three calls: chat at 0, sync at 1, notice at
        // 2. The movie is not cleared first, so earlier calls would shift them.
        SafePtr<ChatAction> chat(new ChatAction(1, ChatAction::kEverybody, L"hi", 0));
        composeChatMessage(chat.get(), client.get(), &movie);
        SafePtr<SyncAction> sync(new SyncAction(0, 0, 0));
        composeSyncMessage(sync.get(), client.get(), &movie);
        SafePtr<TourAction> notice(new TourAction(1, 0));
        composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
        return lines();
    }

    // A settled hand whose seats listed lost all their chips.
    void recordHand(const std::vector<int>& broke, uint8_t winner) {
        // A listed seat starts with 100 chips and wins -100, which leaves 0 and makes it broke;
        // the other seats keep their 100. The new record is then set on the client, where the
        // composer is to find it.
        GameOverRecordPtr record(new GameOverRecord);
        record->setSessionInfo(info);
        for (int seat = 0; seat < 4; ++seat) record->chips[seat] = 100;
        for (int seat : broke) record->winChips[seat] = -100;
        record->HUPosition = winner;
        client->setGameOverRecord(record);
    }

    // Declared first, so the zone is fixed before the other members are built and is restored
    // after they are gone. `host` must likewise precede `texts`, which installs its folder there.
    FixedTimeZone zone;
    WindowsHost host;
    ViewTexts texts{host.folders};
    vtl::ManualClock clock;
    SafePtr<vtl::ActiveSession> session;
    SafePtr<fakes::TestClient> client;
    SafePtr<SessionInfo> info;
    vtl::FlashStandIn movie;
};

// Text 171 is "%1@%2", so a known seat gives name, "@", a second text, the stamp and a colon. With
// `own` set to 1, T173 follows the chat text. Origin 9 lies outside the four seats and gets the
// same head as the empty seat 3.
TEST_F(MessageComposerTest, ChatLines) {
    const struct {
        uint8_t origin;
        uint8_t own;
        Line line;
    } cases[] = {
        {1, 0, {L"1", L"0", L"bob@T709" + kStamp + L": ", L"hello"}},
        {0, 1, {L"1", L"0", L"ann@T708" + kStamp + L": ", L"helloT173"}},
        // A seat without a player: the plain head, no colon.
        {3, 0, {L"1", L"0", L"T170" + kStamp, L"hello"}},
        {9, 1, {L"1", L"0", L"T170" + kStamp, L"helloT173"}},
    };
    for (const auto& c : cases) {
        movie.clearCalls();
        SafePtr<ChatAction> chat(new ChatAction(c.origin, ChatAction::kEverybody, L"hello", c.own));
        composeChatMessage(chat.get(), client.get(), &movie);
        EXPECT_EQ(c.line, onlyLine()) << int(c.origin);
    }
}

// A name or a chat text from outside is one line, and its own "%2" is no
// placeholder.
TEST_F(MessageComposerTest, ChatLinesKeepOutsideTextOnOneLine) {
    // If the placeholders were filled one after another in the growing text, the "%2" in this name
    // would be replaced by T709. The expected head keeps it.
    info->getPlayer(1)->Name = L"Cid\nLine2 %2";
    SafePtr<ChatAction> chat(new ChatAction(1, ChatAction::kEverybody, L"one\r\ntwo\tthree", 0));
    composeChatMessage(chat.get(), client.get(), &movie);
    // Each control character becomes one space, so "\r\n" leaves two spaces and the tab one.
    EXPECT_EQ((Line{L"1", L"0", L"Cid Line2 %2@T709" + kStamp + L": ", L"one  two three"}), onlyLine());
}

// The sign of the result picks a group of texts: from 152 for zero, from 156 for negative and from
// 160 for positive. The type 0, 1 or 2 is added, and other types take the group's fourth text. The
// rejoin flag switches the head from T151 to T150. For type 2 and result 2, 160 + 2 gives T162,
// text 164 adds " try 2", and "..." ends the line. Result 1 shows no count.
TEST_F(MessageComposerTest, SyncLines) {
    const struct {
        int32_t type;
        uint8_t rejoin;
        int32_t result;
        const wchar_t* head;
        const wchar_t* body;
    } cases[] = {
        {0, 0, 0, L"T151", L"T152!"},         {1, 1, 0, L"T150", L"T153!"},
        {2, 0, 0, L"T151", L"T154!"},         {9, 0, 0, L"T151", L"T155!"},
        {0, 0, -1, L"T151", L"T156!"},        {1, 0, -5, L"T151", L"T157!"},
        {2, 1, -1, L"T150", L"T158!"},        {-1, 0, -1, L"T151", L"T159!"},
        {0, 0, 1, L"T151", L"T160..."},       {1, 0, 3, L"T151", L"T161 try 3..."},
        {2, 1, 2, L"T150", L"T162 try 2..."}, {3, 0, 12, L"T151", L"T163 try 12..."},
    };
    for (const auto& c : cases) {
        movie.clearCalls();
        SafePtr<SyncAction> sync(new SyncAction(c.type, c.rejoin, c.result));
        composeSyncMessage(sync.get(), client.get(), &movie);
        EXPECT_EQ((Line{L"2", L"0", c.head + kStamp, c.body}), onlyLine())
            << c.type << " " << c.result;
    }
}

TEST_F(MessageComposerTest, LobbyMessageCarriesItsOwnTime) {
    SafePtr<vtl::SystemMessageModel> message(new vtl::SystemMessageModel);
    message->setMsgId(3);
    // 01:30 UTC of the clock's day, in minutes since 1970.
    message->setAlterTime(int32_t(1767225600 / 60 + 90));
    message->setContent(L"Servers restart at noon");
    SafePtr<SystemMessageAction> action(new SystemMessageAction(message.get()));
    composeSystemMessage(action.get(), client.get(), &movie);
    // 01:30 UTC plus 8 hours gives 09:30, so the stamp is the message's own time and not kStamp.
    EXPECT_EQ((Line{L"2", L"0", L"T170[09:30:00] ", L"Servers restart at noon"}), onlyLine());

    movie.clearCalls();
    // An action built without a message leaves nothing to show, and the movie gets no call.
    SafePtr<SystemMessageAction> empty(new SystemMessageAction(nullptr));
    composeSystemMessage(empty.get(), client.get(), &movie);
    EXPECT_TRUE(lines().empty());
}

TEST_F(MessageComposerTest, TwoTextLine) {
    // Both texts pass through unchanged as head and body, with no stamp added.
    showTwoTextMessage(L"No reply", L"Try again", nullptr, &movie);
    EXPECT_EQ((Line{L"2", L"0", L"No reply", L"Try again"}), onlyLine());
}

TEST_F(MessageComposerTest, WithoutNetworkInformationTheHeadHasNoStamp) {
    InfoOverride noNet;
    // A null entry hides NetInfo while other infos still come from the base. The stamp alone drops
    // out: the chat head keeps its colon and the other heads keep their text.
    noNet.set("NetInfo", nullptr);
    const std::vector<Line> made = chatSyncAndNotice();
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ(L"bob@T709: ", made[0].head);
    EXPECT_EQ(L"T151", made[1].head);
    EXPECT_EQ(L"T213", made[2].head);
}

// The stamp is the network service's time, which may be far from the
// machine's: here the service is at 04:15:30 UTC (12:15:30 in the fixed zone)
// while the clock reads midnight.
TEST_F(MessageComposerTest, StampsComeFromTheServiceTime) {
    host.infos.net.serviceTime = 1767225600 + 4 * 3600 + 15 * 60 + 30;
    const std::wstring stamp = L"[12:15:30] ";
    // Guards the test itself: with equal stamps, the checks below could not tell the service's
    // time from the clock's.
    ASSERT_NE(stamp, kStamp);
    const std::vector<Line> made = chatSyncAndNotice();
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ(L"bob@T709" + stamp + L": ", made[0].head);
    EXPECT_EQ(L"T151" + stamp, made[1].head);
    EXPECT_EQ(L"T213" + stamp, made[2].head);
}

// These types map to one fixed text each, and the mark varies by type. Type 3 is absent because
// its text depends on the tournament's result, which the next test covers.
TEST_F(MessageComposerTest, FixedTournamentNotices) {
    const struct {
        int32_t type;
        const wchar_t* mark;
        const wchar_t* body;
    } cases[] = {
        {1, L"0", L"T190"},   {2, L"1", L"T191"},   {4, L"1", L"T195"},   {5, L"1", L"T196"},
        {10, L"1", L"T197"},  {11, L"1", L"T198"},  {15, L"0", L"T199"},  {16, L"0", L"T200"},
        {20, L"0", L"T201"},  {21, L"1", L"T202"},  {30, L"0", L"T203"},  {31, L"0", L"T204"},
        {40, L"0", L"T205"},  {41, L"1", L"T206"},  {50, L"0", L"T207"},  {51, L"1", L"T208"},
        {100, L"0", L"T209"},
    };
    for (const auto& c : cases) {
        movie.clearCalls();
        SafePtr<TourAction> notice(new TourAction(c.type, 0));
        composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
        EXPECT_EQ((Line{L"4", c.mark, L"T213" + kStamp, c.body}), onlyLine()) << c.type;
    }
}

// Code 1 gives T192, another code such as 7 gives T193, and a missing status gives T194. The smart
// pointers stay in scope because the table holds raw pointers to their objects.
TEST_F(MessageComposerTest, FinishedTournamentByResult) {
    SafePtr<TournamentStatus> won(new TournamentStatus);
    won->finishCode = 1;
    SafePtr<TournamentStatus> out(new TournamentStatus);
    out->finishCode = 7;
    const struct {
        TournamentStatus* status;
        const wchar_t* body;
    } cases[] = {{won.get(), L"T192"}, {out.get(), L"T193"}, {nullptr, L"T194"}};
    for (const auto& c : cases) {
        movie.clearCalls();
        SafePtr<TourAction> notice(new TourAction(3, 0));
        composeTournamentMessage(client.get(), notice.get(), c.status, info.get(), &movie);
        EXPECT_EQ((Line{L"4", L"1", L"T213" + kStamp, c.body}), onlyLine());
    }
}

// Types 304, 305 and 306 fill texts 210, 211 and 212, so 306 turns "base %1 ante %2" into "base
// 5000000000 ante -7". Passing a null session must show nothing, even though the client has one
// set.
TEST_F(MessageComposerTest, StakeNoticesNeedTheSession) {
    client->setGameModel(9001, SafePtr<GameModel>(new GameModel(client.get())));
    const struct {
        int32_t type;
        const wchar_t* body;
    } cases[] = {
        {304, L"base 5000000000 round 0"},
        {305, L"ante -7"},
        {306, L"base 5000000000 ante -7"},
    };
    for (const auto& c : cases) {
        movie.clearCalls();
        SafePtr<TourAction> notice(new TourAction(c.type, 0));
        composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
        EXPECT_EQ((Line{L"4", L"0", L"T213" + kStamp, c.body}), onlyLine()) << c.type;
        movie.clearCalls();
        composeTournamentMessage(client.get(), notice.get(), nullptr, nullptr, &movie);
        EXPECT_TRUE(lines().empty()) << c.type << " without a session";
    }
}

TEST_F(MessageComposerTest, NoticesWithoutABodyShowNothing) {
    // With a settled hand on record, an empty result cannot be put down to a missing record.
    recordHand({0}, 1);
    // Several of these are neighbours of types that do have a text, such as 303 and 307 around 304
    // to 306, and 307 and 309 around 308.
    for (int32_t type : {0, 6, 99, 101, 300, 301, 303, 307, 309}) {
        SafePtr<TourAction> notice(new TourAction(type, 0));
        composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
    }
    EXPECT_TRUE(lines().empty());
    // Nor does anything without a container.
    SafePtr<TourAction> notice(new TourAction(1, 0));
    // No check follows: the test passes if the call returns without using the null movie.
    composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), nullptr);
}

// Broke seats are joined with commas in seat order. A winner with a name selects text 214, "%1 by
// %2"; otherwise text 215, "%1 out", is used. For seat 2 broke and winner 0 that gives "cy by
// ann".
TEST_F(MessageComposerTest, BrokePlayersNotice) {
    const struct {
        std::vector<int> broke;
        uint8_t winner;
        const wchar_t* body;
    } cases[] = {
        {{0, 1, 3}, 2, L"ann,bob, by cy"},  // seat 3 has no player: an empty name
        {{0, 1, 2}, 3, L"ann,bob,cy out"},  // the winner's seat has no player
        {{1}, 255, L"bob out"},             // no winner
        {{2}, 0, L"cy by ann"},
    };
    for (const auto& c : cases) {
        movie.clearCalls();
        // Replaces the record of the previous case, so broke seats do not carry over.
        recordHand(c.broke, c.winner);
        SafePtr<TourAction> notice(new TourAction(308, 0));
        composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
        EXPECT_EQ((Line{L"4", L"1", L"T213" + kStamp, c.body}), onlyLine());
    }
}

TEST_F(MessageComposerTest, BrokePlayersNoticeHasOneEntryPerName) {
    // A comma inside a name would read as a separator between two players, so it becomes a space
    // like the line break: "a,n\nn" turns into "a n n".
    info->getPlayer(0)->Name = L"a,n\nn";
    // A very long name has to come through whole, without being cut.
    info->getPlayer(1)->Name = std::wstring(300, L'b');
    // The "%1" in the winner's name must stay as it is and not be filled with the list of broke
    // players.
    info->getPlayer(2)->Name = L"c\ty %1";
    recordHand({0, 1}, 2);
    SafePtr<TourAction> notice(new TourAction(308, 0));
    composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
    EXPECT_EQ((Line{L"4", L"1", L"T213" + kStamp, L"a n n," + std::wstring(300, L'b') + L" by c y %1"}),
              onlyLine());
}

// No hand was recorded, so the broke players are unknown and the notice is left out, although the
// session is passed in.
TEST_F(MessageComposerTest, BrokePlayersNoticeNeedsTheRecord) {
    SafePtr<TourAction> notice(new TourAction(308, 0));
    composeTournamentMessage(client.get(), notice.get(), nullptr, info.get(), &movie);
    EXPECT_TRUE(lines().empty());
}

TEST(InfosDocument, EntriesByAmountWithEscapedNames) {
    std::vector<TourInfoListAction::EntryA> entries(3);
    entries[0].text = L"a&b\"<c>'";
    entries[0].value = 3;
    entries[1].text = L"dan";
    entries[1].value = 2;
    // A set first amount turns the element from fuhuo into jiama; the amount itself is not
    // written. The units come from `value`, here 2.
    entries[1].amounts[0] = 50000;
    entries[2].text = L"eve";
    entries[2].value = 65535;  // written as the 16-bit signed number it is
    EXPECT_EQ(L"<infos><fuhuo name=\"a&amp;b&quot;&lt;c&gt;&apos;\" units=\"3\"/>"
              L"<jiama name=\"dan\" units=\"2\"/><fuhuo name=\"eve\" units=\"-1\"/></infos>",
              infosXml(entries));
    // An empty list still gives the root element, so the reader gets a complete document.
    EXPECT_EQ(L"<infos></infos>", infosXml({}));
}

TEST(InfosDocument, NamesHoldNoLineBreak) {
    std::vector<TourInfoListAction::EntryA> entries(1);
    // The newline, the carriage return and the control character 1 each become one space. XML 1.0
    // does not allow the last of them even when escaped.
    entries[0].text = L"a\nb\rc\x01";
    EXPECT_EQ(L"<infos><fuhuo name=\"a b c \" units=\"0\"/></infos>", infosXml(entries));
}

}  // namespace
