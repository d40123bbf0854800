// The tracking log on a driven clock: its probes, the report it writes into
// the "track" channel, the copy of the channel's file to a temporary desktop
// folder and the request to open it, which is recorded, never launched.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "ConsoleFakes.h"
#include "ProbeFixture.h"
#include "ScopedVariable.h"
#include "TestFiles.h"
#include "console/Latency.h"
#include "console/TrackFiles.h"
#include "console/TrackReport.h"
#include "console/Tracker.h"
#include "vtl/Registry.h"
#include "vtl/Text.h"

namespace {

using Strings = std::vector<std::string>;

// The host's side of the channel: its records go to the file the tracker
// copies, and every record on to the capture.
class TrackChannel : public vtl::LogSink {
public:
    // Sits in front of the sink that was installed before, so the capture goes on seeing every
    // record while the "track" records are kept here as well.
    TrackChannel(std::string path, std::shared_ptr<vtl::LogSink> next)
        : path_(std::move(path)), next_(std::move(next)) {}
    void write(int level, const std::string& tag, const std::string& line) override {
        if (tag == "track") {
            // The file is opened and closed for each record, so its content is complete on disk
            // whenever the tracker copies it, even for a record written just before.
            std::ofstream(path_, std::ios::app) << line << '\n';
            text += line + '\n';
            levels.push_back(level);
        }
        next_->write(level, tag, line);
    }
    std::string text;
    std::vector<int> levels;

private:
    std::string path_;
    std::shared_ptr<vtl::LogSink> next_;
};

class TrackerTest : public ProbeFixture {
protected:
    // The registry's user name decides the file names, here track_player.log in the log folder and
    // track_player.txt on the desktop. The channel writes to the first whatever name a test sets
    // later, so tests with another user have to create their own log file.
    TrackerTest() {
        vtl::Registry::instance().setString(Tracker::kUserKey, "player");
        host.services.files.logDir = logs.path();
        infos.consoleUser->loggedIn = true;
        previousSink = vtl::logSink();
        channel = std::make_shared<TrackChannel>(logs.file("track_player.log"), previousSink);
        vtl::setLogSink(channel);
    }
    ~TrackerTest() override {
        // A tracker that is still running stops in its destructor and writes its last records. It
        // has to go while the channel is still installed, and only then is the former sink put
        // back.
        tracker.reset();
        vtl::setLogSink(previousSink);
    }

    void make() {
        // The two functions replace the system: one gives the temporary folder as the desktop, the
        // other notes the path to be opened. `withDesktop` is read at each call, so a test may
        // change it after the tracker is made.
        tracker.reset(new Tracker(TrackerShell{
            [this](std::string& folder) {
                folder = desktop.path();
                return withDesktop;
            },
            [this](const std::string& path) { opened.push_back(path); }}));
    }
    // The reply to the pending probe after `roundTrip` ms, the server's
    // clock `toServer` ms after the send.
    int answer(int64_t roundTrip, int64_t toServer) {
        // Copied before the reply is delivered, since the answered probe moves to the archive and
        // is no longer pending.
        const int32_t sequence = tracker->getPending()->sequence;
        const int64_t sent = tracker->getPending()->sendTime.getMilliseconds();
        clock.advance(roundTrip);
        return tracker->onMessage(*reply(sequence, sent + toServer));
    }
    std::vector<fakes::FakeGlobalUI::Box>& boxes() { return infos.globalUI.boxes; }
    // Returns the channel's text since the last call and empties it, so that a test can compare
    // one step at a time.
    std::string takeChannel() {
        std::string text;
        text.swap(channel->text);
        return text;
    }

