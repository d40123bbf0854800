// The close and join texts of every view, by reason and result code.
#include "MessagesFixture.h"
#include "windows/messages/SessionEndTexts.h"

namespace {

using messagestest::MessagesFixture;

// One row of the tables below. The composer is fed from reason, account and closeText, while box
// and text are what it must return and name only labels the test.
struct CloseCase {
    const char* name;
    int32_t reason;
    int32_t account;         // of the game type (ring) or the tournament
    const wchar_t* closeText;
    CloseBox box;
    const wchar_t* text;
};

// PrintToStringParamName builds each test's name from this output, so a row's name must be unique
// within its suite and hold only letters, digits or underscores; gtest stops on a space or a
// duplicate.
std::ostream& operator<<(std::ostream& out, const CloseCase& c) { return out << c.name; }

// The facts of a session of game type "Quick 4" (tournament "Sunday Cup"),
// session name "table 5", session id 12345.
CloseFacts factsOf(const CloseCase& c) {
    CloseFacts facts;
    facts.reason = c.reason;
    facts.closeText = c.closeText;
    facts.gameTypeName = L"Quick 4";
    // The one account of the row goes into both the game type and the tournament, so the same
    // helper serves the ring and the tournament composers.
    facts.gameTypeAccount = c.account;
    facts.tourName = L"Sunday Cup";
    facts.tourAccount = c.account;
    // The part brings its own separator, so a composer can put it straight after a name: "Quick 4"
    // and " - table 5" give "Quick 4 - table 5".
    facts.sessionPart = L" - table 5";
    facts.sessionId = 12345;
    return facts;
}

// Holds what the four close suites share. They differ only in the composer they hand to check(),
// so a new rule for a view is a new row in its table.
class TextTable : public MessagesFixture {
protected:
    TextTable() : MessagesFixture(vtl::ActiveSession::RingSeat) {}
    void check(const CloseCase& c, CloseMessage (*compose)(const CloseFacts&)) {
        // The composer works on the facts alone, so a ring fixture can check the tournament texts
        // too.
        const CloseMessage message = compose(factsOf(c));
        EXPECT_EQ(message.box, c.box);
        EXPECT_EQ(message.text, c.text);
    }
};

class RingPlayerTexts : public TextTable, public ::testing::WithParamInterface<CloseCase> {};
TEST_P(RingPlayerTexts, ByReason) { check(GetParam(), ringPlayerCloseMessage); }
// The rows fix an order of precedence. Reason 16 gives no box even with the server's text "bye";
// after that a server's text replaces the composed one, even where account 3 would get the mail
// box; only then does the reason choose. "T30Quick 4 - table 5T32" is T30, the game type's name,
// the session part and T32, and reason 2 leaves the session part out.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RingPlayerTexts,
    ::testing::Values(
        CloseCase{"SessionOverNamesTheSession", 1, 2, L"", CloseBox::Text, L"T30Quick 4 - table 5T32"},
        CloseCase{"FifteenAsOne", 15, 2, L"", CloseBox::Text, L"T30Quick 4 - table 5T32"},
        CloseCase{"CancelledWithoutTheSessionName", 2, 2, L"", CloseBox::Text, L"T30Quick 4T31"},
        CloseCase{"AccountClosedMail", 3, 3, L"", CloseBox::AccountMail, L"T34"},
        CloseCase{"AccountClosed", 3, 2, L"", CloseBox::Text, L"T35"},
        CloseCase{"Eleven", 11, 2, L"", CloseBox::Text, L"T37"},
        CloseCase{"Twelve", 12, 2, L"", CloseBox::Text, L"T36"},
        CloseCase{"SessionLost", 13, 2, L"", CloseBox::Text, L"T30Quick 4 - table 5T33"},
        CloseCase{"Other", 99, 2, L"", CloseBox::Text, L"T38"},
        CloseCase{"LeftSilently", 16, 2, L"", CloseBox::None, L""},
        CloseCase{"LeftSilentlyEvenWithAText", 16, 2, L"bye", CloseBox::None, L""},
        CloseCase{"TheServersTextOverTheMail", 3, 3, L"Account locked.", CloseBox::Text, L"Account locked."}),
    ::testing::PrintToStringParamName());

