// The ticket panel's lines by ticket count, the text-drawing arithmetic and
// the ticket purchase handed to the lobby, without windows.
#include "RegisterFixtures.h"
#include "dialogs/ticket/TextDrawing.h"
#include "dialogs/ticket/TicketLines.h"
#include "dialogs/ticket/TicketPurchase.h"
#include "session/tournament/TGS_BuyIn.h"
#include "vtl/Event.h"

namespace {

// One row of the table below: the ids expected for a ticket count and ticket byte, in the order
// the panel shows their lines.
struct InstructionCase {
    int32_t tickets;
    uint8_t ticketKind;
    std::pair<int, int> ids;
};

class TicketInstructions : public ::testing::TestWithParam<InstructionCase> {};

TEST_P(TicketInstructions, ByCountAndTicketByte) {
    EXPECT_EQ(ticketInstructionIds(GetParam().tickets, GetParam().ticketKind), GetParam().ids)
        << GetParam().tickets << " tickets, byte " << int(GetParam().ticketKind);
}

// The sign of the count decides first. Below zero the result is 658 with 0 in second place,
// whatever the byte, as {-3, 2} shows. At zero, bytes 1 and 2 lead to 654 and 655, while 0, 3 and
// 4 lead to 656 and 657. Above zero, bytes 0 and 4 give 650 and 651, and bytes 1 and 5 give 652
// and 653.
INSTANTIATE_TEST_SUITE_P(
    Counts, TicketInstructions,
    ::testing::Values(InstructionCase{-1, 0, {658, 0}}, InstructionCase{-3, 2, {658, 0}},
                      InstructionCase{0, 0, {656, 657}}, InstructionCase{0, 3, {656, 657}},
                      InstructionCase{0, 4, {656, 657}}, InstructionCase{0, 1, {654, 655}},
                      InstructionCase{0, 2, {654, 655}}, InstructionCase{3, 0, {650, 651}},
                      InstructionCase{1, 4, {650, 651}}, InstructionCase{1, 1, {652, 653}},
                      InstructionCase{2, 5, {652, 653}}));

class TicketTexts : public ::testing::Test {
protected:
    TicketTexts() {
        texts.mahjong->texts = {{4, L"Face"},      {650, L"hold"},   {651, L"use or pay"}, {656, L"none"},
                                {658, L"asking"},  {410, L"left:"},  {411, L"s"}};
    }
    // "text@x,y wxh face bold" for each text.
    static std::vector<std::wstring> describe(const std::vector<TicketText>& list) {
        // Each text becomes one string, so a single vector comparison checks number, order, place,
        // font and weight, and a failure prints them readably.
        std::vector<std::wstring> out;
        for (const TicketText& t : list)
            out.push_back(t.text + L"@" + std::to_wstring(t.at.x) + L"," + std::to_wstring(t.at.y) + L" " +
                          std::to_wstring(t.fontPixels.x) + L"x" + std::to_wstring(t.fontPixels.y) + L" " +
                          t.face + (t.bold ? L" bold" : L""));
        return out;
    }
    ModuleTexts texts;
};

TEST_F(TicketTexts, KnownTicketsWithTheCountdown) {
    // Two tickets with byte 0 pick texts 650 and 651; the 17 seconds bring three more texts,
    // label, number and unit, on one line at y 177.
    EXPECT_EQ(describe(ticketPanelTexts({2, 0, 17})),
              (std::vector<std::wstring>{L"hold@23,46 6x12 Face", L"use or pay@23,64 6x12 Face",
                                         L"2@190,109 6x14 Arial bold", L"1@190,133 6x14 Arial bold",
                                         L"left:@23,177 6x14 Arial", L"17@63,177 6x14 Arial",
                                         L"s@79,177 6x14 Arial"}));
}

TEST_F(TicketTexts, UnknownCountAndNoCountdownLeaveOutWhatIsEmpty) {
    // No second line (text 657 is missing from this table), no countdown.
    EXPECT_EQ(describe(ticketPanelTexts({-1, 0, -1})),
              (std::vector<std::wstring>{L"asking@23,46 6x12 Face", L"asking@190,109 6x14 Arial bold",
                                         L"1@190,133 6x14 Arial bold"}));
    EXPECT_EQ(describe(ticketPanelTexts({0, 0, 0})).front(), L"none@23,46 6x12 Face");
    // Zero tickets with byte 0 ask for 656 and 657. As 657 has no text here, its line is left out
    // and the count moves up to index 1.
    EXPECT_EQ(describe(ticketPanelTexts({0, 0, 0})).at(1), L"0@190,109 6x14 Arial bold");
}

class TicketFacts_ : public TourRegisterFixture {};

TEST_F(TicketFacts_, ReadFromTheBuyInStateAlsoWhileRegistering) {
    record->setTicketKind(2);
    start(STATE_BUY_IN);
    TicketFacts facts;
    ASSERT_TRUE(readTicketFacts(client.get(), facts));
    EXPECT_EQ(facts.tickets, -1);  // the query is under way
    EXPECT_EQ(facts.ticketKind, 2);
    EXPECT_EQ(facts.secondsLeft, 30);
    // The reply's field 4 replaces the -1 with 2 tickets, and the 1000 put on the test's clock
    // take the countdown from 30 to 29.
    deliver("0x00A1 4:i32=2");
    clock.advance(1000);
    ASSERT_TRUE(readTicketFacts(client.get(), facts));
    EXPECT_EQ(facts.tickets, 2);
    EXPECT_EQ(facts.secondsLeft, 29);
    // Registering leaves STATE_BUY_IN, so the next read shows that the facts, with the count of 2,
    // outlast that change of state.
    ASSERT_TRUE(current<TGS_BuyIn>().registerWithTicket());
    ASSERT_EQ(client->getStateId(), STATE_REGISTERING);
    ASSERT_TRUE(readTicketFacts(client.get(), facts));
    EXPECT_EQ(facts.tickets, 2);
}

TEST_F(TicketFacts_, OnlyATournamentWithItsRecordsBeforeItsTable) {
    TicketFacts facts;
    EXPECT_FALSE(readTicketFacts(nullptr, facts));
    start(STATE_WAITING_TOURNAMENT);
    EXPECT_FALSE(readTicketFacts(client.get(), facts));
    start(STATE_BUY_IN);
    // The state is the right one again, so only the emptied game type record can make this read
    // fail.
    record->setGameTypeRecord(SafePtr<vtl::GameTypeRecord>());
    EXPECT_FALSE(readTicketFacts(client.get(), facts));
}

// The input of one centring and the x expected for the text's first character.
struct CentreCase {
    int originX, width, fontWidth;
    size_t characters;
    int x;
};

class CentredText : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentredText, EveryCharacterCountsAsTheFontWidthAndOne) {
    const CentreCase& c = GetParam();
    // The result is the origin, plus half the width, minus half the text, where a character takes
    // fontWidth + 1. For {0, 360, 7, 1} that is 0 + 180 - 8 / 2 = 176. Halves drop their fraction:
    // 101 / 2 counts as 50 and 21 / 2 as 10.
    EXPECT_EQ(centredTextX(c.originX, c.width, c.fontWidth, c.characters), c.x);
}

