// The latency probe on a driven clock and random source: the one-in-N draw,
// the probes with their replies, time-outs and late replies, and the report.
#include <memory>

#include "ProbeFixture.h"
#include "console/Latency.h"

namespace {

using Strings = std::vector<std::string>;

// Runs a real Latency on the fixture's driven clock, with a random source that hands out listed
// values. "LP" and "LC" must be set before the object is made, because the constructor already
// draws and may start a run. After that, moving the clock is what fires the timer.
class LatencyTest : public ProbeFixture {
protected:
    // The values in `draws` are used in order, and the construction takes the first one when "LP"
    // is a number other than 0. The source notes every seed it is given in `seeds`, a fixture
    // member and so still there when the probe is destroyed.
    std::unique_ptr<Latency> make(std::deque<uint32_t> draws = {}) {
        return std::make_unique<Latency>(std::make_unique<ScriptedRandom>(std::move(draws), &seeds));
    }
    // A run of limit + 1 probes started at once.
    std::unique_ptr<Latency> running(const wchar_t* limit) {
        // One run in 1 succeeds with the draw of 0, so the run begins inside the constructor. A
        // null limit leaves "LC" unset and the default limit applies.
        setConfig("LP", L"1");
        if (limit) setConfig("LC", limit);
        return make({0});
    }
    // The reply to the pending probe after `roundTrip` ms, the server's
    // clock `toServer` ms after the send.
    int answer(Latency& latency, int64_t roundTrip, int64_t toServer) {
        // Number and send time are copied first, because onMessage() archives the answered probe
        // and leaves none pending. `roundTrip` must stay below kReplyWaitMs, or moving the clock
        // would time the probe out before its reply arrives.
        const int32_t sequence = latency.getPending()->sequence;
        const int64_t sent = latency.getPending()->sendTime.getMilliseconds();
        clock.advance(roundTrip);
        return latency.onMessage(*reply(sequence, sent + toServer));
    }
    // The fields of the last request, which must be the report.
    std::vector<int32_t> reportFields() {
        std::vector<int32_t> fields;
        // Without a request the list stays empty, so the caller's comparison fails instead of
        // lastSent() reading from nothing.
        if (host.connections.connection.sent.empty()) return fields;
        vtl::Message& report = lastSent();
        EXPECT_EQ(report.getType(), 0xED);
        // The fallback is a number no expected report holds, so an absent field can't pass for -1,
        // which the report itself uses.
        for (int i = 0; i < 11; ++i) fields.push_back(report.getInt32(i, -12345));
        return fields;
    }