    ConsoleInfos infos;
    TempFolder logs, desktop;
    bool withDesktop = true;
    std::vector<std::string> opened;
    std::shared_ptr<vtl::LogSink> previousSink;
    std::shared_ptr<TrackChannel> channel;
    // Declared last, so it's destroyed before the channel, the folders and the models it uses,
    // though the destructor has already reset it.
    std::unique_ptr<Tracker> tracker;
};

TEST_F(TrackerTest, StartTellsTheUserAndSendsTheFirstProbe) {
    make();
    tracker->start();
    EXPECT_TRUE(tracker->isTracking());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"Start tracking!");
    EXPECT_EQ(boxes()[0].caption, L"warning");
    EXPECT_EQ(boxes()[0].buttons, 1);
    EXPECT_EQ(boxes()[0].seconds, 3);
    EXPECT_FALSE(boxes()[0].callback);
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=1"});
    EXPECT_EQ(tracker->getTimer().getId(), Tracker::kTimerId);
    const std::string text = takeChannel();
    // Two records of level 5, the second one empty: the channel ends each with a line break, which
    // gives the blank line.
    EXPECT_EQ(text, vtl::logPrefix(5) + "Start tracking.\n\n");
    EXPECT_EQ(channel->levels, (std::vector<int>{5, 5}));
    // A second start sends no probe, shows no box and writes no record, so the series that runs
    // isn't disturbed.
    tracker->start();  // already on: nothing
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_TRUE(takeChannel().empty());
}

TEST_F(TrackerTest, OnlyProbeRepliesWhileTrackingAreConsumed) {
    make();
    // Before the start a reply isn't consumed, and stop() returns without a box. While tracking,
    // even a reply with an unknown number is consumed, but only a match enters the archive.
    EXPECT_EQ(tracker->onMessage(*reply(1, now())), 0);
    tracker->stop(false);  // not tracking: nothing
    EXPECT_TRUE(boxes().empty());
    tracker->start();
    EXPECT_EQ(tracker->onMessage(*plain(0x36)), 0);
    EXPECT_EQ(tracker->onMessage(*reply(7, now())), 1);  // matches nothing
    EXPECT_EQ(answer(100, 50), 1);
    EXPECT_EQ(tracker->getArchive().size(), 1u);
}

// The one probe is still waiting for its reply, and a pending probe isn't reported. With nothing
// archived the whole report is left out and just the closing records are written.
TEST_F(TrackerTest, StopRightAfterStartWritesOnlyTheStopRecordsAndCopiesTheFile) {
    make();
    tracker->start();
    boxes().clear();
    takeChannel();
    tracker->stop(false);
    EXPECT_FALSE(tracker->isTracking());
    EXPECT_EQ(takeChannel(), "\n\n" + vtl::logPrefix(5) + "Stop tracking.\n\n");
    const std::string target = desktop.file("track_player.txt");
    // Equal files show that the stop records are written before the copy is made, so the copy
    // contains them too.
    EXPECT_EQ(readFile(target), readFile(logs.file("track_player.log")));
    EXPECT_NE(readFile(target).find("Stop tracking."), std::string::npos);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"Stop tracking! Track log is save to " + vtl::toUnicode(target) +
                                   L", do you want to open it now?");
    EXPECT_EQ(boxes()[0].caption, L"warning");
    EXPECT_EQ(boxes()[0].buttons, 3);
    EXPECT_EQ(boxes()[0].seconds, 10);
    // The callback receives the user's choice later; the tracking itself is already over, with
    // timer and pending probe gone.
    ASSERT_TRUE(boxes()[0].callback);
    EXPECT_FALSE(tracker->getTimer().isRunning());
    EXPECT_EQ(tracker->getPending(), nullptr);
}

TEST_F(TrackerTest, TheFirstAnswerOpensTheCopyAndNoOtherDoes) {
    make();
    tracker->start();
    boxes().clear();
    tracker->stop(false);
    ASSERT_EQ(boxes().size(), 1u);
    // 0 and 2 are tried first, while nothing has been opened, so that neither can hide behind the
    // path that 1 adds. What is opened is the copy on the desktop, not the log file.
    for (int answer : {0, 2}) boxes()[0].callback->onResult(answer);
    EXPECT_TRUE(opened.empty());
    boxes()[0].callback->onResult(1);
    EXPECT_EQ(opened, Strings{desktop.file("track_player.txt")});
}