INSTANTIATE_TEST_SUITE_P(Widths, CentredText,
                         ::testing::Values(CentreCase{10, 100, 6, 4, 46},  // 10 + 50 - 28 / 2
                                           CentreCase{0, 101, 6, 3, 40},   // 0 + 50 - 21 / 2
                                           CentreCase{5, 0, 6, 0, 5},
                                           CentreCase{20, 30, 6, 10, 0},   // 20 + 15 - 35: left of the box
                                           CentreCase{0, 360, 7, 1, 176}));

class TicketPurchaseTest : public RingRegisterFixture {};

TEST_F(TicketPurchaseTest, TheLobbyGetsACountedRecordAtTheValuesAddress) {
    postTicketPurchase(3, 500);
    // Asserted before the event is indexed; it also shows that one purchase posts one event and
    // nothing else.
    ASSERT_EQ(host.dispatcher.posted.size(), 1u);
    auto* notify = dynamic_cast<vtl::ClientObjNotifyEvent*>(host.dispatcher.posted[0].get());
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->getTarget(), "lobby");
    auto* request = dynamic_cast<TicketPurchaseRequest*>(notify->getPayload());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getCode(), 8);
    // This SafePtr plays the lobby's part: it adds a second reference to the one the request
    // holds, which is why the count below is 2.
    SafePtr<TicketPurchase> kept = request->getPurchase();
    ASSERT_TRUE(kept);
    EXPECT_EQ(request->getValue(), reinterpret_cast<intptr_t>(kept.get()));  // the whole address
    EXPECT_EQ(kept->getSeriesId(), 3);
    EXPECT_EQ(kept->getTourId(), 500);
    EXPECT_EQ(kept->refCount(), 2);  // the request's and the lobby's
    // Clearing the queue destroys the event and releases the request's reference, so notify and
    // request must not be used after this line; kept alone still holds the record.
    host.dispatcher.posted.clear();  // the lobby is done with the event
    EXPECT_EQ(kept->refCount(), 1);  // what the lobby kept is its own
}

}  // namespace
