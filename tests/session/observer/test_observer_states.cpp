/*
 * Feeds one message to an observer client that stands in a given state and checks what comes of
 * it: the handler's result, the state afterwards, the requests sent and a text in the log. The
 * rows are plain data; the fixture starts the client as the row's kind of observer, and the
 * inherited check runs the row. Each row runs for a ring observer and a tournament observer, so
 * both kinds must behave alike in all of them.
 */
#include "ObserverFixture.h"

using Requests = std::vector<std::string>;

namespace {

// One message in one observer state, for both kinds of observer.
using ObserveCase = StateCase<>;

// The deal comes from the fixture's messageOf through a lambda; the other messages of the table
// are written as text.
const CaseMessage kDeal(CaseMessage::Maker([] { return ObserverFixture::messageOf("deal"); }));

// Expected wherever the observer starts over: each row that lists this request also ends in state
// 3.
const std::string kStopToObserveAgain = ObserverFixture::stop(0);
// The two differ only in field 23. In state 50 the value 0 builds the end info and stays in 50,
// while 9 gives result -1, a warning and a return to state 3.
const char* const kSettlement = "0x0037 22:u8=1 23:u8=0";
const char* const kNoWinner = "0x0037 22:u8=1 23:u8=9";

}  // namespace

class ObserverProcess
    : public StateTable<ObserverFixture>,
      public ::testing::WithParamInterface<std::tuple<ObserveCase, int32_t>> {
protected:
    // GetParam is static, so it can be called here although the parameter base, listed second, is
    // not constructed yet. The observer kind has to be known this early because the first base
    // takes it.
    ObserverProcess() : StateTable<ObserverFixture>(std::get<1>(GetParam())) {}
};

TEST_P(ObserverProcess, MessageInState) { check(std::get<0>(GetParam())); }

// A row reads: name, starting state, message, session bits, result, state afterwards, requests,
// log text. Observe_Granted starts in 3, gets 0x00C9 with code 0 and expects result 1, state 48
// and no request. Result 2 goes with an ignored message, 0 with one not accepted or skipped, and
// -1 with one that makes the client observe again.
INSTANTIATE_TEST_SUITE_P(
    Observer, ObserverProcess,
    ::testing::Combine(
        ::testing::Values(
            ObserveCase{"Observe_Granted", 3, "0x00C9 0:u8=0", 0, 1, 48, {}, "REP_OS_OBSERVE rep 0"},
            ObserveCase{"Observe_StopFirst", 3, "0x00C9 0:u8=1", 0, 1, 3, {kStopToObserveAgain}, ""},
            ObserveCase{"Observe_Refused", 3, "0x00C9 0:u8=5", 0, 1, 4, {}, "GameClient close, reason = 7"},
            ObserveCase{"Observe_ReplyWithoutCodeRefused", 3, "0x00C9", 0, 1, 4, {},
                        "GameClient close, reason = 7"},
            ObserveCase{"Observe_OtherIgnored", 3, "0x0033", 0, 2, 3, {}, "Process message ignored"},
            ObserveCase{"Observe_OtherSessionNotAccepted", 3, "0x00C9 0:u8=0", 0x200, 0, 3, {},
                        "Message not accepted"},
            ObserveCase{"Observe_GameOfNoSessionAccepted", 3, "0x00C9 0:u8=0", 0x001, 1, 48, {}, ""},
            ObserveCase{"Observe_NoticeSkippedBeforeState", 3, "0x0083 0:u8=12", 0, 0, 3, {}, ""},
            ObserveCase{"Init_Deal", 48, kDeal, 0, 1, 49, {}, ""},
            ObserveCase{"Init_SettlementProcessedInGameOver", 48, kSettlement, 0, 1, 50, {},
                        "GameEndInfo builded"},
            ObserveCase{"Init_SessionSync", 48, "0x008B 2:i64=3000 3:i64=9001", 0, 1, 48, {}, ""},
            ObserveCase{"Init_SessionOver", 48, "0x0083 0:u8=4", 0, 1, 4, {},
                        "GameClient close, reason = 1"},
            ObserveCase{"Init_LateObserveReplyIgnored", 48, "0x00C9 0:u8=0", 0, 2, 48, {}, ""},
            ObserveCase{"Init_ActionInvalidObservesAgain", 48, "0x0036 0:u8=1 1:i16=36", 0, -1, 3,
                        {kStopToObserveAgain}, "Invalid Message, code = 54"},
            ObserveCase{"Gaming_SessionSync", 49, "0x008B 2:i64=3000 3:i64=9001", 0, 1, 49, {}, ""},
            ObserveCase{"Gaming_SessionOverCloses", 49, "0x0083 0:u8=4", 0, 1, 4, {},
                        "GameClient close, reason = 1"},
            ObserveCase{"Gaming_DealIgnored", 49, kDeal, 0, 2, 49, {}, ""},
            ObserveCase{"Gaming_UnknownObservesAgain", 49, "0x0099", 0, -1, 3, {kStopToObserveAgain},
                        ""},
            ObserveCase{"Gaming_OtherSessionNotAccepted", 49, "0x0099", 0x020, 0, 49, {}, ""},
            ObserveCase{"Over_DealProcessedInGameInit", 50, kDeal, 0, 1, 49, {}, ""},
            ObserveCase{"Over_Settlement", 50, kSettlement, 0, 1, 50, {}, "GameEndInfo builded"},
            ObserveCase{"Over_NoWinnerObservesAgain", 50, kNoWinner, 0, -1, 3, {kStopToObserveAgain},
                        "Warning!!!Invalid gameendinfo !"},
            ObserveCase{"Over_UnsettledEnd", 50, "0x001E 0:u8=1", 0, 1, 50, {}, ""},
            ObserveCase{"Over_LateActionIgnored", 50, "0x0036 0:u8=1 1:i16=36", 0, 2, 50, {}, ""},
            ObserveCase{"Over_SessionOver", 50, "0x0083 0:u8=4", 0, 1, 4, {}, ""},
            ObserveCase{"Over_ObserveReplyObservesAgain", 50, "0x00C9 0:u8=0", 0, -1, 3,
                        {kStopToObserveAgain}, ""}),
        ::testing::Values(vtl::ActiveSession::RingObserver, vtl::ActiveSession::TournamentObserver)),
    [](const auto& info) {
        // The suffix keeps the two runs of a row apart, since test names must be unique:
        // Observe_Granted_Ring and Observe_Granted_Tour.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == vtl::ActiveSession::RingObserver ? "_Ring" : "_Tour");
    });