class RingObserverTexts : public TextTable, public ::testing::WithParamInterface<CloseCase> {};
TEST_P(RingObserverTexts, ByReason) { check(GetParam(), ringObserverCloseMessage); }
// An observer's text for reason 1 starts with the name, with no text before it. Reasons 7 and 8
// append the session id in brackets and a line break, so 7 gives "T53 (12345)\n". Reason 3, which
// depends on the account for a player, falls to the general text T55 here.
INSTANTIATE_TEST_SUITE_P(
    Reasons, RingObserverTexts,
    ::testing::Values(CloseCase{"SessionOver", 1, 0, L"", CloseBox::Text, L"Quick 4 - table 5T50"},
                      CloseCase{"RefusedWithTheId", 7, 0, L"", CloseBox::Text, L"T53 (12345)\n"},
                      CloseCase{"RefusedAgainWithTheId", 8, 0, L"", CloseBox::Text, L"T54 (12345)\n"},
                      CloseCase{"Nine", 9, 0, L"", CloseBox::Text, L"T52"},
                      CloseCase{"Ten", 10, 0, L"", CloseBox::Text, L"T51"},
                      CloseCase{"Other", 3, 0, L"", CloseBox::Text, L"T55"},
                      CloseCase{"LeftSilently", 16, 0, L"", CloseBox::None, L""},
                      CloseCase{"TheServersText", 7, 0, L"Closed.", CloseBox::Text, L"Closed."}),
    ::testing::PrintToStringParamName());

class TourObserverTexts : public TextTable, public ::testing::WithParamInterface<CloseCase> {};
TEST_P(TourObserverTexts, ByReason) { check(GetParam(), tourObserverCloseMessage); }
// Follows the ring observer's pattern with the tournament's name in place of the game type's and
// texts from T110 to T115. Reason 4 gets the general text here, though it opens the result box for
// a tournament player.
INSTANTIATE_TEST_SUITE_P(
    Reasons, TourObserverTexts,
    ::testing::Values(CloseCase{"SessionOver", 1, 0, L"", CloseBox::Text, L"Sunday Cup - table 5T110"},
                      CloseCase{"RefusedWithTheId", 7, 0, L"", CloseBox::Text, L"T113 (12345)\n"},
                      CloseCase{"RefusedAgainWithTheId", 8, 0, L"", CloseBox::Text, L"T114 (12345)\n"},
                      CloseCase{"Nine", 9, 0, L"", CloseBox::Text, L"T112"},
                      CloseCase{"Ten", 10, 0, L"", CloseBox::Text, L"T111"},
                      CloseCase{"Other", 4, 0, L"", CloseBox::Text, L"T115"},
                      CloseCase{"LeftSilently", 16, 0, L"", CloseBox::None, L""}),
    ::testing::PrintToStringParamName());

class TourPlayerTexts : public TextTable, public ::testing::WithParamInterface<CloseCase> {};
TEST_P(TourPlayerTexts, ByReason) { check(GetParam(), tourPlayerCloseMessage); }
// Reason 4 without a server's text asks for the result box and leaves the text empty; with one it
// becomes a plain text box. Reasons 1 and 15 part ways here, unlike for a ring player: 15 has its
// own text around the tournament's name and 1 gets the general T96. None of these texts names the
// session.
INSTANTIATE_TEST_SUITE_P(
    Reasons, TourPlayerTexts,
    ::testing::Values(CloseCase{"AccountClosedMail", 3, 3, L"", CloseBox::AccountMail, L"T90"},
                      CloseCase{"AccountClosed", 3, 5, L"", CloseBox::Text, L"T91"},
                      CloseCase{"OutOfTheTournament", 4, 5, L"", CloseBox::TourResult, L""},
                      CloseCase{"OutWithTheServersText", 4, 5, L"You finished.", CloseBox::Text, L"You finished."},
                      CloseCase{"Ended", 5, 5, L"", CloseBox::Text, L"Sunday CupT95"},
                      CloseCase{"Unregistered", 6, 5, L"", CloseBox::Text, L"T94"},
                      CloseCase{"Eleven", 11, 5, L"", CloseBox::Text, L"T93"},
                      CloseCase{"Twelve", 12, 5, L"", CloseBox::Text, L"T92"},
                      CloseCase{"SessionLost", 13, 5, L"", CloseBox::Text, L"Sunday CupT101"},
                      CloseCase{"Fifteen", 15, 5, L"", CloseBox::Text, L"T97Sunday CupT98"},
                      CloseCase{"Seventeen", 17, 5, L"", CloseBox::Text, L"T99"},
                      CloseCase{"Closed", 18, 5, L"", CloseBox::Text, L"Sunday CupT100"},
                      CloseCase{"Other", 1, 5, L"", CloseBox::Text, L"T96"},
                      CloseCase{"LeftSilently", 16, 5, L"", CloseBox::None, L""}),
    ::testing::PrintToStringParamName());