    std::vector<uint32_t> seeds;
};

struct DrawCase {
    const wchar_t* every;  // "LP"
    uint32_t value;        // what the source gives
    bool draws;            // "LP" is a number other than 0
    bool starts;
};

// A run starts when the drawn value is divisible by "LP": 10 with 5 starts, 11 leaves 1 and
// doesn't. The sign is of no account (15 with -5 starts) and " 3x" reads as 3. Empty, zero, wordy
// and too large settings don't even seed the source.
TEST_F(LatencyTest, OneRunInNDrawnWithTheTimeInWholeSeconds) {
    std::unique_ptr<Latency> latency = make();
    EXPECT_FALSE(latency->isMeasuring());  // no "LP" at all
    EXPECT_TRUE(seeds.empty());
    // The extra half second shows that the seed is cut to whole seconds.
    clock.advance(1500);
    for (const DrawCase& c : {DrawCase{L"", 0, false, false}, DrawCase{L"0", 0, false, false},
                              DrawCase{L"abc", 0, false, false}, DrawCase{L"1", 7, true, true},
                              DrawCase{L"5", 10, true, true}, DrawCase{L"5", 11, true, false},
                              DrawCase{L"-5", 15, true, true}, DrawCase{L" 3x", 9, true, true},
                              DrawCase{L"99999999999", 0, false, false}}) {
        setConfig("LP", c.every);
        latency = make({c.value, c.value});  // the construction draws too
        // Drops the seed of the construction, so that only the one from shouldStart() is compared.
        seeds.clear();
        EXPECT_EQ(latency->shouldStart(), c.starts) << c.every << " " << c.value;
        const std::vector<uint32_t> expected =
            c.draws ? std::vector<uint32_t>{static_cast<uint32_t>(now() / 1000)} : std::vector<uint32_t>{};
        EXPECT_EQ(seeds, expected) << c.every;
    }
}

// The clock stands still here, so each call seeds the source with the same second and has to
// repeat the first answer, whichever that is.
TEST_F(LatencyTest, TheOrdinarySourceGivesTheSameAnswerWithinOneSecond) {
    setConfig("LP", L"2");
    Latency latency;
    const bool first = latency.shouldStart();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(latency.shouldStart(), first);
}

TEST_F(LatencyTest, ASuccessfulDrawAtConstructionSendsTheFirstProbe) {
    std::unique_ptr<Latency> latency = running(nullptr);
    EXPECT_TRUE(latency->isMeasuring());
    EXPECT_EQ(latency->getLimit(), Latency::kDefaultLimit);
    // Type 0xEB carries the probe's number in field 0, and numbering starts at 1.
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=1"});
    EXPECT_EQ(addresses, Strings{"main"});
    ASSERT_NE(latency->getPending(), nullptr);
    EXPECT_EQ(latency->getPending()->sequence, 1);
    EXPECT_TRUE(latency->getPending()->connected);
    EXPECT_EQ(latency->getPending()->sendTime.getMilliseconds(), now());
    EXPECT_TRUE(latency->getTimer().isRunning());
    EXPECT_EQ(latency->getTimer().getInterval(), ProbeSeries::kReplyWaitMs);
    EXPECT_EQ(latency->getTimer().getId(), Latency::kTimerId);
}

TEST_F(LatencyTest, AReplyIsConsumedAndTheNextProbeFollowsASecondLater) {
    std::unique_ptr<Latency> latency = running(nullptr);
    takeRequests();
    EXPECT_EQ(answer(*latency, 60, 30), 1);
    EXPECT_EQ(latency->getPending(), nullptr);
    ASSERT_EQ(latency->getArchive().size(), 1u);
    EXPECT_TRUE(latency->getArchive().at(1)->isAnswered());
    EXPECT_EQ(latency->getArchive().at(1)->roundTrip(), 60);
    // One millisecond short of the gap nothing may go out; the next millisecond sends probe 2.
    clock.advance(ProbeSeries::kGapMs - 1);
    EXPECT_TRUE(takeRequests().empty());
    clock.advance(1);
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=2"});
    EXPECT_EQ(latency->onMessage(*plain(0x36)), 0);  // not a reply: for the game clients
}

TEST_F(LatencyTest, ATimedOutProbeIsArchivedAndALateReplyStillAnswersIt) {
    std::unique_ptr<Latency> latency = running(nullptr);
    const int64_t firstSent = now();
    takeRequests();
    clock.advance(ProbeSeries::kReplyWaitMs);
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=2"});  // at once after the time-out
    ASSERT_EQ(latency->getArchive().size(), 1u);
    EXPECT_FALSE(latency->getArchive().at(1)->isAnswered());
    clock.advance(500);
    EXPECT_EQ(latency->onMessage(*reply(1, firstSent + 40)), 1);
    EXPECT_TRUE(latency->getArchive().at(1)->isAnswered());
    // The late reply counts with its real delay, the 10000 ms wait plus 500, although the probe
    // was already archived as timed out.
    EXPECT_EQ(latency->getArchive().at(1)->roundTrip(), 10500);
    EXPECT_EQ(latency->getPending()->sequence, 2);  // still waiting for its own reply
    EXPECT_EQ(latency->onMessage(*reply(99, firstSent)), 1);  // matches nothing: consumed all the same
    EXPECT_EQ(latency->getArchive().size(), 1u);
    EXPECT_FALSE(latency->isAdjusted());
}

TEST_F(LatencyTest, AnAnsweredProbeKeepsItsReplyWhenTheSameNumberComesAgain) {
    std::unique_ptr<Latency> latency = running(nullptr);
    ASSERT_EQ(answer(*latency, 50, 20), 1);
    const vtl::Time received = latency->getArchive().at(1)->receiveTime;
    // Still within the gap after the reply, so no probe is pending and the second reply can only
    // meet the archived probe 1.
    clock.advance(300);
    // Another series' probe 1 answered: the probe's own reply stays.
    EXPECT_EQ(latency->onMessage(*reply(1, now())), 1);
    EXPECT_EQ(latency->getArchive().at(1)->receiveTime, received);
}

TEST_F(LatencyTest, WhileIdleOnlyMessage51ArmsTheDrawAndEachLaterMessageDraws) {
    setConfig("LP", L"3");
    // With "LP" 3 the values leave 1, 2, 1 and 0. The construction uses the first, 0x51 only arms,
    // and the three messages after it use one each, which makes four seeds in all.
    std::unique_ptr<Latency> latency = make({1, 2, 4, 6});  // fails, then 2 and 4 fail, 6 succeeds
    EXPECT_FALSE(latency->isMeasuring());
    EXPECT_EQ(latency->onMessage(*reply(1, now())), 0);
    EXPECT_EQ(latency->onMessage(*plain(0x36)), 0);
    EXPECT_EQ(seeds.size(), 1u);  // no draw before 0x51
    EXPECT_EQ(latency->onMessage(*plain(0x51)), 0);
    EXPECT_TRUE(latency->isArmed());
    EXPECT_EQ(latency->onMessage(*plain(0x36)), 0);
    EXPECT_EQ(latency->onMessage(*plain(0x37)), 0);
    EXPECT_FALSE(latency->isMeasuring());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(latency->onMessage(*plain(0x38)), 0);
    EXPECT_TRUE(latency->isMeasuring());
    EXPECT_EQ(seeds.size(), 4u);
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=1"});
}

TEST_F(LatencyTest, AdjustedReportOfARunWithATimeOut) {
    std::unique_ptr<Latency> latency = running(L"2");
    // Send to server is 30 ms and receive to server 30 - 5 = 25, so the offset is 55 / 2, cut to
    // 27. The legs of this probe then are 30 - 27 = 3 up and 5 - 3 = 2 down.
    ASSERT_EQ(answer(*latency, 5, 30), 1);  // server - receive 25: offset 27
    EXPECT_TRUE(latency->isAdjusted());
    EXPECT_EQ(latency->getOffset(), 27);
    clock.advance(ProbeSeries::kGapMs);
    ASSERT_EQ(answer(*latency, 20, 27 + 8), 1);  // up 8, down 12
    EXPECT_EQ(latency->getOffset(), 27);           // never changed again
    clock.advance(ProbeSeries::kGapMs);
    takeRequests();
    clock.advance(ProbeSeries::kReplyWaitMs);  // probe 3 times out: the run ends
    EXPECT_FALSE(latency->isMeasuring());
    EXPECT_TRUE(latency->isFinished());
    // In order: adjusted, 1 of 3 timed out as 33 percent, then least, greatest and average of up
    // (3, 8, 5), down (2, 12, 7) and round trip (5, 20, 12). Averages cover the two answered
    // probes and drop the fraction.
    EXPECT_EQ(reportFields(), (std::vector<int32_t>{1, 33, 3, 8, 5, 2, 12, 7, 5, 20, 12}));
    EXPECT_TRUE(latency->getArchive().empty());
}

// A round trip of 41 ms is too slow to derive the offset from, and 40 ms is just quick enough. The
// offset may be negative: (10 - 30) / 2 is -10.
TEST_F(LatencyTest, ASlowFirstReplyLeavesTheRunUnadjustedUntilAQuickOne) {
    std::unique_ptr<Latency> latency = running(L"1");
    ASSERT_EQ(answer(*latency, 41, 10), 1);
    EXPECT_FALSE(latency->isAdjusted());
    clock.advance(ProbeSeries::kGapMs);
    ASSERT_EQ(answer(*latency, 40, 10), 1);
    EXPECT_TRUE(latency->isAdjusted());
    EXPECT_EQ(latency->getOffset(), (10 + (10 - 40)) / 2);
}

TEST_F(LatencyTest, UnadjustedReportIsRelativeToTheLeastLegs) {
    std::unique_ptr<Latency> latency = running(L"1");
    ASSERT_EQ(answer(*latency, 50, 30), 1);  // down 20
    clock.advance(ProbeSeries::kGapMs);
    ASSERT_EQ(answer(*latency, 60, 45), 1);  // down 15
    takeRequests();
    clock.advance(ProbeSeries::kGapMs);  // the run is over after two probes
    // Without an offset the least legs are unknown and sent as -1, the others as distances from
    // them. Up took 30 and 45, so the greatest is 15 and the average 15 / 2 = 7; down took 20 and
    // 15, giving 5 and 2. Round trips need no offset and stay absolute.
    EXPECT_EQ(reportFields(), (std::vector<int32_t>{0, 0, -1, 15, 7, -1, 5, 2, 50, 60, 55}));
}

TEST_F(LatencyTest, LimitFiveSendsSixProbesThenOneReport) {
    std::unique_ptr<Latency> latency = running(L"5");
    // Each time-out sends the next probe at once; the sixth finds the limit reached and sends the
    // report instead.
    for (int i = 0; i < 6; ++i) clock.advance(ProbeSeries::kReplyWaitMs);
    // With no reply at all, the least round trip keeps its starting value of 100000000 and the
    // other figures are -1.
    EXPECT_EQ(reportFields(),
              (std::vector<int32_t>{0, 100, -1, -1, -1, -1, -1, -1, 100000000, -1, -1}));
    const Strings sent = takeRequests();
    ASSERT_EQ(sent.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sent[i], "0x00EB 0:i32=" + std::to_string(i + 1));
    clock.advance(10 * ProbeSeries::kReplyWaitMs);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(LatencyTest, AFinishedProbeLooksAtNothingMore) {
    // A run has limit + 1 probes, so -1 gives none and the run is over within the constructor. A
    // finished probe can't be armed again by 0x51.
    std::unique_ptr<Latency> latency = running(L"-1");  // ends before the first probe
    EXPECT_TRUE(latency->isFinished());
    EXPECT_TRUE(takeRequests().empty());  // no probe, so no report
    EXPECT_EQ(latency->onMessage(*plain(0x51)), 0);
    EXPECT_FALSE(latency->isArmed());
    EXPECT_EQ(latency->onMessage(*reply(1, now())), 0);
}

// When no message can be had, the run is given up: it counts nothing as sent, stops its timer,
// sends no report and lets later replies pass.
TEST_F(LatencyTest, WithoutAMessageFromTheHostTheRunEndsQuietly) {
    host.services.messages.fail = true;
    std::unique_ptr<Latency> latency = running(nullptr);
    EXPECT_FALSE(latency->isMeasuring());
    EXPECT_TRUE(latency->isFinished());
    EXPECT_EQ(latency->getSent(), 0);
    EXPECT_FALSE(latency->getTimer().isRunning());
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(latency->onMessage(*reply(1, now())), 0);
}

// A 0xEC without fields is still a reply, so it's consumed, but it answers nothing and the pending
// probe goes on waiting.
TEST_F(LatencyTest, AMalformedReplyIsConsumedWithAWarning) {
    std::unique_ptr<Latency> latency = running(nullptr);
    EXPECT_EQ(latency->onMessage(*plain(0xEC)), 1);
    EXPECT_TRUE(log.contains("Warning!!!")) << log.text();
    EXPECT_NE(latency->getPending(), nullptr);
}

TEST_F(LatencyTest, DestructionSendsNothing) {
    std::unique_ptr<Latency> latency = running(nullptr);
    answer(*latency, 10, 5);
    takeRequests();
    // Deleted in the gap after a reply, when the timer was due to send probe 2. Neither that probe
    // nor a report may follow.
    latency.reset();
    clock.advance(2 * ProbeSeries::kReplyWaitMs);
    EXPECT_TRUE(takeRequests().empty());
}

}  // namespace