TEST_F(TrackerTest, AnAdjustedReportRowByRow) {
    make();
    tracker->start();
    // The offset is the mean of server minus send (20) and server minus receive (20 - 30 = -10).
    // The error is half the round trip, 30 / 2 = 15.
    ASSERT_EQ(answer(30, 20), 1);  // offset (20 + -10) / 2 = 5, error 15
    EXPECT_EQ(tracker->getError(), 15);
    EXPECT_EQ(tracker->getOffset(), 5);
    clock.advance(ProbeSeries::kGapMs);
    // The time-out sends probe 3 at once. It's still pending at the stop, so the report counts two
    // messages sent and not three.
    clock.advance(ProbeSeries::kReplyWaitMs);  // probe 2 times out; 3 is pending
    takeChannel();
    tracker->stop(false);
    // The offset of 5 moves send and receive times to server time: sent at 0 shows as .005,
    // received at 30 as .035, and the server's own .020 stays. That leaves 15 ms for each leg.
    // Probe 2 went out at 30 + 1000 and shows as 1.035; it has no times after that and counts only
    // in the time-out figures.
    const std::string expected =
        "User = me\n"
        "Subject = mj.example:9000 over tcp\n\n"
        "Results have been adjusted to server time, the error is less than 15(ms)\n\n"
        "RefCode\tRoundTrip(ms)\tUpLatency(ms)\tDownLatency(ms)\tConnected SendTime(UTC)\t"
        "HandleTime(UTC)\tReceiveTime(UTC)\n"
        "1\t30\t\t15\t\t15\t\tYES\t00:00:00.005\t00:00:00.020\t00:00:00.035\n"
        "2\tTimeOut\t\tTimeOut\t\tTimeOut\t\tYES\t00:00:01.035\tTimeOut\t\tTimeOut\t\n"
        "\nStat: Total Messages Sent = 2, TimeOut = 1, Percent of TimeOut = 50%\n"
        "Min Up Latency = 15(ms), Max Up Latency = 15(ms)\n"
        "Min Down Latency = 15(ms), Max Down Latency = 15(ms)\n"
        "Min RoundTrip = 30(ms), Max RoundTrip = 30(ms)\n"
        "Average Up Latency = 15(ms), Average Down Latency = 15(ms), Average RoundTrip = 30(ms)\n";
    EXPECT_EQ(takeChannel(), expected + "\n\n" + vtl::logPrefix(5) + "Stop tracking.\n\n");
}

// The tracker keeps its offset and its numbering from one tracking to the next. Only the start of
// a new Tracker begins again without them.
TEST_F(TrackerTest, TheOffsetIsLoggedOnceAndKeptByALaterTracking) {
    make();
    tracker->start();
    takeChannel();
    ASSERT_EQ(answer(30, 20), 1);
    EXPECT_EQ(takeChannel(), "\n\tTime adjusted, delta = 5 +- 15\n\n");
    tracker->stop(true);
    tracker->start();
    EXPECT_EQ(tracker->getPending()->sequence, 2);  // the numbering goes on
    takeChannel();
    // Taken by itself this reply would give an offset of (8 - 2) / 2 = 3 with an error of 5. The
    // known one stays, so nothing is logged and the report still speaks of 15 ms.
    ASSERT_EQ(answer(10, 8), 1);  // quick, but the offset is known
    EXPECT_EQ(takeChannel(), "");
    tracker->stop(true);
    EXPECT_NE(takeChannel().find("the error is less than 15(ms)"), std::string::npos);
}

