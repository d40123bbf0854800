#pragma once
// A sound folder written by a test, the sound resources loaded from it, and
// log sinks that let a held loader go.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TableTestHelpers.h"
#include "table/sound/MahjongSoundResource.h"
#include "table/sound/SRLoaderThread.h"
#include "vtl/Log.h"

namespace soundtest {

// One item of a description: its file and whether the file is there.
struct Entry {
    std::string sound;
    std::string attributes;  // Type="1" SubType="4" ...
    bool fileExists = true;
};

// "sound/soundinfo.xml" of the entries, and their files.
void writeDescription(const tabletest::TempFolder& dir, const std::vector<Entry>& entries);

// The loader's thread, run to its end; null when there is none.
SafePtr<SRLoaderThread> finishLoading(MahjongSoundResource& sounds);

// Loads the sound resources of a folder (the host's resources are those of
// the folder while it loads) and runs the loader to its end.
std::unique_ptr<MahjongSoundResource> loadSounds(const std::string& dir);

// The level of each record that holds the piece, in order.
std::vector<int> levelsOf(const vtl::LogCapture& log, const std::string& piece);

// Calls `fire` when a record holding `piece` is written; installed, with
// the level raised to 7, while it lives.
class LogTrigger {
public:
    LogTrigger(std::string piece, std::function<void()> fire);
    ~LogTrigger();
    bool fired() const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<vtl::LogSink> previous_;
    int level_;
};

}  // namespace soundtest