TEST_F(TextTable, TheTournamentPlayersBoxNeedsAText) {
    // Must come before the composers run, as they look their texts up when called.
    host.folders.removeFolder("mahjong");  // every text is empty now
    // factsOf() reads only reason, account and closeText, so the expected box and text given here
    // count for nothing. Reason 6 would give T94 with the texts in place.
    CloseFacts facts = factsOf({"", 6, 5, L"", CloseBox::Text, L""});
    // With T94 gone the composed text is empty, and this composer then drops the box instead of
    // showing a blank one.
    EXPECT_EQ(tourPlayerCloseMessage(facts).box, CloseBox::None);
    EXPECT_EQ(ringPlayerCloseMessage(facts).box, CloseBox::Text);  // the others' boxes still come
    EXPECT_EQ(ringObserverCloseMessage(facts).box, CloseBox::Text);
}

struct JoinCase {
    uint8_t result;
    const wchar_t* text;
    int caption;
};

// Takes TextTable only for its host and texts; check() and the close facts play no part.
class JoinTexts : public TextTable, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinTexts, ByTheRepliesResult) {
    const JoinFailure failure = joinFailureMessage(GetParam().result);
    // The cast makes a failure print the number, since a uint8_t would be streamed as a character.
    // The suite has no name printer, so its tests are told apart by index.
    EXPECT_EQ(failure.text, GetParam().text) << int(GetParam().result);
    EXPECT_EQ(failure.captionId, GetParam().caption);
}

// Result 0 is the only row with caption 1 and a text without T17. Results 2, 5 and 7 put a text of
// their own before T17, as in "T11T17", while 1, 8 and 255 get T17 alone.
INSTANTIATE_TEST_SUITE_P(Results, JoinTexts,
                         ::testing::Values(JoinCase{0, L"T10", 1}, JoinCase{1, L"T17", 2}, JoinCase{2, L"T11T17", 2},
                                           JoinCase{5, L"T14T17", 2}, JoinCase{7, L"T16T17", 2},
                                           JoinCase{8, L"T17", 2}, JoinCase{255, L"T17", 2}));

class CloseFactsTest : public MessagesFixture {
protected:
    // The base class is built first, so the session already exists when the client takes it.
    CloseFactsTest() : MessagesFixture(vtl::ActiveSession::RingSeat), client(new fakes::TestClient(nullptr, session.get())) {}
    // Runs before the client pointer and the fixture's session are released, so views are detached
    // while both still exist.
    ~CloseFactsTest() override { client->removeAllViews(); }
    SafePtr<fakes::TestClient> client;
};

TEST_F(CloseFactsTest, ReadFromTheSessionAndItsRecords) {
    session->setCloseReason(13);
    session->setCloseText(L"gone");
    session->getGameTypeRecord()->setAccountId(3);
    // The facts are a copy taken at this moment; the later changes show only because
    // readCloseFacts() is called again after each.
    CloseFacts facts = readCloseFacts(*client);
    EXPECT_EQ(facts.reason, 13);
    EXPECT_EQ(facts.closeText, L"gone");
    EXPECT_EQ(facts.gameTypeName, L"Quick 4");
    EXPECT_EQ(facts.gameTypeAccount, 3);
    EXPECT_EQ(facts.sessionId, 12345);
    EXPECT_EQ(facts.sessionPart, L"");  // no session record: no " - " part
    EXPECT_EQ(facts.tourName, L"");
    client->setSessionInfo(namedSession());
    EXPECT_EQ(readCloseFacts(*client).sessionPart, L" - table 5");
    // A session without a game type record must give an empty name, not a failed read.
    session->setRingGameRecord(SafePtr<vtl::GameTypeRecord>());
    EXPECT_EQ(readCloseFacts(*client).gameTypeName, L"");
}

}  // namespace