TEST_F(TrackerTest, AnUnadjustedReportOfTimeOutsOnly) {
    // Without a connection one line takes the place of both the user and the subject, although the
    // user is logged in here.
    infos.consoleNet.connected = false;
    make();
    tracker->start();
    clock.advance(ProbeSeries::kReplyWaitMs);
    takeChannel();
    tracker->stop(true);
    const std::string text = takeChannel();
    // With no reply the round trip figures keep their starting values, 100000000 and 0, the
    // greatest legs are 0, and the line of averages is left out.
    const std::string expected =
        "Not connected right now.\n\n"
        "Results have not been adjusted to server time and are relative to U and D, U is the min "
        "up-latency, D is the min down-latency.\n\n"
        "RefCode\tRoundTrip(ms)\tUpLatency(ms)\tDownLatency(ms)\tConnected SendTime(UTC)\t"
        "HandleTime(UTC)\tReceiveTime(UTC)\n"
        "1\tTimeOut\t\tTimeOut\t\tTimeOut\t\tNO\t00:00:00.000\tTimeOut\t\tTimeOut\t\n"
        "\nStat: Total Messages Sent = 1, TimeOut = 1, Percent of TimeOut = 100%\n"
        "Max Up Latency = U + 0(ms)\n"
        "Max Down Latency = D + 0(ms)\n"
        "Min RoundTrip = 100000000(ms), Max RoundTrip = 0(ms)\n";
    // The report is compared from the very beginning of the text, and what follows it has to be
    // the stop records and nothing else.
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    EXPECT_EQ(text.substr(expected.size()), "\n\n" + vtl::logPrefix(5) + "Stop tracking.\n\n");
}

TEST_F(TrackerTest, UnadjustedRowsAreRelativeToTheLeastLegs) {
    // Without a login the report has no user line and begins with the subject.
    infos.consoleUser->loggedIn = false;
    make();
    tracker->start();
    // Up takes 30 and down 20; the next reply takes 45 and 15. The least legs are therefore U = 30
    // and D = 15, each from another probe, which gives U+0 and D+5 in the first row and U+15 and
    // D+0 in the second. Both round trips are too slow for an offset.
    ASSERT_EQ(answer(50, 30), 1);
    clock.advance(ProbeSeries::kGapMs);
    ASSERT_EQ(answer(60, 45), 1);
    clock.advance(ProbeSeries::kGapMs);
    clock.advance(ProbeSeries::kReplyWaitMs);
    takeChannel();
    tracker->stop(true);
    const std::string text = takeChannel();
    EXPECT_EQ(text.rfind("Subject = mj.example:9000 over tcp\n\n", 0), 0u) << text;
    EXPECT_NE(text.find("1\t50\t\tU+0\t\tD+5\t\tYES\t00:00:00.000\t00:00:00.030\t00:00:00.050\n"
                        "2\t60\t\tU+15\t\tD+0\t\tYES\t00:00:01.050\t00:00:01.095\t00:00:01.110\n"
                        "3\tTimeOut"),
              std::string::npos)
        << text;
    // The averages are distances too: (0 + 15) / 2 is cut to 7 and (5 + 0) / 2 to 2. Unlike the
    // probe's report, the share of time-outs keeps its fraction, 1 of 3 as 33.3333.
    EXPECT_NE(text.find("Percent of TimeOut = 33.3333%\n"
                        "Max Up Latency = U + 15(ms)\n"
                        "Max Down Latency = D + 5(ms)\n"
                        "Min RoundTrip = 50(ms), Max RoundTrip = 60(ms)\n"
                        "Average Up Latency = 7(ms), Average Down Latency = 2(ms), Average RoundTrip = 55(ms)\n"),
              std::string::npos)
        << text;
}

// Line breaks and tabs from the server are written as a backslash and a letter. Otherwise the
// subject could add a line that reads like a row or heading of the report.
TEST_F(TrackerTest, AServersTextCannotStartALineOfItsOwn) {
    infos.consoleNet.subject = "fine\nRefCode\tforged";
    make();
    tracker->start();
    // One archived probe is needed, since a stop with none writes no report and so no subject
    // line.
    clock.advance(ProbeSeries::kReplyWaitMs);
    takeChannel();
    tracker->stop(true);
    EXPECT_NE(takeChannel().find("Subject = fine\\nRefCode\\tforged\n"), std::string::npos);
}

// Tracking stays on when no message can be had. Nothing is counted as sent, so the try after the
// wait still uses number 1.
TEST_F(TrackerTest, WithoutAMessageTheNextTryComesWithTheTimer) {
    host.services.messages.fail = true;
    make();
    tracker->start();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(tracker->getSent(), 0);
    host.services.messages.fail = false;
    clock.advance(ProbeSeries::kReplyWaitMs);
    EXPECT_EQ(takeRequests(), Strings{"0x00EB 0:i32=1"});
}

