// The development host's log files are made new in the log folder: nothing
// already at a name is opened, followed or truncated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "HostLog.h"
#include "TestFiles.h"
#include "vtl/Registry.h"

namespace {

namespace fs = std::filesystem;

class HostLogFiles : public ::testing::Test {
protected:
    HostLogFiles() {
        std::ofstream(dir / "outside.txt") << "outside";
        previousUser_ = vtl::Registry::instance().getString(devhost::kRegistryUserKey);
    }
    ~HostLogFiles() override {
        vtl::Registry::instance().setString(devhost::kRegistryUserKey, previousUser_);
    }

    TempFolder folder{"hostlog"};
    const fs::path dir = folder.path();

private:
    std::string previousUser_;
};

TEST_F(HostLogFiles, AnEarlierRunsLogIsKept) {
    std::ofstream(dir / "host.log") << "earlier run";
    devhost::HostLogSink sink(dir.string());
    ASSERT_TRUE(sink.ok());
    EXPECT_EQ(sink.mainPath(), (dir / "host_recover.log").string());
    sink.write(7, "", "a record");
    EXPECT_EQ(readFile(dir / "host_recover.log"), "a record\n");
    EXPECT_EQ(readFile(dir / "host.log"), "earlier run");
}

TEST_F(HostLogFiles, ALinkOrFifoAtTheNameIsPassedOver) {
    ASSERT_EQ(symlink((dir / "outside.txt").c_str(), (dir / "host.log").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "host_recover.log").c_str(), 0644), 0);
    devhost::HostLogSink sink(dir.string());
    ASSERT_TRUE(sink.ok());
    EXPECT_EQ(sink.mainPath(), (dir / "host_recover1.log").string());
    sink.write(7, "", "a record");
    EXPECT_EQ(readFile(dir / "outside.txt"), "outside");
}

TEST_F(HostLogFiles, NoFolderIsNotOk) {
    devhost::HostLogSink sink((dir / "missing").string());
    EXPECT_FALSE(sink.ok());
    EXPECT_EQ(sink.mainPath(), (dir / "missing" / "host.log").string());
}

TEST_F(HostLogFiles, TrackingLogIsMadeNewAndStaysInTheFolder) {
    vtl::Registry::instance().setString(devhost::kRegistryUserKey, "ann");
    ASSERT_EQ(symlink((dir / "outside.txt").c_str(), (dir / "track_ann.log").c_str()), 0);
    devhost::HostLogSink sink(dir.string());
    sink.write(5, "track", "probe 1");
    sink.write(5, "track", "probe 2");
    EXPECT_EQ(readFile(dir / "track_ann_recover.log"), "probe 1\nprobe 2\n");
    EXPECT_EQ(readFile(dir / "outside.txt"), "outside");

    // A user name with a folder in it names a file of the log folder itself.
    vtl::Registry::instance().setString(devhost::kRegistryUserKey, "../bo");
    sink.write(5, "track", "probe 3");
    EXPECT_EQ(readFile(dir / "track_.._bo.log"), "probe 3\n");

    // Quotes and backslashes too: the module copies the file by that name.
    vtl::Registry::instance().setString(devhost::kRegistryUserKey, "o'neil\\\"x");
    sink.write(5, "track", "probe 4");
    EXPECT_EQ(readFile(dir / "track_o_neil__x.log"), "probe 4\n");
    EXPECT_EQ(readFile(dir / "host.log"), "");
}

// A run that ends where it is (its display lost) closes its log: what is
// written stays whole, and nothing more is written or made.
TEST_F(HostLogFiles, AClosedLogTakesNoMoreRecords) {
    vtl::Registry::instance().setString(devhost::kRegistryUserKey, "ann");
    devhost::HostLogSink sink(dir.string());
    sink.write(7, "", "a record");
    sink.write(5, "track", "probe 1");
    sink.close();
    sink.write(7, "", "too late");
    sink.write(5, "track", "probe 2");
    vtl::Registry::instance().setString(devhost::kRegistryUserKey, "bo");
    sink.write(5, "track", "probe 3");
    EXPECT_EQ(readFile(dir / "host.log"), "a record\n");
    EXPECT_EQ(readFile(dir / "track_ann.log"), "probe 1\n");
    EXPECT_FALSE(fs::exists(dir / "track_bo.log"));
}

}  // namespace
