/*
 * Writes a sound folder, loads it into a resource and runs the loader to its end, so that a test
 * starts from a settled state. The log helpers read levels back from captured records, or call a
 * function at the moment a given text is logged.
 */
#include "SoundTestHelpers.h"

#include <filesystem>
#include <wx/app.h>

namespace soundtest {

void writeDescription(const tabletest::TempFolder& dir, const std::vector<Entry>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Items>\n";
    for (const Entry& e : entries) {
        xml += "  <Item Sound=\"" + e.sound + "\" " + e.attributes + "/>\n";
        // The item is already in the description, which is how a test gets an item whose file is
        // not there.
        if (!e.fileExists) continue;
        std::filesystem::create_directories(std::filesystem::path(dir.path() + "/" + e.sound).parent_path());
        dir.write(e.sound, "RIFF");
    }
    std::filesystem::create_directories(dir.path() + "/sound");
    dir.write("sound/soundinfo.xml", xml + "</Items>\n");
}

SafePtr<SRLoaderThread> finishLoading(MahjongSoundResource& sounds) {
    // Holding a reference keeps the thread object alive after the notifier drops its own.
    SafePtr<SRLoaderThread> thread = sounds.notifier() ? sounds.notifier()->thread() : nullptr;
    if (thread) thread->join();
    return thread;
}

std::unique_ptr<MahjongSoundResource> loadSounds(const std::string& dir) {
    tabletest::ScopedResourceManager host(dir);
    std::unique_ptr<MahjongSoundResource> sounds(new MahjongSoundResource);
    sounds->start();
    // The join must come while `host` lives, because the loader finds its files through it.
    finishLoading(*sounds);
    wxAppConsole::GetInstance()->ProcessPendingEvents();  // the done event
    return sounds;
}

std::vector<int> levelsOf(const vtl::LogCapture& log, const std::string& piece) {
    std::vector<int> levels;
    for (const std::string& record : log.records())
        if (record.find(piece) != std::string::npos) levels.push_back(std::stoi(record));
    return levels;
}

class LogTrigger::Sink : public vtl::LogSink {
public:
    Sink(std::string piece, std::function<void()> fire) : piece_(std::move(piece)), fire_(std::move(fire)) {}
    void write(int, const std::string&, const std::string& line) override {
        if (line.find(piece_) == std::string::npos) return;
        fired = true;
        // Runs on the thread that logs, inside the log call.
        fire_();
    }
    bool fired = false;

private:
    std::string piece_;
    std::function<void()> fire_;
};

LogTrigger::LogTrigger(std::string piece, std::function<void()> fire)
    : sink_(std::make_shared<Sink>(std::move(piece), std::move(fire))),
      previous_(vtl::logSink()),
      level_(vtl::g_level) {
    vtl::g_level = 7;
    vtl::setLogSink(sink_);
}

LogTrigger::~LogTrigger() {
    vtl::setLogSink(previous_);
    vtl::g_level = level_;
}

bool LogTrigger::fired() const { return sink_->fired; }

}  // namespace soundtest