struct StemCase {
    const char* user;
    const char* stem;
};

// Each slash, backslash, quote and control character, 0x7f included, becomes one underscore, so
// "../../etc/x" gives ".._.._etc_x" with its dots kept. Blanks and the bytes of UTF-8 letters stay
// as they are, and an empty name leaves the bare prefix.
TEST(TrackFileStem, SeparatorsQuotesAndControlCharactersBecomeUnderscores) {
    for (const StemCase& c :
         {StemCase{"player", "track_player"}, StemCase{"../../etc/x", "track_.._.._etc_x"},
          StemCase{"a\\b", "track_a_b"}, StemCase{"say \"hi\" 'x'", "track_say _hi_ _x_"},
          StemCase{"tab\there\nline\x7f", "track_tab_here_line_"}, StemCase{"", "track_"},
          StemCase{"\xe7\x8e\x8b", "track_\xe7\x8e\x8b"}})
        EXPECT_EQ(trackFileStem(c.user), c.stem) << c.user;
}

TEST_F(TrackerTest, AUserNameWithSeparatorsStaysInTheFolders) {
    vtl::Registry::instance().setString(Tracker::kUserKey, "../a\"b");
    // The channel of the fixture writes to the other user's file, so this one keeps exactly the
    // text written here and can be compared as a whole.
    std::ofstream(logs.file("track_.._a_b.log")) << "records\n";
    make();
    tracker->start();
    boxes().clear();
    tracker->stop(false);
    const std::string target = desktop.file("track_.._a_b.txt");
    EXPECT_EQ(readFile(target), "records\n");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(vtl::toUnicode(target)), std::wstring::npos);
}

// A regular file at the target's name is overwritten. A link there is left alone, along with the
// file it points to, and the report goes to the name with "_recover" instead, which the box then
// shows.
TEST_F(TrackerTest, AnEarlierReportIsReplacedButALinkAtItsNameIsNotFollowed) {
    std::ofstream(desktop.file("track_player.txt")) << "an earlier report\n";
    make();
    tracker->start();
    tracker->stop(true);
    EXPECT_EQ(readFile(desktop.file("track_player.txt")), readFile(logs.file("track_player.log")));

    const std::string victim = logs.file("victim");
    std::ofstream(victim) << "untouched\n";
    // symlink() fails when the name is taken, so the report of the first half has to be removed.
    std::filesystem::remove(desktop.file("track_player.txt"));
    ASSERT_EQ(symlink(victim.c_str(), desktop.file("track_player.txt").c_str()), 0);
    boxes().clear();
    tracker->start();
    boxes().clear();
    tracker->stop(false);
    EXPECT_EQ(readFile(victim), "untouched\n");
    const std::string target = desktop.file("track_player_recover.txt");
    EXPECT_EQ(readFile(target), readFile(logs.file("track_player.log")));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].text.find(vtl::toUnicode(target)), std::wstring::npos);
}

// Two log files fit the user. The one with "_recover" is this run's and has to be the source,
// while the copy on the desktop still gets the plain name because that is free there.
TEST_F(TrackerTest, TheReportIsThisRunsLogFileWhenAnEarlierRunsHoldsTheName) {
    vtl::Registry::instance().setString(Tracker::kUserKey, "again");
    std::ofstream(logs.file("track_again.log")) << "an earlier run\n";
    std::ofstream(logs.file("track_again_recover.log")) << "this run\n";
    make();
    tracker->start();
    tracker->stop(true);
    EXPECT_EQ(readFile(desktop.file("track_again.txt")), "this run\n");
}

