/*
 * Checks a file class that creates only files that are new, and the numbered names tried when a
 * name is taken. Each test works in a temporary folder holding one file, outside.txt, which links
 * point to and whose text must survive. Two helper classes change state of the whole process for
 * as long as they live: one limits the size of files, the other collects the failures that are
 * told.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <csignal>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestFiles.h"
#include "vtl/NewFile.h"

namespace {

namespace fs = std::filesystem;

class NewFileTest : public ::testing::Test {
protected:
    NewFileTest() { std::ofstream(dir.file("outside.txt")) << "outside"; }

    std::string at(const std::string& name) const { return dir.file(name); }

    TempFolder dir{"newfile"};
};

TEST_F(NewFileTest, CreatesAFileAndWritesStraightThrough) {
    vtl::NewFile file;
    ASSERT_EQ(file.create(at("host.log")), vtl::NewFile::Created);
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.path(), at("host.log"));
    EXPECT_TRUE(file.write("one\n"));
    // Read while the file is still open, so the text must already have left the process.
    EXPECT_EQ(readFile(at("host.log")), "one\n");  // no buffer to flush
    // The length is given because a plain literal would end at the zero byte: 3 + 1 + 5 + 1 = 10,
    // which with the 4 bytes of "one\n" makes the 14 below.
    EXPECT_TRUE(file.write(std::string("two\0three\n", 10)));
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("late"));
    EXPECT_EQ(readFile(at("host.log")), std::string("one\ntwo\0three\n", 14));
}

// What may stand at a log's name before the log is made.
struct Occupant {
    // Also becomes part of the file name, so each occupant gets a name of its own.
    const char* what;
    std::function<void(const std::string& name, const std::string& outside)> place;
};

TEST_F(NewFileTest, AnythingAtTheNameIsLeftAloneAndNeverOpened) {
    const Occupant occupants[] = {
        {"file", [](const std::string& name, const std::string&) { std::ofstream(name) << "old"; }},
        {"link to a file",
         [](const std::string& name, const std::string& outside) {
             ASSERT_EQ(symlink(outside.c_str(), name.c_str()), 0);
         }},
        {"link to nothing",
         [](const std::string& name, const std::string& outside) {
             // The target does not exist. A create that followed the link would make
             // outside.txt.new, which is checked for at the end.
             ASSERT_EQ(symlink((outside + ".new").c_str(), name.c_str()), 0);
         }},
        {"FIFO",
         [](const std::string& name, const std::string&) {
             // Opening a FIFO for writing normally waits for a reader, so a create that opened it
             // could hang the test.
             ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
         }},
        {"folder",
         [](const std::string& name, const std::string&) {
             ASSERT_EQ(mkdir(name.c_str(), 0755), 0);
         }},
    };
    for (const Occupant& o : occupants) {
        SCOPED_TRACE(o.what);
        const std::string name = at(std::string("taken-") + o.what);
        o.place(name, at("outside.txt"));
        vtl::NewFile file;
        EXPECT_EQ(file.create(name), vtl::NewFile::NameTaken);
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.write("x"));
    }
    EXPECT_EQ(readFile(at("outside.txt")), "outside");
    EXPECT_FALSE(fs::exists(at("outside.txt.new")));
    EXPECT_EQ(readFile(at("taken-file")), "old");
}

TEST_F(NewFileTest, NoFolderFails) {
    vtl::NewFile file;
    EXPECT_EQ(file.create(at("missing/host.log")), vtl::NewFile::Failed);
    // The path is kept after a failure too, so the caller can say which file it was.
    EXPECT_EQ(file.path(), at("missing/host.log"));
    EXPECT_FALSE(file.isOpen());
}

TEST_F(NewFileTest, RecoverNamesFollowOneAnother) {
    EXPECT_EQ(vtl::recoverFileName("d", "1234", ".txt", 0), "d/1234.txt");
    EXPECT_EQ(vtl::recoverFileName("d", "1234", ".txt", 1), "d/1234_recover.txt");
    // The number lags by one: 0 is the plain name, 1 adds "_recover", and from 2 on the suffix
    // carries n - 1.
    EXPECT_EQ(vtl::recoverFileName("d", "1234", ".txt", 2), "d/1234_recover1.txt");
    EXPECT_EQ(vtl::recoverFileName("d", "host", ".log", 11), "d/host_recover10.log");
}

TEST_F(NewFileTest, RecoverFileTakesTheFirstFreeNameWhateverHoldsTheOthers) {
    ASSERT_EQ(symlink(at("outside.txt").c_str(), at("host.log").c_str()), 0);
    ASSERT_EQ(mkfifo(at("host_recover.log").c_str(), 0644), 0);
    vtl::NewFile file;
    ASSERT_TRUE(vtl::createRecoverFile(file, dir.path(), "host", ".log"));
    // The link holds name 0 and the FIFO name 1, so the file lands on name 2, "_recover1".
    EXPECT_EQ(file.path(), at("host_recover1.log"));
    EXPECT_TRUE(file.write("record\n"));
    EXPECT_EQ(readFile(at("host_recover1.log")), "record\n");
    EXPECT_EQ(readFile(at("outside.txt")), "outside");

    // A second file of the same stem goes on to the next name.
    vtl::NewFile second;
    ASSERT_TRUE(vtl::createRecoverFile(second, dir.path(), "host", ".log"));
    // The first file is still open; its name counts as taken simply because it exists.
    EXPECT_EQ(second.path(), at("host_recover2.log"));
}

TEST_F(NewFileTest, NewestRecoverFileIsTheLastRegularFileOfTheRun) {
    // With nothing at the plain name the run is empty, and so is the answer.
    EXPECT_EQ(vtl::newestRecoverFile(dir.path(), "track_a", ".log"), "");
    std::ofstream(at("track_a.log")) << "first run";
    EXPECT_EQ(vtl::newestRecoverFile(dir.path(), "track_a", ".log"), at("track_a.log"));
    ASSERT_EQ(mkfifo(at("track_a_recover.log").c_str(), 0644), 0);
    std::ofstream(at("track_a_recover1.log")) << "third run";
    // A name beyond the first free one was not made by a run of the sequence.
    std::ofstream(at("track_a_recover3.log")) << "planted";
    // The walk passes the FIFO, takes "_recover1" and ends at the gap where "_recover2" would be,
    // so it never gets to "_recover3".
    EXPECT_EQ(vtl::newestRecoverFile(dir.path(), "track_a", ".log"), at("track_a_recover1.log"));
    // A link in the run is passed over, as the host passes over it.
    ASSERT_EQ(symlink(at("outside.txt").c_str(), at("track_a_recover2.log").c_str()), 0);
    // The link closes the gap without being an answer itself, and the walk now reaches
    // "_recover3".
    EXPECT_EQ(vtl::newestRecoverFile(dir.path(), "track_a", ".log"), at("track_a_recover3.log"));
}

TEST_F(NewFileTest, RecoverFileInAMissingFolderFails) {
    vtl::NewFile file;
    EXPECT_FALSE(vtl::createRecoverFile(file, at("missing"), "host", ".log"));
    // The path is still the plain name: a missing folder ends the search at once, since no later
    // name could do better.
    EXPECT_EQ(file.path(), at("missing/host.log"));
    EXPECT_FALSE(file.isOpen());
}

// While it lives no file of this process may grow past `bytes`: the system
// refuses the writes beyond (EFBIG), as a full disk refuses them (ENOSPC).
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, which is
    // what the test needs.
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Only the soft limit is lowered. Keeping the hard one lets the destructor raise the limit
        // again without privileges.
        const rlimit limit{bytes, saved_.rlim_max};
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal does, so no write can meet the low limit with the
        // old handling in place.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*signal_)(int);
    bool ok_ = false;
};

// The failures told while it lives, as (path, why).
class ToldFailures {
public:
    ToldFailures() {
        // The handler holds `this`, so it must not outlive the object; the destructor takes it out
        // for that reason.
        vtl::setWriteFailureHandler([this](const std::string& path, const std::string& why) {
            told.emplace_back(path, why);
        });
    }
    ~ToldFailures() { vtl::setWriteFailureHandler(nullptr); }
    std::vector<std::pair<std::string, std::string>> told;
};

TEST_F(NewFileTest, AFileTheSystemRefusesToWriteIsToldOnce) {
    ToldFailures failures;
    vtl::NewFile file;
    ASSERT_EQ(file.create(at("host.log")), vtl::NewFile::Created);
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        // These 11 bytes fit under the limit of 16. The next 11 do not: 5 of them still get in,
        // which gives the size of 16 below, and the rest are refused.
        EXPECT_TRUE(file.write("0123456789\n"));
        EXPECT_FALSE(file.write("0123456789\n"));
        EXPECT_FALSE(file.write("and more\n"));
    }
    EXPECT_EQ(readFile(at("host.log")).size(), 16u);
    // Two writes failed, but one failure is told for each file, so a full disk does not bring a
    // message for every record.
    ASSERT_EQ(failures.told.size(), 1u);
    EXPECT_EQ(failures.told[0].first, at("host.log"));
    EXPECT_EQ(failures.told[0].second, "cannot be written: File too large");

    // Writable again, nothing more is told; a file that cannot be made is.
    EXPECT_TRUE(file.write("after\n"));
    vtl::NewFile missing;
    EXPECT_EQ(missing.create(at("missing/game.txt")), vtl::NewFile::Failed);
    // The second entry belongs to another file; the later successful write to the first added
    // none.
    ASSERT_EQ(failures.told.size(), 2u);
    EXPECT_EQ(failures.told[1], std::make_pair(at("missing/game.txt"), std::string("cannot be made: No such file or directory")));
}

TEST_F(NewFileTest, ANameTakenIsNoFailure) {
    ToldFailures failures;
    vtl::NewFile file;
    // The result tells the caller to try another name, as the recover sequence does, so the
    // handler is not called.
    EXPECT_EQ(file.create(at("outside.txt")), vtl::NewFile::NameTaken);
    EXPECT_TRUE(failures.told.empty());
}

}  // namespace