// The log file's name leads to a file elsewhere. The tracker must not read through it, so there's
// no copy, and the user gets the short box that offers nothing to open.
TEST_F(TrackerTest, ALinkAsTheLogFileIsNotReadAndTheStopSaysSo) {
    const std::string secret = logs.file("secret");
    std::ofstream(secret) << "not for the desktop\n";
    vtl::Registry::instance().setString(Tracker::kUserKey, "linked");
    ASSERT_EQ(symlink(secret.c_str(), logs.file("track_linked.log").c_str()), 0);
    make();
    tracker->start();
    boxes().clear();
    tracker->stop(false);
    EXPECT_FALSE(std::filesystem::exists(desktop.file("track_linked.txt")));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, L"Stop tracking!");
}

struct FailedStopCase {
    const char* name;
    bool withDesktop;
    bool withLogFile;
    bool quiet;
};

// Both failures end alike, with a box of one button and no callback, and the quiet flag doesn't
// suppress it. The tracking still ends in each case.
TEST_F(TrackerTest, ANoDesktopOrAFailedCopyGivesTheShortBoxAndOffersNothing) {
    for (const FailedStopCase& c : {FailedStopCase{"no desktop", false, true, false},
                                    FailedStopCase{"no desktop, quiet", false, true, true},
                                    FailedStopCase{"copy failed", true, false, false},
                                    FailedStopCase{"copy failed, quiet", true, false, true}}) {
        withDesktop = c.withDesktop;
        // No log file is ever written for "nobody", so the copy has no source and fails.
        vtl::Registry::instance().setString(Tracker::kUserKey, c.withLogFile ? "player" : "nobody");
        make();
        tracker->start();
        boxes().clear();
        tracker->stop(c.quiet);
        ASSERT_EQ(boxes().size(), 1u) << c.name;
        EXPECT_EQ(boxes()[0].text, L"Stop tracking!") << c.name;
        EXPECT_EQ(boxes()[0].buttons, 1) << c.name;
        EXPECT_EQ(boxes()[0].seconds, 2) << c.name;
        EXPECT_FALSE(boxes()[0].callback) << c.name;
        EXPECT_FALSE(tracker->isTracking()) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(desktop.file("track_nobody.txt")));
}

TEST_F(TrackerTest, TheStopAtUnloadAsksNothing) {
    make();
    tracker->start();
    boxes().clear();
    // The destructor stops the tracking like a quiet stop: the copy is still made, but no question
    // is shown, since nothing would be left to take the answer.
    tracker.reset();  // as at the module's unload
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(std::filesystem::exists(desktop.file("track_player.txt")));
}

TEST_F(TrackerTest, TheStopAtUnloadShowsNoBoxOnceTheHostsInterfaceIsGone) {
    // Having no desktop would normally bring up the short box, so the empty list below is due to
    // the missing interface alone.
    withDesktop = false;
    make();
    tracker->start();
    boxes().clear();
    // Taken away only after the start, which still shows its own box, so that just the stop meets
    // the missing interface.
    infos.withGlobalUI = false;
    tracker.reset();
    EXPECT_TRUE(boxes().empty());
    EXPECT_NE(channel->text.find("Stop tracking."), std::string::npos);  // the report is still written
}

// The game manager offers each reply to the tracker and then to the probe.
TEST_F(TrackerTest, WithTheProbeRunningNeitherRewritesTheOthersAnsweredProbes) {
    // "LP" 1 and the draw of 0 start the probe's run in its constructor. Both series then have a
    // probe 1 under way at the same time and can't tell their replies apart by number.
    infos.config.strings["LP"] = L"1";
    Latency latency(std::make_unique<ScriptedRandom>(std::deque<uint32_t>{0}));
    make();
    tracker->start();
    const int64_t sent = now();
    // Both calls are made before the results are joined, because an `||` between the calls would
    // keep the probe from seeing what the tracker consumed.
    auto offer = [&](const vtl::MessagePtr& message) {
        const bool tracked = tracker->onMessage(*message) != 0;
        const bool measured = latency.onMessage(*message) != 0;
        return tracked || measured;
    };
    clock.advance(30);
    // The first reply with number 1 answers both series. The second one, 70 ms later, finds both
    // already answered and mustn't move either receive time, or the round trip would grow from 30
    // to 100.
    ASSERT_TRUE(offer(reply(1, sent + 10)));  // the tracker's probe 1 (and the probe's)
    const vtl::Time trackerReceived = tracker->getArchive().at(1)->receiveTime;
    const vtl::Time latencyReceived = latency.getArchive().at(1)->receiveTime;
    clock.advance(70);
    ASSERT_TRUE(offer(reply(1, sent + 60)));  // the other one's reply of number 1
    EXPECT_EQ(tracker->getArchive().at(1)->receiveTime, trackerReceived);
    EXPECT_EQ(latency.getArchive().at(1)->receiveTime, latencyReceived);
    EXPECT_EQ(tracker->getArchive().at(1)->roundTrip(), 30);
}

// The toolkit reads the desktop from the user-dirs file of HOME's
// configuration folder (or XDG_CONFIG_HOME's) and falls back to HOME itself,
// taking an empty HOME for the root folder; an unset HOME it asks of the
// password database. A HOME that is empty or relative names no folder of the
// user's: no desktop then, and neither is an answer of the root folder.
TEST(DesktopFolder, IsFoundOnlyUnderAHomeThatIsAnAbsolutePath) {
    // Builds three homes to choose from: one whose user-dirs file names Desk, a bare one without
    // that file, and a separate configuration folder that points to `desk`.
    TempFolder base{"desktop"};
    const std::string home = base.path() + "/home";
    base.write("home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desk\"\n");
    std::filesystem::create_directories(home + "/Desk");
    const std::string bare = base.file("bare"), desk = base.file("desk"), config = base.file("config");
    std::filesystem::create_directories(bare);
    std::filesystem::create_directories(desk);
    base.write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + desk + "\"\n");
    // Seen from the current directory this path names the same existing home, so when it's refused
    // the reason can only be that it's relative. The checks below make sure that the case really
    // is a relative path.
    const std::string relativeHome = std::filesystem::relative(home).string();
    ASSERT_FALSE(relativeHome.empty());
    ASSERT_NE(relativeHome[0], '/');

    // A null pointer removes the variable and "" sets it to nothing, and the two differ: unset
    // falls back to the account's home, while empty gives no desktop even if the configuration
    // names one.
    const struct {
        const char* name;
        const char* home;        // null: unset
        const char* configHome;  // XDG_CONFIG_HOME; null: unset
        std::string desktop;     // "": no desktop
    } cases[] = {
        {"the home's user-dirs", home.c_str(), nullptr, home + "/Desk"},
        {"the home itself, without user-dirs", bare.c_str(), nullptr, bare},
        {"unset: the account's home, the desktop its user-dirs name", nullptr, config.c_str(), desk},
        {"empty", "", nullptr, ""},
        {"empty, though user-dirs name a desktop", "", config.c_str(), ""},
        {"relative, though it names a home with a desktop", relativeHome.c_str(), nullptr, ""},
        {"the root folder", "/", nullptr, ""},
    };
    for (const auto& c : cases) {
        // Both variables are changed for one pass of the loop only, so a case can't leak into the
        // next one.
        ScopedVariable homeVariable("HOME", c.home);
        ScopedVariable configVariable("XDG_CONFIG_HOME", c.configHome);
        std::string folder;
        EXPECT_EQ(findDesktopFolder(folder), !c.desktop.empty()) << c.name;
        // After a refusal `folder` has to be empty as well, so the caller never sees a path that
        // was turned down.
        EXPECT_EQ(folder, c.desktop) << c.name;
    }
}

TEST(TrackTime, UtcHoursMinutesSecondsAndMilliseconds) {
    // The large number is a whole count of days, so only the added hours, minutes, seconds and
    // milliseconds show, padded with zeros.
    EXPECT_EQ(formatTrackTime(vtl::Time(1767225600000LL + 13 * 3600000LL + 5 * 60000 + 7 * 1000 + 9)),
              "13:05:07.009");
    // A time before the epoch has to wrap into the day before; a plain remainder of -1 would give
    // negative parts.
    EXPECT_EQ(formatTrackTime(vtl::Time(-1)), "23:59:59.999");
}

}  // namespace
